/*
 * Edits one student's instalment agreement for the period: three SPP and three DPP instalments
 * with deadlines, plus SPP notes, kept in a t_keuanganmhscicilan row. On open,
 * fn_preparecicilanmhs runs in mode 0 and the row is read into the fields, and each column's
 * loaded value is kept in loaded_. A save checks that the instalments add up to each bill. It then
 * prepares again and writes through a GuardedUpdate that compares against loaded_, both in one
 * transaction. Every close passes through done, which runs prepare in mode 1. The print button
 * fills a letter's variables from the row joined with the student view.
 */
#include "finance/unitRegistrasiMhsCicil1.h"

#include "database/formatting.h"
#include "database/guardedwrite.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "finance/unitRegistrasiMhsCicil.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/reportpanel.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An instalment amount holds at most this many digits.
constexpr int AmountDigits = 9;

// Builds an amount field: typed as a whole count, right-aligned, and given 0 when editing ends on
// an empty text, so the sums never meet one.
QLineEdit *amountEdit(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    // Typed whole: a sign or more digits than the field holds is refused at the save,
    // naming the field, never dropped or cut into another amount. One left empty reads "0".
    typeCountWhole(e);
    e->setAlignment(Qt::AlignRight);
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    });
    return e;
}

// The first instalment's caption marks it as compulsory; the others carry only their number, so 3
// gives "CICILAN KE - 3".
QString agreementCaption(int n)
{
    return n == 1 ? QStringLiteral("CICILAN KE - 1 ( WAJIB DIBAYAR ) ") : QStringLiteral("CICILAN KE - %1").arg(n);
}

} // namespace

TfrmRegistrasiMhsCicil1::TfrmRegistrasiMhsCicil1(TfrmRegistrasiMhsCicil *registration)
    : QDialog(registration), registration_(registration)
{
    setObjectName(QStringLiteral("frmRegistrasiMhsCicil1"));
    setWindowTitle(QStringLiteral("Edit Perjanjian Cicilan"));
    resize(837, 560);
    auto *layout = new QVBoxLayout(this);

    auto *spp = new QGroupBox(QStringLiteral("SPP"), this);
    auto *sl = new QGridLayout(spp);
    edtTagihan = makeEdit(spp, "edtTagihan");
    edtTagihan->setReadOnly(true);
    sl->addWidget(new QLabel(QStringLiteral("TAGIHAN SPP"), spp), 0, 0);
    sl->addWidget(edtTagihan, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("JML BAYAR"), spp), 1, 1);
    sl->addWidget(new QLabel(QStringLiteral("BATAS BAYAR"), spp), 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("KETERANGAN"), spp), 1, 3);
    // Pointers to the members let one loop create and place all three rows; row i + 2 is used
    // because rows 0 and 1 hold the bill and the headings.
    QLineEdit **bayar[] = {&edtBayarCicilan1, &edtBayarCicilan2, &edtBayarCicilan3};
    TDatePicker **batas[] = {&edtBatasBayar1, &edtBatasBayar2, &edtBatasBayar3};
    QLineEdit **ket[] = {&edtKeterangan1, &edtKeterangan2, &edtKeterangan3};
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        *bayar[i] = amountEdit(spp, QByteArray("edtBayarCicilan" + n).constData());
        *batas[i] = new TDatePicker(spp, QStringLiteral("edtBatasBayar") + QString::number(i + 1));
        *ket[i] = makeEdit(spp, QByteArray("edtKeterangan" + n).constData(), 200);
        sl->addWidget(new QLabel(agreementCaption(i + 1), spp), i + 2, 0);
        sl->addWidget(*bayar[i], i + 2, 1);
        sl->addWidget(*batas[i], i + 2, 2);
        sl->addWidget(*ket[i], i + 2, 3);
    }
    layout->addWidget(spp);

    auto *dpp = new QGroupBox(QStringLiteral("DPP"), this);
    auto *dl = new QGridLayout(dpp);
    edtTagihanDPP = makeEdit(dpp, "edtTagihanDPP");
    edtTagihanDPP->setReadOnly(true);
    dl->addWidget(new QLabel(QStringLiteral("TAGIHAN DPP"), dpp), 0, 0);
    dl->addWidget(edtTagihanDPP, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("JML BAYAR"), dpp), 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("BATAS BAYAR"), dpp), 1, 2);
    // The DPP rows are built the same way, without notes, into their own group.
    QLineEdit **cicilan[] = {&edtCicilanDPP_1, &edtCicilanDPP_2, &edtCicilanDPP_3};
    TDatePicker **batasDpp[] = {&edtBatasDPP_1, &edtBatasDPP_2, &edtBatasDPP_3};
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        *cicilan[i] = amountEdit(dpp, QByteArray("edtCicilanDPP_" + n).constData());
        *batasDpp[i] = new TDatePicker(dpp, QStringLiteral("edtBatasDPP_") + QString::number(i + 1));
        dl->addWidget(new QLabel(agreementCaption(i + 1), dpp), i + 2, 0);
        dl->addWidget(*cicilan[i], i + 2, 1);
        dl->addWidget(*batasDpp[i], i + 2, 2);
    }
    layout->addWidget(dpp);

    auto *buttons = new QHBoxLayout;
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnCetakPerjanjian = makeButton(this, "btnCetakPerjanjian", QStringLiteral("Cetak Perjanjian"));
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnTutup);
    buttons->addStretch();
    buttons->addWidget(btnCetakPerjanjian);
    layout->addLayout(buttons);

    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    // Tutup rejects. Like accept and Esc, it ends in the overridden done, so prepare(1) runs on
    // every way out.
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(btnCetakPerjanjian, &QPushButton::clicked, this, [this] { btnCetakPerjanjianClick(); });

    // prepare(0) runs before load, so the fields show the row as it stands after
    // fn_preparecicilanmhs with mode 0.
    prepare(0);
    load();
    // The bills above are read-only: the operator starts on the first instalment.
    edtBayarCicilan1->setFocus();
}

// Runs fn_preparecicilanmhs for the student and period with the given mode: 0 on open and inside
// each save, 1 when the dialog closes.
void TfrmRegistrasiMhsCicil1::prepare(int mode)
{
    StatementParams p = registration_->periodParams();
    p.append({QStringLiteral("mode"), mode});
    execNative(QStringLiteral("select fn_preparecicilanmhs(f_mahasiswa_id , :thakad, cint2(:semester),"
                              "cint2(:perkuliahan),:mode) from t_mahasiswa where f_mahasiswa_id = :id"),
               p);
}

void TfrmRegistrasiMhsCicil1::load()
{
    StatementParams p = registration_->periodParams();
    // The SQL fixes f_perkuliahan at 1, so the :perkuliahan bind is dropped.
    p.removeIf([](const auto &param) { return param.first == u"perkuliahan"; });
    const Dataset row = readNativeRow(QStringLiteral("select * from t_keuanganmhscicilan where (f_thakad, f_semester, "
                                                     "f_perkuliahan, f_mahasiswa_id) = (:thakad, :semester,1, :id)"),
                                      p);
    // loaded_ is emptied first. With no row it stays empty, the fields keep what they held, and a
    // later save compares every column with no value.
    loaded_.clear();
    if (row.IsEmpty())
        return;
    // loaded_ takes the columns in the order edited() lists them, which lets btnSimpanClick pair
    // them by index.
    for (const auto &[column, value] : edited())
        loaded_.append({column, loadedValue(row.FieldByName(column))});
    auto text = [&row](const char *field) { return row.FieldByName(QString::fromLatin1(field)).asString(); };
    auto date = [&row](const char *field) {
        const Field f = row.FieldByName(QString::fromLatin1(field));
        return f.isNull() ? QDate() : f.asDateTime().date();
    };
    edtTagihan->setText(text("f_tagihan"));
    edtTagihanDPP->setText(text("f_tagihan_dpp"));
    // The array also carries the three notes fields; all nine fields get the column text as it
    // stands.
    const std::pair<QLineEdit *, const char *> amounts[] = {
        {edtBayarCicilan1, "f_bayar_1"},  {edtBayarCicilan2, "f_bayar_2"},  {edtBayarCicilan3, "f_bayar_3"},
        {edtCicilanDPP_1, "f_bayardpp_1"}, {edtCicilanDPP_2, "f_bayardpp_2"}, {edtCicilanDPP_3, "f_bayardpp_3"},
        {edtKeterangan1, "f_keterangan_1"}, {edtKeterangan2, "f_keterangan_2"}, {edtKeterangan3, "f_keterangan_3"}};
    for (const auto &[edit, field] : amounts)
        edit->setText(text(field));
    const std::pair<TDatePicker *, const char *> dates[] = {
        {edtBatasBayar1, "f_batasbayar_1"},   {edtBatasBayar2, "f_batasbayar_2"},   {edtBatasBayar3, "f_batasbayar_3"},
        {edtBatasDPP_1, "f_batasbayardpp_1"}, {edtBatasDPP_2, "f_batasbayardpp_2"}, {edtBatasDPP_3, "f_batasbayardpp_3"}};
    // A null deadline sets an invalid QDate.
    for (const auto &[picker, field] : dates)
        picker->setValue(date(field));
}

void TfrmRegistrasiMhsCicil1::btnSimpanClick()
{
    const Money tagihan = Money::parse(edtTagihan->text());
    const Money tagihanDpp = Money::parse(edtTagihanDPP->text());
    QLineEdit *const amounts[] = {edtBayarCicilan1, edtBayarCicilan2, edtBayarCicilan3,
                                  edtCicilanDPP_1,  edtCicilanDPP_2,  edtCicilanDPP_3};
    // Filled here as well, because editingFinished never fires for a field that was not edited,
    // such as one left empty by load.
    for (QLineEdit *e : amounts)
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    // i % 3 + 1 names the instalment in the refusal: i = 4 gives "JML BAYAR DPP CICILAN KE - 2".
    // The first field that fails stops the save before any sum.
    for (int i = 0; i < 6; ++i)
        if (!checkCount(amounts[i], {.maxDigits = AmountDigits},
                        QStringLiteral("JML BAYAR ") + (i < 3 ? QStringLiteral("SPP") : QStringLiteral("DPP")) +
                            QStringLiteral(" CICILAN KE - ") + QString::number(i % 3 + 1)))
            return;
    auto amount = [](const QLineEdit *e) { return Money::parse(e->text()); };
    // A first SPP instalment of exactly "1" is waived: it does not count towards the bill.
    Money spp = amount(edtBayarCicilan2) + amount(edtBayarCicilan3);
    // Compared on the raw text. Example: with bill 3000000 and instalments 1, 1500000 and 1500000,
    // the sum is 3000000 and passes. With 2 in place of 1, it is 3000002 and is refused.
    if (edtBayarCicilan1->text() != u"1")
        spp += amount(edtBayarCicilan1);
    const Money dpp = amount(edtCicilanDPP_1) + amount(edtCicilanDPP_2) + amount(edtCicilanDPP_3);
    if (spp != tagihan) {
        ShowMsg(QStringLiteral("Total Cicilan Tidak Sama Dengan Jumlah Tagihan SPP"), 0);
        return;
    }
    if (dpp != tagihanDpp) {
        ShowMsg(QStringLiteral("Total Cicilan DPP Tidak Sama Dengan Jumlah Tagihan DPP"), 0);
        return;
    }
    // The bills are read again (prepare), so instalments checked against a bill that has
    // changed since are refused as well.
    StatementParams key;
    // Only the student, year and semester binds are copied, renamed with gw_ to match the where
    // clause below.
    for (const auto &[name, value] : registration_->periodParams())
        if (name == u"id" || name == u"thakad" || name == u"semester")
            key.append({QStringLiteral("gw_") + name, value});
    GuardedUpdate update = GuardedUpdate::where(
        QStringLiteral("t_keuanganmhscicilan"),
        QStringLiteral("(f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan) = (:gw_id, :gw_thakad, :gw_semester, 1)"),
        key, QStringLiteral("Perjanjian cicilan"));
    const QList<std::pair<QString, QVariant>> values = edited();
    // Each column is paired by position with the value load read, or no value when none was read,
    // for the update to compare with.
    for (int i = 0; i < values.size(); ++i)
        update.change(values[i].first, i < loaded_.size() ? loaded_[i].second : QVariant(), values[i].second);
    try {
        // prepare(0) and the write share one transaction, and commit is reached only when both
        // return.
        NativeTransaction tx;
        prepare(0);
        update.run();
        tx.commit();
    } catch (const ChangedMeanwhile &e) {
        ShowMsg(e.message(), 0);
        // On a refusal the registration window and the fields are read again, refreshing loaded_,
        // and the dialog stays open for another try against the current row.
        registration_->LoadStudent();
        load();
        return;
    }
    // The registration grid is refreshed before accept, whose done then runs prepare(1).
    registration_->LoadStudent();
    accept();
}

QList<std::pair<QString, QVariant>> TfrmRegistrasiMhsCicil1::edited() const
{
    // An empty deadline stays empty: it is stored as no date.
    auto date = [](const TDatePicker *p) { return p->isEmpty() ? QVariant() : sqlDate(p->value()); };
    // The order of this list fixes the order of loaded_. The two bills are written back as their
    // read-only fields hold them.
    return {{QStringLiteral("f_tagihan"), edtTagihan->text()},
            {QStringLiteral("f_bayar_1"), edtBayarCicilan1->text()},
            {QStringLiteral("f_bayar_2"), edtBayarCicilan2->text()},
            {QStringLiteral("f_bayar_3"), edtBayarCicilan3->text()},
            {QStringLiteral("f_batasbayar_1"), date(edtBatasBayar1)},
            {QStringLiteral("f_batasbayar_2"), date(edtBatasBayar2)},
            {QStringLiteral("f_batasbayar_3"), date(edtBatasBayar3)},
            {QStringLiteral("f_keterangan_1"), edtKeterangan1->text()},
            {QStringLiteral("f_keterangan_2"), edtKeterangan2->text()},
            {QStringLiteral("f_keterangan_3"), edtKeterangan3->text()},
            {QStringLiteral("f_tagihan_dpp"), edtTagihanDPP->text()},
            {QStringLiteral("f_bayardpp_1"), edtCicilanDPP_1->text()},
            {QStringLiteral("f_bayardpp_2"), edtCicilanDPP_2->text()},
            {QStringLiteral("f_bayardpp_3"), edtCicilanDPP_3->text()},
            {QStringLiteral("f_batasbayardpp_1"), date(edtBatasDPP_1)},
            {QStringLiteral("f_batasbayardpp_2"), date(edtBatasDPP_2)},
            {QStringLiteral("f_batasbayardpp_3"), date(edtBatasDPP_3)}};
}

void TfrmRegistrasiMhsCicil1::done(int result)
{
    // Closing never stops on a refusal: the error box says why and the dialog goes.
    {
        // The wait cursor is scoped so it is gone before showPending and the base done close the
        // dialog.
        WaitCursor wait;
        runGuarded([this] {
            prepare(1);
            return true;
        });
    }
    showPending();
    QDialog::done(result);
}

void TfrmRegistrasiMhsCicil1::btnCetakPerjanjianClick()
{
    // Both signatory details come from the t_penandatangan row with code '01'; with no such row
    // they are empty.
    const QString pejabat = nativeValue(
        QStringLiteral("select fn_namapegawai(f_pegawai_id) from t_penandatangan where f_kode ='01'"));
    const QString nip = nativeValue(
        QStringLiteral("select fn_nippegawai(f_pegawai_id) from t_penandatangan where f_kode ='01'"));
    // periodParams binds :perkuliahan as 1, the same row the dialog edits.
    const Dataset row = readNativeRow(
        QStringLiteral("select a.*, b.*  from v_mahasiswa a join t_keuanganmhscicilan b on a.f_mahasiswa_id = "
                       "b.f_mahasiswa_id and a.f_mahasiswa_id = :id and (f_thakad, f_semester, f_perkuliahan) = "
                       "(:thakad, :semester, :perkuliahan) "),
        registration_->periodParams());
    // Every variable of the letter has a value, empty unless the agreement gives one, so a
    // missing agreement or a waived instalment still prints.
    const char *names[] = {"nim", "nama", "jurusan", "progdi", "tanggal", "semester", "thakad", "spp", "dpp",
                           "cicilan_spp_1", "tahap1", "cicilan_spp_2", "cicilan_spp_1_tanggal",
                           "cicilan_spp_2_tanggal", "cicilan_dpp_1", "cicilan_dpp_2", "cicilan_dpp_1_tanggal",
                           "cicilan_dpp_2_tanggal", "pejabat", "pejabat_nip"};
    // Only the first two instalments of each bill reach the letter; the third SPP and DPP values
    // have no variable.
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptPerjanjianCicilan1.frf");
    // Each variable starts as the quoted empty string. add only replaces by name, so a name
    // missing from the list is never added.
    for (const char *name : names)
        job.variables.append({QString::fromLatin1(name), QStringLiteral("''")});
    auto add = [&job](const char *name, const QString &value) {
        for (auto &v : job.variables)
            if (v.first == QLatin1String(name))
                v.second = value;
    };
    add("pejabat", QuotedStr(pejabat));
    add("pejabat_nip", QuotedStr(nip));
    if (!row.IsEmpty()) {
        auto text = [&row](const char *field) { return row.FieldByName(QString::fromLatin1(field)).asString(); };
        auto date = [&row](const char *field) {
            const Field f = row.FieldByName(QString::fromLatin1(field));
            return f.isNull() ? QString() : FormatDateTime(QStringLiteral("DD/MM/YYYY"), f.asDateTime().date());
        };
        add("nim", QuotedStr(text("f_nim")));
        add("nama", QuotedStr(text("f_nama")));
        add("jurusan", QuotedStr(text("fn_namajurusan")));
        add("progdi", QuotedStr(text("fn_namaprogdi")));
        // The printing date, not a date stored with the agreement.
        add("tanggal", QuotedStr(FormatDateTime(QStringLiteral("DD/MM/YYYY"), Now())));
        // The semester text comes from the registration window's combo, not from the row.
        add("semester", QuotedStr(registration_->cmbSemester->currentText()));
        add("thakad", QuotedStr(text("f_thakad")));
        add("spp", QuotedStr(FormatAmount(text("f_tagihan"))));
        add("dpp", QuotedStr(FormatAmount(text("f_tagihan_dpp"))));
        // A first SPP instalment of exactly "1" prints DISPENSASI in tahap1 and leaves
        // cicilan_spp_1 empty, matching the waiver in btnSimpanClick.
        if (text("f_bayar_1") == u"1")
            add("tahap1", QStringLiteral("' DISPENSASI '"));
        else
            add("cicilan_spp_1", QuotedStr(FormatAmount(text("f_bayar_1"))));
        add("cicilan_spp_2", QuotedStr(FormatAmount(text("f_bayar_2"))));
        add("cicilan_spp_1_tanggal", QuotedStr(date("f_batasbayar_1")));
        add("cicilan_spp_2_tanggal", QuotedStr(date("f_batasbayar_2")));
        add("cicilan_dpp_1", QuotedStr(FormatAmount(text("f_bayardpp_1"))));
        add("cicilan_dpp_2", QuotedStr(FormatAmount(text("f_bayardpp_2"))));
        // An instalment of 0 has no deadline to print.
        add("cicilan_dpp_1_tanggal",
            text("f_bayardpp_1") != u"0" ? QuotedStr(date("f_batasbayardpp_1")) : QStringLiteral("'-'"));
        add("cicilan_dpp_2_tanggal",
            text("f_bayardpp_2") != u"0" ? QuotedStr(date("f_batasbayardpp_2")) : QStringLiteral("'-'"));
    }
    job.parent = this;
    // job.parent ties the print to this dialog.
    SnapshotPrint(frReport1, job);
}
