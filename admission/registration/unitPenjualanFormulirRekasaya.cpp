/*
 * Sells forms of study group "R". At opening, the three tariffs are read once and the first free
 * receipt number is fetched. That number is fetched again whenever the choice count changes and
 * around every sale. `Sell` inserts a t_penjualanformulir row with the chosen price and return
 * deadline, then prints its receipt. `Reprint` reads a sold row back by year and typed number and
 * prints the same receipt from the stored values. `ThreeDayReturnDeadline` supplies the deadline
 * of the "3 HARI" option.
 */
#include "admission/registration/unitPenjualanFormulirRekasaya.h"

#include "admission/registration/radiogroup.h"
#include "admission/registration/receiptprint.h"
#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString SaleReceipt = QStringLiteral("rptKwitansiVOVU.frf");
const QString ReceiptDate = QStringLiteral("DD MMMM YYYY");

} // namespace

// Wednesday to Friday add 5 days, other days 3, so the deadline always falls on a weekday.
// Wednesday gives Monday, Friday gives Wednesday, Saturday gives Tuesday, Monday gives Thursday.
QDate ThreeDayReturnDeadline(const QDate &sold)
{
    const int day = sold.dayOfWeek(); // Monday 1 .. Sunday 7
    return sold.addDays(day >= 3 && day <= 5 ? 5 : 3);
}

TfrmPenjualanFormulirRekayasa::TfrmPenjualanFormulirRekayasa(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPenjualanFormulirRekayasa", QStringLiteral("Penjualan Formulir"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("TfrmPenjualanFormulirRekayasa { background: #cde8ff; }"));
    Header = new TAdmissionHeader(this, QStringLiteral("REKAYASA"));
    txtAngkatan = Header->txtAngkatan;
    layout->addWidget(Header);

    rbJumlahPilihan = new TRadioGroup(this, "rbJumlahPilihan", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 3);
    rbJumlahPilihan->setTitle(QStringLiteral("Jumlah Pilihan"));
    layout->addWidget(rbJumlahPilihan);
    auto *deadline = new QHBoxLayout;
    rbPengembalian = new TRadioGroup(this, "rbPengembalian",
                                     {QStringLiteral("3 HARI"), QStringLiteral("KOSONG"), QStringLiteral("MANUAL")}, 3);
    rbPengembalian->setTitle(QStringLiteral("Batas Pengembalian"));
    edtTglKembali = new TDatePicker(this, QStringLiteral("edtTglKembali"));
    edtTglKembali->setVisible(false);
    deadline->addWidget(rbPengembalian, 1);
    deadline->addWidget(edtTglKembali);
    layout->addLayout(deadline);

    lblNorformulir = new QLabel(QStringLiteral("000000"), this);
    lblNorformulir->setObjectName(QStringLiteral("lblNorformulir"));
    QFont big = lblNorformulir->font();
    big.setPointSize(20);
    big.setBold(true);
    lblNorformulir->setFont(big);
    lblNorformulir->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblNorformulir);

    auto *buttons = new QHBoxLayout;
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak Formulir"));
    btnCetakUlang = makeButton(this, "btnCetakUlang", QStringLiteral("Cetak &Ulang"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(btnCetak);
    buttons->addWidget(btnCetakUlang);
    buttons->addStretch();
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    txtAngkatan->setText(AdmissionYear());
    // Without a settings row every tariff reads as zero.
    const Dataset tariffs = readNativeRow(
        QStringLiteral("select f_tarifsatupilihan, f_tarifduapilihan, f_tariftigapilihan from t_utility limit 1"));
    // Slot k holds the tariff for k + 1 choices. The radio text becomes, for k = 0, "1 Rp. "
    // followed by the formatted amount.
    for (int k = 0; k < 3; ++k) {
        tarif_[k] = tariffs.IsEmpty() ? Money() : Money::fromField(tariffs.cell(0, k));
        rbJumlahPilihan->setItemText(k, QString::number(k + 1) + QStringLiteral(" Rp. ") + FormatAmount(tarif_[k].rupiah()));
    }
    // The size is fixed after the tariff texts are set, so the longest label fits.
    setFixedSize(sizeHint());

    // The next number depends on the choice count passed to `fn_nomorformulir`, so it is fetched
    // again on each change.
    onSignal(rbJumlahPilihan, &TRadioGroup::clicked, this, [this] { FetchNextReceiptNumber(); });
    // Every click resets the picker to server date + 3 days, including a second click on MANUAL.
    // The picker is shown only for MANUAL.
    onSignal(rbPengembalian, &TRadioGroup::clicked, this, [this](int index) {
        edtTglKembali->setDate(GetServerTime().date().addDays(3));
        edtTglKembali->setVisible(index == Manual);
    });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Sell(); });
    onSignal(btnCetakUlang, &QPushButton::clicked, this, [this] { Reprint(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    guarded([this] { FetchNextReceiptNumber(); });
}

void TfrmPenjualanFormulirRekayasa::FetchNextReceiptNumber()
{
    // The group code is always "R"; the choice count sent is the radio index + 1.
    const Dataset row = readOdbcRow(QStringLiteral("select fn_nomorformulir(:angkatan, :bidangstudi, :jumlahpilihan)"),
                                    {{QStringLiteral("angkatan"), txtAngkatan->text()},
                                     {QStringLiteral("bidangstudi"), QStringLiteral("R")},
                                     {QStringLiteral("jumlahpilihan"), QString::number(rbJumlahPilihan->ItemIndex() + 1)}});
    // With no row the label keeps its previous number, "000000" before any fetch.
    if (!row.IsEmpty()) {
        lblNorformulir->setText(row.cell(0, 0).asString());
        // `repaint` redraws the label at once instead of on a later event pass.
        lblNorformulir->repaint();
    }
    showPending();
}

// Mended: the sale is recorded before its receipt is printed, so a number that another
// desk recorded first (the desk key refuses it) prints nothing. Whatever the outcome, the
// desk shows the next free number and can sell again.
void TfrmPenjualanFormulirRekayasa::Sell()
{
    // The number is fetched again so the confirmation shows the currently free number, not one
    // fetched when the choice count last changed.
    FetchNextReceiptNumber();
    const QString nomor = lblNorformulir->text().trimmed();
    if (!Confirm(QStringLiteral("ANDA AKAN MENJUAL FORMULIR DENGAN NO KWITANSI ") + nomor + QStringLiteral("\r\n") +
                 QStringLiteral("TEKAN OK UTK MELANJUTKAN ? ")))
        return;
    // The button is disabled only after confirmation, so a cancelled sale returns with nothing to
    // restore.
    btnCetak->setEnabled(false);
    // The guard's destructor runs on every exit from here on, including an exception from the
    // insert or the print. It fetches the next number and enables the button again.
    struct Ready {
        TfrmPenjualanFormulirRekayasa *w;
        ~Ready()
        {
            guarded([this] { w->FetchNextReceiptNumber(); });
            w->btnCetak->setEnabled(true);
        }
    } ready{this};

    const int k = rbJumlahPilihan->ItemIndex() + 1;
    const Money tarif = tarif_[k - 1];
    const QDate today = GetServerTime().date();
    // "3 HARI" computes the deadline from the server date, MANUAL takes the picker date, and
    // KOSONG yields an invalid date, meaning no deadline.
    const int kind = rbPengembalian->ItemIndex();
    const QDate deadline = kind == TigaHari ? ThreeDayReturnDeadline(today)
                           : kind == Manual ? edtTglKembali->date()
                                            : QDate();
    // A sale starts with fine 0. The price goes as a parameter and is turned into an integer by
    // `cint` in the SQL.
    StatementParams params = {{QStringLiteral("kelompokstudi"), QStringLiteral("R")},
                              {QStringLiteral("nomorkwitansi"), nomor},
                              {QStringLiteral("tgldaftar"), sqlDate(today)},
                              {QStringLiteral("denda"), 0},
                              {QStringLiteral("hargaformulir"), tarif.toParam()},
                              {QStringLiteral("angkatan"), txtAngkatan->text()},
                              {QStringLiteral("username"), QString(LoginUserName)},
                              {QStringLiteral("komputer"), QString(LoginComputer)}};
    // The two inserts differ only in `f_tglpengembalian`; without a deadline that column is not
    // written.
    if (deadline.isValid()) {
        params.append({QStringLiteral("tglpengembalian"), sqlDate(deadline)});
        execOdbc(QStringLiteral(
                     "insert into t_penjualanformulir ( f_kelompokstudi,  f_nomorkwitansi,  f_tgldaftar,  "
                     "f_tglpengembalian,  f_denda,  f_hargaformulir ,  f_angkatan,  f_username ,  f_komputer ,  "
                     "f_tanggalupdate   )  VALUES (  :kelompokstudi,  :nomorkwitansi,  :tgldaftar,  "
                     ":tglpengembalian,  :denda,  cint(:hargaformulir) "
                     ",  :angkatan,  :username ,  :komputer ,  now()  ) "),
                 params);
    } else {
        execOdbc(QStringLiteral(
                     "insert into t_penjualanformulir ( f_kelompokstudi,  f_nomorkwitansi,  f_tgldaftar,  "
                     "f_denda,  f_hargaformulir ,  f_angkatan,   f_username ,  f_komputer ,  f_tanggalupdate ) "
                     "VALUES (  :kelompokstudi,  :nomorkwitansi,  :tgldaftar,  :denda,  "
                     "cint(:hargaformulir) ,  :angkatan,  :username ,  :komputer ,  now()  ) "),
                 params);
    }
    // The receipt prints the choice count k and the fixed group name, with the same dates that
    // were stored.
    printReceipt(nomor, QString::number(k), QStringLiteral("REKAYASA"), tarif, today, deadline);
}

void TfrmPenjualanFormulirRekayasa::Reprint()
{
    const auto typed = dialogs().input(QStringLiteral("Input No Formulir"),
                                       QStringLiteral("Ketik No Formulir Kwitansi Yang Ingin DiCetak Ulang ?"), QString());
    // A cancelled or blank input does nothing.
    if (!typed || typed->trimmed().isEmpty())
        return;
    // The row is matched by year and number only, so a form of any study group can be reprinted
    // from this desk.
    const Dataset row = readOdbcRow(QStringLiteral("select *, fn_kelompokstudi(f_kelompokstudi) from t_penjualanformulir "
                                                   "where f_angkatan = :angkatan and f_nomorkwitansi = :nomor"),
                                    {{QStringLiteral("angkatan"), txtAngkatan->text()}, {QStringLiteral("nomor"), *typed}});
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Nomor Formulir Belum Terjual"), 0);
        return;
    }
    const QString nomor = row.FieldByName(QStringLiteral("f_nomorkwitansi")).asString();
    const Field deadline = row.FieldByName(QStringLiteral("f_tglpengembalian"));
    // The choice count printed is the receipt number's first character, not a stored field.
    printReceipt(nomor, nomor.left(1), row.FieldByName(QStringLiteral("fn_kelompokstudi")).asString(),
                 Money::fromField(row.FieldByName(QStringLiteral("f_hargaformulir"))),
                 row.FieldByName(QStringLiteral("f_tgldaftar")).asDate(),
                 deadline.isNull() ? QDate() : deadline.asDate());
}

// The receipt of a sold form, one way for the sale and the reprint: "keterangan" reads
// "Formulir 1 Pilihan Bidang Rekayasa  Rp. 150,000", the study group named as a name (its
// capitals first, then small letters) with two blanks before "Rp.". The sale is recorded
// before its receipt prints: a receipt the printer did not take is offered again, the
// sale standing either way.
void TfrmPenjualanFormulirRekayasa::printReceipt(const QString &nomor, const QString &choices, const QString &group,
                                                 const Money &price, const QDate &sold, const QDate &deadline)
{
    // Example: "TATA NIAGA" becomes "tata niaga", then "Tata Niaga". A letter is raised only when
    // it starts the text or follows a non-letter.
    QString name = group.trimmed().toLower();
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name[i].isLetter() && (i == 0 || !name[i - 1].isLetter()))
            name[i] = name[i].toUpper();
    SnapshotPrintJob job;
    job.reportFile = SaleReceipt;
    job.globals = {{QStringLiteral("nomor"), nomor},
                   {QStringLiteral("keterangan"), QStringLiteral("Formulir ") + choices +
                                                      QStringLiteral(" Pilihan Bidang ") + name +
                                                      QStringLiteral("  Rp. ") + FormatAmount(price.rupiah())},
                   {QStringLiteral("tglbeli"), FormatDateTime(ReceiptDate, sold)},
                   {QStringLiteral("tglkembali"),
                    deadline.isValid() ? FormatDateTime(ReceiptDate, deadline) : QString()}};
    // The receipt goes to the printer directly, one copy, with this dialog as parent.
    job.output = SnapshotPrintJob::Output::Direct;
    job.copies = 1;
    job.parent = this;
    printReceiptOfferingAgain(frReport1, job, nomor, QStringLiteral("Penjualan formulir sudah tercatat."));
}
