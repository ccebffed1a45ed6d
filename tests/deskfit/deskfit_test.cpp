// The payment desks on the screen of a 1366×768 office laptop, where the main window's
// working area is 698 pixels high: after a load or a click, what the operator acts on next
// lies in view, not in a box scrolled below it.

#include "bank/applicantpaymentpanel.h"
#include "bank/unitInputPembayaranTagihanCamaru.h"
#include "finance/unitKeuanganMhs1.h"
#include "platform/mdi.h"
#include "tests/applicantbills/fixture.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>

namespace {

constexpr int WorkingAreaHeight = 698;

// Whole inside its window and inside every scroll area around it, as the window stands.
bool inView(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    const QWidget *top = w->window();
    for (const QWidget *p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p)) {
            const QWidget *port = area->viewport();
            if (!port->rect().contains(QRect(w->mapTo(port, QPoint(0, 0)), w->size())))
                return false;
        }
    return top->rect().contains(QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
}

// Lets the layouts follow what was shown or hidden.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The window as the program shows a modal window, without waiting for it to close.
void openAsShown(QWidget *w)
{
    fitToScreen(w);
    w->show();
    settle();
}

// The names of those out of view, in order.
std::string outOfView(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (QWidget *w : widgets)
        if (!inView(w))
            out << w->objectName();
    return out.join(u' ').toStdString();
}

// "Edit Keuangan Mhs" on a student's paid line, as the ledger opens it.
std::unique_ptr<TfrmKeuanganMhs1> openPaidLine()
{
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_angkatan, f_programpendidikan, f_jalurmasuk) values"
        "  (9101, 'F.01', 'ANI', '2025', 'A', 'A') on conflict do nothing;"
        "delete from t_keuangan;"
        "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester,"
        "  f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti) values"
        "  (11, 9101, 1, 1250000, '2025/2026', 1, 1, '2026-03-05', '1', 'BK-1')"));
    auto d = std::make_unique<TfrmKeuanganMhs1>(RecordKey{1, QStringLiteral("11")},
                                                BillLineStudent{QStringLiteral("9101"), QStringLiteral("F.01"),
                                                                QStringLiteral("ANI")});
    d->ensureLoaded();
    centreOnScreen(d.get());
    d->show();
    settle();
    return d;
}

using DeskFit = ApplicantBills;

} // namespace

// The applicant payment desk opens before an applicant is loaded; once one is, both lines
// with their payment buttons and the instalment entry are in view.
TEST_F(DeskFit, TheApplicantPaymentDeskShowsTheLoadedLinesAndTheirButtons)
{
    postAll();
    TfrmInputPembayaranDaftarUlangCamaru desk;
    openAsShown(&desk);
    choose(desk.Bar.cmbKelompokStudi, QStringLiteral("R"));
    choose(desk.Bar.cmbJalurMasuk, QStringLiteral("A"));
    choose(desk.Bar.cmbLokasiDaftar, QStringLiteral("1"));
    desk.edtNoBilling->setText(QStringLiteral("100701"));
    desk.btnBrowse->click();
    settle();
    ASSERT_TRUE(desk.Panel->grpDPP->isVisible());
    EXPECT_LE(desk.frameGeometry().height(), WorkingAreaHeight);
    TApplicantPaymentPanel *p = desk.Panel;
    EXPECT_EQ(outOfView({p->edtNama, p->edtStatusBPP, p->edtStatusDPP, p->BitBtn1, p->BitBtn2, p->BitBtn3, p->BitBtn4,
                         p->edtCicilan, p->BitBtn5, desk.btnTutup}),
              "");
}

// "Edit Keuangan Mhs" on a paid line: unticking "LUNAS" brings "H2H AKTIF" and leaves
// "LUNAS" itself, and the buttons, where the operator can see them.
TEST_F(DeskFit, UntickingLunasKeepsItInView)
{
    const std::unique_ptr<TfrmKeuanganMhs1> d = openPaidLine();
    ASSERT_TRUE(d->cekLunas->isChecked());
    EXPECT_LE(d->frameGeometry().height(), WorkingAreaHeight);
    EXPECT_EQ(outOfView({d->cekLunas, d->btnOK, d->btnCancel}), "");
    d->cekLunas->click();
    settle();
    ASSERT_FALSE(d->cekLunas->isChecked());
    EXPECT_EQ(outOfView({d->cekLunas, d->rbH2H, d->btnOK, d->btnCancel}), "");
    d->cekLunas->click();
    settle();
    EXPECT_EQ(outOfView({d->cekLunas, d->btnOK, d->btnCancel}), "");
}

// The places of payment open their list under "LOKASI BAYAR" within the dialog's width,
// not reaching past its right edge.
TEST_F(DeskFit, ThePlaceListLiesWithinTheBillLineDialog)
{
    const std::unique_ptr<TfrmKeuanganMhs1> d = openPaidLine();
    ASSERT_TRUE(d->cmbLokasibayar->isEnabled());
    d->cmbLokasibayar->showPopup();
    settle();
    const QWidget *list = d->cmbLokasibayar->view()->window();
    ASSERT_TRUE(list->isVisible());
    const QRect dialog = d->frameGeometry();
    const QRect shown = list->frameGeometry();
    EXPECT_GE(shown.left(), dialog.left());
    EXPECT_LE(shown.right(), dialog.right()) << "the list is " << shown.width() << " wide from " << shown.left()
                                             << ", the dialog ends at " << dialog.right();
    d->cmbLokasibayar->hidePopup();
}
