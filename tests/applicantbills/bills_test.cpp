// Posting and deleting applicant bills for a selection, the bill file of the cohort, track
// and place, the management list's ticked-row walk and its edit dialog.

#include "bank/applicantpaymentpanel.h"
#include "bank/unitInputPostingTagihanCamaruExport.h"
#include "bank/unitManagementKeuanganCamaru.h"
#include "bank/unitManagementKeuanganCamaru1.h"
#include "bank/unitPostingTagihanCamaru.h"
#include "platform/stringgrid.h"
#include "tests/applicantbills/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Posting : public ApplicantBills {
protected:
    void select(TfrmInputPostingTagihanCamaru &w, const char *programme)
    {
        choose(w.Bar.cmbKelompokStudi, QStringLiteral("R"));
        w.cmbProgdi->setItemIndex(w.cmbProgdi->selectByColumn(3, QLatin1String(programme)));
        choose(w.Bar.cmbJalurMasuk, QStringLiteral("A"));
        choose(w.Bar.cmbLokasiDaftar, QStringLiteral("1"));
        choose(w.cmbKelas, QStringLiteral("A"));
    }
};

} // namespace

TEST_F(Posting, PostsAndDeletesTheSelectionAtOnceAndKeepsAPaidLine)
{
    TfrmInputPostingTagihanCamaru w;
    select(w, "PM");
    w.btnPosting->click();
    // Only the selection is billed, and the list shows it with its totals, no question asked.
    EXPECT_EQ(lines(701), (QStringList{"01|2750000|0||T|", "02|5000000|0||T|"}));
    EXPECT_TRUE(lines(702).isEmpty());
    EXPECT_TRUE(lines(703).isEmpty());
    ASSERT_EQ(w.Grid->RowCount(), 2);
    EXPECT_EQ(w.Grid->Cells(1, 1), QStringLiteral("701"));
    EXPECT_EQ(w.Grid->Cells(3, 1), QStringLiteral("Ani"));
    EXPECT_EQ(w.Grid->Cells(9, 1), QStringLiteral("7,750,000"));
    EXPECT_EQ(w.Grid->Cells(10, 1), QStringLiteral("0"));
    EXPECT_TRUE(testDialogs().shown.isEmpty());

    testdb::exec(QStringLiteral("update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = f_nilaisaldo, "
                                "f_tanggalbayar = '01/12/2026', f_lokasibayar = 'MANUAL' where f_kode = '01'"));
    w.btnHapus->click();
    // A payment received is not lost by deleting the bills.
    EXPECT_EQ(lines(701), (QStringList{"01|2750000|2750000|01/12/2026|Y|MANUAL"}));
    EXPECT_EQ(w.Grid->Cells(10, 1), QStringLiteral("2,750,000"));
}

TEST_F(Posting, TheBillFileHoldsEveryLineOfTheCohortTrackAndPlace)
{
    TempProgramFolder folder{{"export"}};
    postAll();
    TfrmInputPostingTagihanCamaru w;
    select(w, "PM");
    w.edtTglAwal->setDate(QDate(2026, 12, 1));
    w.edtTglAkhir->setDate(QDate(2026, 12, 31));
    TfrmInputPostingTagihanCamaru1 d(&w);
    const QString path = d.Export();
    EXPECT_EQ(path, folder.path(QStringLiteral("export/IKW_CAMARU_BANKMANDIRI_2026.csv")));
    EXPECT_FALSE(d.btnCetak->isEnabled());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = f.readAll().split('\n');
    ASSERT_EQ(records.size(), 5); // four bills and the end of the last line
    // BUDI's programme PL sorts before PM; CITRA registered elsewhere is not billed here.
    const char *expected[] = {"10070201", "10070202", "10070101", "10070102"};
    for (int k = 0; k < 4; ++k) {
        const QList<QByteArray> fields = records[k].chopped(1).split('|');
        ASSERT_EQ(fields.size(), 57) << k;
        EXPECT_EQ(fields[0], expected[k]);
        EXPECT_EQ(fields[3], "IDR");
        EXPECT_EQ(fields[4], k % 2 == 0 ? "TAGIHAN BPP" : "TAGIHAN DPP");
        EXPECT_EQ(fields[5], k < 2 ? "BUDI" : "ANI");
        EXPECT_EQ(fields[6], "2026");
        EXPECT_EQ(fields[29], "20261201");
        EXPECT_EQ(fields[30], "20261231");
        EXPECT_EQ(fields[31], k % 2 == 0 ? "01\\TOTAL\\TOTAL\\2750000" : "01\\TOTAL\\TOTAL\\5000000");
        EXPECT_EQ(fields[32], "\\\\\\");
        EXPECT_EQ(fields[56], "~");
    }
    // A second export replaces the cohort's file.
    testdb::exec(QStringLiteral("delete from t_keuangancamaru where f_camaru_id = 702"));
    TfrmInputPostingTagihanCamaru1 again(&w);
    again.Export();
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll().count('\n'), 2);
}

// ANI (701) and the third applicant (703) re-registered in mechanical engineering (31),
// with temporary numbers and the names their diplomas carry: the management list's rows.
const char *const kTwoReregisteredInMechanical =
        "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id) values"
        "  (31, '31', 'TEKNIK MESIN', 1) on conflict do nothing;"
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
        "  values (31, 'TM', 'TEKNIK MESIN', 'R', 31, 'PM') on conflict do nothing;"
        "update t_camaru set f_progdi_id = 31, f_statusdaftarulang = 1, f_nimsementara = '26X0310000' || f_camaru_id % 10,"
        "  f_namaijazah = upper(f_nama) where f_camaru_id in (701, 703)";

TEST_F(ApplicantBills, TheManagementListWalksTheTickedRowsAndOpensTheEditDialog)
{
    testdb::exec(QLatin1String(kTwoReregisteredInMechanical));
    TfrmManagementKeuanganCamaru w;
    choose(w.cmbJurusan, QStringLiteral("31"));
    choose(w.cmbProgdi, QStringLiteral("31"));
    w.btnBrowse->click();
    ASSERT_EQ(w.Grid->RowCount(), 3);
    EXPECT_EQ(w.Grid->Cells(4, 1), QStringLiteral("ANI"));
    EXPECT_EQ(w.Grid->Cells(8, 1), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("daftarnimcamaru.cds")));

    // Nothing ticked: the walk only reloads.
    testDialogs().confirmAnswers = {true};
    w.BitBtn1->click();
    EXPECT_TRUE(lines(701).isEmpty());

    // The second row ticked alone, then every row through the check-all box.
    clickCheckBox(w.Grid, 2, 2);
    testDialogs().confirmAnswers = {true};
    w.BitBtn1->click();
    EXPECT_TRUE(lines(701).isEmpty());
    EXPECT_EQ(lines(703).size(), 2);
    EXPECT_EQ(w.Grid->Cells(8, 2), QStringLiteral("2,750,000"));
    EXPECT_EQ(w.Grid->Cells(9, 2), QStringLiteral("T"));
    EXPECT_FALSE(w.cekAll->isChecked());
    w.cekAll->setChecked(true);
    testDialogs().confirmAnswers = {true};
    w.BitBtn1->click();
    EXPECT_EQ(lines(701).size(), 2);

    // The edit dialog pays the current row's BPP and reloads the list when it closes; its
    // deleting of that payment keeps the re-registration.
    ModalScripts modals;
    modals.on<TfrmManagementKeuanganCamaru1>(QStringLiteral("TfrmManagementKeuanganCamaru1"),
                                             [](TfrmManagementKeuanganCamaru1 &d) {
                                                 EXPECT_FALSE(d.Panel->edtNama->isEnabled());
                                                 EXPECT_EQ(d.Panel->edtNama->text(), QStringLiteral("Ani"));
                                                 testDialogs().confirmAnswers = {true, true, true};
                                                 d.Panel->BitBtn1->click();
                                                 d.Panel->BitBtn2->click();
                                                 d.Panel->BitBtn3->click();
                                                 d.btnTutup->click();
                                             });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(modals.opened, QStringList{QStringLiteral("TfrmManagementKeuanganCamaru1")});
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusdaftarulang from t_camaru where f_camaru_id = 701")),
              QStringLiteral("1"));
    EXPECT_EQ(w.Grid->Cells(9, 1), QStringLiteral("T"));
    EXPECT_EQ(w.Grid->Cells(11, 1), QStringLiteral("Y"));

    // Closed by Esc or its title bar instead of "&Tutup", it reloads the list all the same.
    ModalScripts escape;
    escape.on<TfrmManagementKeuanganCamaru1>(QStringLiteral("TfrmManagementKeuanganCamaru1"),
                                             [](TfrmManagementKeuanganCamaru1 &d) {
                                                 testDialogs().confirmAnswers = {true};
                                                 d.Panel->BitBtn1->click();
                                                 d.reject();
                                             });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(w.Grid->Cells(9, 1), QStringLiteral("Y"));
}

// A walk of the ticked applicants stopped part-way says how many it kept and the row where
// it stopped, after the server's words: ANI (row 1) is posted, and the session ends at the
// second row's first line.
TEST_F(ApplicantBills, AManagementWalkEndedPartwaySaysHowManyItKeptAndTheRowWhereItStopped)
{
    testdb::exec(QLatin1String(kTwoReregisteredInMechanical));
    testdb::exec(QStringLiteral(
        "create function ab_endsession() returns trigger language plpgsql as $$ begin"
        " if new.f_camaru_id = 703 then perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30);"
        " end if; return new; end $$;"
        "create trigger ab_endsession before insert on t_keuangancamaru for each row execute function ab_endsession()"));
    struct Restore {
        ~Restore()
        {
            testdb::exec(QStringLiteral("drop trigger ab_endsession on t_keuangancamaru; drop function ab_endsession()"));
        }
    } restore;
    TfrmManagementKeuanganCamaru w;
    choose(w.cmbJurusan, QStringLiteral("31"));
    choose(w.cmbProgdi, QStringLiteral("31"));
    w.btnBrowse->click();
    ASSERT_EQ(w.Grid->RowCount(), 3);
    ASSERT_EQ(w.Grid->Cells(1, 1), QStringLiteral("701"));
    w.cekAll->setChecked(true);
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    w.BitBtn1->click();
    EXPECT_EQ(lines(701).size(), 2);
    EXPECT_TRUE(lines(703).isEmpty());
    ASSERT_EQ(testDialogs().shown.size(), 2); // the question, then the stop
    EXPECT_EQ(testDialogs().shown.last().kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown.last().text.endsWith(QStringLiteral("\n1 disimpan, berhenti di baris 2.")))
        << testDialogs().shown.last().text.toStdString();
}
