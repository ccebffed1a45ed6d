// The lecturers' mark entry: a lecturer lists only the classes of his or her teams, enters
// marks outside every grade-entry window, the UTS window writes the mid-term mark and the
// stamp only, and the grade list prints "#" for a student who owes fees of earlier periods
// while the screen shows the real letter.

#include "tests/grades/fixture.h"

#include "database/loginstate.h"
#include "grades/frmEntriNilaiUAS.h"
#include "grades/frmEntriNilaiUTS.h"
#include "platform/columncombo.h"
#include "tests/support/pdftext.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {

using LecturerEntry = Grades;

void login(const char *staffId)
{
    resetSession({.user = QStringLiteral("P90x"),
                  .userId = QString::fromLatin1(staffId),
                  .computer = QStringLiteral("DOSEN-PC"),
                  .group = 3,
                  .yearA = QStringLiteral("2025/2026"),
                  .semesterA = 1});
    LoginFullName = QStringLiteral("Dosen Satu, M.T.");
}

QStringList keys(TColumnComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->ItemCount(); ++i)
        out << c->columnText(i, 0);
    return out;
}

TEST_F(LecturerEntry, ALecturerListsTheClassesOfHisTeamsInTheActivePeriod)
{
    const std::pair<const char *, QStringList> cases[] = {
        {"901", {"9304", "9302"}}, {"902", {"9304"}}, {"903", {}}};
    for (const auto &[staff, classes] : cases) {
        login(staff);
        TfrmInputNilaiUTS w;
        EXPECT_EQ(w.cmbThakad->currentText(), "2025/2026");
        EXPECT_EQ(keys(w.cmbMatakuliah), classes) << staff;
        EXPECT_EQ(w.Grid->IsEmptyList(), classes.isEmpty()) << staff;
        // Another year lists none of them; the grid waits for a choice of class.
        w.cmbThakad->setCurrentText(QStringLiteral("2024/2025"));
        Q_EMIT w.cmbThakad->activated(w.cmbThakad->currentIndex());
        EXPECT_EQ(keys(w.cmbMatakuliah), QStringList()) << staff;
        EXPECT_FALSE(w.PrintNilai(SnapshotPrintJob::Output::None));
    }
}

TEST_F(LecturerEntry, TheUtsWindowWritesTheMidTermMarkAndTheStampOnlyWithoutAnEntryWindow)
{
    testdb::exec(QStringLiteral("update t_krs set f_tugas = 70, f_uas = 65 where f_krs_id = %1").arg(krs(9501)));
    login("901");
    TfrmInputNilaiUTS w;
    w.show();
    ASSERT_EQ(column(w.Grid, 3), QStringList({"ANI", "BUDI", "CAKRA"}));
    typeMark(w.Grid, TfrmInputNilaiUTS::ColUts, 1, QStringLiteral("88"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_tugas, f_uts, f_uas, f_username, f_komputer from t_krs where "
                                          "f_krs_id = %1")
                               .arg(krs(9501))),
              QStringList({"70.00|88.00|65.00|P90x|DOSEN-PC"}));
    EXPECT_EQ(w.Grid->Rows(1).mid(4, 3), QStringList({"88", "P90x", "DOSEN-PC"}));
    EXPECT_FALSE(w.Grid->Cells(TfrmInputNilaiUTS::ColTanggal, 1).isEmpty());
    EXPECT_EQ(w.Grid->Row(), 1); // the cursor stays
    // The other students' rows are untouched.
    EXPECT_EQ(testdb::value("select count(*) from t_krs where f_uts is not null"), "1");
}

TEST_F(LecturerEntry, TheGradeListPrintsHashForADebtorWhileTheScreenShowsTheLetter)
{
    testdb::exec("update t_jadwal set f_bobottugas = 20, f_bobotuts = 30, f_bobotuas = 50 where f_jadwal_id = 9304;"
                 "update t_krs set f_tugas = 90, f_uts = 85, f_uas = 80 where f_jadwal_id = 9304;"
                 "insert into t_keuangan (f_mahasiswa_id, f_nilaisaldo, f_thakad, f_semester, f_statuslunas) values"
                 "  (9502, 1500000, '2024/2025', 2, 0), (9503, 900000, '2025/2026', 1, 0)");
    login("901");
    TfrmInputNilaiUAS w;
    EXPECT_EQ(w.Grid->Cells(TfrmInputNilaiUAS::ColUts, 0), "UTS\n30 %");
    EXPECT_EQ(column(w.Grid, 8), QStringList({"A", "A", "A"}));
    const QString pdf = testdb::tempDir() + QStringLiteral("/nilai.pdf");
    ASSERT_TRUE(w.PrintNilai(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    for (const char *line : {"N01 ANI 90 85 80 83.5 A", "N02 BUDI 90 85 80 83.5 #", "N03 CAKRA 90 85 80 83.5 A"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
    for (const char *s : {"GEDUNG UJI", "ALJABAR", "Dosen Satu, M.T.", "TUGAS 20 %", "UAS 50 %", "PESERTA :3", "KELAS :A"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
    // BUDI counts under his true letter.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("JUMLAH 3 0 0 0 0")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("PROSENTASE 100 % 0% 0% 0% 0%"))))
        << text.toStdString();
}

} // namespace
