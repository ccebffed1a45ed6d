// The class evaluation in the database: the semester evaluation's IPS and result in the
// period history, the transcript rows it posts (and those it leaves alone), the IPK from
// the lettered transcript, the behaviour grades, the absence counts and the refusals.

#include "tests/evaluation/fixture.h"

#include "database/errors.h"

namespace {

using EvaluationSql = Evaluation;
using testdb::exec;
using testdb::rows;
using testdb::value;

void evaluate(int student)
{
    exec(QStringLiteral("select fn_evaluasisemester(%1, '2025/2026', 1::smallint, 1::smallint)").arg(student));
}

QStringList transcript(int student)
{
    return rows(QStringLiteral("select f_matakuliah_id, f_nilaihuruf, f_sumbernilai from t_transkrip where "
                               "f_mahasiswa_id = %1 order by f_matakuliah_id")
                    .arg(student));
}

QString sqlState(const QString &sql)
{
    try {
        exec(sql);
    } catch (const DatabaseError &e) {
        return e.sqlState();
    }
    return QStringLiteral("no error");
}

// IPS: grade points times credits over the lettered credits. 'L' needs an IPS of 2.00, no
// E and every course lettered; 'LP' takes an IPS of 1.50 otherwise; 'TL' below.
TEST_F(EvaluationSql, TheEvaluationStoresTheSemesterResultAndPostsTheLettersIntoTheTranscript)
{
    for (int s : {9501, 9502, 9503})
        evaluate(s);
    EXPECT_EQ(history(9501, "f_ips, f_statuslulus"), "3.00|L");
    EXPECT_EQ(history(9502, "f_ips, f_statuslulus"), "1.20|TL"); // B (2) and E (3); DESAIN unlettered
    EXPECT_EQ(history(9503, "f_ips, f_statuslulus"), "3.00|L");
    EXPECT_EQ(history(9504, "f_ips, f_statuslulus"), "0.00|"); // not evaluated
    EXPECT_EQ(transcript(9501), QStringList({"9101|A|KRS", "9103|B|KRS", "9106|C|KRS"}));
    EXPECT_EQ(transcript(9502), QStringList({"9101|B|KRS", "9103|E|KRS", "9106||KRS"}));
    EXPECT_EQ(transcript(9503), QStringList({"9101|C|KRS", "9106|A|KRS"}));
    // An empty letter is no grade in the IPK either; the IPK is stored and returned.
    EXPECT_EQ(value("select fn_ipk(9502)"), "1.20");
    EXPECT_EQ(value("select f_ipk from t_mahasiswa where f_mahasiswa_id = 9502"), "1.20");
    EXPECT_EQ(value("select fn_ipk(9504)"), "0.00");

    const struct {
        int student, jadwal, uas;
        const char *expected;
    } changes[] = {
        {9502, 9303, 75, "3.00|LP"}, // a good IPS with a course still unlettered
        {9503, 9304, 30, "2.00|LP"}, // an E with an IPS of 2.00
        {9503, 9306, 50, "0.50|TL"},
    };
    for (const auto &c : changes) {
        exec(QStringLiteral("update t_krs set f_uas = %1 where (f_mahasiswa_id, f_jadwal_id) = (%2, %3)")
                 .arg(c.uas)
                 .arg(c.student)
                 .arg(c.jadwal));
        evaluate(c.student);
        EXPECT_EQ(history(c.student, "f_ips, f_statuslulus"), QLatin1String(c.expected)) << c.student << " " << c.uas;
    }
    EXPECT_EQ(value("select string_agg(fn_lulussemester(f_mahasiswa_id, '2025/2026', 1::smallint, 1::smallint), ',' "
                    "order by f_mahasiswa_id) from t_mahasiswa where f_mahasiswa_id between 9501 and 9504"),
              "LULUS,LULUS PERCOBAAN,TIDAK LULUS,");
}

TEST_F(EvaluationSql, AReEvaluationFollowsTheMarksButKeepsCorrectedAndTransferredLetters)
{
    exec("insert into t_transkrip (f_mahasiswa_id, f_matakuliah_id, f_nilaihuruf, f_sumbernilai) values "
         "(9502, 9101, 'A', 'PINDAHAN')");
    evaluate(9501);
    evaluate(9502);
    // A correction by hand, as the transcript editor stores it.
    exec("update t_transkrip set f_nilaihuruf = 'A', f_username = 'koreksi' where f_mahasiswa_id = 9501 and "
         "f_matakuliah_id = 9103");
    exec("update t_krs set f_uas = 75 where (f_mahasiswa_id, f_jadwal_id) = (9501, 9304)");
    exec("update t_krs set f_uas = 30 where (f_mahasiswa_id, f_jadwal_id) = (9501, 9303)");
    // A registration gone since the last evaluation takes its uncorrected row with it.
    exec("delete from t_krs where (f_mahasiswa_id, f_jadwal_id) = (9501, 9306)");
    evaluate(9501);
    evaluate(9502);
    EXPECT_EQ(transcript(9501), QStringList({"9101|B|KRS", "9103|A|KRS"}));
    EXPECT_EQ(transcript(9502), QStringList({"9101|A|PINDAHAN", "9103|E|KRS", "9106||KRS"}));
    // The IPK reads the transcript as it stands: B (2 credits) and the corrected A (3).
    EXPECT_EQ(value("select fn_ipk(9501)"), "3.60");
}

TEST_F(EvaluationSql, RefusalsAndTheTranscriptGoingWithItsStudent)
{
    exec("delete from t_mahasiswahistori where f_mahasiswa_id = 9503");
    const std::pair<const char *, const char *> cases[] = {
        {"select fn_evaluasisemester(9503, '2025/2026', 1::smallint, 1::smallint)", "P0002"}, // no period history
        {"select fn_evaluasisemester(1, '2025/2026', 1::smallint, 1::smallint)", "P0002"},
        {"select fn_ipk(1)", "P0002"},
        {"select fn_proseskelakuanmhs(9503, '2025/2026', 1::smallint, 1::smallint, 'B')", "P0002"},
    };
    for (const auto &[sql, state] : cases)
        EXPECT_EQ(sqlState(QLatin1String(sql)), QLatin1String(state)) << sql;
    exec("insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_kurikulum)"
         " values (9509, 'N09', 'IWAN', 901, 911, '2020', '2012');"
         "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif, f_kelas) values"
         " (9509, '2025/2026', 1, 'A', 'A')");
    registerOn(9509, 9304);
    evaluate(9509);
    EXPECT_EQ(transcript(9509), QStringList({"9101||KRS"}));
    exec("delete from t_mahasiswa where f_mahasiswa_id = 9509");
    EXPECT_EQ(value("select count(*) from t_transkrip where f_mahasiswa_id = 9509"), "0");
}

// The behaviour grade is stored as sent (an empty text clears it) and spelled out for the
// marksheet; the absence counts are whole hours of the period's attendance days.
TEST_F(EvaluationSql, BehaviourGradesAndAbsenceCountsOfAPeriod)
{
    const std::pair<const char *, const char *> grades[] = {
        {"B", "B|BAIK"}, {"k", "k|KURANG"}, {"Sangat Baik", "Sangat Baik|Sangat Baik"}, {"", "|"}};
    for (const auto &[sent, stored] : grades) {
        exec(QStringLiteral("select fn_proseskelakuanmhs(9501, '2025/2026', 1::smallint, 1::smallint, '%1')")
                 .arg(QLatin1String(sent)));
        EXPECT_EQ(value("select fn_kelakuanmhs(9501, '2025/2026', 1::smallint, 1::smallint) || '|' || "
                        "fn_kelakuansemestermhs(9501, '2025/2026', 1::smallint, 1::smallint)"),
                  QLatin1String(stored))
            << sent;
    }
    exec("insert into t_mahasiswaabsensi (f_mahasiswa_id, f_thakad, f_semester, f_tanggal, f_minggu_ke, f_hadir_jam_1,"
         " f_hadir_jam_2, f_hadir_jam_3, f_hadir_jam_4) values"
         " (9501, '2025/2026', 1, '2025-09-01', 1, 'I', 'S', 'T', 'H'),"
         " (9501, '2025/2026', 1, '2025-09-08', 2, 'T', 'T', 'H', 'H'),"
         " (9501, '2025/2026', 2, '2026-03-02', 1, 'T', 'T', 'T', 'T')");
    EXPECT_EQ(value("select concat_ws('|', fn_izinsemester(9501, '2025/2026', 1::smallint, 1::smallint),"
                    " fn_tanpaizinsemester(9501, '2025/2026', 1::smallint, 1::smallint),"
                    " fn_totalizinsemester(9501, '2025/2026', 1::smallint, 1::smallint),"
                    " fn_totaltanpaizinsemester(9501, '2025/2026', 1::smallint, 1::smallint),"
                    " fn_kompensasisemester(9501, '2025/2026', 1::smallint, 1::smallint),"
                    " fn_jumlahmatakuliahsemester(9501, '2025/2026', 1::smallint, 1::smallint),"
                    " fn_semestermhs(9501, '2025/2026', 1::smallint))"),
              "2|3|2|3|7|3|1");
}

} // namespace
