#include "bank/applicantpaymentpanel.h"

#include "bank/applicantbillbar.h"
#include "database/guardedwrite.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/columnchecks.h"
#include "platform/handlers.h"
#include "platform/scrollbody.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString PayQuestion = QStringLiteral("Anda Yakin Ingin Posting Lunas Tagihan ini ? ");
const QString DeleteQuestion = QStringLiteral("Anda Yakin Ingin Hapus Pembayaran Tagihan ini ? ");
// How the operator is told which line another desk changed.
const QString BppLine = QStringLiteral("Tagihan BPP");
const QString DppLine = QStringLiteral("Tagihan DPP");

QString panelCell(const Dataset &row, const char *name)
{
    return row.FieldByName(QString::fromLatin1(name)).asString();
}

// Green for the good value, red otherwise.
void paintStatus(QLineEdit *field, const QString &good)
{
    setFieldColour(field, field->text() == good ? QColor(Qt::green) : QColor(Qt::red));
}

// The three line updates, each while the line still holds what the panel read (another
// desk may have paid or cleared it, or a posting changed its amount, meanwhile:
// ChangedMeanwhile, and nothing is written), each recording the operator and the
// workstation. `paid` is the amount written.
void markLine(const QString &lineId, const QString &name, const LineLoaded &loaded, const QString &date,
              const QString &status, const QVariant &paid, const QString &place)
{
    GuardedUpdate update(QStringLiteral("t_keuangancamaru"), QStringLiteral("f_keuangancamaru_id"), lineId.toInt(),
                         name);
    update.expect(QStringLiteral("f_statuslunas"), loaded.status)
        .expect(QStringLiteral("f_jumlahbayar"), loaded.paid)
        .expect(QStringLiteral("f_tanggalbayar"), loaded.date)
        .expect(QStringLiteral("f_nilaisaldo"), loaded.bill)
        .stampValue(QStringLiteral("f_tanggalbayar"), date)
        .stampValue(QStringLiteral("f_statuslunas"), status)
        .stampValue(QStringLiteral("f_jumlahbayar"), paid)
        .stampValue(QStringLiteral("f_lokasibayar"), place)
        .stampOperator();
    update.runAlways();
}

// The line's payment and amount as showLine read them.
LineLoaded loadedLine(const QLineEdit *lineDate)
{
    const QStringList v = lineDate->property("loaded").toStringList();
    if (v.size() != 4)
        return {};
    return {v[0], v[1], v[2], v[3]};
}

// Paid in full is the amount the operator saw, which the guard holds the line to.
void payInFull(const QString &lineId, const QString &name, const LineLoaded &loaded)
{
    markLine(lineId, name, loaded, paymentDateToday(), QStringLiteral("Y"), loaded.bill, QStringLiteral("MANUAL"));
}

void deletePayment(const QString &lineId, const QString &name, const LineLoaded &loaded)
{
    markLine(lineId, name, loaded, QString(), QStringLiteral("T"), 0, QString());
}

void setRegistered(const QString &applicantId, int status)
{
    execNative(QStringLiteral("update t_camaru set f_statusdaftarulang = %1 where f_camaru_id = :id ").arg(status),
               {{QStringLiteral("id"), applicantId.toInt()}});
}

} // namespace

TApplicantPaymentPanel::TApplicantPaymentPanel(QWidget *parent, PanelMode mode) : QWidget(parent), mode_(mode)
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    QList<QLineEdit *> display;
    auto field = [&](QFormLayout *f, const char *name, const QString &label) {
        QLineEdit *e = addEdit(f, this, name, label);
        e->setReadOnly(true);
        display << e;
        return e;
    };
    edtNomorPendaftaran = field(form, "edtNomorPendaftaran", QStringLiteral("Nomor Pendaftaran"));
    edtNomorUjian = field(form, "edtNomorUjian", QStringLiteral("Nomor Ujian"));
    edtNama = field(form, "edtNama", QStringLiteral("Nama"));
    edtDiterima = field(form, "edtDiterima", QStringLiteral("Diterima di"));
    edtStatusDaftarUlang = field(form, "edtStatusDaftarUlang", QStringLiteral("Status Daftar Ulang "));

    auto *lines = new QHBoxLayout;
    layout->addLayout(lines);
    auto group = [&](QGroupBox *&box, const char *name, const QString &title, const QString &statusLabel,
                     const char *dateName, const char *statusName, const char *billName, const char *paidName,
                     const char *placeName, LineFields &out) {
        box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(name));
        auto *f = new QFormLayout(box);
        out.date = field(f, dateName, QStringLiteral("Tanggal Bayar"));
        out.status = field(f, statusName, statusLabel);
        out.bill = field(f, billName, QStringLiteral("Tagihan"));
        out.paid = field(f, paidName, QStringLiteral("Bayar "));
        out.place = field(f, placeName, QStringLiteral("Cara Bayar"));
        // The window opens with room for the lines it is about to show, so that a loaded
        // applicant's lines and their buttons are in view, not in a box scrolled below.
        QSizePolicy room = box->sizePolicy();
        room.setRetainSizeWhenHidden(true);
        box->setSizePolicy(room);
        box->hide();
        lines->addWidget(box);
        return f;
    };
    LineFields bpp{}, dpp{};
    QFormLayout *bppForm = group(grpBPP, "grpBPP", QStringLiteral("B P P"), QStringLiteral("Status Lunas"), "edtTglBPP",
                                 "edtStatusBPP", "edtTagihanBPP", "edtBayarBPP", "edtCaraBPP", bpp);
    edtTglBPP = bpp.date, edtStatusBPP = bpp.status, edtTagihanBPP = bpp.bill, edtBayarBPP = bpp.paid,
    edtCaraBPP = bpp.place;
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Bayar Lunas"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Hapus Bayaran"));
    bppForm->addRow(BitBtn1, BitBtn2);
    QFormLayout *dppForm = group(grpDPP, "grpDPP", QStringLiteral("D P P"), QStringLiteral("Status Bayar"), "edtTglDPP",
                                 "edtStatusDPP", "edtTagihanDPP", "edtBayarDPP", "edtCaraDPP", dpp);
    edtTglDPP = dpp.date, edtStatusDPP = dpp.status, edtTagihanDPP = dpp.bill, edtBayarDPP = dpp.paid,
    edtCaraDPP = dpp.place;
    BitBtn3 = makeButton(this, "BitBtn3", QStringLiteral("Bayar Lunas"));
    BitBtn4 = makeButton(this, "BitBtn4", QStringLiteral("Hapus Bayaran"));
    dppForm->addRow(BitBtn3, BitBtn4);
    edtCicilan = addEdit(dppForm, this, "edtCicilan", QStringLiteral("Entri Cicilan"));
    // Typed whole: an amount longer than the field or above the bill is refused at "Entri",
    // never cut into another one.
    typeCountWhole(edtCicilan);
    BitBtn5 = makeButton(this, "BitBtn5", QStringLiteral("Entri"));
    dppForm->addRow(QString(), BitBtn5);
    layout->addStretch();
    if (mode_.disabledFields)
        for (QLineEdit *e : display)
            e->setEnabled(false);

    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { PayBpp(); });
    onSignal(BitBtn2, &QPushButton::clicked, this, [this] { DeleteBpp(); });
    onSignal(BitBtn3, &QPushButton::clicked, this, [this] { PayDpp(); });
    onSignal(BitBtn4, &QPushButton::clicked, this, [this] { DeleteDpp(); });
    onSignal(BitBtn5, &QPushButton::clicked, this, [this] { EnterInstalment(); });
}

void TApplicantPaymentPanel::clearApplicant()
{
    for (QLineEdit *e : {edtNomorPendaftaran, edtNomorUjian, edtNama, edtDiterima, edtStatusDaftarUlang})
        e->clear();
    edtNama->setToolTip(QString());
    // An empty status is nobody's: it keeps no colour of the applicant shown before.
    setFieldColour(edtStatusDaftarUlang, QApplication::palette(edtStatusDaftarUlang).color(QPalette::Base));
    for (QLineEdit *e : {edtTglBPP, edtTglDPP})
        e->setToolTip(QString());
    grpBPP->hide();
    grpDPP->hide();
}

void TApplicantPaymentPanel::showApplicant(const Dataset &row)
{
    if (row.IsEmpty())
        return;
    edtNomorPendaftaran->setText(panelCell(row, "f_nomorkwitansi"));
    edtNomorUjian->setText(panelCell(row, "f_noujian"));
    edtNama->setText(panelCell(row, "f_nama"));
    edtNama->setToolTip(panelCell(row, "f_camaru_id"));
    edtDiterima->setText(panelCell(row, "fn_progditerima"));
    edtStatusDaftarUlang->setText(panelCell(row, "f_statusdaftarulang"));
    paintStatus(edtStatusDaftarUlang, QStringLiteral("1"));
}

void TApplicantPaymentPanel::showLine(bool bpp, const Dataset &row)
{
    QGroupBox *box = bpp ? grpBPP : grpDPP;
    const LineFields f = bpp ? LineFields{edtTglBPP, edtStatusBPP, edtTagihanBPP, edtBayarBPP, edtCaraBPP}
                             : LineFields{edtTglDPP, edtStatusDPP, edtTagihanDPP, edtBayarDPP, edtCaraDPP};
    if (row.IsEmpty()) {
        box->hide();
        f.date->setToolTip(QString());
        return;
    }
    f.date->setText(panelCell(row, "f_tanggalbayar"));
    // What the actions hold to, kept with the line's key (the four columns are never NULL).
    f.date->setProperty("loaded", QStringList{panelCell(row, "f_tanggalbayar"), panelCell(row, "f_statuslunas"),
                                              panelCell(row, "f_jumlahbayar"), panelCell(row, "f_nilaisaldo")});
    f.date->setToolTip(panelCell(row, "f_keuangancamaru_id"));
    f.status->setText(panelCell(row, "f_statuslunas"));
    paintStatus(f.status, QStringLiteral("Y"));
    f.bill->setText(FormatAmount(panelCell(row, "f_nilaisaldo")));
    f.paid->setText(FormatAmount(panelCell(row, "f_jumlahbayar")));
    f.place->setText(panelCell(row, "f_lokasibayar"));
    box->show();
}

void TApplicantPaymentPanel::act(QLineEdit *lineDate, QLineEdit *status, const QString &refusedWhen,
                                 const QString &refusal, const QString &question,
                                 const std::function<void(const QString &lineId)> &statements)
{
    const QString lineId = lineDate->toolTip();
    if (lineId.isEmpty())
        return;
    if (status->text() == refusedWhen) {
        ShowMsg(refusal, 0);
        return;
    }
    if (Confirm(question)) {
        try {
            // The line and the applicant's status change together or not at all, under the
            // applicant's lock over his lines (fn_kuncitagihancamaru), taken first as every
            // writer of them takes it.
            NativeTransaction tx;
            execNative(QStringLiteral("select fn_kuncitagihancamaru(:camaru_id)"),
                       {{QStringLiteral("camaru_id"), edtNama->toolTip().toInt()}});
            statements(lineId);
            tx.commit();
        } catch (const ChangedMeanwhile &e) {
            ShowMsg(e.message(), 0);
        } catch (...) {
            // A refused statement leaves the window showing what the database holds.
            if (refresh)
                refresh();
            throw;
        }
    }
    if (refresh)
        refresh();
}

void TApplicantPaymentPanel::PayBpp()
{
    act(edtTglBPP, edtStatusBPP, QStringLiteral("Y"), QStringLiteral("Tagihan BPP Sudah Lunas"), PayQuestion,
        [this](const QString &line) {
            payInFull(line, BppLine, loadedLine(edtTglBPP));
            setRegistered(edtNama->toolTip(), 1);
        });
}

void TApplicantPaymentPanel::DeleteBpp()
{
    act(edtTglBPP, edtStatusBPP, QStringLiteral("T"), QStringLiteral("Tagihan BPP Belum Lunas"), DeleteQuestion,
        [this](const QString &line) {
            deletePayment(line, BppLine, loadedLine(edtTglBPP));
            if (mode_.deleteUnregisters)
                setRegistered(edtNama->toolTip(), 0);
        });
}

void TApplicantPaymentPanel::PayDpp()
{
    act(edtTglDPP, edtStatusDPP, QStringLiteral("Y"), QStringLiteral("Tagihan DPP Sudah Lunas"), PayQuestion,
        [this](const QString &line) { payInFull(line, DppLine, loadedLine(edtTglDPP)); });
}

void TApplicantPaymentPanel::DeleteDpp()
{
    act(edtTglDPP, edtStatusDPP, QStringLiteral("T"), QStringLiteral("Tagihan DPP Belum Lunas"), DeleteQuestion,
        [this](const QString &line) { deletePayment(line, DppLine, loadedLine(edtTglDPP)); });
}

void TApplicantPaymentPanel::EnterInstalment()
{
    if (edtTglDPP->toolTip().isEmpty())
        return;
    if (edtCicilan->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Entri Cicilan Kosong"), 0);
        return;
    }
    // What the line cannot take is refused here, naming the field, before the question: no
    // number, a sign or a fraction, more digits than the field's 12, and more than the bill,
    // since the instalment replaces what the line has paid.
    const std::optional<Money> bill = Money::wholeFromNumeric(loadedLine(edtTglDPP).bill.toString());
    if (!checkCount(edtCicilan,
                    {.maxDigits = 12, .most = bill ? std::optional(bill->rupiah()) : std::nullopt, .amount = true},
                    QStringLiteral("Entri Cicilan")))
        return;
    const QString amount = edtCicilan->text().trimmed();
    act(edtTglDPP, edtStatusDPP, QStringLiteral("Y"), QStringLiteral("Tagihan DPP Sudah Dibayar"),
        QStringLiteral("Anda Yakin Ingin Posting Cicilan Tagihan ini ? "), [this, amount](const QString &line) {
            markLine(line, DppLine, loadedLine(edtTglDPP), paymentDateToday(), QStringLiteral("Y"), amount,
                     QStringLiteral("MANUAL"));
        });
}

QPushButton *addPanelAndClose(QWidget *window, QVBoxLayout *layout, TApplicantPaymentPanel *panel)
{
    // The panel scrolls where the screen is lower than it; "Tutup" stays in view.
    layout->addWidget(makeScrollBody(panel, window), 1);
    auto *buttons = new QHBoxLayout;
    QPushButton *close = makeButton(window, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return close;
}
