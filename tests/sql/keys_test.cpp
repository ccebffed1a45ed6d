// The keys a sequence gives are the sequence's to hand out: no role of ours inserts or
// updates one, whatever its table, but the consolidation's owner the web applicants' ids it
// copies; a key written by hand is refused for want of the right, and what the connector
// and the workstations write without one goes in as ever.

#include "tests/spc/workstation.h"
#include "tests/sql/logins.h"
#include "tests/support/testdb.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class Keys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loginHolding(kProgram, QStringLiteral("tarvelo_program")); }
};

} // namespace

// Every column of our schemas that an identity is or whose default draws from a sequence,
// read from the catalogue: each role of ours (and every role, public) holds neither INSERT
// nor UPDATE on it, on the table whole or on the column, but tarvelo_daftarweb its one
// copied key, the applicants' id. That role logs in never, is granted to none and owns
// nothing but its definer function.
TEST_F(Keys, NoRoleOfOursWritesAKeyItsSequenceGives)
{
    const QString keys = QStringLiteral(R"(
        select c.oid, c.oid::regclass::text as tabel, a.attnum, a.attname
          from pg_class c
          join pg_namespace n on n.oid = c.relnamespace
          join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
         where c.relkind in ('r', 'p') and n.nspname not in ('pg_catalog', 'information_schema')
           and n.nspname not like 'pg\_%'
           and (a.attidentity <> ''
                or exists (select 1
                             from pg_attrdef d
                             join pg_depend x on (x.classid, x.objid, x.refclassid)
                                               = ('pg_attrdef'::regclass, d.oid, 'pg_class'::regclass)
                             join pg_class s on s.oid = x.refobjid and s.relkind = 'S'
                            where (d.adrelid, d.adnum) = (c.oid, a.attnum))))");
    EXPECT_GT(testdb::value(QStringLiteral("select count(*) from (%1) k").arg(keys)).toInt(), 60);

    const struct {
        const char *role;
        QStringList writes; // role.table.column RIGHT
    } cases[] = {
        {"tarvelo_program", {}},
        {"artajasa", {}},
        {"tarvelo_h2h", {}},
        {"tarvelo_bank", {}},
        {"tarvelo_fotoweb", {}},
        {"tarvelo_daftarweb", {QStringLiteral("tarvelo_daftarweb.t_camaru.f_camaru_id INSERT")}},
        {"public", {}},
    };
    QStringList covered;
    for (const auto &c : cases) {
        const QString role = QString::fromLatin1(c.role);
        covered << role;
        EXPECT_EQ(testdb::rows(QStringLiteral("select '%1.' || k.tabel || '.' || k.attname || ' ' || h "
                                              "from (%2) k cross join unnest(array['INSERT', 'UPDATE']) h "
                                              "where has_column_privilege('%1', k.oid, k.attnum, h) order by 1")
                                   .arg(role, keys)),
                  c.writes)
            << c.role;
    }
    // every role of ours is among the cases
    covered.removeAll(QStringLiteral("public"));
    covered.sort();
    EXPECT_EQ(testdb::rows(QStringLiteral("select peran from peran.peran order by peran collate \"C\"")), covered);

    EXPECT_EQ(testdb::rows(QStringLiteral(R"(
        select 'logs in' from pg_roles where rolname = 'tarvelo_daftarweb' and rolcanlogin
        union all
        select 'granted to ' || member::regrole from pg_auth_members where roleid = 'tarvelo_daftarweb'::regrole
        union all
        select 'owns ' || p.oid::regprocedure || case when p.prosecdef then '' else ', not a definer' end
          from pg_proc p where p.proowner = 'tarvelo_daftarweb'::regrole
        union all
        select 'owns ' || c.oid::regclass from pg_class c where c.relowner = 'tarvelo_daftarweb'::regrole
        order by 1)")),
              QStringList{QStringLiteral("owns fn_konsolidasiregistrasiweb(text)")});
}

// A key written by hand is refused for want of the right: by the connector a payment's or a
// payment item's (which would meet a later payment's number, or renumber a posted one's
// item), by the program's login an applicant's, even a web registration's not yet copied
// (whatever is paid or printed under that id would go to the workstation's row). The
// connector's payment numbered by its sequence, with its item, still goes in and posts.
TEST_F(Keys, AKeyWrittenByHandIsRefusedAndAPaymentStillPosts)
{
    testdb::exec(QStringLiteral(
        "delete from t_pembayaranh2h_baris; delete from t_pembayaranh2h; delete from detil_pembayaran;"
        "delete from pembayaran; delete from detil_tagihan; delete from tagihan;"
        "delete from t_keuangan where f_mahasiswa_id = 8802; delete from t_mahasiswa where f_mahasiswa_id = 8802;"
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (8802, '2501018802', 'YUNI ASTUTI');"
        "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo) values"
        "  (88021, 8802, 1, 1250000);"
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, nomor_induk) values"
        "  ('MHS-8802', '2501018802', 'YUNI ASTUTI', '2501018802');"
        "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, nilai_tagihan, f_keuangan_id) values"
        "  ('MHS-8802', '1', 1250000, 88021)"));
    // an active web registration of the applicants' sequence, not yet copied
    const QString web = testdb::value(QStringLiteral(
        "insert into web_registrasi (f_nama, aktif, f_angkatan) values ('RINA WULANDARI', 'Y', '2027') returning id"));
    // the payment number the connector's next payment draws
    const QString next = testdb::value(QStringLiteral(
        "select case when is_called then last_value + 1 else last_value end from pembayaran_id_record_pembayaran_seq"));

    Workstation connector(kConnector);
    Workstation program(kProgram);
    const struct {
        Workstation *login;
        QString sql;
    } cases[] = {
        {&connector, QStringLiteral("insert into pembayaran (id_record_pembayaran, id_record_tagihan, "
                                    "kode_unik_transaksi_bank, total_nilai_pembayaran) values (%1, 'MHS-8802', "
                                    "'TRX-KUNCI', 1250000)")
                         .arg(next)},
        {&connector, QStringLiteral("insert into detil_pembayaran (id_record_detil_pembayaran, id_record_pembayaran, "
                                    "deskripsi, nominal) values (1, 1, 'SPP', 1)")},
        {&connector, QStringLiteral("update detil_pembayaran set id_record_detil_pembayaran = 2147483647 "
                                    "where id_record_detil_pembayaran = 1")},
        {&program, QStringLiteral("insert into t_camaru (f_camaru_id, f_angkatan, f_nama) values (%1, '2027', "
                                  "'DESI ANGGRAINI')")
                       .arg(web)},
    };
    for (const auto &c : cases) {
        const QString answer = c.login->run(c.sql);
        EXPECT_TRUE(answer.startsWith(u"ERROR:  permission denied")) << c.sql.toStdString() << ": "
                                                                      << answer.toStdString();
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from pembayaran")), QStringLiteral("0"));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_camaru where f_camaru_id = %1").arg(web)),
              QStringLiteral("0"));

    const QString paid = connector.run(QStringLiteral(
        "insert into pembayaran (id_record_tagihan, nomor_pembayaran, kode_unik_transaksi_bank, total_nilai_pembayaran) "
        "values ('MHS-8802', '2501018802', 'TRX-8802', 1250000) returning id_record_pembayaran"));
    ASSERT_EQ(paid, next) << "numbered by its sequence";
    const QString item = connector.run(
        QStringLiteral("insert into detil_pembayaran (id_record_pembayaran, deskripsi, nominal) values (%1, 'SPP', "
                       "1250000) returning id_record_detil_pembayaran")
            .arg(paid));
    EXPECT_FALSE(item.startsWith(u"ERROR")) << item.toStdString();
    EXPECT_EQ(connector.run(QStringLiteral("update detil_pembayaran set deskripsi = 'SPP GANJIL' "
                                           "where id_record_detil_pembayaran = %1")
                                .arg(item)),
              QString());
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statuslunas || ' ' || f_nomorbukti || ' ' || "
                                           "(select f_diposting || '/' || f_dikembalikan from t_pembayaranh2h) "
                                           "from t_keuangan where f_keuangan_id = 88021")),
              QStringLiteral("1 TRX-8802 1250000/0"));
    EXPECT_EQ(testdb::value(QStringLiteral("select deskripsi from detil_pembayaran")), QStringLiteral("SPP GANJIL"));
}
