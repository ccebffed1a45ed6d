// The student fee ledger on the real database: the lookup by NIM with its photo, the
// bill-line dialog's three writes, the delete of ticked lines after a sort, the
// host-to-host tabs and the move of payments, the combined payment and the read-only
// ledger.

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/transaction.h"
#include "finance/billlines.h"
#include "finance/ledgergrid.h"
#include "finance/studentlookup.h"
#include "finance/unitKeuanganGabungan.h"
#include "finance/unitKeuanganMhs.h"
#include "finance/unitKeuanganMhs1.h"
#include "finance/unitKeuanganMhsReadOnly.h"
#include "platform/columncombo.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"
#include "tests/spc/workstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace ledger;

// Made on first use: the image plugins need the application object.
const QByteArray &photo()
{
    static const QByteArray bytes = imageBytes(QSize(24, 32), Qt::darkGreen, "JPG");
    return bytes;
}

QString value(const QString &sql) { return testdb::value(sql); }

// A line of the test student 9101 (or another), unpaid unless a date is given.
void line(int id, int student, int fee, qint64 amount, int semester, int cicilan, int statuskirim,
          const char *keterangan = "", const char *paidOn = nullptr)
{
    testdb::exec(QStringLiteral("insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo,"
                                " f_thakad, f_semester, f_cicilanke, f_keterangan, f_statuskirim, f_statuslunas, f_tanggal,"
                                " f_lokasibayar, f_nomorbukti) values (%1, %2, %3, %4, '2025/2026', %5, %6, '%7', %8, %9,"
                                " %10, %11, %12)")
                     .arg(id).arg(student).arg(fee).arg(amount).arg(semester).arg(cicilan)
                     .arg(QString::fromUtf8(keterangan)).arg(statuskirim).arg(paidOn ? 1 : 0)
                     .arg(paidOn ? QStringLiteral("'%1'").arg(QString::fromLatin1(paidOn)) : QStringLiteral("null"))
                     .arg(paidOn ? QStringLiteral("'1'") : QStringLiteral("'9'"))
                     .arg(paidOn ? QStringLiteral("'LK-%1'").arg(id) : QStringLiteral("null")));
}

// The paid state of a line: status, date, place, proof, host-to-host flag, stamp.
QString state(int id)
{
    return value(QStringLiteral("select concat_ws('|', f_statuslunas, coalesce(f_tanggal::text, '-'), f_lokasibayar,"
                                " coalesce(f_nomorbukti, '-'), f_statuskirim, coalesce(f_userupdate, '-'),"
                                " coalesce(f_komputer, '-'), (f_tanggalupdate is not null)::int) from t_keuangan"
                                " where f_keuangan_id = %1")
                     .arg(id));
}

// What the operator is told of a line that another desk changed since it was read.
QString changedMeanwhile(int id)
{
    const QString name = value(QStringLiteral("select f_transaksi from v_keuanganmhs where f_keuangan_id = %1").arg(id));
    return ChangedMeanwhile(name.trimmed()).message().toUpper();
}

// Every statement the windows sent to the finance and register tables since SetUp.
QStringList writes()
{
    return testdb::rows(QStringLiteral("select tbl || ' ' || op from test_writes order by n"));
}

template <class W>
void lookUp(W &w, const QString &nim)
{
    w.edtNIM->setText(nim);
    pressKey(w.edtNIM, Qt::Key_Return, QStringLiteral("\r"));
}

class Ledger : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        useSuiteFolders({"foto"});
        testdb::exec(QStringLiteral(
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values"
            "  (1, 'SPP'), (2, 'PANGKAL'), (3, 'BKKFM'), (9, 'PRAKTEK');"
            "insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester) values ('A', '2025/2026', 2)"
            "  on conflict (f_programpendidikan) do update set f_thakad = excluded.f_thakad, f_semester = 2;"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_angkatan, f_programpendidikan, f_jalurmasuk,"
            "  f_ipk) values (9101, 'F.01', 'ADA FOTO', '2025', 'A', 'A', 3.25), (9102, 'F.02', 'TANPA FOTO', '2025',"
            "  'A', 'A', 0), (9103, 'F.03', 'LAIN', '2025', 'A', 'A', 0);"
            // The log is written by whoever writes a logged table: the host-to-host posting too,
            // which runs as a role of its own with a search path naming no schema of ours.
            "create table test_writes (n serial, tbl text, op text);"
            "grant insert on test_writes to public; grant usage on sequence test_writes_n_seq to public;"
            "create function test_log_write() returns trigger language plpgsql set search_path = public, pg_temp as $$"
            "  begin insert into test_writes (tbl, op) values (tg_table_name, tg_op); return null; end $$;"
            // Paying a line noted 'TOLAK' is refused: the refusal of one line of a batch.
            "create function test_refuse() returns trigger language plpgsql as $$"
            "  begin if new.f_keterangan = 'TOLAK' and new.f_statuslunas = 1 then"
            "    raise exception 'DITOLAK'; end if; return new; end $$;"
            "create trigger test_refuse before update on t_keuangan for each row execute function test_refuse();"));
        for (const char *t : {"t_keuangan", "tagihan", "detil_tagihan", "pembayaran", "detil_pembayaran", "t_mahasiswa"})
            testdb::exec(QStringLiteral("create trigger test_log after insert or update or delete on %1"
                                        " for each statement execute function test_log_write()")
                             .arg(QString::fromLatin1(t)));
        testdb::exec(QStringLiteral("update t_mahasiswa set f_foto = lo_from_bytea(0, '\\x%1') where f_mahasiswa_id = 9101")
                         .arg(QString::fromLatin1(photo().toHex())));
    }
    void SetUp() override
    {
        resetSession({.user = QStringLiteral("kasir"),
                      .computer = QStringLiteral("UJI"),
                      .emptied = {"detil_pembayaran", "pembayaran", "detil_tagihan", "tagihan", "t_keuangan",
                                  "t_mahasiswahistori", "t_spc_bni_import", "t_spc_bni_export", "test_writes"}});
    }
};

} // namespace

TEST_F(Ledger, LookupShowsThePhotoOrThePlaceholderAndAnUnknownNumberHoldsNoStudent)
{
    line(1, 9101, 1, 1250000, 2, 1, 0);
    line(2, 9101, 9, 400000, 2, 1, 0, "", "2026-02-10");
    QFile stale(PathFoto + QStringLiteral("F.01.jpg"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale copy");
    stale.close();

    struct Case {
        const char *nim;
        const char *id;          // held in txtNama's hint; empty: no student
        QByteArray file;         // the photo file afterwards
        bool picture;
        QStringList messages;
    } cases[] = {
        // The file is rewritten from the database at every lookup.
        {"F.01", "9101", photo(), true, {}},
        {"F.02", "9102", QByteArray(), false, {}},
        {"F.99", "", QByteArray("<missing>"), false, {"TIDAK DIKETEMUKAN RECORD MAHASISWA DENGAN NIM F.99"}},
    };
    TfrmKeuanganMhs w;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nim);
        testDialogs().reset();
        lookUp(w, QString::fromLatin1(c.nim));
        EXPECT_EQ(w.studentId(), QString::fromLatin1(c.id));
        EXPECT_EQ(fileBytes(PathFoto + QString::fromLatin1(c.nim) + QStringLiteral(".jpg")), c.file);
        EXPECT_EQ(w.fotoMhs->hasPicture(), c.picture);
        EXPECT_EQ(testDialogs().texts(), c.messages);
        EXPECT_EQ(w.btnTambah->isEnabled(), *c.id != 0);
    }

    lookUp(w, QStringLiteral("F.01"));
    EXPECT_EQ(w.txtNama->text(), QStringLiteral("ADA FOTO"));
    EXPECT_EQ(column(w.GridInformasi, 1).mid(0, 9),
              (QStringList{"ANGKATAN", "JURUSAN", "BATAS STUDI", "KAMPUS", "KURIKULUM", "IPK", "SALDO KEUANGAN",
                           "STATUS VEVUZOVA", "JALURMASUK"}));
    EXPECT_EQ(w.GridInformasi->Cells(2, 6), QStringLiteral("3.25"));
    EXPECT_EQ(w.GridInformasi->Cells(2, 7), QStringLiteral("-1,250,000")); // still owed: negative
    EXPECT_EQ(column(w.Grid, ColIdShown), (QStringList{"1", "2"}));

    // The first keystroke drops the student: no id, no lines, no actions.
    typeText(w.edtNIM, QStringLiteral("X"));
    EXPECT_EQ(w.studentId(), QString());
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_FALSE(w.btnHapus->isEnabled());
    EXPECT_FALSE(w.fotoMhs->hasPicture());

    for (auto [type, colour] : {std::pair{QEvent::FocusIn, Qt::yellow}, std::pair{QEvent::FocusOut, Qt::white}}) {
        QFocusEvent focus(type);
        QApplication::sendEvent(w.edtNIM, &focus);
        EXPECT_EQ(w.edtNIM->palette().color(QPalette::Base), QColor(colour));
    }
}

TEST_F(Ledger, ANewLineStaysUnpaidWhateverTheDialogShows)
{
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.02"));
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        EXPECT_EQ(d.textNIM->text(), QStringLiteral("F.02"));
        EXPECT_TRUE(d.cekLunas->isHidden());
        EXPECT_FALSE(d.edtNoBukti->isEnabled());
        d.btnOK->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"JUMLAH NOMINAL TRANSAKSI WAJIB DIMASUKKAN"});
        d.cmbJenisTransaksi->selectByKey(QStringLiteral("9"));
        d.cmbThakad->setCurrentIndex(d.cmbThakad->findText(QStringLiteral("2025/2026")));
        d.cmbSemester->setCurrentIndex(1);
        typeText(d.edtJumlah, QStringLiteral("15x00000"));
        EXPECT_EQ(d.edtJumlah->text(), QStringLiteral("1500000")); // only digits reach the edit
        EXPECT_EQ(d.edtTerbilang->toPlainText(), QStringLiteral("satu juta lima ratus ribu rupiah "));
        d.edtKeterangan->setPlainText(QStringLiteral("praktek susulan"));
        d.setCicilanIndex(1);
        d.setH2HIndex(1);
        d.btnOK->click();
    });
    w.btnTambah->click();

    const QString id = value(QStringLiteral("select f_keuangan_id from t_keuangan where f_mahasiswa_id = 9102"));
    EXPECT_EQ(state(id.toInt()), QStringLiteral("0|-|9|-|1|-|-|0"));
    EXPECT_EQ(value(QStringLiteral("select concat_ws('|', f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester,"
                                   " f_perkuliahan, f_cicilanke, f_keterangan) from t_keuangan")),
              QStringLiteral("9|1500000|2025/2026|2|1|2|praktek susulan"));
    // The ledger shows the database's state again: the new line, unpaid, in red.
    const int row = findRow(w.Grid, ColIdShown, id);
    ASSERT_GT(row, 0);
    EXPECT_EQ(w.Grid->Cells(ColStatus, row), QStringLiteral("-"));
    EXPECT_EQ(w.Grid->Cells(ColJumlah, row), QStringLiteral("1,500,000"));
    EXPECT_EQ(w.Grid->Cells(ColPeriode, row), QStringLiteral("2025/2026 Genap"));
    EXPECT_EQ(w.Grid->gridModel()->index(row - 1, ColUraian).data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));
}

// "Tagihan Baru": the amount in words follows only an amount the line takes; a sign or a
// letter shows no words, and OK refuses the number by name.
TEST_F(Ledger, TheAmountInWordsFollowsOnlyAnAmountTheLineTakes)
{
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.02"));
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        const struct {
            const char *typed, *words;
        } cases[] = {{"5", "lima rupiah "}, {"-5", ""}, {"", ""}, {"1250000", "satu juta dua ratus lima puluh ribu rupiah "},
                     {"-1250000", ""}, {"1234567890123", ""}, {"-5", ""}};
        for (const auto &c : cases) {
            d.edtJumlah->clear();
            typeText(d.edtJumlah, QLatin1String(c.typed));
            EXPECT_EQ(d.edtJumlah->text(), QLatin1String(c.typed));
            EXPECT_EQ(d.edtTerbilang->toPlainText(), QLatin1String(c.words)) << c.typed;
        }
        testDialogs().reset();
        d.btnOK->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"JUMLAH TIDAK BOLEH NEGATIF"});
        EXPECT_EQ(d.edtTerbilang->toPlainText(), QString());
        d.btnCancel->click();
    });
    w.btnTambah->click();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_keuangan where f_mahasiswa_id = 9102")), QStringLiteral("0"));
}

TEST_F(Ledger, MarkingPaidAndBackToUnpaidKeepsTheLineConsistent)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    TfrmKeuanganMhs w;
    w.resize(1200, 700);
    w.show();
    lookUp(w, QStringLiteral("F.01"));

    ModalScripts pay;
    pay.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        EXPECT_EQ(d.h2hIndex(), 1);
        EXPECT_FALSE(d.cmbJenisTransaksi->isEnabled()); // an existing line keeps its fee type and period
        EXPECT_FALSE(d.GroupThakad->isEnabled());
        // The greyed period is the line's own, not the form's default.
        EXPECT_EQ(QStringList({d.cmbThakad->currentText(), d.cmbSemester->currentText()}),
                  QStringList({"2025/2026", "Genap"}));
        d.cekLunas->setChecked(true);
        EXPECT_TRUE(d.rbH2H->isHidden());
        d.edtTanggal->setDate(QDate(2026, 3, 5));
        d.cmbLokasibayar->selectByKey(QStringLiteral("2"));
        d.edtNoBukti->setText(QStringLiteral("BK-1"));
        d.setCicilanIndex(1);
        d.btnOK->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    // Paying always takes the line off the bank channel.
    EXPECT_EQ(state(11), QStringLiteral("1|2026-03-05|2|BK-1|0|kasir|UJI|1"));
    EXPECT_EQ(value(QStringLiteral("select f_cicilanke from t_keuangan where f_keuangan_id = 11")), QStringLiteral("2"));
    EXPECT_EQ(w.Grid->Cells(ColStatus, 1), QStringLiteral("LUNAS"));

    testdb::exec(QStringLiteral("update t_keuangan set f_userupdate = 'lama', f_komputer = 'LAMA'"));
    ModalScripts unpay;
    unpay.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        EXPECT_TRUE(d.cekLunas->isChecked());
        EXPECT_EQ(d.edtTanggal->date(), QDate(2026, 3, 5));
        d.cekLunas->setChecked(false);
        d.setH2HIndex(1);
        d.btnOK->click();
    });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(state(11), QStringLiteral("0|-|9|-|1|kasir|UJI|1"));
}

namespace {
// BNI's run pays student 9101's 1,250,000 of semester 2 of 2025/2026 under journal J0101.
void payAtBni()
{
    testdb::exec(QStringLiteral(
        "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_thakad, f_semester, f_perkuliahan,"
        "  f_billing_no, f_amount_total) values (9101, 0, 0, '2025/2026', 2, 1, '2025209101', 1250000);"
        "insert into t_spc_bni_import (f_spc_bni_export_id, f_text, f_billing_no, f_amount_total, f_status_payment,"
        "  f_bancs_jurnal_number) select f_spc_bni_export_id, '', f_billing_no, 1250000, 'PAID', 'J0101'"
        "  from t_spc_bni_export;"
        "select fn_registrasi_mahasiswa_spc()"));
}
} // namespace

// A line BNI's run paid loads with "LUNAS" ticked like any other, but unticking it is
// refused in one message naming the bank's payment: the dialog stays open with what the
// operator changed, so he may cancel, and the line stays paid at the bank.
TEST_F(Ledger, UndoingAPaymentTheBankMadeIsRefusedOnceAndTheDialogKeepsTheEdit)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    payAtBni();
    const QString paid = state(11);
    ASSERT_TRUE(paid.startsWith(QStringLiteral("1|"))) << paid.toStdString();
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    bool stayed = false;
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [&stayed](TfrmKeuanganMhs1 &d) {
        d.show();
        EXPECT_TRUE(d.cekLunas->isChecked());
        d.cekLunas->setChecked(false);
        d.edtKeterangan->setPlainText(QStringLiteral("dibatalkan?"));
        d.btnOK->click();
        stayed = d.isVisible() && !d.cekLunas->isChecked()
            && d.edtKeterangan->toPlainText() == QStringLiteral("dibatalkan?");
        d.btnCancel->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("TAGIHAN SPP PERIODE 2025/2026 SEMESTER 2 SUDAH DIBAYAR MELALUI BANK BNI "
                                         "(JURNAL J0101): PEMBAYARAN BANK TIDAK DAPAT DIBATALKAN")});
    EXPECT_EQ(state(11), paid);
    EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("0"));
}

// A ticked paid line is kept by the delete and the operator is told which: one paid at the
// desk with the advice to undo its payment first, one BNI's run paid with the bank's
// payment, which no undo takes back; the unpaid line ticked beside them goes.
TEST_F(Ledger, DeleteNamesTheBanksPaymentOfABankPaidLineInsteadOfAnUndo)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    payAtBni();
    ASSERT_TRUE(state(11).startsWith(QStringLiteral("1|")));
    line(12, 9101, 2, 100000, 2, 1, 0, "", "2025-08-20");
    line(13, 9101, 9, 200000, 2, 1, 0);
    auto named = [](int id) {
        return value(QStringLiteral("select trim(f_transaksi) || ' PERIODE ' || f_thakad || ' ' ||"
                                    " fn_semester(f_semester) from v_keuanganmhs where f_keuangan_id = %1")
                         .arg(id));
    };
    const QString bankLine = named(11), deskLine = named(12);
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    for (int id : {11, 12, 13})
        w.Grid->SetCheckBoxState(ColCheck, findRow(w.Grid, ColIdShown, QString::number(id)), true);
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_keuangan_id from t_keuangan order by 1")),
              (QStringList{"11", "12"}));
    const QString desk = "TAGIHAN BERIKUT SUDAH DIBAYAR DAN TIDAK DIHAPUS (BATALKAN PEMBAYARANNYA DULU) :\n" + deskLine;
    const QString bank = "TAGIHAN BERIKUT SUDAH DIBAYAR MELALUI BANK DAN TIDAK DIHAPUS (PEMBAYARAN BANK TIDAK DAPAT "
                         "DIBATALKAN) :\n" +
                         bankLine + " : BANK BNI (JURNAL J0101)";
    EXPECT_EQ(testDialogs().texts().value(1), (desk + "\n\n" + bank).toUpper());
}

// The payment date is typed as the operator reads it, day, month, year; a date typed
// incomplete is refused and the line stays as it was until the date is whole.
TEST_F(Ledger, APaymentDateTypedIntoTglBayarIsTheDateSaved)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    TfrmKeuanganMhs w;
    w.show();
    lookUp(w, QStringLiteral("F.01"));
    ModalScripts pay;
    pay.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        d.show();
        d.cekLunas->setChecked(true);
        d.cmbLokasibayar->selectByKey(QStringLiteral("2"));
        d.edtNoBukti->setText(QStringLiteral("BK-7"));
        // Over the date shown, the cursor where a click left it.
        d.edtTanggal->findChild<QLineEdit *>()->setCursorPosition(4);
        typeText(d.edtTanggal, QStringLiteral("0509"));
        d.btnOK->click();
        EXPECT_EQ(testDialogs().texts(),
                  QStringList{QStringLiteral("TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/\u2060MM/\u2060YYYY")});
        EXPECT_EQ(state(11), QStringLiteral("0|-|9|-|1|-|-|0"));
        typeText(d.edtTanggal, QStringLiteral("2023"));
        d.btnOK->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_EQ(state(11), QStringLiteral("1|2023-09-05|2|BK-7|0|kasir|UJI|1"));

    // A whole date typed at once.
    testdb::exec(QStringLiteral("update t_keuangan set f_statuslunas = 0, f_tanggal = null, f_lokasibayar = '9',"
                                " f_nomorbukti = null where f_keuangan_id = 11"));
    lookUp(w, QStringLiteral("F.01"));
    ModalScripts again;
    again.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        d.cekLunas->setChecked(true);
        d.cmbLokasibayar->selectByKey(QStringLiteral("2"));
        d.edtNoBukti->setText(QStringLiteral("BK-8"));
        typeText(d.edtTanggal, QStringLiteral("05092023"));
        d.btnOK->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_EQ(value(QStringLiteral("select f_tanggal from t_keuangan where f_keuangan_id = 11")),
              QStringLiteral("2023-09-05"));
}

TEST_F(Ledger, DoubleClickAndDeleteAfterAHeaderSortAddressTheLineOfTheRowAndKeepAPaidOne)
{
    line(21, 9101, 1, 300000, 1, 1, 0);
    line(22, 9101, 2, 100000, 1, 1, 0, "", "2025-08-20");
    line(23, 9101, 9, 200000, 2, 1, 0);
    TfrmKeuanganMhs w;
    w.resize(1200, 700);
    w.show();
    lookUp(w, QStringLiteral("F.01"));
    ASSERT_EQ(column(w.Grid, ColIdShown), (QStringList{"21", "22", "23"}));
    clickHeader(*w.Grid, ColJumlah);
    ASSERT_EQ(column(w.Grid, ColIdShown), (QStringList{"22", "23", "21"}));
    EXPECT_EQ(column(w.Grid, ColNo), (QStringList{"1", "2", "3"}));

    ModalScripts modal;
    QString opened;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [&opened](TfrmKeuanganMhs1 &d) {
        opened = d.recordId();
        d.btnCancel->click();
    });
    doubleClickRow(w.Grid, 3);
    EXPECT_EQ(opened, QStringLiteral("21"));

    // Cancelled: nothing goes. Confirmed: the ticked unpaid line goes; the paid one records
    // money and stays, and the operator is told which.
    w.Grid->SetCheckBoxState(ColCheck, 1, true);
    w.Grid->SetCheckBoxState(ColCheck, 3, true);
    testDialogs().confirmAnswers = {false};
    w.btnHapus->click();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_keuangan")), QStringLiteral("3"));
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    // The kept line is named with its period: a student may have lines of its fee type in others.
    const QString paidLine = value(
        QStringLiteral("select trim(f_transaksi) || ' PERIODE ' || f_thakad || ' ' ||"
                       " fn_semester(f_semester) from v_keuanganmhs where f_keuangan_id = 22"));
    w.btnHapus->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_keuangan_id from t_keuangan order by 1")), (QStringList{"22", "23"}));
    EXPECT_EQ(column(w.Grid, ColIdShown), (QStringList{"22", "23"}));
    EXPECT_EQ(testDialogs().texts().value(1),
              ("TAGIHAN BERIKUT SUDAH DIBAYAR DAN TIDAK DIHAPUS (BATALKAN PEMBAYARANNYA DULU) :\n" + paidLine).toUpper());

    // A line paid at another desk since the ledger was read is not deleted unseen.
    const QString told = changedMeanwhile(23);
    testdb::exec(QStringLiteral("update t_keuangan set f_statuslunas = 1, f_tanggal = '2026-03-01', f_lokasibayar = '1',"
                                " f_nomorbukti = 'TELLER-8' where f_keuangan_id = 23"));
    w.Grid->SetCheckBoxState(ColCheck, findRow(w.Grid, ColIdShown, QStringLiteral("23")), true);
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    EXPECT_EQ(testDialogs().texts(), (QStringList{QStringLiteral("ANDA YAKIN SEMUA RECORD YANG DIPILIH AKAN DIHAPUS ? "), told}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_keuangan_id from t_keuangan order by 1")), (QStringList{"22", "23"}));
    EXPECT_EQ(w.Grid->Cells(ColStatus, findRow(w.Grid, ColIdShown, QStringLiteral("23"))), QStringLiteral("LUNAS"));
}

TEST_F(Ledger, HostToHostTabsFollowTheStudentNumberAndRelinkOnlyThePaymentChosenForThisStudent)
{
    line(31, 9101, 1, 1250000, 2, 1, 1);
    testdb::exec(QStringLiteral(
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nomor_induk, total_nilai_tagihan, waktu_berlaku) values"
        "  ('A', 'F.01', '', 1250000, '2026-02-01 08:00'), ('B', '88001', 'F.01', 400000, null),"
        "  ('C', 'F.03', 'F.03', 1, null);"
        "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, label_jenis_biaya, nilai_tagihan, f_keuangan_id)"
        "  values ('A', '1', 'SPP', 1250000, 31), ('B', '9', 'PRAKTEK', 400000, null);"
        "insert into pembayaran (id_record_pembayaran, id_record_tagihan, nomor_pembayaran, key_val_2, status_pembayaran,"
        "  total_nilai_pembayaran) values (41, 'B', '88001', 'F.01', 'LUNAS', 400000), (42, 'C', 'F.03', '', 'LUNAS', 1);"
        "insert into detil_pembayaran (id_record_pembayaran, deskripsi, nominal) values (41, 'BAYAR', 400000)"));
    TfrmKeuanganMhs w;
    w.resize(1200, 700);
    w.show();
    lookUp(w, QStringLiteral("F.01"));
    EXPECT_EQ(column(w.GridParentTagihan, 1), (QStringList{"A", "B"}));
    EXPECT_EQ(w.GridParentTagihan->Cells(11, 1), QStringLiteral("01/02/2026"));
    EXPECT_EQ(w.GridParentTagihan->Cells(16, 1), QStringLiteral("1,250,000"));
    EXPECT_EQ(column(w.GridParentBayar, 1), QStringList{"41"});

    w.PageControl1->setCurrentIndex(1);
    doubleClickRow(w.GridParentTagihan, 1);
    EXPECT_EQ(column(w.GridChildTagihan, 7), QStringList{"31"});

    // A payment shows the items of the bill it pays, and is only touched, not changed.
    w.PageControl1->setCurrentIndex(2);
    testdb::exec(QStringLiteral("truncate test_writes"));
    doubleClickRow(w.GridParentBayar, 1);
    EXPECT_EQ(column(w.GridChildBayar, 4), QStringList{"PRAKTEK"});
    EXPECT_EQ(writes(), QStringList{"pembayaran UPDATE"});
    EXPECT_EQ(w.edtIDTagihan->text(), QStringLiteral("B"));
    EXPECT_EQ(controlHint(w.edtIDTagihan), QStringLiteral("B"));

    w.edtIDTagihan->setText(QStringLiteral("A"));
    testDialogs().confirmAnswers = {true};
    w.Button1->click();
    EXPECT_EQ(value(QStringLiteral("select id_record_tagihan from pembayaran where id_record_pembayaran = 41")),
              QStringLiteral("A"));
    // What the move changed shows at once: the payment shows the items of its new bill.
    EXPECT_EQ(column(w.GridChildBayar, 4), QStringList{"SPP"});

    // A bill id the table does not know is refused; the payment stays where it was.
    doubleClickRow(w.GridParentBayar, 1);
    w.edtIDTagihan->setText(QStringLiteral("TIDAKADA"));
    testDialogs().confirmAnswers = {true};
    w.Button1->click();
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_EQ(testDialogs().shown.last().kind, QStringLiteral("error"));
    EXPECT_EQ(value(QStringLiteral("select id_record_tagihan from pembayaran where id_record_pembayaran = 41")),
              QStringLiteral("A"));

    // Another desk re-pointed the payment meanwhile: nothing is re-pointed over it, and the
    // operator is told.
    doubleClickRow(w.GridParentBayar, 1);
    testdb::exec(QStringLiteral("update pembayaran set id_record_tagihan = 'B' where id_record_pembayaran = 41"));
    w.edtIDTagihan->setText(QStringLiteral("C"));
    testDialogs().confirmAnswers = {true};
    w.Button1->click();
    EXPECT_EQ(testDialogs().texts().last(),
              ChangedMeanwhile(QStringLiteral("Pembayaran tagihan A")).message().toUpper());
    EXPECT_EQ(value(QStringLiteral("select id_record_tagihan from pembayaran where id_record_pembayaran = 41")),
              QStringLiteral("B"));
    testdb::exec(QStringLiteral("update pembayaran set id_record_tagihan = 'A' where id_record_pembayaran = 41"));

    // Another student is typed: the payment chosen before is forgotten, so a relink
    // writes nothing.
    w.edtNIM->setText(QStringLiteral("F.03"));
    EXPECT_EQ(controlHint(w.edtIDTagihan), QString());
    w.edtIDTagihan->setText(QStringLiteral("C"));
    testdb::exec(QStringLiteral("truncate test_writes"));
    testDialogs().confirmAnswers = {true};
    w.Button1->click();
    EXPECT_EQ(writes(), QStringList());
    EXPECT_EQ(testdb::rows(QStringLiteral("select id_record_tagihan from pembayaran order by 1")),
              (QStringList{"A", "C"}));
}

// The host-to-host payments stand in the order the bank took them, the earlier key first
// at the same time, and keep it when a payment is opened and the list is read again.
TEST_F(Ledger, HostToHostPaymentsKeepTheBanksOrderWhenOneIsOpened)
{
    testdb::exec(QStringLiteral(
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nomor_induk, total_nilai_tagihan) values"
        "  ('A', 'F.01', 'F.01', 1250000);"
        "insert into pembayaran (id_record_pembayaran, id_record_tagihan, nomor_pembayaran, waktu_transaksi_bank,"
        "  status_pembayaran, total_nilai_pembayaran) values"
        "  (51, 'A', 'F.01', '2026-02-03 10:00', 'LUNAS', 400000),"
        "  (52, 'A', 'F.01', '2026-02-02 09:00', 'LUNAS', 400000),"
        "  (50, 'A', 'F.01', '2026-02-03 10:00', 'LUNAS', 450000)"));
    const QStringList banksOrder{"52", "50", "51"};
    TfrmKeuanganMhs w;
    w.resize(1200, 700);
    w.show();
    lookUp(w, QStringLiteral("F.01"));
    EXPECT_EQ(column(w.GridParentBayar, 1), banksOrder);
    w.PageControl1->setCurrentIndex(2);
    for (int row = 1; row <= banksOrder.size(); ++row) {
        SCOPED_TRACE(row);
        doubleClickRow(w.GridParentBayar, row);
        lookUp(w, QStringLiteral("F.01"));
        EXPECT_EQ(column(w.GridParentBayar, 1), banksOrder);
    }
}

TEST_F(Ledger, ChosenLinesArePaidTogetherOrNotAtAll)
{
    struct Case {
        const char *name;
        QList<int> chosen;        // ledger ids ticked in the window
        bool lunas;
        bool answer;              // the question "Yakin Ingin Melanjutkan ?"
        bool cancel;              // the window's Cancel instead of "PROSES PEMBAYARAN"
        const char *refused;      // keterangan of line 52 ('TOLAK' makes its payment fail)
        QStringList paid;         // ids paid afterwards
        const char *told;         // what the operator is told instead of the question; "" none
    } cases[] = {
        {"both chosen lines", {51, 52}, true, true, false, "", {"51", "52"}, ""},
        {"cancelled window", {51, 52}, true, true, true, "", {}, ""},
        {"question answered no", {51, 52}, true, false, false, "", {}, ""},
        {"LUNAS not ticked", {51, 52}, false, true, false, "", {}, "LUNAS BELUM DICENTANG, TIDAK ADA YANG DIBAYAR"},
        {"nothing chosen", {}, true, true, false, "", {}, "BELUM ADA TAGIHAN YANG DIPILIH, TIDAK ADA YANG DIBAYAR"},
        {"neither chosen", {}, false, true, false, "", {}, "BELUM ADA TAGIHAN YANG DIPILIH, TIDAK ADA YANG DIBAYAR"},
        {"one line refused", {51, 52}, true, true, false, "TOLAK", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        line(51, 9101, 1, 1250000, 2, 1, 1, "satu");
        line(52, 9101, 9, 400000, 2, 2, 0, c.refused);
        line(53, 9101, 2, 5000000, 1, 1, 0);
        line(54, 9101, 3, 50000, 1, 1, 0, "", "2025-08-20");
        TfrmKeuanganMhs w;
        lookUp(w, QStringLiteral("F.01"));
        testDialogs().confirmAnswers = {c.answer};
        ModalScripts modal;
        bool closedOk = false;
        modal.on<TfrmKeuanganGabungan>(QStringLiteral("TfrmKeuanganGabungan"), [&](TfrmKeuanganGabungan &d) {
            // Only unpaid lines, and only the places of a bank.
            EXPECT_EQ(column(d.Grid, ColId), (QStringList{"53", "51", "52"}));
            EXPECT_EQ(d.cmbLokasibayar->ItemCount(), 3);
            for (int id : c.chosen)
                d.Grid->SetCheckBoxState(ColCheck, findRow(d.Grid, ColId, QString::number(id)), true);
            d.cekLunas->setChecked(c.lunas);
            d.edtTanggal->setDate(QDate(2026, 3, 9));
            d.cmbLokasibayar->selectByKey(QStringLiteral("3"));
            d.edtNoBukti->setText(QStringLiteral("GAB-1"));
            (c.cancel ? d.btnCancel : d.btnOK)->click();
            closedOk = d.result() == QDialog::Accepted;
        });
        w.btnPembayarangabungan->click();
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_keuangan_id from t_keuangan where f_statuslunas = 1 and"
                                              " f_keuangan_id <> 54 order by 1")),
                  c.paid);
        if (!c.paid.isEmpty()) {
            // Each line keeps its own instalment and note; the payment is the window's.
            EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_keuangan_id, f_cicilanke, f_keterangan,"
                                                  " f_tanggal, f_lokasibayar, f_nomorbukti, f_statuskirim, f_userupdate)"
                                                  " from t_keuangan where f_keuangan_id in (51, 52) order by 1")),
                      (QStringList{"51|1|satu|2026-03-09|3|GAB-1|0|kasir", "52|2||2026-03-09|3|GAB-1|0|kasir"}));
            EXPECT_EQ(w.Grid->Cells(ColStatus, findRow(w.Grid, ColIdShown, QStringLiteral("51"))),
                      QStringLiteral("LUNAS"));
        }
        // With nothing ticked, or "LUNAS" not ticked, nothing can be paid: the operator is
        // told so, no question is asked and the window stays open.
        const bool told = *c.told;
        EXPECT_EQ(testDialogs().confirmAnswers.size(), c.cancel || told ? 1u : 0u);
        if (told) {
            EXPECT_EQ(testDialogs().texts(), QStringList{QLatin1String(c.told)});
        }
        // A refused line keeps the window open too, as payChosenLines says.
        EXPECT_EQ(closedOk, !c.cancel && !told && !*c.refused);
    }
}

TEST_F(Ledger, ReadOnlyLedgerWritesNothingAndShowsTheStatusOfTheActivePeriod)
{
    line(61, 9101, 1, 1250000, 2, 1, 1);
    testdb::exec(QStringLiteral(
        "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif) values"
        "  (9101, '2025/2026', 1, 'C'), (9101, '2025/2026', 2, 'A');"
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nomor_induk) values ('A', 'F.01', ''),"
        "  ('B', '88001', 'F.01');"
        "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, label_jenis_biaya, f_keuangan_id) values"
        "  ('A', '1', 'SPP', 61);"
        "insert into pembayaran (id_record_tagihan, nomor_pembayaran, key_val_2, total_nilai_pembayaran) values"
        "  ('A', 'F.01', 'F.01', 1250000);"
        "truncate test_writes"));
    TfrmKeuanganMhsReadOnly w;
    w.resize(1200, 700);
    w.show();
    lookUp(w, QStringLiteral("F.01"));
    EXPECT_EQ(w.GridInformasi->Cells(1, 7), QStringLiteral("STATUS REGISTRASI"));
    EXPECT_EQ(w.GridInformasi->Cells(2, 7), QStringLiteral("AKTIF"));
    EXPECT_EQ(w.Grid->ColCount(), 15);
    EXPECT_EQ(column(w.Grid, ColId), QStringList{"61"});
    // Bills only under the payment number; no payment rows at all.
    EXPECT_EQ(column(w.GridParentTagihan, 1), QStringList{"A"});
    EXPECT_EQ(w.GridParentBayar->ColCount(), 17);
    EXPECT_TRUE(w.GridParentBayar->IsEmptyList());
    w.PageControl1->setCurrentIndex(1);
    doubleClickRow(w.GridParentTagihan, 1);
    EXPECT_EQ(column(w.GridChildTagihan, 4), QStringList{"SPP"});
    EXPECT_EQ(w.GridChildTagihan->Cells(7, 0), QStringLiteral("f_keuanganmhs_id"));
    EXPECT_EQ(column(w.GridChildTagihan, 7), QStringList{""});
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(writes(), QStringList());
}

TEST_F(Ledger, ThePickerWritesIntoTheWindowOfItsCode)
{
    TfrmKeuanganMhs ledger;
    TfrmKeuanganMhsReadOnly browse;
    ledger.show();
    browse.show();
    ModalScripts modal;
    modal.on(QStringLiteral("TfrmSearchMahasiswa"), [](QWidget *) {
        EXPECT_EQ(CallerCode, 3);
        PickByCallerCode(LookupDialog::Mahasiswa, CallerCode, {QString(), QStringLiteral("9102"), QStringLiteral("F.02")});
    });
    pressKey(browse.edtNIM, Qt::Key_Return, QStringLiteral("\r")); // Enter on nothing opens the picker
    EXPECT_EQ(modal.opened, QStringList{"TfrmSearchMahasiswa"});
    EXPECT_EQ(browse.edtNIM->text(), QStringLiteral("F.02"));
    EXPECT_EQ(ledger.edtNIM->text(), QString());
    EXPECT_EQ(browse.studentId(), QString()); // the operator still presses Enter
}

// Every window with a student lookup is the one the picker's code writes into.
TEST(StudentLookupMembers, EachMembersPickerCodeWritesIntoThatWindow)
{
    for (const StudentLookupMember &m : studentLookupMembers()) {
        SCOPED_TRACE(m.windowClass);
        const LookupTarget *target = findLookupTarget(LookupDialog::Mahasiswa, m.callerCode);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(u'T' + target->instance, QString::fromLatin1(m.windowClass));
        EXPECT_TRUE(m.select.contains(QStringLiteral("where f_nim = :nim")));
        for (const QString &p : m.periodParams)
            EXPECT_TRUE(m.select.contains(u':' + p)) << p.toStdString();
    }
}

// Two desks on one line: desk A's dialog is open on line 11 when desk B writes it. A's save
// then writes nothing over B's work, says which line changed, reloads the ledger and
// closes; a save that changes nothing writes nothing.
TEST_F(Ledger, TheDialogNeverOverwritesALineChangedAtAnotherDesk)
{
    const struct {
        const char *name;
        const char *deskB;     // what desk B does between A's load and A's save ("" nothing)
        bool payOnA;           // desk A marks the line paid, else changes only its note
        QString state;         // the line afterwards
        bool told;             // A is told that the line changed meanwhile
    } cases[] = {
        {"B paid it first", "update t_keuangan set f_statuslunas = 1, f_tanggal = '2026-03-01', f_lokasibayar = '3',"
                            " f_nomorbukti = 'B-9', f_statuskirim = 0, f_userupdate = 'mejab' where f_keuangan_id = 11",
         true, "1|2026-03-01|3|B-9|0|mejab|-|0", true},
        {"B changed only the note", "update t_keuangan set f_keterangan = 'catatan B' where f_keuangan_id = 11", true,
         "0|-|9|-|1|-|-|0", true},
        {"B deleted it", "delete from t_keuangan where f_keuangan_id = 11", true, "", true},
        {"nobody else", "", false, "0|-|9|-|1|kasir|UJI|1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
        const QString told = changedMeanwhile(11);
        // The line is named once by its description, never "TAGIHAN TAGIHAN SPP".
        EXPECT_TRUE(told.startsWith(QStringLiteral("TAGIHAN SPP SUDAH DIUBAH"))) << told.toStdString();
        TfrmKeuanganMhs w;
        lookUp(w, QStringLiteral("F.01"));
        ModalScripts modal;
        modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [&](TfrmKeuanganMhs1 &d) {
            if (*c.deskB)
                testdb::exec(QString::fromLatin1(c.deskB));
            if (c.payOnA) {
                d.cekLunas->setChecked(true);
                d.edtTanggal->setDate(QDate(2026, 3, 5));
                d.cmbLokasibayar->selectByKey(QStringLiteral("2"));
                d.edtNoBukti->setText(QStringLiteral("A-1"));
            } else {
                d.edtKeterangan->setPlainText(QStringLiteral("cicilan kedua"));
            }
            d.btnOK->click();
        });
        doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
        EXPECT_EQ(state(11), c.state);
        EXPECT_EQ(testDialogs().texts(), c.told ? QStringList{told} : QStringList{});
        // The ledger shows what the database holds now.
        EXPECT_EQ(findRow(w.Grid, ColIdShown, QStringLiteral("11")) > 0, !c.state.isEmpty());
        if (!c.state.isEmpty()) {
            EXPECT_EQ(w.Grid->Cells(ColStatus, findRow(w.Grid, ColIdShown, QStringLiteral("11"))),
                      c.state.startsWith(u'1') ? QStringLiteral("LUNAS") : QStringLiteral("-"));
        }
        if (!c.told) {
            EXPECT_EQ(value(QStringLiteral("select f_keterangan from t_keuangan where f_keuangan_id = 11")),
                      QStringLiteral("cicilan kedua"));
        }
    }

    // Saving with nothing changed writes nothing.
    SetUp();
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    testdb::exec(QStringLiteral("truncate test_writes"));
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) { d.btnOK->click(); });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_EQ(writes(), QStringList{});
    EXPECT_EQ(state(11), QStringLiteral("0|-|9|-|1|-|-|0"));
}

// A line saved paid names where and by which proof it was paid: "LUNAS" with the place left
// on "BELUM BAYAR", or with no proof number, is refused in the window's words and nothing is
// written until both are given; the combined payment refuses a payment without a proof
// the same way. A writer that skips the windows' checks meets the bill lines' table, which
// refuses in the same words, shown as every refusal is.
TEST_F(Ledger, ALinePaidNamesItsPlaceAndItsProofInTheWindowAndInTheTable)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    line(12, 9101, 9, 400000, 2, 1, 0);
    TfrmKeuanganMhs w;
    w.show();
    lookUp(w, QStringLiteral("F.01"));
    const struct {
        const char *name;
        const char *place, *proof;
        const char *told;
    } cases[] = {
        {"the place left on BELUM BAYAR", "9", "BK-1", "LOKASI BAYAR TAGIHAN LUNAS WAJIB DIPILIH, BUKAN BELUM BAYAR"},
        {"no proof number", "1", "", "NO BUKTI TAGIHAN LUNAS WAJIB DIMASUKKAN"},
        {"a proof number of blanks", "1", "   ", "NO BUKTI TAGIHAN LUNAS WAJIB DIMASUKKAN"},
    };
    ModalScripts pay;
    pay.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [&](TfrmKeuanganMhs1 &d) {
        d.show();
        // An unpaid line stands on "BELUM BAYAR".
        EXPECT_EQ(d.cmbLokasibayar->selectedText(1), QStringLiteral("BELUM BAYAR"));
        d.cekLunas->setChecked(true);
        d.edtTanggal->setDate(QDate(2026, 3, 5));
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            testDialogs().reset();
            d.cmbLokasibayar->selectByKey(QLatin1String(c.place));
            d.edtNoBukti->setText(QLatin1String(c.proof));
            d.btnOK->click();
            EXPECT_EQ(testDialogs().texts(), QStringList{QLatin1String(c.told)});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(state(11), QStringLiteral("0|-|9|-|1|-|-|0"));
        }
        testDialogs().reset();
        d.edtNoBukti->setText(QStringLiteral("LK-11"));
        d.btnOK->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_EQ(testDialogs().texts(), QStringList{});
    EXPECT_EQ(state(11), QStringLiteral("1|2026-03-05|1|LK-11|0|kasir|UJI|1"));

    ModalScripts combined;
    combined.on<TfrmKeuanganGabungan>(QStringLiteral("TfrmKeuanganGabungan"), [](TfrmKeuanganGabungan &d) {
        d.Grid->SetCheckBoxState(ColCheck, findRow(d.Grid, ColId, QStringLiteral("12")), true);
        d.cekLunas->setChecked(true);
        d.cmbLokasibayar->selectByKey(QStringLiteral("3"));
        d.edtNoBukti->setText(QStringLiteral(" "));
        testDialogs().reset();
        EXPECT_EQ(d.btnOKClick(), 0);
        EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NO BUKTI TAGIHAN LUNAS WAJIB DIMASUKKAN")});
        EXPECT_NE(d.result(), QDialog::Accepted);
        d.btnCancel->click();
    });
    w.btnPembayarangabungan->click();
    EXPECT_EQ(state(12), QStringLiteral("0|-|9|-|0|-|-|0"));

    // Past the windows, the table refuses in the same words, told as a field's refusal.
    const struct {
        const char *name;
        billline::Payment payment;
        QString told;
    } writes[] = {{"no proof", {QDate(2026, 3, 5), QStringLiteral("3"), QString()}, billline::NoProofRefusal},
                  {"place 9",
                   {QDate(2026, 3, 5), QStringLiteral("9"), QStringLiteral("B-12")},
                   billline::NoPlaceRefusal}};
    for (const auto &c : writes) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        try {
            NativeTransaction tx;
            billline::payUnpaid(QStringLiteral("12"), QStringLiteral("Tagihan PRAKTEK"), c.payment);
            tx.commit();
            ADD_FAILURE() << "paid without " << c.name;
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.isRefusal()) << e.message().toStdString();
            showErrorBox(e);
        }
        ASSERT_EQ(testDialogs().shown.size(), 1);
        EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("message"));
        EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Warning"));
        EXPECT_EQ(testDialogs().shown[0].text, c.told);
        EXPECT_EQ(state(12), QStringLiteral("0|-|9|-|0|-|-|0"));
    }
}

// The combined payment pays only lines that are still unpaid: a line paid at another desk
// after the list was read keeps that payment (date, place, proof), none of the chosen
// lines is paid, the operator is told which line and chooses again from the reloaded list.
TEST_F(Ledger, TheCombinedPaymentNeverPaysALinePaidAtAnotherDesk)
{
    line(51, 9101, 1, 1250000, 2, 1, 1, "satu");
    line(52, 9101, 9, 400000, 2, 2, 0);
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    const QString told = changedMeanwhile(52);
    testDialogs().confirmAnswers = {true};
    ModalScripts modal;
    modal.on<TfrmKeuanganGabungan>(QStringLiteral("TfrmKeuanganGabungan"), [](TfrmKeuanganGabungan &d) {
        for (const char *id : {"51", "52"})
            d.Grid->SetCheckBoxState(ColCheck, findRow(d.Grid, ColId, QLatin1String(id)), true);
        testdb::exec(QStringLiteral("update t_keuangan set f_statuslunas = 1, f_tanggal = '2026-03-01',"
                                    " f_lokasibayar = '1', f_nomorbukti = 'TELLER-7', f_statuskirim = 0"
                                    " where f_keuangan_id = 52"));
        d.cekLunas->setChecked(true);
        d.edtTanggal->setDate(QDate(2026, 3, 9));
        d.cmbLokasibayar->selectByKey(QStringLiteral("3"));
        d.edtNoBukti->setText(QStringLiteral("GAB-1"));
        d.btnOK->click();
        // The window stays open on the lines still unpaid.
        EXPECT_EQ(column(d.Grid, ColId), QStringList{"51"});
        d.btnCancel->click();
    });
    w.btnPembayarangabungan->click();
    EXPECT_EQ(testDialogs().texts(),
              (QStringList{QStringLiteral("Aplikasi hanya melakukan proses pembayaran pada tagihan terpilih saja, Yakin "
                                          "Ingin Melanjutkan ?"),
                           told}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_keuangan_id, f_statuslunas, f_tanggal, f_lokasibayar,"
                                          " f_nomorbukti) from t_keuangan order by 1")),
              (QStringList{"51|0|9", "52|1|2026-03-01|1|TELLER-7"}));
}

// A line another desk holds (its save not yet committed) is waited for a few seconds, not
// without limit: the save is refused with a message that the record is being changed at
// another workstation, and the dialog stays open.
TEST_F(Ledger, ALineHeldAtAnotherDeskIsRefusedAfterAShortWait)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        testdb::exec(QStringLiteral("begin; update t_keuangan set f_keterangan = f_keterangan where f_keuangan_id = 11"));
        d.edtKeterangan->setPlainText(QStringLiteral("cicilan kedua"));
        d.btnOK->click();
        testdb::exec(QStringLiteral("rollback"));
        EXPECT_EQ(testDialogs().shown.size(), 1);
        if (!testDialogs().shown.isEmpty()) {
            EXPECT_EQ(testDialogs().shown.first().kind, QStringLiteral("error"));
            EXPECT_TRUE(testDialogs().shown.first().text.startsWith(QStringLiteral("Data sedang diubah di komputer lain")))
                << testDialogs().shown.first().text.toStdString();
        }
        d.btnCancel->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_EQ(value(QStringLiteral("select f_keterangan from t_keuangan where f_keuangan_id = 11")),
              QStringLiteral("cicilan"));
}

// The window closed while the delete of its ticked lines waits for the student another desk
// holds: the close is not lost behind the refusal's box; the walk ends after the refusal,
// told with the close, and the window goes.
TEST_F(Ledger, AWindowClosedWhileItsDeleteWaitsForAHeldStudentGoesAfterTheRefusal)
{
    line(21, 9101, 1, 300000, 1, 1, 0);
    line(23, 9101, 9, 200000, 2, 1, 0);
    auto *w = new TfrmKeuanganMhs;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> alive(w);
    const QString caption = w->windowTitle();
    w->show();
    lookUp(*w, QStringLiteral("F.01"));
    ASSERT_EQ(column(w->Grid, ColIdShown), (QStringList{"21", "23"}));
    w->Grid->SetCheckBoxState(ColCheck, 1, true);
    w->Grid->SetCheckBoxState(ColCheck, 2, true);
    Workstation bank;
    ASSERT_EQ(bank.run(QStringLiteral("begin; select fn_kuncimahasiswa(9101)")), QString());
    std::thread closer([&bank, w] {
        const QString waiting = QStringLiteral(
            "select count(*) from pg_locks where not granted and pg_backend_pid() = any (pg_blocking_pids(pid))");
        for (int tries = 0; tries < 1000 && bank.run(waiting) == u"0"; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The operator closes the window while the delete waits.
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    });
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    w->btnHapus->click();
    closer.join();
    bank.run(QStringLiteral("rollback"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
    EXPECT_EQ(testDialogs().texts(),
              (QStringList{QStringLiteral("ANDA YAKIN SEMUA RECORD YANG DIPILIH AKAN DIHAPUS ? "),
                           (lockTimeoutMessage() + QStringLiteral("\nJendela %1 ditutup: 0 disimpan, berhenti di baris 1.")
                                                       .arg(caption))
                               .toUpper()}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_keuangan_id from t_keuangan order by 1")), (QStringList{"21", "23"}));
}

// A line added in the ledger while another workstation holds the student (a bank run
// paying him) waits for that workstation and is written after it, so it never slips in
// beside the payment: it is numbered after the line the other workstation wrote, and
// stays unpaid.
TEST_F(Ledger, ANewLineWaitsForTheStudentAnotherWorkstationHolds)
{
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.02"));
    Workstation bank;
    ASSERT_EQ(bank.run("begin; select fn_kuncimahasiswa(9102)"), QString());
    std::thread done([&bank] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        bank.run("insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester,"
                 " f_keterangan) values (9102, 1, 750000, '2025/2026', 2, 'BANK'); commit");
    });
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [](TfrmKeuanganMhs1 &d) {
        d.cmbJenisTransaksi->selectByKey(QStringLiteral("9"));
        typeText(d.edtJumlah, QStringLiteral("400000"));
        d.edtKeterangan->setPlainText(QStringLiteral("LOKET"));
        d.btnOK->click();
    });
    w.btnTambah->click();
    done.join();
    EXPECT_EQ(testDialogs().texts(), QStringList{});
    EXPECT_EQ(testdb::rows("select f_keterangan || '|' || f_statuslunas from t_keuangan where f_mahasiswa_id = 9102"
                           " order by f_keuangan_id"),
              (QStringList{"BANK|0", "LOKET|0"}));
}

// A payer takes the student and then his lines (fn_kuncitagihanmhs). A save in the
// bill-line dialog takes the student first too, so the two take turns instead of each
// holding what the other waits for: the bank pays the line, and the dialog's save is then
// told the line changed meanwhile and writes nothing over the bank's payment.
TEST_F(Ledger, ASaveAndAPayerOfTheSameStudentTakeTurns)
{
    line(11, 9101, 1, 1250000, 2, 1, 1, "cicilan");
    const QString told = changedMeanwhile(11);
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    Workstation bank;
    ModalScripts modal;
    modal.on<TfrmKeuanganMhs1>(QStringLiteral("TfrmKeuanganMhs1"), [&bank](TfrmKeuanganMhs1 &d) {
        // The bank holds the student, then pays his lines a moment later.
        bank.send("begin; select fn_kuncimahasiswa(9101); select pg_sleep(1);"
                  " select fn_bayartagihanmhs(9101, '2025/2026', 2::smallint, 1::smallint, 1, 1250000, '3', 'bank',"
                  " 'BANK'); commit");
        for (int tries = 0; tries < 500 && testdb::value("select count(*) from pg_stat_activity"
                                                         " where wait_event = 'PgSleep'") == u"0";
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        d.cekLunas->setChecked(true);
        d.cmbLokasibayar->selectByKey(QStringLiteral("2"));
        d.edtNoBukti->setText(QStringLiteral("MEJA-1"));
        d.btnOK->click();
    });
    doubleClickRow(w.Grid, findRow(w.Grid, ColIdShown, QStringLiteral("11")));
    EXPECT_FALSE(bank.answer().startsWith(QStringLiteral("ERROR")));
    bank.run("rollback");
    EXPECT_EQ(testDialogs().texts(), QStringList{told});
    EXPECT_EQ(value("select f_statuslunas || '|' || f_lokasibayar from t_keuangan where f_keuangan_id = 11"),
              QStringLiteral("1|3"));
}

// The combined payment pays its chosen lines in the list's order (instalment first), a bank
// run locks a student's lines in the order of their ids. Both take the student first, so
// they take turns: with the bank already holding the student and his first line, the desk
// waits for the student before it touches a line of its own, the bank pays both lines,
// and the desk is then told the lines were paid meanwhile. Neither is chosen as a deadlock's
// victim, and nothing is paid twice.
TEST_F(Ledger, TheCombinedPaymentAndABankRunTakeTurnsWhateverOrderTheyPayIn)
{
    line(61, 9101, 1, 1250000, 2, 2, 1);
    line(62, 9101, 9, 400000, 2, 1, 0);
    const QString told = changedMeanwhile(62);
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    Workstation bank;
    testDialogs().confirmAnswers = {true};
    ModalScripts modal;
    modal.on<TfrmKeuanganGabungan>(QStringLiteral("TfrmKeuanganGabungan"), [&bank](TfrmKeuanganGabungan &d) {
        EXPECT_EQ(column(d.Grid, ColId), (QStringList{"62", "61"}));
        for (const char *id : {"61", "62"})
            d.Grid->SetCheckBoxState(ColCheck, findRow(d.Grid, ColId, QLatin1String(id)), true);
        // The run has the student and the first of his lines, then reaches the next ones a
        // moment later, while the desk pays.
        bank.send("begin; select fn_kuncimahasiswa(9101);"
                  " select 1 from t_keuangan where f_keuangan_id = 61 for update; select pg_sleep(1);"
                  " select fn_spc_bayartagihan(9101, '2025/2026', 2::smallint, 1::smallint, 1650000, '3', 'BNI');"
                  " commit");
        for (int tries = 0; tries < 500 && testdb::value("select count(*) from pg_stat_activity"
                                                         " where wait_event = 'PgSleep'") == u"0";
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        d.cekLunas->setChecked(true);
        d.edtTanggal->setDate(QDate(2026, 3, 9));
        d.cmbLokasibayar->selectByKey(QStringLiteral("3"));
        d.edtNoBukti->setText(QStringLiteral("GAB-2"));
        d.btnOK->click();
        d.btnCancel->click();
    });
    w.btnPembayarangabungan->click();
    const QString bankAnswer = bank.answer();
    EXPECT_FALSE(bankAnswer.startsWith(QStringLiteral("ERROR"))) << bankAnswer.toStdString();
    EXPECT_EQ(testDialogs().texts(),
              (QStringList{QStringLiteral("Aplikasi hanya melakukan proses pembayaran pada tagihan terpilih saja, Yakin "
                                          "Ingin Melanjutkan ?"),
                           told}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_keuangan_id, f_statuslunas, f_lokasibayar, f_userupdate)"
                                          " from t_keuangan order by 1")),
              (QStringList{"61|1|3|BNI", "62|1|3|BNI"}));
}

// The bank's connector pays a host-to-host bill carrying a line while the combined payment
// is open on it: the payment is posted to the line, and the desk, told it was paid
// meanwhile, takes neither it nor the other line chosen with it.
TEST_F(Ledger, TheCombinedPaymentNeverTakesALineTheBankPaidMeanwhile)
{
    line(61, 9101, 1, 1250000, 2, 2, 1);
    line(62, 9101, 9, 400000, 2, 1, 0);
    testdb::exec(QStringLiteral(
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, total_nilai_tagihan) values"
        "  ('MHS-61', 'F.01', 'H2H', 1250000);"
        "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, nilai_tagihan, f_keuangan_id) values"
        "  ('MHS-61', '1', 1250000, 61)"));
    const QString told = changedMeanwhile(61);
    TfrmKeuanganMhs w;
    lookUp(w, QStringLiteral("F.01"));
    // The connector's insert as another connection (its own role is shown in the bank's
    // suite; this suite's write log is not the connector's to write).
    Workstation connector(testdb::adminUser());
    testDialogs().confirmAnswers = {true};
    ModalScripts modal;
    modal.on<TfrmKeuanganGabungan>(QStringLiteral("TfrmKeuanganGabungan"), [&connector](TfrmKeuanganGabungan &d) {
        for (const char *id : {"61", "62"})
            d.Grid->SetCheckBoxState(ColCheck, findRow(d.Grid, ColId, QLatin1String(id)), true);
        EXPECT_FALSE(connector
                         .run(QStringLiteral("insert into pembayaran (id_record_tagihan, kode_unik_transaksi_bank, "
                                             "total_nilai_pembayaran) values ('MHS-61', 'TRX-61', 1250000)"))
                         .startsWith(QStringLiteral("ERROR")));
        d.cekLunas->setChecked(true);
        d.cmbLokasibayar->selectByKey(QStringLiteral("3"));
        d.edtNoBukti->setText(QStringLiteral("GAB-3"));
        d.btnOK->click();
        d.btnCancel->click();
    });
    w.btnPembayarangabungan->click();
    EXPECT_EQ(testDialogs().texts().mid(1), QStringList{told});
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_keuangan_id, f_statuslunas, f_lokasibayar, "
                                          "f_nomorbukti) from t_keuangan order by 1")),
              (QStringList{"61|1|2|TRX-61", "62|0|9"}));
}
