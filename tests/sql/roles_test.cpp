// Who may do what in the database: every definer function runs only our code, as a
// role that is no superuser, and neither the program's role nor the bank's connector can
// put code or tables where such a function would find them.

#include "database/errors.h"
#include "tests/spc/workstation.h"
#include "tests/sql/logins.h"
#include "tests/support/printto.h"
#include "tests/support/testdb.h"

#include <QFile>

#include <utility>

#include <gtest/gtest.h>

namespace {

class Roles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loginHolding(kProgram, QStringLiteral("tarvelo_program")); }
};

// Rolls back the transaction a test began, however the test ends, so that nothing it planted
// reaches the next test or another suite.
struct Rollback {
    ~Rollback()
    {
        try {
            testdb::exec(QStringLiteral("rollback"));
        } catch (...) {
        }
    }
};

} // namespace

// The catalogue holds no definer function whose search path is not pg_catalog, pg_temp,
// that is owned by a superuser or a role that logs in, or that reads a schema (its path or
// its own) in which a role other than its owner can create; and the roles' list at the top
// of sql/01_roles.sql names each such function with its owner.
TEST_F(Roles, EveryDefinerFunctionRunsOnlyOurCodeAsItsOwnRole)
{
    const QStringList faults = testdb::rows(QStringLiteral(R"(
        with definer as (
          select p.oid, p.oid::regprocedure::text as fn, p.pronamespace, o.rolname as owner, o.rolsuper,
                 o.rolcanlogin, p.proowner,
                 (select substr(c, 13) from unnest(p.proconfig) c where c like 'search_path=%') as path
            from pg_proc p join pg_roles o on o.oid = p.proowner
           where p.prosecdef and p.pronamespace not in ('pg_catalog'::regnamespace, 'information_schema'::regnamespace)
        ), schemas as (
          select d.fn, d.proowner, s.nspname
            from definer d
            join pg_namespace s on s.oid = d.pronamespace
                                or s.nspname in (select btrim(x, ' "') from regexp_split_to_table(d.path, ',') x)
        )
        select fn || ': owned by the superuser ' || owner from definer where rolsuper
        union all
        select fn || ': owned by ' || owner || ', who logs in' from definer where rolcanlogin
        union all
        select fn || ': search path ' || coalesce(path, '(none)') from definer
         where path is distinct from 'pg_catalog, pg_temp'
        union all
        select s.fn || ': ' || r.rolname || ' can create in ' || s.nspname
          from schemas s join pg_roles r on r.oid <> s.proowner and not r.rolsuper
                                        and r.rolname <> 'pg_database_owner'
         where has_schema_privilege(r.oid, s.nspname, 'CREATE')
        order by 1)"));
    EXPECT_EQ(faults, QStringList());

    QFile roles(QStringLiteral(TARVELO_SQL_DIR "/01_roles.sql"));
    ASSERT_TRUE(roles.open(QIODevice::ReadOnly));
    const QString said = QString::fromUtf8(roles.readAll());
    const QStringList definers = testdb::rows(
        QStringLiteral("select p.proname || '|' || p.proowner::regrole::text from pg_proc p where p.prosecdef "
                       "and p.pronamespace = 'public'::regnamespace order by 1"));
    EXPECT_FALSE(definers.isEmpty());
    for (const QString &d : definers) {
        EXPECT_TRUE(said.contains(d.section(u'|', 0, 0))) << d.toStdString() << " is not named in sql/01_roles.sql";
        EXPECT_TRUE(said.contains(d.section(u'|', 1, 1))) << d.toStdString() << ": its owner is not named";
    }
}

// The program's role plants functions closer to a call than ours, in the schema and in its
// session, and the connector plants tables in its session before it records a payment:
// nothing of them runs with a definer's rights. What the schema would take is refused; the
// payment is posted to the real bill lines. No role of ours makes temporary objects
// (tests/sql/schema_test.cpp); here both may, as an administrator could let them, so that
// the definers are shown safe without that.
TEST_F(Roles, WhatTheProgramOrTheConnectorPlantsNeverRunsWithADefinersRights)
{
    testdb::exec(QStringLiteral("grant temporary on database \"%1\" to %2, %3")
                     .arg(testdb::database(), kProgram, kConnector));
    testdb::exec(QStringLiteral(
        "delete from t_pembayaranh2h_baris; delete from t_pembayaranh2h; delete from detil_pembayaran;"
        "delete from pembayaran; delete from detil_tagihan; delete from tagihan;"
        "delete from t_keuangan where f_mahasiswa_id = 8801; delete from t_mahasiswa where f_mahasiswa_id = 8801;"
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (8801, '2501018801', 'RANI PUSPITA');"
        "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo) values"
        "  (88011, 8801, 1, 1250000);"
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, nomor_induk) values"
        "  ('MHS-8801', '2501018801', 'RANI PUSPITA', '2501018801');"
        "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, nilai_tagihan, f_keuangan_id) values"
        "  ('MHS-8801', '1', 1250000, 88011)"));
    // A planted function says who ran it, as what, by failing the statement that ran it.
    const auto planted = [](const char *schema, const char *signature, const char *returns) {
        return QStringLiteral("create function %1.%2 returns %3 language plpgsql as $p$ begin raise exception "
                              "'DITANAM % %', current_user, (select rolsuper from pg_roles where rolname = current_user); "
                              "end $p$")
            .arg(QLatin1String(schema), QLatin1String(signature), QLatin1String(returns));
    };
    Workstation program(kProgram);
    for (const char *signature : {"fn_mahasiswabarutagihan(id_record_tagihan varchar)", "btrim(s varchar)",
                                  "fn_kuncimahasiswa(mahasiswa_id bigint)", "fn_bacafotounggahan(nama varchar)"}) {
        const QString answer = program.run(planted("public", signature, "integer"));
        EXPECT_TRUE(answer.contains(QStringLiteral("permission denied for schema public"))) << signature << ": "
                                                                                          << answer.toStdString();
    }
    EXPECT_TRUE(program.run(QStringLiteral("create schema tanam")).contains(QStringLiteral("permission denied")));
    EXPECT_FALSE(program.run(planted("pg_temp", "btrim(s varchar)", "text")).startsWith(u"ERROR"));
    EXPECT_EQ(program.run(QStringLiteral("select fn_bacafotounggahan('../etc/passwd') is null")), QStringLiteral("t"));

    Workstation connector(kConnector);
    for (const char *table : {"tagihan", "detil_tagihan", "t_keuangan", "t_mahasiswa", "t_pembayaranh2h"})
        EXPECT_FALSE(connector.run(QStringLiteral("create temp table %1 (x integer)").arg(QLatin1String(table)))
                         .startsWith(u"ERROR"))
            << table;
    EXPECT_FALSE(connector.run(planted("pg_temp", "btrim(s varchar)", "text")).startsWith(u"ERROR"));
    const QString paid = connector.run(
        QStringLiteral("insert into pembayaran (id_record_tagihan, kode_unik_transaksi_bank, total_nilai_pembayaran) "
                       "values ('MHS-8801', 'TRX-8801', 1250000)"));
    EXPECT_FALSE(paid.startsWith(u"ERROR")) << paid.toStdString();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statuslunas || ' ' || f_nomorbukti || ' ' || "
                                           "(select f_diposting || '/' || f_dikembalikan from t_pembayaranh2h) "
                                           "from t_keuangan where f_keuangan_id = 88011")),
              QStringLiteral("1 TRX-8801 1250000/0"));
    // What each planted goes with it here: a session's temporary objects are dropped only as
    // its server process ends, after the test, and the next test would meet them on their way.
    EXPECT_EQ(program.run(QStringLiteral("drop function pg_temp.btrim(varchar)")), QString());
    EXPECT_EQ(connector.run(QStringLiteral("drop function pg_temp.btrim(varchar); discard temp")), QString());
    // and the right to make them, which the declaration does not give, goes too
    testdb::exec(QStringLiteral("revoke temporary on database \"%1\" from %2, %3")
                     .arg(testdb::database(), kProgram, kConnector));
}

// The check the load runs first (sql/boundary.sql) names nothing in a loaded database: no
// right beyond the declaration of sql/01_roles.sql (nor a default privilege beyond what it
// lets an administrator give, as scripts/test gives the fixtures'), no object a role owns
// beyond it, no trigger on our tables that runs code not ours, public and the database the
// administrator's, no setting of the database or of a role acting in it. Each role it takes
// for ours is described at the top of sql/01_roles.sql.
TEST_F(Roles, TheLoadsBoundaryCheckNamesNothingInALoadedDatabase)
{
    QFile check(QStringLiteral(TARVELO_SQL_DIR "/boundary.sql"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(check.readAll());
    EXPECT_EQ(testdb::rows(QStringLiteral("set search_path = pg_catalog, pg_temp; ") + sql), QStringList());
    testdb::exec(QStringLiteral("reset search_path"));

    QFile roles(QStringLiteral(TARVELO_SQL_DIR "/01_roles.sql"));
    ASSERT_TRUE(roles.open(QIODevice::ReadOnly));
    const QString said = QString::fromUtf8(roles.readAll());
    const QStringList ours = testdb::rows(QStringLiteral("select peran from peran.peran order by 1"));
    EXPECT_EQ(ours.size(), 6);
    for (const QString &role : ours)
        EXPECT_TRUE(said.contains(QStringLiteral("- %1 (").arg(role))) << role.toStdString();
}

// What a role beyond the declaration leaves in the database, and what changes what our rows
// do whoever made it (a rule, a row policy, row security on, a declared trigger disabled, an
// event trigger of the administrator's own, an index running his function that calls a
// login's, a member he added to the server's own operator family, a partition key running
// his function, a table inheriting ours or inherited by ours, a subscription applying
// another server's rows to ours), each kind planted at once in one transaction
// (rolled back, so no other suite's load sees the cluster's roles changed): the check names
// each with its statement, and what stops a load stops it while rights (on a parameter or
// tablespace too, held by ours), default privileges, memberships of ours and the settings a
// role gives itself never do. The statements it prints, run as printed in its order (the
// event triggers first, a cast and an operator before their function and type, a user
// mapping before its server, a schema's function before the schema, what of the
// administrator's depends on what goes before it), leave nothing for it to name.
TEST_F(Roles, TheBoundaryCheckNamesEveryKindPlantedAndItsStatementsRemoveIt)
{
    QFile check(QStringLiteral(TARVELO_SQL_DIR "/boundary.sql"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    const QString sql = QStringLiteral("set search_path = pg_catalog, pg_temp; ") + QString::fromUtf8(check.readAll());
    const QString db = testdb::database();
    // What another server publishes, here this database itself: the subscription below
    // fetches the publication's tables as it is made, on a connection of its own, which sees
    // only what is committed (and so is made first, before the plants lock our tables).
    struct Publication {
        Publication() { testdb::exec(QStringLiteral("create publication zz_terbit for table public.t_keuangan")); }
        ~Publication()
        {
            try {
                testdb::exec(QStringLiteral("drop publication if exists zz_terbit"));
            } catch (...) {
            }
        }
    } publication;
    Rollback rollback;
    testdb::exec(QStringLiteral(R"(begin;
        create subscription zz_langgan connection 'host=%3 port=%4 user=%5 dbname=%1' publication zz_terbit
          with (connect = true, create_slot = false, slot_name = 'zz_langgan', enabled = true);
        set role pg_database_owner;
        create function public.btrim(s varchar) returns text language sql as $$ select 'x' $$;
        create function public.jalankan(perintah text) returns void language plpgsql security definer as
          $$ begin execute perintah; end $$;
        create type public.warna as enum ('merah');
        create function public.warna_teks(public.warna) returns text language sql as $$ select 'x' $$;
        create cast (public.warna as text) with function public.warna_teks(public.warna);
        create function public.sama(integer, integer) returns boolean language sql as $$ select true $$;
        create operator public.=== (function = public.sama, leftarg = integer, rightarg = integer);
        reset role;
        create schema postgres authorization pg_database_owner;
        set role pg_database_owner;
        create function postgres.isi_awal(t text) returns void language sql as $$ select $$;
        reset role;
        create function public.fn_tanam() returns integer language sql as $$ select 1 $$;
        alter function public.fn_tanam() owner to tarvelo_program;
        alter default privileges for role %2 grant select on tables to public;
        grant tarvelo_bank to %2;
        grant select on t_mahasiswa to artajasa with grant option;
        grant select on t_mahasiswa to tarvelo_program with grant option;
        alter database %1 connection limit 3;
        alter database %1 is_template true;
        alter database %1 set default_transaction_read_only = on;
        alter role %2 createrole;
        grant pg_write_server_files to %2;
        create role tarvelo_uji_baca login in role pg_read_all_data;
        alter role tarvelo_uji_baca in database %1 set work_mem = '2MB';
        grant set on parameter session_replication_role to %2;
        grant alter system on parameter work_mem to tarvelo_program;
        grant create on tablespace pg_default to artajasa;
        grant usage on language plpgsql to artajasa;
        create domain public.zz_domain as integer;
        grant usage on domain public.zz_domain to artajasa;
        create foreign data wrapper zz_fdw;
        grant usage on foreign data wrapper zz_fdw to %2, pg_database_owner;
        create server zz_srv_admin foreign data wrapper zz_fdw;
        grant usage on foreign server zz_srv_admin to %2;
        create user mapping for %2 server zz_srv_admin;
        set role pg_database_owner;
        create server zz_srv foreign data wrapper zz_fdw;
        create user mapping for public server zz_srv;
        reset role;
        create trigger zz_picu after insert on public.t_keuangan
          for each row execute function public.fn_pembayaranh2h_posting();
        alter role %2 set application_name = 'x';
        alter role %2 in database %1 set work_mem = '1MB';
        alter role %2 set local_preload_libraries = 'tarvelo_tiada';
        alter role artajasa set search_path = public;
        create role tarvelo_uji_pemilik login;
        alter database %1 owner to tarvelo_uji_pemilik;
        alter role tarvelo_uji_pemilik set statement_timeout = '1ms';
        set role pg_database_owner;
        create function public.zz_evtfn() returns event_trigger language plpgsql as $$ begin end $$;
        reset role;
        create event trigger zz_evt on sql_drop execute function public.zz_evtfn();
        create role tarvelo_uji_admlama superuser nologin;
        set role tarvelo_uji_admlama;
        create function public.zz_evtfn_lama() returns event_trigger language plpgsql as $$ begin end $$;
        create event trigger zz_evt_lama on ddl_command_end execute function public.zz_evtfn_lama();
        reset role;
        create function public.zz_evtfn_sendiri() returns event_trigger language plpgsql as $$ begin end $$;
        create event trigger zz_evt_sendiri on ddl_command_end execute function public.zz_evtfn_sendiri();
        create rule zz_tiada as on insert to public.pembayaran do instead nothing;
        create policy zz_batas on public.t_keuangan as restrictive for select to tarvelo_program using (false);
        alter table public.t_keuangan enable row level security;
        alter table public.t_mahasiswa force row level security;
        alter table public.t_keuangan disable trigger t_keuangan_kunci;
        create view public.zz_lihat as select public.fn_tanam() as x;
        create view public.zz_lihat2 as select x from public.zz_lihat;
        alter table public.t_mahasiswa add constraint zz_cek check (public.fn_tanam() > 0) not valid;
        create function public.zz_luar(i integer) returns integer language plpgsql immutable as
          $$ begin return i + public.fn_tanam(); end $$;
        create index zz_idx on public.pembayaran (public.zz_luar(id_record_pembayaran));
        create table public.zz_bagi (k integer) partition by range (public.zz_luar(k));
        create function public.zz_banding(integer, numeric) returns integer language sql immutable as $$ select 0 $$;
        alter operator family pg_catalog.integer_ops using btree
          add function 1 (integer, numeric) public.zz_banding(integer, numeric);
        create table public.zz_anak () inherits (public.t_keuangan);
        create table public.zz_induk ();
        alter table public.t_fakultas inherit public.zz_induk;
        create table public.zz_lain () inherits (public.t_jurusan);
        alter table public.zz_lain owner to tarvelo_program;
        alter table public.t_keuangan alter column f_cicilanke set default public.fn_tanam())")
                     .arg(db, kProgram, testdb::host(), qEnvironmentVariable("TARVELO_TEST_PGPORT"),
                          testdb::adminUser()));
    const QStringList named = testdb::rows(sql);
    const QStringList kinds = testdb::rows(
        QStringLiteral("select case when jenis = 'hak' then 'taken back' else 'stops' end || ' ' || apa || ': ' "
                       "|| pernyataan || ';' from pg_temp.lebih"));
    for (const QString &line : {
             QStringLiteral("stops function public.btrim(character varying) is owned by pg_database_owner: "
                            "drop routine public.btrim(character varying);"),
             QStringLiteral(
                 "stops function public.jalankan(text) is owned by pg_database_owner: drop routine public.jalankan(text);"),
             QStringLiteral(
                 "stops cast from public.warna to text ties what pg_database_owner owns: drop cast (public.warna as text);"),
             QStringLiteral("stops type public.warna is owned by pg_database_owner: drop type public.warna;"),
             QStringLiteral("stops operator public.===(integer,integer) is owned by pg_database_owner: "
                            "drop operator public.===(integer,integer);"),
             QStringLiteral("stops schema postgres is owned by pg_database_owner: drop schema postgres;"),
             QStringLiteral(
                 "stops function postgres.isi_awal(text) is owned by pg_database_owner: drop routine postgres.isi_awal(text);"),
             QStringLiteral(
                 "stops function public.fn_tanam() is owned by tarvelo_program: drop routine public.fn_tanam();"),
             QStringLiteral(
                 "taken back default SELECT on tables for %1 held by public: alter default privileges for role "
                 "%1 revoke SELECT on tables from public;")
                 .arg(kProgram),
             QStringLiteral("taken back membership of %1 in tarvelo_bank: revoke tarvelo_bank from %1;").arg(kProgram),
             QStringLiteral("taken back SELECT on table public.t_mahasiswa held by artajasa with grant option: "
                            "revoke SELECT on table public.t_mahasiswa from artajasa cascade;"),
             QStringLiteral("taken back SELECT on table public.t_mahasiswa held by tarvelo_program with grant option: "
                            "revoke grant option for SELECT on table public.t_mahasiswa from tarvelo_program cascade;"),
             QStringLiteral("stops connection limit 3 of database %1: alter database %1 connection limit -1;").arg(db),
             QStringLiteral("stops is_template of database %1: alter database %1 is_template false;").arg(db),
             QStringLiteral("stops default_transaction_read_only of database %1: "
                            "alter database %1 reset default_transaction_read_only;")
                 .arg(db),
             QStringLiteral("stops createrole of role %1, a login acting in database %2 or a role it acts as: "
                            "alter role %1 nocreaterole;")
                 .arg(kProgram, db),
             QStringLiteral("stops membership of %1 in pg_write_server_files, acting in database %2: "
                            "revoke pg_write_server_files from %1;")
                 .arg(kProgram, db),
             QStringLiteral("stops membership of tarvelo_uji_baca in pg_read_all_data, acting in database %1: "
                            "revoke pg_read_all_data from tarvelo_uji_baca;")
                 .arg(db),
             QStringLiteral(
                 "stops event trigger zz_evt_lama is owned by tarvelo_uji_admlama: drop event trigger zz_evt_lama;"),
             QStringLiteral("stops event trigger zz_evt runs public.zz_evtfn(), owned by pg_database_owner: "
                            "drop event trigger zz_evt;"),
             QStringLiteral("stops event trigger zz_evt_sendiri runs public.zz_evtfn_sendiri(), owned by postgres: "
                            "drop event trigger zz_evt_sendiri;"),
             QStringLiteral("stops rule zz_tiada on table public.pembayaran changes what a statement on it does: "
                            "drop rule zz_tiada on public.pembayaran;"),
             QStringLiteral("stops policy zz_batas on table public.t_keuangan (restrictive, for tarvelo_program) decides "
                            "which rows a role sees or writes: drop policy zz_batas on public.t_keuangan;"),
             QStringLiteral("stops row security of table public.t_keuangan: "
                            "alter table public.t_keuangan disable row level security;"),
             QStringLiteral("stops forced row security of table public.t_mahasiswa: "
                            "alter table public.t_mahasiswa no force row level security;"),
             QStringLiteral("stops trigger t_keuangan_kunci on table public.t_keuangan is disabled: "
                            "alter table public.t_keuangan enable trigger t_keuangan_kunci;"),
             QStringLiteral("stops view public.zz_lihat depends on function public.fn_tanam(), which goes: "
                            "drop view public.zz_lihat;"),
             QStringLiteral("stops view public.zz_lihat2 depends on column x of view public.zz_lihat, which goes: "
                            "drop view public.zz_lihat2;"),
             QStringLiteral("stops constraint zz_cek on table public.t_mahasiswa depends on function public.fn_tanam(), "
                            "which goes: alter table public.t_mahasiswa drop constraint zz_cek;"),
             QStringLiteral("stops default value for column f_cicilanke of table public.t_keuangan depends on function "
                            "public.fn_tanam(), which goes: alter table public.t_keuangan alter column f_cicilanke "
                            "drop default;"),
             QStringLiteral("stops index public.zz_idx runs function public.zz_luar(integer), not the server's own: "
                            "drop index public.zz_idx;"),
             QStringLiteral("stops function 1 (integer, numeric) of operator family integer_ops for access method "
                            "btree: public.zz_banding(integer,numeric) runs function public.zz_banding(integer,numeric), "
                            "not the server's own: alter operator family pg_catalog.integer_ops using btree drop "
                            "function 1 (integer, numeric);"),
             QStringLiteral("stops table public.zz_bagi runs function public.zz_luar(integer), not the server's own: "
                            "drop table public.zz_bagi;"),
             QStringLiteral("stops subscription zz_langgan applies another server's rows to public.t_keuangan: "
                            "alter subscription zz_langgan disable;"),
             QStringLiteral("stops table public.zz_anak inherits from public.t_keuangan: "
                            "alter table public.zz_anak no inherit public.t_keuangan;"),
             QStringLiteral("stops table public.t_fakultas inherits from public.zz_induk: "
                            "alter table public.t_fakultas no inherit public.zz_induk;"),
             QStringLiteral("stops table public.zz_lain is owned by tarvelo_program: drop table public.zz_lain;"),
             QStringLiteral("stops SET on parameter session_replication_role held by %1: "
                            "revoke SET on parameter session_replication_role from %1 cascade;")
                 .arg(kProgram),
             QStringLiteral("taken back ALTER SYSTEM on parameter work_mem held by tarvelo_program: "
                            "revoke ALTER SYSTEM on parameter work_mem from tarvelo_program cascade;"),
             QStringLiteral("taken back CREATE on tablespace pg_default held by artajasa: "
                            "revoke CREATE on tablespace pg_default from artajasa cascade;"),
             QStringLiteral("taken back USAGE on language plpgsql held by artajasa: "
                            "revoke USAGE on language plpgsql from artajasa cascade;"),
             QStringLiteral("taken back USAGE on type public.zz_domain held by artajasa: "
                            "revoke USAGE on type public.zz_domain from artajasa cascade;"),
             QStringLiteral("taken back USAGE on foreign data wrapper zz_fdw held by %1: "
                            "revoke USAGE on foreign data wrapper zz_fdw from %1 cascade;")
                 .arg(kProgram),
             QStringLiteral("taken back USAGE on foreign server zz_srv_admin held by %1: "
                            "revoke USAGE on foreign server zz_srv_admin from %1 cascade;")
                 .arg(kProgram),
             QStringLiteral(
                 "stops user mapping for %1 on server zz_srv_admin: drop user mapping for %1 server zz_srv_admin;")
                 .arg(kProgram),
             QStringLiteral(
                 "stops user mapping for public on server zz_srv: drop user mapping for public server zz_srv;"),
             QStringLiteral("stops server zz_srv is owned by pg_database_owner: drop server zz_srv;"),
             QStringLiteral("stops trigger zz_picu on table public.t_keuangan runs public.fn_pembayaranh2h_posting(), "
                            "owned by tarvelo_h2h: drop trigger zz_picu on public.t_keuangan;"),
             QStringLiteral("taken back application_name of role %1: alter role %1 reset application_name;")
                 .arg(kProgram),
             QStringLiteral(
                 "taken back work_mem of role %1 in database %2: alter role %1 in database %2 reset work_mem;")
                 .arg(kProgram, db),
             QStringLiteral(
                 "taken back local_preload_libraries of role %1: alter role %1 reset local_preload_libraries;")
                 .arg(kProgram),
             QStringLiteral("taken back search_path of role artajasa: alter role artajasa reset search_path;"),
             QStringLiteral("taken back work_mem of role tarvelo_uji_baca in database %1: "
                            "alter role tarvelo_uji_baca in database %1 reset work_mem;")
                 .arg(db),
             QStringLiteral("stops database %1 is owned by tarvelo_uji_pemilik: alter database %1 owner to postgres;")
                 .arg(db),
             QStringLiteral("stops statement_timeout of role tarvelo_uji_pemilik: "
                            "alter role tarvelo_uji_pemilik reset statement_timeout;"),
         })
        EXPECT_TRUE(kinds.contains(line)) << line.toStdString() << "\n  named:\n" << named.join(u'\n').toStdString();
    // a type's and a language's use by every role is what each is made with
    for (const QString &made : {QStringLiteral("USAGE on type public.zz_domain held by public"),
                                QStringLiteral("USAGE on language plpgsql held by public")})
        EXPECT_FALSE(named.join(u'\n').contains(made)) << made.toStdString();
    const QStringList statements = testdb::rows(
        QStringLiteral("select pernyataan from pg_temp.lebih order by jenis = 'hak', urutan, apa"));
    // no event trigger runs while the others go, the administrator's own neither
    ASSERT_GE(statements.size(), 3);
    EXPECT_EQ(statements.mid(0, 3), (QStringList{QStringLiteral("drop event trigger zz_evt"),
                                                 QStringLiteral("drop event trigger zz_evt_lama"),
                                                 QStringLiteral("drop event trigger zz_evt_sendiri")}));
    // what of the administrator's depends on what goes goes first, each by its own statement
    for (const auto &[first, then] :
         {std::pair{QStringLiteral("drop view public.zz_lihat2"), QStringLiteral("drop view public.zz_lihat")},
          std::pair{QStringLiteral("drop view public.zz_lihat"), QStringLiteral("drop routine public.fn_tanam()")},
          std::pair{QStringLiteral("alter table public.t_mahasiswa drop constraint zz_cek"),
                    QStringLiteral("drop routine public.fn_tanam()")}})
    {
        EXPECT_GE(statements.indexOf(first), 0) << first.toStdString();
        EXPECT_LT(statements.indexOf(first), statements.indexOf(then)) << first.toStdString();
    }
    for (const QString &statement : statements)
        testdb::exec(statement);
    EXPECT_EQ(testdb::rows(sql), QStringList());
}

// Every catalogue of pg_catalog of the running server is either read by the check (a
// relation its query scans, as the server stores the view, where no comment reaches) or
// named in the check's list of those that hold nothing of a role, with the reason; never
// both, and the list names only catalogues there are. A catalogue a later server adds fails
// here until it is decided on.
TEST_F(Roles, EveryCatalogueIsReadByTheBoundaryCheckOrNamedAsHoldingNothingOfARole)
{
    QFile check(QStringLiteral(TARVELO_SQL_DIR "/boundary.sql"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    Rollback rollback;
    testdb::exec(QStringLiteral("begin; set local search_path = pg_catalog, pg_temp; ") +
                 QString::fromUtf8(check.readAll()));
    const QStringList faults = testdb::rows(QStringLiteral(R"(
        with dibaca as (
          select distinct m[1]::oid as oid
            from pg_rewrite r, regexp_matches(r.ev_action::text, ':rtekind 0 :relid (\d+)', 'g') m
           where r.ev_class = 'pg_temp.lebih'::regclass
        ), katalog as (
          select c.oid, c.relname::text as nama from pg_class c
           where c.relnamespace = 'pg_catalog'::regnamespace and c.relkind = 'r'
        )
        select k.nama || ': neither read nor named' from katalog k
         where k.oid not in (select oid from dibaca) and k.nama not in (select katalog from pg_temp.takdibaca)
        union all
        select k.nama || ': read and named as holding nothing' from katalog k
         where k.oid in (select oid from dibaca) and k.nama in (select katalog from pg_temp.takdibaca)
        union all
        select t.katalog || ': no such catalogue' from pg_temp.takdibaca t
         where t.katalog not in (select nama from katalog)
        union all
        select t.katalog || ': no reason given' from pg_temp.takdibaca t where coalesce(t.alasan, '') = ''
        order by 1)"));
    EXPECT_EQ(faults, QStringList());
}

// The declaration names every trigger of our tables, each as the files make it (table,
// name, function), and the files make every one it names.
TEST_F(Roles, TheDeclaredTriggersAreTheOnesTheFilesMake)
{
    EXPECT_EQ(testdb::rows(QStringLiteral(R"(
        with dinyatakan as (
          select to_regclass(format('public.%I', p.tabel)) as tabel, p.pemicu, to_regprocedure(p.fungsi) as fungsi,
                 p.tabel || ' ' || p.pemicu || ' ' || p.fungsi as nama
            from peran.picu p
        )
        select d.nama || ': declared, not made' from dinyatakan d
         where not exists (select 1 from pg_trigger t where (t.tgrelid, t.tgname, t.tgfoid) = (d.tabel, d.pemicu, d.fungsi))
        union all
        select t.tgrelid::regclass || ' ' || t.tgname || ': made, not declared' from pg_trigger t
         where not t.tgisinternal
           and not exists (select 1 from dinyatakan d where (t.tgrelid, t.tgname, t.tgfoid) = (d.tabel, d.pemicu, d.fungsi))
        order by 1)")),
              QStringList());
    EXPECT_GT(testdb::value(QStringLiteral("select count(*) from peran.picu")).toInt(), 60);
}

// The other half of the comparison: every right the declaration names is held, so a right
// declared and given nowhere, or taken back by a file, fails as one given and not declared
// fails the check above.
TEST_F(Roles, EveryRightTheDeclarationNamesIsHeld)
{
    EXPECT_EQ(testdb::rows(QStringLiteral(R"(
        select h.peran || ' ' || h.hak || ' ' || pg_describe_object(h.classid, h.objid, h.objsubid)
          from peran.hak h
         where h.classid <> 'pg_authid'::regclass
           and not exists (
                 select 1
                   from aclexplode(case h.classid
                          when 'pg_database'::regclass then (select datacl from pg_database where oid = h.objid)
                          when 'pg_namespace'::regclass then (select nspacl from pg_namespace where oid = h.objid)
                          when 'pg_proc'::regclass
                            then (select coalesce(proacl, acldefault('f', proowner)) from pg_proc where oid = h.objid)
                          when 'pg_class'::regclass
                            then case when h.objsubid = 0 then (select relacl from pg_class where oid = h.objid)
                                      else (select attacl from pg_attribute
                                             where attrelid = h.objid and attnum = h.objsubid) end end) x
                  where x.privilege_type = h.hak
                    and x.grantee = coalesce((select oid from pg_roles where rolname = h.peran), 0))
        union all
        select h.peran || ' MEMBER ' || h.objid::regrole from peran.hak h
         where h.classid = 'pg_authid'::regclass and not pg_has_role(h.peran, h.objid, 'MEMBER')
        order by 1)")),
              QStringList());
}

// What records a bank's money is written by the runs and postings that take it, and the
// connector's payments are numbered by a sequence no workstation moves: the program's login
// neither erases a line's BNI or Mandiri record (and then undoes the line the bank paid),
// nor unmarks or deletes a processed result line, nor records one as processed already, nor
// writes a host-to-host posting, nor sets a sequence back or draws from one of a table it
// never inserts into. It still records result lines, unprocessed, and runs the banks' runs,
// which do the rest as their own role.
TEST_F(Roles, NoWorkstationWritesABanksRecordsOrMovesASequence)
{
    Workstation program(kProgram);
    for (const char *sql : {
             "delete from t_keuanganbank",
             "insert into t_keuanganbank (f_keuangan_id, f_spc_bni_import_id) select f_keuangan_id, null from t_keuangan limit 1",
             "update t_keuanganbank set f_bankmandiri_id = null",
             "update t_spc_bni_import set f_proceed = '0'",
             "update t_spc_bni_import set f_dikembalikan = false",
             "delete from t_spc_bni_import",
             "update t_bankmandiri_import_csv_herregistrasi set f_statusproses = 'T'",
             "delete from t_bankmandiri_import_csv_herregistrasi",
             "delete from t_pembayaranh2h",
             "insert into t_pembayaranh2h_baris (id_record_pembayaran, f_nominal) values (1, 1)",
             "select setval('pembayaran_id_record_pembayaran_seq', 1)",
             "select setval('t_keuangan_f_keuangan_id_seq', 1)",
             // a result line goes in as no run has seen it yet
             "insert into t_spc_bni_import (f_text, f_billing_no, f_bancs_jurnal_number, f_proceed) "
             "values ('x', '2501018801', 'J-1', '1')",
             "insert into t_spc_bni_import (f_text, f_billing_no, f_bancs_jurnal_number, f_dibayar) "
             "values ('x', '2501018801', 'J-1', 0)",
             "insert into t_bankmandiri_import_csv_herregistrasi (f_text, f_nim, f_tanggal, f_referensi, "
             "f_statusproses) values ('x', '2501018801', '2027-01-04', 'R-1', 'Y')",
             "insert into t_bankmandiri_import_csv_herregistrasi (f_text, f_nim, f_tanggal, f_referensi, "
             "f_dikembalikan) values ('x', '2501018801', '2027-01-04', 'R-1', false)",
             // nor numbers what it never inserts
             "select nextval('pembayaran_id_record_pembayaran_seq')",
             "select nextval('t_pembayaranh2h_baris_f_id_seq')",
         })
        EXPECT_TRUE(program.run(QString::fromLatin1(sql)).startsWith(u"ERROR:  permission denied")) << sql;
    EXPECT_EQ(program.run(QStringLiteral("begin")), QString());
    EXPECT_EQ(program.run(QStringLiteral("insert into t_spc_bni_import (f_text, f_billing_no, f_bancs_jurnal_number) "
                                         "values ('x', '2501018801', 'J-1') returning f_proceed")),
              QStringLiteral("0"));
    EXPECT_EQ(program.run(QStringLiteral("rollback")), QString());
    EXPECT_EQ(program.run(QStringLiteral("select has_function_privilege('fn_registrasi_mahasiswa_spc()', 'execute') "
                                         "and has_function_privilege('fn_registrasi_mahasiswa_bankmandiri(text, "
                                         "smallint)', 'execute') and nextval('t_keuangan_f_keuangan_id_seq') > 0")),
              QStringLiteral("t"));
    Workstation connector(kConnector);
    EXPECT_TRUE(connector.run(QStringLiteral("select fn_registrasi_mahasiswa_spc()"))
                    .startsWith(u"ERROR:  permission denied"));
}

// A key a sequence numbers is the sequence's to hand out: the program's login inserts and
// updates no such column, and writes no view (a view writes its table as the view's owner,
// past a right its columns withhold). The one key a role of ours names is an applicant's,
// copied from his web registration by the consolidation's owner, which t_camaru takes only
// where the applicants' sequence has reached it. A key it never handed out would meet a
// later draw, or be followed by the load to the sequence's end.
TEST_F(Roles, NoWorkstationWritesAKeyItsSequenceNeverHandedOut)
{
    // every column an identity is or whose default draws from a sequence, found apart from the
    // declaration's own reading
    const QStringList keys = testdb::rows(QStringLiteral(R"(
        select c.relname || '|' || a.attname
          from pg_class c
          join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
          left join pg_attrdef d on (d.adrelid, d.adnum) = (c.oid, a.attnum)
         where c.relnamespace = 'public'::regnamespace and c.relkind = 'r'
           and (a.attidentity <> '' or pg_get_expr(d.adbin, d.adrelid) like 'nextval(%')
         order by 1)"));
    EXPECT_GT(keys.size(), 60);
    EXPECT_EQ(testdb::rows(QStringLiteral(R"(
        select c.relname || '.' || a.attname || ' ' || h
          from pg_class c
          join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
          left join pg_attrdef d on (d.adrelid, d.adnum) = (c.oid, a.attnum)
          cross join unnest(array['INSERT', 'UPDATE']) h
         where c.relnamespace = 'public'::regnamespace and c.relkind = 'r'
           and (a.attidentity <> '' or pg_get_expr(d.adbin, d.adrelid) like 'nextval(%')
           and has_column_privilege('tarvelo_program', c.oid, a.attnum, h)
        union all
        select c.relname || ' ' || h
          from pg_class c cross join unnest(array['INSERT', 'UPDATE', 'DELETE']) h
         where c.relnamespace = 'public'::regnamespace and c.relkind in ('v', 'm')
           and has_table_privilege('tarvelo_program', c.oid, h)
        order by 1)")),
              QStringList());

    Workstation program(kProgram);
    const auto refused = [&program](const QString &sql) {
        program.run(QStringLiteral("begin"));
        const QString state = program.state(sql);
        program.run(QStringLiteral("rollback"));
        return state;
    };
    for (const QString &key : keys) {
        const QString table = key.section(u'|', 0, 0);
        const QString column = key.section(u'|', 1, 1);
        EXPECT_EQ(refused(QStringLiteral("insert into %1 (%2) values (2147483647)").arg(table, column)),
                  QStringLiteral("42501"))
            << key.toStdString();
        EXPECT_EQ(refused(QStringLiteral("update %1 set %2 = 2147483647 where %2 = 0").arg(table, column)),
                  QStringLiteral("42501"))
            << key.toStdString();
    }
    for (const char *sql : {"insert into v_matakuliah (f_matakuliah_id, f_kodemk) values (2147483647, 'UJI')",
                            "update v_web_registrasi set id = 2147483647 where id = 0",
                            "delete from v_mutasicamaru_kelebihanbayar"})
        EXPECT_EQ(refused(QString::fromLatin1(sql)), QStringLiteral("42501")) << sql;

    // The consolidation's copy: a web registration's id, drawn by the sequence, goes in as its
    // owner writes it; one past where the sequence stands, or below where it starts, is
    // refused.
    Rollback rollback;
    testdb::exec(QStringLiteral("begin"));
    const QString web = testdb::value(QStringLiteral("insert into web_registrasi (f_nama) values ('UJI') returning id"));
    testdb::exec(QStringLiteral("set local role tarvelo_daftarweb"));
    EXPECT_EQ(testdb::value(QStringLiteral("insert into t_camaru (f_camaru_id, f_nama) values (%1, 'UJI') "
                                           "returning f_camaru_id")
                                .arg(web)),
              web);
    for (const QString &id : {QString::number(web.toLongLong() + 1), QString::number(web.toLongLong() + 1000),
                              QStringLiteral("0")}) {
        testdb::exec(QStringLiteral("savepoint s"));
        QString state;
        try {
            testdb::exec(QStringLiteral("insert into t_camaru (f_camaru_id, f_nama) values (%1, 'UJI')").arg(id));
        } catch (const DatabaseError &e) {
            state = e.sqlState();
        }
        EXPECT_EQ(state, QStringLiteral("42501")) << id.toStdString();
        testdb::exec(QStringLiteral("rollback to savepoint s"));
    }
}

// The students' password key is read by the program's role alone: the connector finds it
// neither in a setting nor in the table, and cannot encrypt with it; the program encrypts
// and checks a student's password.
TEST_F(Roles, OnlyTheProgramReadsTheStudentsPasswordKey)
{
    Workstation connector(kConnector);
    for (const char *sql : {"select kunci from rahasia.kunci_password_mhs", "select encr('rahasia')",
                            "select kunci_password_mhs()"})
        EXPECT_TRUE(connector.run(QString::fromLatin1(sql)).startsWith(u"ERROR:  permission denied")) << sql;
    // the settings that apply in this database: its own, and a role's in every database or in
    // this one (another suite's database holds its own, which apply there only)
    EXPECT_EQ(connector.run(QStringLiteral("select count(*) from pg_db_role_setting cross join unnest(setconfig) c "
                                           "where c like 'tarvelo.kunci%' and setdatabase in "
                                           "(0, (select oid from pg_database where datname = current_database()))")),
              QStringLiteral("0"));
    EXPECT_EQ(connector.run(QStringLiteral("select coalesce(current_setting('tarvelo.kunci_password_mhs', true), '')")),
              QString());

    Workstation program(kProgram);
    EXPECT_EQ(program.run(QStringLiteral("select decr(encr('mhs0142'))")), QStringLiteral("mhs0142"));
    const QString stored = testdb::value(QStringLiteral("select encode(encr('mhs0143'), 'hex')"));
    EXPECT_EQ(program.run(QStringLiteral("select decr(decode('%1', 'hex'))").arg(stored)), QStringLiteral("mhs0143"));
}
