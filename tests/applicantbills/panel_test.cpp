// The payment panel of the desk and of the edit dialog, as one table of cases: the
// refusals, the questions, the three line updates, the re-registration status and the
// transaction that keeps a line and the status together.

#include "bank/applicantpaymentpanel.h"
#include "bank/unitInputPembayaranTagihanCamaru.h"
#include "bank/unitManagementKeuanganCamaru.h"
#include "bank/unitManagementKeuanganCamaru1.h"
#include "bank/unitPembayaranManualCamaru.h"
#include "database/errors.h"
#include "database/guardedwrite.h"
#include "platform/stringgrid.h"
#include "tests/applicantbills/fixture.h"
#include "tests/spc/workstation.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

enum class Where { Desk, Dialog };

struct PanelCase {
    const char *rule;
    Where where;
    const char *bpp;       // the BPP line before: "T" unpaid, "Y" paid, else that status unpaid
    const char *dpp;
    const char *typed;     // the instalment field
    const char *button;    // BitBtn1 ... BitBtn5
    bool answer;           // to the question, when one is asked
    const char *message;   // the warning or the error's start; "" none
    const char *bppAfter;
    const char *dppAfter;
    const char *registered; // f_statusdaftarulang after
};

const char *const Unpaid1 = "01|2750000|0||T|";
const char *const Unpaid2 = "02|5000000|0||T|";
const char *const Paid1 = "01|2750000|2750000|14/12/2026|Y|MANUAL";
const char *const Paid2 = "02|5000000|5000000|14/12/2026|Y|MANUAL";
const char *const Bank1 = "01|2750000|2750000|01/12/2026|Y|BANK MANDIRI";
const char *const Bank2 = "02|5000000|5000000|01/12/2026|Y|BANK MANDIRI";

const PanelCase Cases[] = {
    {"paying the BPP marks the applicant re-registered", Where::Desk, "T", "T", "", "BitBtn1", true, "", Paid1,
     Unpaid2, "1"},
    {"the dialog marks him too", Where::Dialog, "T", "T", "", "BitBtn1", true, "", Paid1, Unpaid2, "1"},
    {"a paid BPP is refused", Where::Desk, "Y", "T", "", "BitBtn1", true, "Tagihan BPP Sudah Lunas", Bank1, Unpaid2,
     "1"},
    {"a cancelled payment writes nothing", Where::Desk, "T", "T", "", "BitBtn1", false, "", Unpaid1, Unpaid2, "0"},
    {"deleting the BPP at the desk un-marks him, leaving empty texts", Where::Desk, "Y", "T", "", "BitBtn2", true, "",
     Unpaid1, Unpaid2, "0"},
    {"deleting it in the dialog keeps him re-registered", Where::Dialog, "Y", "T", "", "BitBtn2", true, "", Unpaid1,
     Unpaid2, "1"},
    {"an unpaid BPP cannot be deleted", Where::Desk, "T", "T", "", "BitBtn2", true, "Tagihan BPP Belum Lunas", Unpaid1,
     Unpaid2, "0"},
    {"a status other than Y and T can be paid", Where::Desk, "X", "T", "", "BitBtn1", true, "", Paid1, Unpaid2, "1"},
    {"a status other than Y and T can be deleted", Where::Desk, "X", "T", "", "BitBtn2", true, "", Unpaid1, Unpaid2,
     "0"},
    {"paying the DPP", Where::Dialog, "T", "T", "", "BitBtn3", true, "", Unpaid1, Paid2, "0"},
    {"a paid DPP is refused", Where::Desk, "T", "Y", "", "BitBtn3", true, "Tagihan DPP Sudah Lunas", Unpaid1, Bank2,
     "0"},
    {"deleting the DPP", Where::Desk, "T", "Y", "", "BitBtn4", true, "", Unpaid1, Unpaid2, "0"},
    {"an unpaid DPP cannot be deleted", Where::Dialog, "T", "T", "", "BitBtn4", true, "Tagihan DPP Belum Lunas",
     Unpaid1, Unpaid2, "0"},
    {"an instalment replaces the amount paid and marks the line paid", Where::Desk, "T", "T", "1500000", "BitBtn5",
     true, "", Unpaid1, "02|5000000|1500000|14/12/2026|Y|MANUAL", "0"},
    {"an empty instalment is refused", Where::Desk, "T", "T", "  ", "BitBtn5", true, "Entri Cicilan Kosong", Unpaid1,
     Unpaid2, "0"},
    {"a second instalment is refused", Where::Desk, "T", "Y", "100", "BitBtn5", true, "Tagihan DPP Sudah Dibayar",
     Unpaid1, Bank2, "0"},
    // Letters and grouped digits are refused in the window, naming the field, before the
    // question.
    {"an instalment that is no number is refused before the question", Where::Desk, "T", "T", "1.500.000", "BitBtn5",
     true, "Entri Cicilan Harus Berupa Angka", Unpaid1, Unpaid2, "0"},
    {"an instalment with letters is refused before the question", Where::Dialog, "T", "T", "15x00", "BitBtn5", true,
     "Entri Cicilan Harus Berupa Angka", Unpaid1, Unpaid2, "0"},
    {"a fraction of a rupiah is refused before the question", Where::Dialog, "T", "T", "12.5", "BitBtn5", true,
     "Entri Cicilan Harus Berupa Bilangan Bulat Tanpa Tanda", Unpaid1, Unpaid2, "0"},
    // A sign, more digits than the field's 12 and more than the bill are refused naming the
    // field, as the amount cells refuse them; nothing is cut into another amount.
    {"a signed instalment is refused before the question", Where::Desk, "T", "T", "-100", "BitBtn5", true,
     "Entri Cicilan Tidak Boleh Negatif", Unpaid1, Unpaid2, "0"},
    {"an instalment longer than the field is refused, not cut", Where::Desk, "T", "T", "9999999999999", "BitBtn5", true,
     "Entri Cicilan Terlalu Besar (Paling Banyak 12 Angka)", Unpaid1, Unpaid2, "0"},
    {"an instalment of twelve digits above the bill is refused", Where::Desk, "T", "T", "999999999999", "BitBtn5", true,
     "Entri Cicilan Tidak Boleh Lebih Besar Dari 5,000,000", Unpaid1, Unpaid2, "0"},
    {"a typo of one zero too many is refused in the dialog too", Where::Dialog, "T", "T", "15000000", "BitBtn5", true,
     "Entri Cicilan Tidak Boleh Lebih Besar Dari 5,000,000", Unpaid1, Unpaid2, "0"},
    {"an instalment of the whole bill is taken", Where::Dialog, "T", "T", "5000000", "BitBtn5", true, "", Unpaid1,
     "02|5000000|5000000|14/12/2026|Y|MANUAL", "0"},
};

class Panel : public ApplicantBills, public ::testing::WithParamInterface<PanelCase> {
protected:
    void SetUp() override
    {
        ApplicantBills::SetUp();
        postAll();
        for (const auto &[code, status] : {std::pair{"01", GetParam().bpp}, std::pair{"02", GetParam().dpp}}) {
            if (QLatin1String(status) == QLatin1String("Y"))
                testdb::exec(QStringLiteral("update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = "
                                            "f_nilaisaldo, f_tanggalbayar = '01/12/2026', f_lokasibayar = 'BANK "
                                            "MANDIRI' where f_camaru_id = 701 and f_kode = '%1'")
                                 .arg(QLatin1String(code)));
            else
                testdb::exec(QStringLiteral("update t_keuangancamaru set f_statuslunas = '%1' where f_camaru_id = 701 "
                                            "and f_kode = '%2'")
                                 .arg(QLatin1String(status), QLatin1String(code)));
        }
        if (QLatin1String(GetParam().bpp) == QLatin1String("Y"))
            testdb::exec(QStringLiteral("update t_camaru set f_statusdaftarulang = 1 where f_camaru_id = 701"));
    }

    // The panel of the case's window, loaded with applicant 701; the window lives in holder.
    TApplicantPaymentPanel *open(std::shared_ptr<QWidget> &holder)
    {
        if (GetParam().where == Where::Desk) {
            auto desk = std::make_shared<TfrmInputPembayaranDaftarUlangCamaru>();
            browseApplicant701(*desk);
            holder = desk;
            return desk->Panel;
        }
        auto list = std::make_shared<TfrmManagementKeuanganCamaru>();
        list->Grid->setCell(1, 1, QStringLiteral("701"));
        list->Grid->setCurrentCell(3, 1);
        holder = list;
        auto *dialog = new TfrmManagementKeuanganCamaru1(list->currentApplicant(), list.get());
        return dialog->Panel;
    }
};

} // namespace

TEST_P(Panel, FollowsTheRulesOfItsWindow)
{
    const PanelCase &c = GetParam();
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    std::shared_ptr<QWidget> holder;
    TApplicantPaymentPanel *panel = open(holder);
    ASSERT_TRUE(panel->grpBPP->isVisibleTo(panel->window()));
    ASSERT_TRUE(panel->grpDPP->isVisibleTo(panel->window()));
    EXPECT_EQ(panel->edtNama->toolTip(), QStringLiteral("701"));
    panel->edtCicilan->setText(QLatin1String(c.typed));
    // A change made behind the window shows only when the window refreshes.
    testdb::exec(QStringLiteral("update t_camaru set f_nama = 'Ani Baru' where f_camaru_id = 701"));
    testDialogs().confirmAnswers = {c.answer};
    panel->findChild<QPushButton *>(QLatin1String(c.button))->click();

    EXPECT_EQ(lines(701), (QStringList{QLatin1String(c.bppAfter), QLatin1String(c.dppAfter)}));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusdaftarulang from t_camaru where f_camaru_id = 701")),
              QLatin1String(c.registered));
    const QString message = QLatin1String(c.message);
    QStringList warnings;
    bool asked = false;
    for (const ShownMessage &m : testDialogs().shown) {
        if (m.kind == QLatin1String("confirm"))
            asked = true;
        else
            warnings << m.text;
    }
    if (message.isEmpty())
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    else {
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(message, Qt::CaseInsensitive)) << warnings[0].toStdString();
    }
    const bool refused = !message.isEmpty() && !asked;
    // A refusal leaves the window as it was; an answered question refreshes it.
    EXPECT_EQ(panel->edtNama->text(), refused ? QStringLiteral("Ani") : QStringLiteral("Ani Baru")) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Cases, Panel, ::testing::ValuesIn(Cases));

TEST_F(ApplicantBills, APaymentAndTheReRegistrationAreWrittenTogetherOrNotAtAll)
{
    postAll();
    testdb::exec(QStringLiteral(
        "create or replace function test_tolak() returns trigger language plpgsql as "
        "$$ begin raise exception 'status ditolak'; end $$;"
        "create trigger test_tolak before update of f_statusdaftarulang on t_camaru "
        "for each row execute function test_tolak()"));
    TfrmInputPembayaranDaftarUlangCamaru desk;
    browseApplicant701(desk);
    testDialogs().confirmAnswers = {true};
    desk.Panel->BitBtn1->click();
    testdb::exec(QStringLiteral("drop trigger test_tolak on t_camaru; drop function test_tolak()"));
    EXPECT_EQ(lines(701), (QStringList{QLatin1String(Unpaid1), QLatin1String(Unpaid2)}));
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_TRUE(testDialogs().shown.last().text.contains(QStringLiteral("status ditolak")));
}

// Every line a panel writes, paid, deleted or paid in part, names the operator and the
// workstation that wrote it, with the time; the other line keeps what it had.
TEST_F(ApplicantBills, EveryLineWrittenRecordsTheOperatorAndTheWorkstation)
{
    const struct {
        const char *button;
        const char *paidBefore; // the code of a line paid before, or none
        QStringList stamps;     // "kode|username|komputer|stamped" per line
    } cases[] = {
        {"BitBtn1", "", {"01|kasir2|LOKET-3|1", "02|0"}},
        {"BitBtn2", "01", {"01|kasir2|LOKET-3|1", "02|0"}},
        {"BitBtn3", "", {"01|0", "02|kasir2|LOKET-3|1"}},
        {"BitBtn4", "02", {"01|0", "02|kasir2|LOKET-3|1"}},
        {"BitBtn5", "", {"01|0", "02|kasir2|LOKET-3|1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        testdb::exec(QStringLiteral("delete from t_keuangancamaru"));
        postAll();
        testdb::exec(QStringLiteral("update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = f_nilaisaldo, "
                                    "f_tanggalbayar = '01/12/2026', f_lokasibayar = 'BANK MANDIRI' where f_kode = '%1'")
                         .arg(QLatin1String(c.paidBefore)));
        LoginUserName = QStringLiteral("kasir2");
        LoginComputer = QStringLiteral("LOKET-3");
        TfrmInputPembayaranDaftarUlangCamaru desk;
        browseApplicant701(desk);
        desk.Panel->edtCicilan->setText(QStringLiteral("1500000"));
        testDialogs().confirmAnswers = {true};
        desk.Panel->findChild<QPushButton *>(QLatin1String(c.button))->click();
        EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_kode, f_username, f_komputer, (f_tanggalupdate "
                                              "is not null)::int) from t_keuangancamaru where f_camaru_id = 701 order by "
                                              "f_kode")),
                  c.stamps);
    }
}

// "Hapus Bayaran" on a line a statement row paid is refused in one message naming the row,
// at the desk and in the edit dialog, and so is any other write that would undo it: the
// line stays paid, off the bank's bill file, and the applicant stays re-registered. A line
// A line a statement row paid names that row by its key: writing another date on the line
// leaves it paid, and the writes that would then undo it are refused as before, whoever
// sends them. An older database's lines paid by a row get its key when the schema is
// loaded (the load's statement, run here over lines without it).
TEST_F(ApplicantBills, ALineAStatementRowPaidKeepsTheRowWhateverDateIsWrittenOnIt)
{
    postAll();
    // The statement window's validation, as the program's login sends it.
    Workstation program(loginHolding(QStringLiteral("tarvelo_uji_program_camaru"), QStringLiteral("tarvelo_program")));
    ASSERT_TRUE(program
                    .run(QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang("
                                        "'01/12/2026', 'UBP 10070101 ANI', '2750000')"))
                    .startsWith(QStringLiteral("LUNAS")));
    const auto refused = [](const char *sql) {
        try {
            testdb::exec(QString::fromLatin1(sql));
        } catch (const DatabaseError &e) {
            return e.sqlState();
        }
        return QString();
    };
    const char *const undo = "update t_keuangancamaru set f_statuslunas = 'T', f_jumlahbayar = 0, f_tanggalbayar = '', "
                             "f_lokasibayar = '' where f_camaru_id = 701 and f_kode = '01'";
    for (const char *older : {"", "alter table t_keuangancamaru disable trigger t_keuangancamaru_simpanbank;"
                                  "update t_keuangancamaru set f_mutasibankcamaru_id = null;"
                                  "alter table t_keuangancamaru enable trigger t_keuangancamaru_simpanbank;"
                                  "select fn_tautmutasibaris(m.f_id) from t_mutasibankcamaru m where m.f_validasi ="
                                  " 'fn_importvalidasipembayarancamaru_bankmandiri_daftarulang' and m.f_status ="
                                  " 'LUNAS' order by m.f_id"}) {
        SCOPED_TRACE(older);
        testdb::exec(QStringLiteral("update t_keuangancamaru set f_tanggalbayar = '01/12/2026' where f_camaru_id = 701 "
                                    "and f_kode = '01';") +
                     QLatin1String(older));
        EXPECT_EQ(refused("update t_keuangancamaru set f_tanggalbayar = '02/12/2026' where f_camaru_id = 701 "
                          "and f_kode = '01'"),
                  QString());
        EXPECT_EQ(refused(undo), QStringLiteral("23001"));
        EXPECT_EQ(refused("update t_keuangancamaru set f_mutasibankcamaru_id = null where f_camaru_id = 701"),
                  QStringLiteral("23001"));
        EXPECT_EQ(lines(701).value(0), QStringLiteral("01|2750000|2750000|02/12/2026|Y|BANK MANDIRI"));
    }
    // Nor is the row that paid it set aside to free the line: the row keeps its answer and its
    // key, whoever writes them, and the program deletes none.
    for (const char *aside :
         {"update t_mutasibankcamaru set f_status = 'TIDAK DITEMUKAN'", "update t_mutasibankcamaru set f_kunci = ''",
          "update t_mutasibankcamaru set f_nominal = 1"})
        EXPECT_EQ(refused(aside), QStringLiteral("23001")) << aside;
    EXPECT_TRUE(
        program.run(QStringLiteral("delete from t_mutasibankcamaru")).contains(QStringLiteral("permission denied")));
    EXPECT_TRUE(program.run(QString::fromLatin1(undo)).startsWith(QStringLiteral("ERROR")));
    EXPECT_EQ(lines(701).value(0), QStringLiteral("01|2750000|2750000|02/12/2026|Y|BANK MANDIRI"));
}

// paid at the desk keeps its undo.
TEST_F(ApplicantBills, APaymentAStatementRowMadeIsNeverDeletedAndOneMadeAtTheDeskIs)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    const struct {
        const char *name;
        Where where;
        const char *statement; // the statement row's description and amount, or none
        const char *pay;       // else the button the desk pays with
        const char *undo;      // the button
        const char *refusal;   // nullptr: the undo goes through
        QStringList after;
    } cases[] = {
        {"the desk on a BPP the bank paid", Where::Desk, "'UBP 10070101 ANI', '2750000'", nullptr, "BitBtn2",
         "TAGIHAN BPP SUDAH DIBAYAR MELALUI BANK MANDIRI (MUTASI 01/12/2026 NOMINAL 2750000): PEMBAYARAN BANK TIDAK "
         "DAPAT DIHAPUS",
         {QLatin1String(Bank1), QLatin1String(Unpaid2)}},
        {"the dialog on a DPP the bank paid", Where::Dialog, "'UBP 10070102 ANI', '5000000'", nullptr, "BitBtn4",
         "TAGIHAN DPP SUDAH DIBAYAR MELALUI BANK MANDIRI (MUTASI 01/12/2026 NOMINAL 5000000): PEMBAYARAN BANK TIDAK "
         "DAPAT DIHAPUS",
         {QLatin1String(Unpaid1), QLatin1String(Bank2)}},
        {"the desk on a DPP paid there", Where::Desk, nullptr, "BitBtn3", "BitBtn4", nullptr,
         {QLatin1String(Unpaid1), QLatin1String(Unpaid2)}},
    };
    auto refusedState = [](const char *sql) {
        try {
            testdb::exec(QString::fromLatin1(sql));
        } catch (const DatabaseError &e) {
            return e.sqlState();
        }
        return QString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        postAll();
        if (c.statement) {
            EXPECT_TRUE(testdb::value(QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang("
                                                     "'01/12/2026', %1)")
                                          .arg(QLatin1String(c.statement)))
                            .startsWith(QStringLiteral("LUNAS")));
        }
        std::unique_ptr<TfrmInputPembayaranDaftarUlangCamaru> desk;
        std::unique_ptr<TfrmManagementKeuanganCamaru> list;
        TApplicantPaymentPanel *panel = nullptr;
        if (c.where == Where::Desk) {
            desk = std::make_unique<TfrmInputPembayaranDaftarUlangCamaru>();
            browseApplicant701(*desk);
            panel = desk->Panel;
        } else {
            list = std::make_unique<TfrmManagementKeuanganCamaru>();
            list->Grid->setCell(1, 1, QStringLiteral("701"));
            list->Grid->setCurrentCell(3, 1);
            panel = (new TfrmManagementKeuanganCamaru1(list->currentApplicant(), list.get()))->Panel;
        }
        if (c.pay) {
            testDialogs().confirmAnswers = {true};
            panel->findChild<QPushButton *>(QLatin1String(c.pay))->click();
        }
        const QString registered =
            testdb::value(QStringLiteral("select f_statusdaftarulang from t_camaru where f_camaru_id = 701"));
        testDialogs().reset();
        testDialogs().confirmAnswers = {true};
        panel->findChild<QPushButton *>(QLatin1String(c.undo))->click();
        EXPECT_EQ(lines(701), c.after);
        QStringList told;
        for (const ShownMessage &m : testDialogs().shown)
            if (m.kind != QLatin1String("confirm"))
                told << m.text;
        if (!c.refusal) {
            EXPECT_EQ(told, QStringList{});
            continue;
        }
        EXPECT_EQ(told, QStringList{QLatin1String(c.refusal)});
        EXPECT_EQ(testdb::value(QStringLiteral("select f_statusdaftarulang from t_camaru where f_camaru_id = 701")),
                  registered);
        // No other write undoes it either, and the bank is not offered the line again.
        for (const char *sql : {"update t_keuangancamaru set f_statuslunas = 'T', f_jumlahbayar = 0, "
                                "f_tanggalbayar = '', f_lokasibayar = '' where f_camaru_id = 701",
                                "update t_keuangancamaru set f_nilaisaldo = 1 where f_camaru_id = 701",
                                "delete from t_keuangancamaru where f_camaru_id = 701"})
            EXPECT_EQ(refusedState(sql), QStringLiteral("23001")) << sql;
        EXPECT_EQ(lines(701), c.after);
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from v_keuangancamaru where f_camaru_id = 701")),
                  QStringLiteral("1"));
    }
}

TEST_F(ApplicantBills, TheDeskFindsNobodyForAnUnknownNumberAndHidesTheLines)
{
    postAll();
    TfrmInputPembayaranDaftarUlangCamaru desk;
    choose(desk.Bar.cmbKelompokStudi, QStringLiteral("R"));
    choose(desk.Bar.cmbJalurMasuk, QStringLiteral("A"));
    choose(desk.Bar.cmbLokasiDaftar, QStringLiteral("1"));
    desk.btnBrowse->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NO BILLING KOSONG")});
    for (const char *number : {"100703", "999999"}) {
        testDialogs().reset();
        desk.edtNoBilling->setText(QLatin1String(number));
        desk.btnBrowse->click();
        EXPECT_TRUE(desk.Panel->edtNama->text().isEmpty()) << number;
        EXPECT_FALSE(desk.Panel->grpBPP->isVisibleTo(&desk)) << number;
        EXPECT_TRUE(testDialogs().shown.isEmpty()) << number;
    }
}

// The desk opens with the focus in the registration number, so a number typed at once is
// the one looked up; a number that finds nobody leaves the status empty and uncoloured, not
// green from the applicant shown before.
TEST_F(ApplicantBills, TheDeskOpensOnTheNumberAndAnUnknownOneLeavesNoStatusColour)
{
    postAll();
    testdb::exec(QStringLiteral("update t_camaru set f_statusdaftarulang = 1 where f_camaru_id = 701"));
    TfrmInputPembayaranDaftarUlangCamaru desk;
    desk.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk));
    EXPECT_EQ(QApplication::focusWidget(), desk.edtNoBilling);
    QLineEdit *status = desk.Panel->edtStatusDaftarUlang;
    const QColor plain = status->palette().color(QPalette::Base);
    browseApplicant701(desk);
    ASSERT_EQ(status->text(), QStringLiteral("1"));
    ASSERT_EQ(status->palette().color(QPalette::Base), QColor(Qt::green));
    desk.edtNoBilling->setText(QStringLiteral("999999"));
    desk.btnBrowse->click();
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_EQ(status->palette().color(QPalette::Base), plain);
}

TEST_F(ApplicantBills, TheManualFormFeeWritesPaidAndWithdrawsWithEmptyTexts)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    testdb::exec(QStringLiteral("insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, "
                                "f_kelompokstudi, f_hargaformulir) values ('2026', '1000501', 'DEDI', 'R', 150000), "
                                "('2025', '1000502', 'LAMA', 'R', 150000)"));
    auto row = [] {
        return testdb::value(QStringLiteral("select f_statusbayar || '|' || f_bayarvia || '|' || f_tglbayar from "
                                            "web_penjualanformulir where f_nomorkwitansi = '1000501'"));
    };
    TfrmPembayaranManualCamaru d;
    d.edtNoPendaftaran->setText(QStringLiteral("1000502"));
    d.btnOK->click();
    EXPECT_TRUE(d.txtNama->text().isEmpty()) << "another cohort's sale";
    EXPECT_FALSE(d.btnLunas->isEnabled());

    d.edtNoPendaftaran->setText(QStringLiteral("1000501"));
    d.btnOK->click();
    EXPECT_EQ(d.txtNama->text(), QStringLiteral("DEDI"));
    EXPECT_EQ(d.txtTagihan->text(), QStringLiteral("150000"));
    testDialogs().confirmAnswers = {true};
    d.btnLunas->click();
    EXPECT_EQ(row(), QStringLiteral("Y|MANUAL|14/12/2026"));
    EXPECT_EQ(d.txtLunas->text(), QStringLiteral("Y"));
    d.btnLunas->click();
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("CAMARU SUDAH MEMBAYAR LUNAS"));
    testDialogs().confirmAnswers = {true};
    d.btnReset->click();
    EXPECT_EQ(row(), QStringLiteral("T||"));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from web_penjualanformulir where f_bayarvia is null or "
                                           "f_tglbayar is null")),
              QStringLiteral("0"));
}

// Two desks on one applicant: the panel is loaded when another desk writes the line. The
// panel's action then writes nothing over it, says which line changed and shows the line
// as it is now.
TEST_F(ApplicantBills, ThePanelNeverOverwritesALineChangedAtAnotherDesk)
{
    const struct {
        const char *name;
        const char *before;   // the line's state when the panel reads it
        const char *deskB;    // what the other desk writes meanwhile
        const char *button;
        const char *typed;
        QStringList after;
        const char *line;
    } cases[] = {
        {"the bank paid the BPP", "", "update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = f_nilaisaldo,"
         " f_tanggalbayar = '01/12/2026', f_lokasibayar = 'BANK MANDIRI' where f_camaru_id = 701 and f_kode = '01'",
         "BitBtn1", "", {QLatin1String(Bank1), QLatin1String(Unpaid2)}, "Tagihan BPP"},
        {"another desk cleared the DPP payment the panel deletes",
         "update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = f_nilaisaldo, f_tanggalbayar = '01/12/2026',"
         " f_lokasibayar = 'BANK MANDIRI' where f_camaru_id = 701 and f_kode = '02'",
         "update t_keuangancamaru set f_statuslunas = 'T', f_jumlahbayar = 0, f_tanggalbayar = '', f_lokasibayar = ''"
         " where f_camaru_id = 701 and f_kode = '02'",
         "BitBtn4", "", {QLatin1String(Unpaid1), QLatin1String(Unpaid2)}, "Tagihan DPP"},
        {"another desk posted an instalment first", "",
         "update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = 1000000, f_tanggalbayar = '13/12/2026',"
         " f_lokasibayar = 'MANUAL' where f_camaru_id = 701 and f_kode = '02'",
         "BitBtn5", "1500000", {QLatin1String(Unpaid1), QStringLiteral("02|5000000|1000000|13/12/2026|Y|MANUAL")},
         "Tagihan DPP"},
        // The operator saw 2,750,000; a tariff change re-posted the line at 3,250,000.
        // (Last: the tariff stays changed.)
        {"the BPP was re-posted at another amount", "",
         "update t_tarifcamaru set f_tarif = 3250000 where f_kode = '01'; select fn_postingtagihancamaru(701)",
         "BitBtn1", "", {QStringLiteral("01|3250000|0||T|"), QLatin1String(Unpaid2)}, "Tagihan BPP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::exec(QStringLiteral("delete from t_keuangancamaru; update t_camaru set f_statusdaftarulang = 0"));
        postAll();
        if (*c.before)
            testdb::exec(QString::fromLatin1(c.before));
        testDialogs().reset();
        FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        TfrmInputPembayaranDaftarUlangCamaru desk;
        browseApplicant701(desk);
        testdb::exec(QString::fromLatin1(c.deskB));
        desk.Panel->edtCicilan->setText(QLatin1String(c.typed));
        testDialogs().confirmAnswers = {true};
        desk.Panel->findChild<QPushButton *>(QLatin1String(c.button))->click();
        EXPECT_EQ(lines(701), c.after);
        EXPECT_EQ(testdb::value(QStringLiteral("select f_statusdaftarulang from t_camaru where f_camaru_id = 701")),
                  QStringLiteral("0"));
        QStringList warnings;
        for (const ShownMessage &m : testDialogs().shown)
            if (m.kind != QLatin1String("confirm"))
                warnings << m.text;
        EXPECT_EQ(warnings, QStringList{ChangedMeanwhile(QLatin1String(c.line)).message().toUpper()});
        // The panel shows the line as it is now.
        const bool bpp = QLatin1String(c.line) == QLatin1String("Tagihan BPP");
        EXPECT_EQ((bpp ? desk.Panel->edtStatusBPP : desk.Panel->edtStatusDPP)->text(),
                  c.after[bpp ? 0 : 1].section(u'|', 4, 4));
    }
}

// The manual form fee: a sale paid at another desk (or by the bank) after it was shown is
// not paid again; the operator is told and sees the payment.
TEST_F(ApplicantBills, TheManualFormFeeNeverOverwritesAPaymentMadeMeanwhile)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    testdb::exec(QStringLiteral("insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, "
                                "f_kelompokstudi, f_hargaformulir) values ('2026', '1000501', 'DEDI', 'R', 150000)"));
    TfrmPembayaranManualCamaru d;
    d.edtNoPendaftaran->setText(QStringLiteral("1000501"));
    d.btnOK->click();
    testdb::exec(QStringLiteral("update web_penjualanformulir set f_statusbayar = 'Y', f_bayarvia = 'BANK MANDIRI',"
                                " f_tglbayar = '13/12/2026' where f_nomorkwitansi = '1000501'"));
    testDialogs().confirmAnswers = {true};
    d.btnLunas->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusbayar || '|' || f_bayarvia || '|' || f_tglbayar from "
                                           "web_penjualanformulir where f_nomorkwitansi = '1000501'")),
              QStringLiteral("Y|BANK MANDIRI|13/12/2026"));
    EXPECT_EQ(testDialogs().texts().last(),
              ChangedMeanwhile(QStringLiteral("Pembayaran formulir 1000501")).message().toUpper());
    EXPECT_EQ(d.txtBayarVia->text(), QStringLiteral("BANK MANDIRI"));
}
