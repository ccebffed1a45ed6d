// The student register's database side: names beside codes, the study limit, the
// address line, the student view, and what happens to photos and dependent rows when a
// student changes or goes.

#include "database/errors.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

namespace {

// Shortens testdb::value so each query below is one call whose result is compared as text.
QString value(const QString &sql) { return testdb::value(sql); }

// The fixture adds its own rows, with ids in the 800s and 8000s, beside the schema's reference
// data; the suite-wide rows serve the first two tests, and the later tests add their own students.
class StudentSchema : public ::testing::Test {
protected:
    // Runs once before any test of the suite. Student 8001 has every address and code field
    // filled. Student 8002 has blank address parts and the place and school codes 'XXXX' and
    // 'NOPE'; the cases below expect these to resolve to empty text. The programmes carry study
    // loads 112 and 144.
    static void SetUpTestSuite()
    {
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id) values (801, 'S1', 'SIPIL D3', 'E', 2, 2), (802, 'S2', 'ELEKTRO D4', 'D', 1, 1);"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id, f_bebansks) values"
            "  (811, 'KS', 'KONSTRUKSI', 801, 112), (821, 'TL', 'LISTRIK', 802, 144);"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
            "  f_alamat, f_norumah, f_kodert, f_koderw, f_kodetempat, f_kodepos, f_kodettl, f_kodesmu,"
            "  f_kodetempatortu) values"
            "  (8001, 'S8001', 'SATU', 801, 811, '2020', 'JL. MERAK', '7', '01', '02', '3374', '07123',"
            "   '3471', '3374001', '3322'),"
            "  (8002, 'S8002', 'DUA', 802, 821, '2021', '', '', '', '', 'XXXX', '', '', 'NOPE', '');"));
    }

    // A large object holding the bytes; its oid as text.
    static QString newObject(const char *hex)
    {
        // Passing 0 lets the server choose the oid. The hex goes into the literal unescaped, so it
        // must be an even count of hex digits.
        return value(QStringLiteral("select lo_from_bytea(0, '\\x%1')").arg(QString::fromLatin1(hex)));
    }
    static bool objectExists(const QString &oid)
    {
        // pg_largeobject_metadata holds one row per existing large object, so a count of "1" means
        // the oid is still live.
        return value(QStringLiteral("select count(*) from pg_largeobject_metadata where oid = %1").arg(oid)) == u"1";
    }
};

TEST_F(StudentSchema, NamesBesideCodesAndTheStudyLimit)
{
    // Each case pairs a query with its expected text. An empty expectation covers an unknown code,
    // a null argument, an intake that is not a year, and a missing student.
    struct Case {
        const char *sql;
        const char *expected;
    } cases[] = {
        {"select fn_statusaktif('L')", "LULUS"},
        {"select fn_statusaktif('?')", ""},
        {"select fn_jalurmasuk('B')", "JSP"},
        {"select fn_jalurmasuk(null)", ""},
        {"select fn_lokasipendaftaran('2')", "KAMPUS KOTA"},
        {"select fn_kelompokbiayakuliah(2)", "BIDIKMISI"},
        {"select fn_kelompokbiayakuliah(99)", ""},
        {"select fn_namatempat('3374')", "SEMARANG"},
        {"select fn_namatempat('')", ""},
        {"select fn_namasmu('3374001')", "SMA NEGERI 1 KARSAPURA"},
        {"select fn_kodesmu('3374001')", "SMA NEGERI 1 KARSAPURA - KOTA SEMARANG"},
        // The editor's call: the programme id pasted in, the intake quoted.
        {"select fn_batasstudi(811,'2020')", "2024/2025"},   // D3: five years
        {"select fn_batasstudi(821,'2020')", "2026/2027"},   // D4: seven years
        {"select fn_batasstudi('811', ' 2021 ')", "2025/2026"},
        {"select fn_batasstudi(999,'2020')", ""},
        {"select fn_batasstudi(811,'')", ""},
        {"select fn_batasstudi(811,'20X0')", ""},
        {"select fn_alamat_mahasiswa(8001)", "JL. MERAK NO. 7 RT 01/RW 02 SEMARANG 07123"},
        {"select fn_alamat_mahasiswa(8002)", ""},
        {"select fn_alamat_mahasiswa(-1)", ""},
    };
    // Streaming c.sql names the failing query, since every case shares one assertion.
    for (const Case &c : cases)
        EXPECT_EQ(value(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST_F(StudentSchema, TheViewCarriesTheDisplayColumns)
{
    // concat_ws joins the view's display columns with '|'. For 8001, place code 3374 appears as
    // SEMARANG and the programme's load as 112.
    EXPECT_EQ(value(QStringLiteral(
                  "select concat_ws('|', fn_namajurusan, fn_namaprogdi, fn_kodettl, fn_kodetempat, fn_kodesmu,"
                  " fn_kodetempatortu, fn_lokasikampus, f_bebansks) from v_mahasiswa where f_mahasiswa_id = 8001")),
              QStringLiteral("SIPIL D3|KONSTRUKSI|YOGYAKARTA|SEMARANG|SMA NEGERI 1 KARSAPURA - KOTA SEMARANG|UNGARAN|"
                             "KAMPUS KOTA|112"));
    // concat_ws skips nulls, so "||" needs three non-null values: the view gives empty strings,
    // not nulls, for 8002's unmatched or blank codes.
    EXPECT_EQ(value(QStringLiteral("select concat_ws('|', fn_kodetempat, fn_kodesmu, fn_kodettl) from v_mahasiswa "
                                   "where f_mahasiswa_id = 8002")),
              QStringLiteral("||"));
    // Every column of the table is in the view, so the editor reads one row for all.
    EXPECT_EQ(value(QStringLiteral(
                  "select string_agg(column_name, ',') from information_schema.columns t "
                  " where t.table_name = 't_mahasiswa' and not exists (select 1 from information_schema.columns v "
                  "   where v.table_name = 'v_mahasiswa' and v.column_name = t.column_name)")),
              QString());
}

TEST_F(StudentSchema, AReplacedOrDeletedPhotoLeavesNoLargeObject)
{
    // This student has only the required columns and no dependents, so the final delete can
    // succeed.
    testdb::exec(QStringLiteral("insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (8010, 'F8010', 'FOTO')"));
    const QString first = newObject("ffd8ff01");
    // Any update that leaves f_foto equal must not unlink the object it names.
    testdb::exec(QStringLiteral("update t_mahasiswa set f_foto = %1 where f_mahasiswa_id = 8010").arg(first));
    testdb::exec(QStringLiteral("update t_mahasiswa set f_nama = 'TETAP' where f_mahasiswa_id = 8010"));
    EXPECT_TRUE(objectExists(first)) << "an update that keeps the photo keeps its object";

    // Replacing the oid with a new object must remove the previous object; the new one is created
    // inside the update itself.
    testdb::exec(QStringLiteral("update t_mahasiswa set f_foto = lo_from_bytea(0, '\\xffd8ff02') where f_mahasiswa_id = 8010"));
    EXPECT_FALSE(objectExists(first));
    // The new oid is only known by reading it back from the row.
    const QString second = value(QStringLiteral("select f_foto from t_mahasiswa where f_mahasiswa_id = 8010"));
    EXPECT_EQ(value(QStringLiteral("select encode(lo_get(%1), 'hex')").arg(second)), QStringLiteral("ffd8ff02"));

    // A refused delete takes nothing with it.
    testdb::exec(QStringLiteral("create table t_uji_tolak (f_mahasiswa_id integer references t_mahasiswa);"
                                "insert into t_uji_tolak values (8010)"));
    // The test table's foreign key refuses the delete. The photo's object must survive, so it goes
    // only with a row that is really deleted.
    EXPECT_THROW(testdb::exec(QStringLiteral("delete from t_mahasiswa where f_mahasiswa_id = 8010")), DatabaseError);
    EXPECT_TRUE(objectExists(second));
    // Dropping the blocker lets the next delete succeed and keeps the table out of later tests.
    testdb::exec(QStringLiteral("drop table t_uji_tolak"));

    testdb::exec(QStringLiteral("delete from t_mahasiswa where f_mahasiswa_id = 8010"));
    EXPECT_FALSE(objectExists(second));
}

// In pg_constraint, confdeltype 'c' is cascade and 'r' is restrict. The query lists every foreign
// key onto t_mahasiswa that does not cascade, ordered by table name. Exactly these three restrict
// keys may remain; a new non-cascading key changes the string and fails the test.
TEST_F(StudentSchema, EveryTableThatRefersToAStudentDeletesWithHimButTheRowsThatRecordMoney)
{
    // Over the schema as sql/ builds it: a delete of a student is refused only by a row
    // that records money (his bill lines, his bank bills, his scholarships), which keeps
    // him; the register's delete removes his unpaid lines and unpaid bills itself.
    EXPECT_EQ(value(QStringLiteral(
                  "select string_agg(conrelid::regclass::text || '.' || conname || ' ' || confdeltype::text, ', '"
                  "                  order by conrelid::regclass::text) from pg_constraint "
                  " where contype = 'f' and confrelid = 't_mahasiswa'::regclass and confdeltype <> 'c'")),
              QStringLiteral("t_beasiswamhs.t_beasiswamhs_mahasiswa r, t_keuangan.t_keuangan_mahasiswa r, "
                             "t_spc_bni_export.t_spc_bni_export_mahasiswa r"));
}

// The register's delete of one student: one whom money keeps is refused with his number,
// name and what keeps him, and nothing of his goes; one with only unpaid lines and a bill
// no bank paid goes with them.
TEST_F(StudentSchema, ADeleteIsRefusedForAStudentWhomMoneyKeepsAndTakesWhatIsUnpaid)
{
    // Six students, each with one kind of hold except 8306. 8301 has a paid line. 8302's bank bill
    // has an import row. 8303's bill number appears in the Mandiri file's f_nim column. 8304's
    // number is in tagihan with a pembayaran row. 8305 has a scholarship. 8306 has only an unpaid
    // line and an unpaid bill. The jeniskeuangan insert tolerates those ids already being present.
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (801, 'SPP'), (802, 'PANGKAL')"
        "  on conflict do nothing;"
        "insert into t_donorbeasiswa (f_donorbeasiswa_id, f_namadonor) values (801, 'DONOR UJI');"
        "insert into t_beasiswa (f_beasiswa_id, f_namabeasiswa, f_donorbeasiswa_id) values (801, 'BEASISWA PRESTASI', 801);"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (8301, 'S8301', 'LUNAS'), (8302, 'S8302', 'BNI'),"
        "  (8303, 'S8303', 'MANDIRI'), (8304, 'S8304', 'HOST'), (8305, 'S8305', 'PENERIMA'), (8306, 'S8306', 'BELUM');"
        // A paid SPP line beside an unpaid one.
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_statuslunas, f_tanggal,"
        "  f_lokasibayar, f_nomorbukti) values (8301, 801, 1500000, '2030/2031', 1, '2030-09-01', '1', 'LK-8301'),"
        "  (8301, 802, 2000000, '2030/2031', 0, null, '9', null),"
        "  (8302, 801, 1500000, '2030/2031', 0, null, '9', null), (8306, 801, 1500000, '2030/2031', 0, null, '9', null);"
        // Bills of each bank; BNI and Bank Mandiri each recorded a payment of one.
        "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_thakad, f_semester, f_perkuliahan,"
        "  f_billing_no) values (8302, 801, 811, '2030/2031', 1, 1, '2030108302'),"
        "  (8303, 801, 811, '2030/2031', 1, 1, '2030108303'), (8306, 801, 811, '2030/2031', 1, 1, '2030108306');"
        "insert into t_spc_bni_import (f_spc_bni_export_id, f_text, f_billing_no, f_amount_total, f_bancs_jurnal_number)"
        "  select f_spc_bni_export_id, 'BARIS', f_billing_no, 1500000, 'J8302' from t_spc_bni_export"
        "   where f_mahasiswa_id = 8302;"
        "insert into t_bankmandiri_import_csv_herregistrasi (f_text, f_nim, f_tanggal, f_nominal, f_referensi)"
        "  values ('BARIS', '2030108303', '01/09/2030', 1500000, 'R8303');"
        "insert into tagihan (id_record_tagihan, nomor_induk) values ('H8304', 'S8304');"
        "insert into pembayaran (id_record_tagihan, nomor_pembayaran, total_nilai_pembayaran)"
        "  values ('H8304', 'S8304', 1500000);"
        "insert into t_beasiswamhs (f_mahasiswa_id, f_beasiswa_id, f_jumlahbeasiswa, f_thakad, f_semester)"
        "  values (8305, 801, 750000, '2030/2031', 1);"));
    // QString::arg replaces every %1, so one id fills all three counts, giving e.g. "1 2 0".
    const QString rows = QStringLiteral(
        "select (select count(*) from t_mahasiswa where f_mahasiswa_id = %1) || ' '"
        "    || (select count(*) from t_keuangan where f_mahasiswa_id = %1) || ' '"
        "    || (select count(*) from t_spc_bni_export where f_mahasiswa_id = %1)");
    // The counts expect nothing removed on refusal. 8301 keeps both lines, the unpaid PANGKAL one
    // included, so "1 2 0". 8306 loses his row, his line and his bill: "0 0 0".
    const struct {
        int id;
        const char *refusal;
        const char *rows; // student, bill lines, bank bills left
    } cases[] = {
        {8301, "MAHASISWA S8301 - LUNAS SUDAH MEMBAYAR SPP", "1 2 0"},
        {8302, "MAHASISWA S8302 - BNI SUDAH MEMBAYAR DI BANK TAGIHAN 2030108302", "1 1 1"},
        {8303, "MAHASISWA S8303 - MANDIRI SUDAH MEMBAYAR DI BANK TAGIHAN 2030108303", "1 0 1"},
        {8304, "MAHASISWA S8304 - HOST SUDAH MEMBAYAR MELALUI H2H MANDIRI", "1 0 0"},
        {8305, "MAHASISWA S8305 - PENERIMA MENERIMA BEASISWA PRESTASI", "1 0 0"},
        {8306, "", "0 0 0"},
    };
    // Each case runs in turn on the same data; they share no rows, so their order does not matter.
    for (const auto &c : cases) {
        // Stays empty when the call does not throw, matching 8306's empty expected refusal.
        QString refusal;
        try {
            testdb::exec(QStringLiteral("select fn_hapusmahasiswa(%1)").arg(c.id));
        } catch (const DatabaseError &e) {
            // Only the first line of the server message is compared, with its "ERROR:  " prefix
            // (two spaces) removed, so detail or context lines do not affect the match.
            refusal = e.message().section(u'\n', 0, 0).remove(QStringLiteral("ERROR:  "));
            // Every refusal must carry the same SQLSTATE, 23001, whatever the reason for keeping
            // the student.
            EXPECT_EQ(e.sqlState(), QStringLiteral("23001")) << c.id;
        }
        EXPECT_EQ(refusal, QLatin1String(c.refusal)) << c.id;
        // Counts are checked after each call, refused or not, to prove a refusal removed nothing.
        EXPECT_EQ(value(rows.arg(c.id)), QLatin1String(c.rows)) << c.id;
    }
    // The paid line of the refused 8301 keeps its amount, paid flag and date unchanged. Deleting
    // 8306 a second time then must not raise anything.
    EXPECT_EQ(value(QStringLiteral("select f_nilaisaldo || ' ' || f_statuslunas || ' ' || f_tanggal from t_keuangan"
                                   " where f_mahasiswa_id = 8301 and f_jeniskeuangan_id = 801")),
              QStringLiteral("1500000 1 2030-09-01"));
    // A student already gone is no error.
    testdb::exec(QStringLiteral("select fn_hapusmahasiswa(8306)"));
}

} // namespace
