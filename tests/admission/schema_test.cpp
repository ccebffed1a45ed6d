// The admission tables and functions as the desks rely on them.

#include "database/errors.h"
#include "tests/admission/fixture.h"

namespace {

QString failure(const QString &sql)
{
    try {
        testdb::exec(sql);
    } catch (const DatabaseError &e) {
        return e.sqlState();
    }
    return QString();
}

// The server's report of the refusal; empty when the statement succeeds.
QString refusal(const QString &sql)
{
    try {
        testdb::exec(sql);
    } catch (const DatabaseError &e) {
        return e.message();
    }
    return QString();
}

TEST_F(Admission, ReceiptNumbersAndDeskKeys)
{
    testdb::exec(QStringLiteral(
        "insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi) values"
        "  ('2031', 'R', '100004'), ('2031', 'T', '300090'), ('2030', 'R', '100500'), ('2031', 'R', '1200700');"
        "insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi) values ('2031', 'R', '200011');"
        "insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi) values ('2031', 'R', null), ('2031', 'R', '')"));
    const struct {
        const char *sql;
        const char *expected;
    } cases[] = {
        // The serial runs over sales and applicants of the whole year, every group, six-digit numbers only.
        {"select fn_nomorformulir('2031', 'R', '3')", "300091"},
        {"select fn_nomorformulir('2031', 'T', '1')", "100091"},
        {"select fn_nomorformulir('2032', 'R', '2')", "200001"},
        {"select fn_statuspengembalianformulir('2031', 'R', '200011')", "1"},
        {"select fn_statuspengembalianformulir('2031', 'R', '100004')", "0"},
        {"select fn_statuspengembalianformulir('2031', 'T', '200011')", "0"},
        {"select fn_waktukuliah('C') || '|' || fn_waktukuliah('Z') || '|' || fn_waktukuliah(1)", "CADANGAN||PAGI"},
        {"select fn_namasmu('TIDAK ADA') || fn_namatempat('TIDAK ADA')", ""},
        // Applicants without a number share no desk key; each draws its own id.
        {"select count(distinct f_camaru_id) from t_camaru", "3"},
        {"select concat_ws('|', f_jalurmasuk, f_lokasipendaftaran, f_pilihanuniversitas, f_pilihanjurusan_kerjasama_1,"
         " f_jenjangjurusan_kerjasama_1, f_statusdaftarulang) from t_camaru where f_nomorkwitansi = '200011'",
         "A|1|0|100|-|0"},
        // A receipt number is keyed by its year alone: no key repeats the study group.
        {"select count(*) from pg_indexes where tablename in ('t_penjualanformulir', 't_camaru')"
         " and indexdef like 'CREATE UNIQUE%f_kelompokstudi%'",
         "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testdb::value(QString::fromLatin1(c.sql)), QString::fromLatin1(c.expected)) << c.sql;

    EXPECT_EQ(failure(QStringLiteral("insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi) "
                                     "values ('2031', 'R', '100004')")),
              QStringLiteral("23505"));
    EXPECT_EQ(failure(QStringLiteral("insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi) "
                                     "values ('2031', 'R', '200011')")),
              QStringLiteral("23505"));
    // The year's key refuses a number sold in the other study group as well.
    EXPECT_EQ(failure(QStringLiteral("insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi) "
                                     "values ('2031', 'T', '100004')")),
              QStringLiteral("23505"));
    EXPECT_EQ(failure(QStringLiteral("insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi) "
                                     "values ('2031', 'T', '200011')")),
              QStringLiteral("23505"));
    // The serials run over the year, so a year whose serials are used up says so for the year.
    testdb::exec(QStringLiteral("insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi) "
                                "values ('2033', 'T', '199999')"));
    const QString used = refusal(QStringLiteral("select fn_nomorformulir('2033', 'R', '2')"));
    EXPECT_TRUE(used.contains(QLatin1String("NOMOR FORMULIR ANGKATAN 2033 SUDAH HABIS"))) << used.toStdString();
    EXPECT_EQ(failure(QStringLiteral("insert into t_utility (f_angkatanpmb) values (2040)")), QStringLiteral("23505"));
    // Opening a year twice keeps one row.
    testdb::exec(QStringLiteral("select fn_pembukaanpmb('2031'); select fn_pembukaanpmb('2031')"));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_pembukaanpmb")), QStringLiteral("1"));
}

} // namespace
