// The marks in the database: the final mark and letter kept by the trigger and by the
// recomputation of a schedule row, the letter bands at their boundaries, the rows of the
// grade-entry windows, the balance before a period, and the rules of the tables.

#include "tests/grades/fixture.h"

#include "database/errors.h"

namespace {

using GradeSql = Grades;
using testdb::value;

// Each band's lower bound maps to its own letter and the value just below it to the next lower
// letter. A null mark gives an empty result.
TEST_F(GradeSql, TheLetterBandsAtTheirBoundaries)
{
    const std::pair<const char *, const char *> cases[] = {
        {"100", "A"}, {"80", "A"},   {"79.99", "B"}, {"70", "B"}, {"69.99", "C"}, {"60", "C"},
        {"59.99", "D"}, {"50", "D"}, {"49.99", "E"}, {"0", "E"},  {"null", ""},
    };
    for (const auto &[mark, letter] : cases)
        EXPECT_EQ(value(QStringLiteral("select fn_nilaihuruf(%1)").arg(QLatin1String(mark))), QLatin1String(letter))
            << mark;
}

// The weights 20/30/50: a mark not entered counts 0; no mark at all gives neither a final
// mark nor a letter.
TEST_F(GradeSql, AChangedMarkRecomputesTheFinalMarkAndLetterFromTheRowsWeights)
{
    testdb::exec("update t_jadwal set f_bobottugas = 20, f_bobotuts = 30, f_bobotuas = 50 where f_jadwal_id = 9304");
    const struct {
        const char *set;
        const char *expected;
    } cases[] = {
        {"f_tugas = 80, f_uts = 70, f_uas = 90", "82|A"},
        {"f_tugas = null, f_uts = 70, f_uas = null", "21|E"},
        {"f_tugas = 100, f_uts = 100, f_uas = 20", "60|C"},
        {"f_tugas = null, f_uts = null, f_uas = null", "|"},
    };
    for (const auto &c : cases) {
        testdb::exec(QStringLiteral("update t_krs set %1 where f_krs_id = %2").arg(QLatin1String(c.set), krs(9501)));
        // Traced: 80·0.2 + 70·0.3 + 90·0.5 = 16 + 21 + 45 = 82, an A. A missing mark counts 0, so
        // UTS alone gives 21, an E. 100, 100 and 20 give 20 + 30 + 10 = 60, exactly the C
        // boundary. The integer cast drops the fraction before the letter is joined.
        EXPECT_EQ(value(QStringLiteral("select cnull(f_nilaiakhir::integer::text) || '|' || cnull(f_nilaihuruf) from "
                                       "t_krs where f_krs_id = %1")
                            .arg(krs(9501))),
                  QLatin1String(c.expected))
            << c.set;
    }
}

TEST_F(GradeSql, NewWeightsTakeEffectForTheWholeRowThroughTheRecomputation)
{
    // Puts all marks on tugas for the three rows of schedule 9304. Under the fixture's weights
    // each of them earns an E.
    testdb::exec(QStringLiteral("update t_krs set f_tugas = 100, f_uts = 0, f_uas = 0 where f_jadwal_id = 9304"));
    EXPECT_EQ(value("select string_agg(f_nilaihuruf, '' order by f_krs_id) from t_krs where f_jadwal_id = 9304"), "EEE");
    testdb::exec("update t_jadwal set f_bobottugas = 100, f_bobotuts = 0, f_bobotuas = 0 where f_jadwal_id = 9304");
    // Returns the number of rows it recomputed, three here. With the whole weight on tugas, each
    // mark of 100 becomes an A.
    EXPECT_EQ(value("select fn_updatenilaiakhirjadwal(9304)"), "3");
    EXPECT_EQ(value("select string_agg(f_nilaihuruf, '' order by f_krs_id) from t_krs where f_jadwal_id = 9304"), "AAA");
    // A schedule id outside the fixture, such as 1, makes the recomputation raise a DatabaseError.
    EXPECT_THROW(testdb::exec("select fn_updatenilaiakhirjadwal(1)"), DatabaseError);
}

TEST_F(GradeSql, WeightsAddUpToAHundredAndSoftSkillScoresComeAllEightOrNone)
{
    // Raising the tugas weight alone breaks the sum of 100, so the update is refused.
    EXPECT_THROW(testdb::exec("update t_jadwal set f_bobottugas = 50 where f_jadwal_id = 9304"), DatabaseError);
    // Setting one score alone breaks the all-eight-or-none rule.
    EXPECT_THROW(testdb::exec(QStringLiteral("update t_krs set f_softskill_1 = 4 where f_krs_id = %1").arg(krs(9501))),
                 DatabaseError);
    // All eight scores are set here, but a score of 6 is still refused.
    EXPECT_THROW(testdb::exec(QStringLiteral("update t_krs set f_softskill_1 = 6, f_softskill_2 = 1, f_softskill_3 = 1,"
                                             " f_softskill_4 = 1, f_softskill_5 = 1, f_softskill_6 = 1, f_softskill_7 = "
                                             "1, f_softskill_8 = 1 where f_krs_id = %1")
                                  .arg(krs(9501))),
                 DatabaseError);
}

TEST_F(GradeSql, TheEntryWindowOfAPeriodIsCreatedThenReplacedAndABadOneRefused)
{
    // A second window for the same period replaces the first. Only one row remains, with the
    // second call's UTS bounds and a null f_bukamhs.
    window("01/03/2026", "02/03/2026", "01/06/2026", "30/06/2026");
    window("02/03/2026", "10/03/2026", "01/06/2026", "30/06/2026");
    EXPECT_EQ(testdb::rows("select f_batasawaluts, f_batasakhiruts, f_bukamhs is null from t_batasinputnilai"),
              QStringList({"2026-03-02|2026-03-10|t"}));
    // A window whose UTS start equals its UTS end is refused.
    EXPECT_THROW(window("02/03/2026", "02/03/2026", "01/06/2026", "30/06/2026"), DatabaseError);
}

// Only unpaid lines of the periods before the given one count, in whole rupiah.
TEST_F(GradeSql, TheBalanceBeforeAPeriodCountsTheUnpaidLinesOfEarlierPeriodsOnly)
{
    // For student 9501 there is an unpaid line in the earlier year's second semester, a paid line
    // in its first, and an unpaid line in the next year's first. Student 9502 has one unpaid line
    // in the next year's second semester.
    testdb::exec("insert into t_keuangan (f_mahasiswa_id, f_nilaisaldo, f_thakad, f_semester, f_statuslunas,"
                 "  f_lokasibayar, f_nomorbukti) values (9501, 1500000, '2024/2025', 2, 0, '9', null),"
                 "  (9501, 700000, '2024/2025', 1, 1, '1', 'LK-9501'), (9501, 900000, '2025/2026', 1, 0, '9', null),"
                 "  (9502, 250000, '2025/2026', 2, 0, '9', null)");
    // Traced: before the next year's first semester only the 1,500,000 unpaid line counts. Before
    // the earlier year's second semester only the paid line is older, giving 0. Before the next
    // year's second semester, 1,500,000 + 900,000 = 2,400,000 is owed. Student 9502's only line is
    // not earlier than the next year's first semester, so it gives 0.
    const std::pair<const char *, const char *> cases[] = {
        {"9501, '2025/2026', 1", "-1500000"}, {"9501, '2024/2025', 2", "0"}, {"9501, '2025/2026', 2", "-2400000"},
        {"9502, '2025/2026', 1", "0"},
    };
    for (const auto &[args, balance] : cases)
        EXPECT_EQ(value(QStringLiteral("select fn_sisatagihanmhssebelum(%1::smallint, 1::smallint)")
                            .arg(QLatin1String(args))),
                  QLatin1String(balance))
            << args;
}

TEST_F(GradeSql, TheFirstLecturerOfATeamAndTheMeetingsHeld)
{
    // Schedule 9303 gives an empty string instead of a lecturer's name.
    EXPECT_EQ(value("select fn_jadwalpertemuan_dosen_pertama(9304)"), "DOSEN SATU");
    EXPECT_EQ(value("select fn_jadwalpertemuan_dosen_pertama(9303)"), "");
    // Filling meeting dates 1 and 3 makes v_jadwal count two realised meetings. The count follows
    // the filled dates, not the highest meeting number.
    testdb::exec("update t_jadwal set f_tglpertemuan_1 = '2025-09-01', f_tglpertemuan_3 = '2025-09-15' "
                 "where f_jadwal_id = 9304");
    EXPECT_EQ(value("select f_tatapmukarealisasi from v_jadwal where f_jadwal_id = 9304"), "2");
}

} // namespace
