/*
 * Runs the announcement kiosk window. The constructor builds a large bold form and colours the
 * window by the chosen study group. Changing the test number clears the shown result. Enter or
 * HASIL runs `LookupAnnouncement`, which reads one t_camaru row by location, test number, group
 * code and header year. The name, receipt number and accepted programme are written into read-only
 * fields.
 */
#include "admission/registration/unitPengumumanVOVU.h"

#include "admission/registration/radiogroup.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A colour given as blue * 65536 + green * 256 + red.
QColor fromColourNumber(int number)
{
    // Example: 197121 = 3 * 65536 + 2 * 256 + 1 gives red 1, green 2, blue 3.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace

QColor TfrmInformasiRODAR::groupColour(int position)
{
    // Position 0 gets the first colour; any other index, including -1 for no selection, gets the
    // second.
    return fromColourNumber(position == 0 ? 16744576 : 4227327);
}

TfrmInformasiRODAR::TfrmInformasiRODAR(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmInformasiRODAR", QStringLiteral("SISTEM INFORMASI RODAR IKW"));
    QFont big = font();
    big.setPointSize(16);
    big.setBold(true);
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);

    auto *body = new QWidget(this);
    body->setFont(big);
    auto *form = new QFormLayout(body);
    cmbLokasi = new TColumnComboBox(body, QStringLiteral("cmbLokasi"));
    form->addRow(QStringLiteral("LOKASI DAFTAR"), cmbLokasi);
    // The first item is selected before `paintGroup` runs below, so the opening colour matches the
    // selection.
    rbBidangStudi = new TRadioGroup(body, "rbBidangStudi", {QStringLiteral("REKAYASA"), QStringLiteral("TATA NIAGA")}, 2);
    rbBidangStudi->setTitle(QStringLiteral("BIDANG STUDI"));
    rbBidangStudi->setItemIndex(0);
    form->addRow(rbBidangStudi);
    auto *number = new QHBoxLayout;
    edtNoUjian = makeEdit(body, "edtNoUjian", 6, true);
    btnHasil = makeButton(body, "btnHasil", QStringLiteral("&HASIL"));
    number->addWidget(edtNoUjian);
    number->addWidget(btnHasil);
    form->addRow(QStringLiteral("KETIK NO UJIAN ANDA "), number);
    auto *result = new QGroupBox(QStringLiteral(" HASIL PENCARIAN "), body);
    auto *resultForm = new QFormLayout(result);
    auto shown = [result, resultForm](const char *name, const QString &label) {
        QLineEdit *e = makeEdit(result, name);
        e->setReadOnly(true);
        resultForm->addRow(label, e);
        return e;
    };
    edtNama = shown("edtNama", QStringLiteral("NAMA CALON MAHASISWA"));
    edtNoKwitansi = shown("edtNoKwitansi", QStringLiteral("NO KWITANSI"));
    edtHasil = shown("edtHasil", QStringLiteral("HASIL UJIAN ANDA "));
    edtProgramStudi = shown("edtProgramStudi", QStringLiteral("PROGRAM STUDI"));
    form->addRow(result);
    layout->addWidget(body, 1);
    // A child `QWidget` does not paint its `Window` palette role unless auto-fill is on. Without
    // it, `paintGroup` would show no colour.
    setAutoFillBackground(true);
    paintGroup();

    guarded([this] {
        Header->setYear(AdmissionYear());
        FillCodeCombo(cmbLokasi, "k_lokasipendaftaran");
    });
    connect(rbBidangStudi, &TRadioGroup::clicked, this, [this] { paintGroup(); });
    // Any edit to the number clears the old result, so a previous applicant's name is never shown
    // beside a new number.
    connect(edtNoUjian, &QLineEdit::textChanged, this, [this] { clearResult(); });
    // Enter in the number field acts as a click on HASIL.
    connect(edtNoUjian, &QLineEdit::returnPressed, btnHasil, &QPushButton::click);
    onSignal(btnHasil, &QPushButton::clicked, this, [this] { LookupAnnouncement(); });
}

void TfrmInformasiRODAR::paintGroup()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, groupColour(rbBidangStudi->ItemIndex()));
    setPalette(p);
}

void TfrmInformasiRODAR::clearResult()
{
    edtNama->clear();
    edtNoKwitansi->clear();
    edtHasil->clear();
}

void TfrmInformasiRODAR::LookupAnnouncement()
{
    // A lookup that finds nothing leaves no earlier applicant's result on the screen, also
    // when only the location or the study group changed since.
    clearResult();
    const Dataset row = readOdbcRow(
        QStringLiteral("select f_nama, f_nomorkwitansi, fn_progditerima(f_camaru_id) from t_camaru where "
                       "f_lokasipendaftaran = :lokasipendaftaran and f_noujian = :noujian and f_kelompokstudi = "
                       ":kelompok and f_angkatan = :angkatan"),
        {{QStringLiteral("lokasipendaftaran"), cmbLokasi->selectedText(0)},
         {QStringLiteral("noujian"), edtNoUjian->text()},
         {QStringLiteral("kelompok"), rbBidangStudi->ItemIndex() == 0 ? QStringLiteral("R") : QStringLiteral("T")},
         {QStringLiteral("angkatan"), Header->year()}});
    if (!row.Active())
        return; // the failed fetch was shown
    // Reached only when the fetch succeeded, so this message means the number, location, group or
    // year matched no applicant.
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("NO UJIAN TIDAK VALID, SILAHKAN COBA LAGI"), 0);
        return;
    }
    edtNama->setText(row.FieldByName(QStringLiteral("f_nama")).asString());
    edtNoKwitansi->setText(row.FieldByName(QStringLiteral("f_nomorkwitansi")).asString());
    // The accepted programme is the third selected column, read by position because the function
    // call has no alias.
    edtHasil->setText(row.cell(0, 2).asString());
}
