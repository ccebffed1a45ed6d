// The academic database's own behaviour: the conversion helpers as the client calls
// them, the functions that carry rules, and that sql/ can be loaded again.

#include "database/datamodule.h"
#include "database/errors.h"
#include "tests/spc/workstation.h"
#include "tests/support/testdb.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <iterator>

#include <gtest/gtest.h>

namespace {

QString value(const char *sql) { return testdb::value(QString::fromUtf8(sql)); }

// The SQLSTATE a statement fails with; empty when it succeeds.
QString failure(const char *sql)
{
    try {
        testdb::exec(QString::fromUtf8(sql));
    } catch (const DatabaseError &e) {
        return e.sqlState();
    }
    return QString();
}

// The environment of psql and sql/load, as the administrator who loads the schema.
QProcessEnvironment asAdministrator()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), testdb::host());
    env.insert(QStringLiteral("PGPORT"), QString::number(testdb::port()));
    env.insert(QStringLiteral("PGUSER"), testdb::adminUser());
    return env;
}

// Loads sql/ again over the suite's database, as an upgrade does.
void loadAgain()
{
    QProcess load;
    load.setProcessEnvironment(asAdministrator());
    load.start(QStringLiteral(TARVELO_SQL_DIR "/load"), {testdb::database()});
    ASSERT_TRUE(load.waitForFinished(120000));
    EXPECT_EQ(load.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();
}

struct Case {
    const char *sql;
    const char *expected;
};

void expectCases(const Case *begin, const Case *end)
{
    for (const Case *c = begin; c != end; ++c)
        EXPECT_EQ(value(c->sql), QString::fromUtf8(c->expected)) << c->sql;
}

// Fixture rows with ids far from anything the schema seeds: two departments (one per
// programme type), a member of staff and an account, and a test menu branch 77.
class Schema : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi,"
            "  f_lokasikampus_id, f_waktukuliah_id, f_programpendidikan) values"
            "  (901, 'X1', 'JURUSAN SATU', 'E', 1, 1, 'A'),"
            "  (902, 'X2', 'JURUSAN DUA', 'D', 2, 2, 'B'),"
            "  (903, '00', 'UMUM', 'E', 1, 1, 'A');"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id)"
            "  values (901, 'N901', 'PEGAWAI SATU', 901);"
            "insert into t_password (f_password_id, f_username, f_password, f_nama, f_user_id)"
            "  values (901, 'tester', upper(md5('rahasia')), 'NAMA AKUN', 901);"));
    }
    void SetUp() override
    {
        testdb::exec(QStringLiteral(
            "delete from t_otoritasuser where f_password_id = 901;"
            "delete from t_pegawailokasikerja where f_pegawai_id = 901;"
            "update t_password set f_blokir = 'T', f_tglkadaluarsa = null where f_password_id = 901;"
            "delete from t_menu where f_kodemenu ~ '^77(_|$)';"
            "insert into t_menu (f_kodemenu, f_namamenu, f_mainmenu, f_submenu)"
            "  values ('77', 'Uji', 77, 0), ('77_1', 'Uji Satu', 77, 1);"));
    }
};

TEST_F(Schema, HelpersTakeUnknownLiteralsAsTextAndConvertNumbersToo)
{
    const Case cases[] = {
        // Unknown literals, as the client's untyped parameters arrive.
        {"select cint('12')", "12"},
        {"select cint(' 7 ')", "7"},
        {"select cint('')", "0"},       // an empty field selects nothing rather than failing
        {"select cint(null)", "0"},
        {"select cint('2.5')", "3"},
        {"select cint2('2')", "2"},
        {"select pg_typeof(cint2('2'))::text", "smallint"},
        {"select cstr('2009')", "2009"},
        {"select cstr(null)", ""},
        {"select cnull(null)", ""},
        {"select realtoint('1500000.5')", "1500001"},
        {"select realtoint('')", "0"},
        // Typed values: columns and function results wrapped by the client's reads.
        {"select cint(5)", "5"},
        {"select cint(f) from (values (3::smallint)) v(f)", "3"},
        {"select cint(2.5::numeric)", "3"},
        {"select cstr(2009)", "2009"},
        {"select cstr(123456789012345678)", "123456789012345678"}, // exact, no exponent
        {"select cnull(null::integer)", "0"},
        {"select cnull(12)", "12"},
        {"select realtoint(12.49::numeric)", "12"},
        {"select realtoint(2.5::real)", "3"},
        {"select realtoint(null::numeric)", "0"},
        {"select cint(f_kodemenu) from t_menu where f_kodemenu = '77'", "77"},
    };
    expectCases(std::begin(cases), std::end(cases));
    EXPECT_EQ(failure("select cint('abc')"), QStringLiteral("22P02"));
}

TEST_F(Schema, OneUntypedParameterServesAHelperAndAComparisonInOneStatement)
{
    testdb::connectDataModule();
    TZQuery *q = DM->ZQueryRe;
    q->setSQL(QStringLiteral(
        "select cint2(:semester) as s, cstr(:angkatan) as a, realtoint(:jumlah) as j"
        "  from (values (1::smallint, '2008/2009'), (2::smallint, '2008/2009')) as p (f_semester, f_thakad)"
        " where f_semester = :semester and f_thakad = :thakad"));
    q->ParamByName(QStringLiteral("semester")).setAsString(QStringLiteral("2"));
    q->ParamByName(QStringLiteral("angkatan")).setAsInteger(2008);
    q->ParamByName(QStringLiteral("jumlah")).setAsString(QStringLiteral("250000.50"));
    q->ParamByName(QStringLiteral("thakad")).setAsString(QStringLiteral("2008/2009"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("s")).asInteger(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("a")).asString(), QStringLiteral("2008"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("j")).asInteger(), 250001);
    q->Close();
    DM->ZDBConn->Disconnect();
}

TEST_F(Schema, NamesBesideIdsAreEmptyForUnknownKeys)
{
    const Case cases[] = {
        {"select fn_semester(1, 'A')", "Ganjil"},
        {"select fn_semester(2, 'A')", "Genap"},
        {"select fn_semester(3, 'A')", ""},
        {"select fn_semester(3, 'B')", "Cawu III"},
        {"select fn_perkuliahan(1)", "Reguler"},
        {"select fn_waktukuliah(2)", "MALAM"},
        {"select fn_lokasikampus(1)", "KAMPUS INDUK"},
        {"select fn_namajurusan(901)", "JURUSAN SATU"},
        {"select fn_namajurusan(null)", ""},
        {"select fn_namajenjang('D')", "D4"},
        {"select fn_programpendidikan('B')", "CATUR WULAN"},
        {"select fn_namapegawai(901)", "PEGAWAI SATU"},
        {"select fn_namapegawai(0)", ""}, // the staff row that stands for nobody
        {"select count(*) from t_pegawai where f_pegawai_id = 0", "1"},
        {"select fn_namajurusan(999999) || '|' || fn_lokasikampus(999999)", "|"},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST_F(Schema, LoginRefusesBarredAndExpiredAccountsAndOldClients)
{
    // The login statement as the client sends it, with untyped parameters.
    testdb::connectDataModule();
    TZQuery *q = DM->ZQueryRe;
    q->setSQL(QStringLiteral(
        "select * ,fn_canlogin(f_password_id) , fn_version(1, :version) from t_password"
        " where f_username = :username and f_password = upper(md5(:password))"));
    q->ParamByName(QStringLiteral("version")).setAsString(QStringLiteral("0.0.4"));
    q->ParamByName(QStringLiteral("username")).setAsString(QStringLiteral("tester"));
    q->ParamByName(QStringLiteral("password")).setAsString(QStringLiteral("rahasia"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("fn_canlogin")).asString(), QStringLiteral("1"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("fn_version")).asString(), QString());
    EXPECT_EQ(q->FieldByName(QStringLiteral("f_user_id")).asString(), QStringLiteral("901"));
    q->Close();
    DM->ZDBConn->Disconnect();

    const Case canLogin[] = {
        {"select fn_canlogin(999999)", "0"},
        {"update t_password set f_tglkadaluarsa = current_date where f_password_id = 901;"
         "select fn_canlogin(901)", "1"}, // valid through its last day
        {"update t_password set f_tglkadaluarsa = current_date - 1 where f_password_id = 901;"
         "select fn_canlogin(901)", "0"},
        {"update t_password set f_tglkadaluarsa = null, f_blokir = 'Y' where f_password_id = 901;"
         "select fn_canlogin(901)", "0"},
    };
    expectCases(std::begin(canLogin), std::end(canLogin));

    const Case version[] = {
        {"select fn_version(1, '0.0.4')", ""},
        {"select fn_version(1, '0.0.10')", ""}, // numbers, not text: 10 is after 4
        {"select fn_version(1, '0.0.4.0')", ""},
        {"select fn_version(2, '0.0.1')", ""},  // an application without a limit
        {"select fn_version(1, '0.0.3') <> ''", "t"},
        {"select fn_version(1, 'abc') <> ''", "t"},
        {"select fn_version(1, null) <> ''", "t"},
    };
    expectCases(std::begin(version), std::end(version));

    // The digest the client holds (lower case) can never be stored by mistake.
    EXPECT_EQ(failure("update t_password set f_password = md5('x') where f_password_id = 901"),
              QStringLiteral("23514"));
}

TEST_F(Schema, MenuCodesAreStoredWithoutThePrefixWhicheverWayTheyArrive)
{
    // The rights editor's own insert and update, with item names as codes.
    testdb::exec(QStringLiteral(
        "insert into t_menu (f_kodemenu, f_namamenu, f_mainmenu, f_submenu)"
        "  values ('MN77_2', 'Dua', cint('77'), cint('2'))"));
    EXPECT_EQ(value("select f_namamenu from t_menu where f_kodemenu = '77_2'"), QStringLiteral("Dua"));
    testdb::exec(QStringLiteral("update t_menu set f_kodemenu = 'MN77_3' where f_kodemenu = '77_2'"));
    EXPECT_EQ(value("select count(*) from t_menu where f_kodemenu in ('77_2', 'MN77_3', '77_3')"),
              QStringLiteral("1"));
    EXPECT_EQ(value("select f_kodemenu from t_menu where f_namamenu = 'Dua' and f_mainmenu = 77"),
              QStringLiteral("77_3"));
    // The same command under its item name is the same row.
    EXPECT_EQ(failure("insert into t_menu (f_kodemenu) values ('MN77_1')"), QStringLiteral("23505"));
    // Nothing but the prefix is no code at all.
    EXPECT_EQ(failure("insert into t_menu (f_kodemenu) values ('MN')"), QStringLiteral("23514"));

    // A reload registers item names and captions; by then the captions carry the dotted
    // code in front, which is not part of the name.
    testdb::exec(QStringLiteral("update t_menu set f_used = 0 where f_kodemenu ~ '^77(_|$)'"));
    const Case reload[] = {
        {"select fn_updatemenu('MN77_1', '77.1  Uji Baru')", ""},
        {"select fn_updatemenu('MN77_4_2', 'Empat Dua')", ""},
        {"select fn_updatemenu('MN', 'Kosong') <> ''", "t"},
        {"select f_namamenu || '|' || f_mainmenu || '|' || f_submenu || '|' || f_used"
         "  from t_menu where f_kodemenu = '77_1'", "Uji Baru|77|1|1"},
        {"select f_namamenu || '|' || f_mainmenu || '|' || f_submenu || '|' || f_used"
         "  from t_menu where f_kodemenu = '77_4_2'", "Empat Dua|77|4|1"},
        {"select f_used from t_menu where f_kodemenu = '77'", "0"}, // not in the reload
        // A command new to t_menu is open to the administrators and to nobody else;
        // a command registered before keeps the rights it had.
        {"select concat(fn_menu(1, '77_4_2'), fn_menu(2, '77_4_2'))", "10"},
        {"select fn_menu(1, '77_1')", "0"},
    };
    expectCases(std::begin(reload), std::end(reload));
}

TEST_F(Schema, MenuRightsAreGrantedWithdrawnAndFollowTheCommand)
{
    const Case cases[] = {
        {"select fn_menu(2, '77_1')", "0"}, // nothing granted yet
        {"select fn_menu(4, '77_1')", "1"}, // the supervisors use every command
        {"select fn_menu_edit(cint('2'), 'MN77_1', cint('1'))", ""},
        {"select concat(fn_menu(2, '77_1'), fn_menu(2, 'MN77_1'), fn_menu(3, '77_1'))", "110"},
        {"select fn_menu_edit(2, '77_1', 1)", ""}, // granting twice is harmless
        {"select fn_menu_edit(2, '77_1', 0)", ""},
        {"select fn_menu(2, '77_1')", "0"},        // a withdrawn right
        {"select fn_menu_edit(999999, '77_1', 1) <> ''", "t"},
        {"select fn_menu_edit(2, '77_9', 1) <> ''", "t"},
        {"select fn_menu(2, '77_9')", "0"},
        // The rights editor changes a command's code: its rights go with it.
        {"select fn_menu_edit(2, '77_1', 1)", ""},
        {"update t_menu set f_kodemenu = 'MN77_5' where f_kodemenu = '77_1';"
         "select fn_menu(2, '77_5')", "1"},
        {"delete from t_menu where f_kodemenu = '77_5';"
         "select count(*) from t_otoritasmenu where f_kodemenu = '77_5'", "0"},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST_F(Schema, AccountsJoinAndLeaveGroups)
{
    const Case cases[] = {
        {"select fn_prosesotoritas(f_password_id, '3', cint2(0)) from t_password"
         " where f_username = 'tester'", ""},
        {"select fn_prosesotoritas(901, 3, 0)", ""}, // already a member: harmless
        {"select fn_prosesotoritas(901, 2, 0)", ""},
        {"select string_agg(f_otoritas_id || ' ' || f_otoritas, ',')"
         "  from v_otorisasiuser where f_password_id = 901", "2 AKADEMIK,3 DOSEN"},
        {"select f_username || '|' || f_nama || '|' || f_namaprogdi from v_passwordpegawai"
         "  where f_otoritas_id = 3 and f_password_id = 901", "tester|PEGAWAI SATU|JURUSAN SATU"},
        {"select fn_prosesotoritas(901, 2, 1)", ""},
        {"select count(*) from t_otoritasuser where f_password_id = 901", "1"},
        {"select fn_prosesotoritas(999999, 3, 0) <> ''", "t"},
        {"select fn_prosesotoritas(901, 999999, 0) <> ''", "t"},
    };
    expectCases(std::begin(cases), std::end(cases));

    // Groups made in the rights editor can go; a built-in one or one with members cannot.
    testdb::exec(QStringLiteral("insert into t_otoritas (f_otoritas, f_default) values ('UJI GRUP', 0)"));
    EXPECT_EQ(failure("delete from t_otoritas where f_otoritas = 'UJI GRUP'"), QString());
    EXPECT_EQ(failure("delete from t_otoritas where f_otoritas_id = 5"), QStringLiteral("23001"));
    testdb::exec(QStringLiteral(
        "insert into t_otoritas (f_otoritas, f_default) values ('UJI ISI', 0);"
        "insert into t_otoritasuser select 901, f_otoritas_id from t_otoritas where f_otoritas = 'UJI ISI'"));
    EXPECT_EQ(failure("delete from t_otoritas where f_otoritas = 'UJI ISI'"), QStringLiteral("23503"));
}

TEST_F(Schema, WorkDepartmentsLimitTheDepartmentSelector)
{
    const char *selector =
        "select string_agg(f_kodejurusan, ',' order by f_kodejurusan) from t_jurusan"
        " where f_kodejurusan <> '00' and exists (select * from t_pegawailokasikerja"
        "   where f_jurusan_id = t_jurusan.f_jurusan_id and f_pegawai_id = '901')";
    const Case cases[] = {
        {"select fn_lokasikerja(901, 901)", "0"},
        {"select fn_updatelokasikerjapegawai('901', '901', '1')", ""},
        {"select fn_updatelokasikerjapegawai(901, 901, 1)", ""}, // twice is harmless
        {"select fn_updatelokasikerjapegawai(901, 902, 1)", ""},
        {"select fn_updatelokasikerjapegawai(901, 903, 1)", ""},
        {"select concat(fn_lokasikerja(901, 901), fn_lokasikerja(901, 902))", "11"},
        {selector, "X1,X2"}, // '00' is never offered
        {"select fn_updatelokasikerjapegawai(901, 902, 0)", ""},
        {selector, "X1"},
        {"select fn_updatelokasikerjapegawai(0, 901, 1) <> ''", "t"}, // nobody works anywhere
        {"select fn_updatelokasikerjapegawai(901, 999999, 1) <> ''", "t"},
        {"select fn_updatelokasikerjapegawai(901, 901, 2) <> ''", "t"},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST_F(Schema, RandomIsAFractionThatTheResetMultipliesIntoAProposal)
{
    for (int i = 0; i < 20; ++i) {
        const double r = value("select fn_random()").toDouble();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    EXPECT_EQ(value("select count(distinct fn_random()) from generate_series(1, 10)"), QStringLiteral("10"));
    bool ok = false;
    value("select fn_random()*992457 as password").toDouble(&ok);
    EXPECT_TRUE(ok);
}

// A student number is at most ten characters, the widest every window that opens a
// student by number takes; a longer one is refused with the reason, on insert and update.
TEST_F(Schema, TheRegisterRefusesAStudentNumberLongerThanTenCharacters)
{
    testdb::exec(QStringLiteral("delete from t_mahasiswa where f_mahasiswa_id between 9901 and 9903"));
    const struct {
        const char *sql;
        const char *state;
    } cases[] = {
        {"insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9901, '2501011001', 'SEPULUH')", ""},
        {"insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9902, '25010110011', 'SEBELAS')", "22001"},
        {"insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9903, '3.11.26.9.02', 'DUA BELAS')", "22001"},
        {"update t_mahasiswa set f_nim = '3.11.25.0.01' where f_mahasiswa_id = 9901", "22001"},
        {"update t_mahasiswa set f_nama = 'SEPULUH LAGI' where f_mahasiswa_id = 9901", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure(c.sql), QString::fromLatin1(c.state)) << c.sql;
    EXPECT_EQ(value("select string_agg(f_nim, ',') from t_mahasiswa where f_mahasiswa_id between 9901 and 9903"),
              QStringLiteral("2501011001"));
    try {
        testdb::exec(QStringLiteral("insert into t_mahasiswa (f_nim, f_nama) values ('3.11.26.9.02', 'X')"));
        ADD_FAILURE() << "a twelve-character number was taken";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NIM 3.11.26.9.02 TERLALU PANJANG: NIM PALING BANYAK 10 KARAKTER")))
            << e.message().toStdString();
    }
    testdb::exec(QStringLiteral("delete from t_mahasiswa where f_mahasiswa_id between 9901 and 9903"));
}

// A study programme's admission code names an admission programme of its study group or
// is empty; the admission programme it names stays while it names it.
TEST_F(Schema, AProgrammesAdmissionCodeNamesAnAdmissionProgramme)
{
    testdb::exec(QStringLiteral(
        "delete from t_progdi where f_progdi_id between 901 and 905;"
        "delete from t_progdipmb where f_kodepmb in ('Q1', 'Q2');"
        "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
        "  ('R', 'Q1', 'Q1', 'UJI SATU'), ('T', 'Q2', 'Q2', 'UJI DUA');"));
    const struct {
        const char *sql;
        const char *state;
    } cases[] = {
        {"insert into t_progdi (f_progdi_id, f_kodeprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
         " values (901, 'Q1', 'R', 901, 'Q1')", ""},
        {"insert into t_progdi (f_progdi_id, f_kodeprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
         " values (902, 'Q0', 'R', 901, '')", ""},
        {"insert into t_progdi (f_progdi_id, f_kodeprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
         " values (903, 'Q9', 'R', 901, 'Q9')", "23503"},
        // Q2 is a programme of the other study group.
        {"insert into t_progdi (f_progdi_id, f_kodeprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
         " values (904, 'Q2', 'R', 901, 'Q2')", "23503"},
        {"update t_progdi set f_kodepmb = 'Q9' where f_progdi_id = 901", "23503"},
        {"update t_progdi set f_kelompokstudi = 'T' where f_progdi_id = 901", "23503"},
        {"delete from t_progdipmb where f_kodepmb = 'Q1'", "23503"},
        {"update t_progdipmb set f_kodepmb = 'Q3' where f_kodepmb = 'Q1'", "23503"},
        {"update t_progdipmb set f_namaprogdi = 'UJI SATU BARU' where f_kodepmb = 'Q1'", ""},
        {"delete from t_progdipmb where f_kodepmb = 'Q2'", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure(c.sql), QString::fromLatin1(c.state)) << c.sql;
    EXPECT_EQ(value("select string_agg(f_progdi_id || ':' || f_kelompokstudi || f_kodepmb, ',' order by f_progdi_id)"
                    " from t_progdi where f_progdi_id between 901 and 905"),
              QStringLiteral("901:RQ1,902:R"));
    testdb::exec(QStringLiteral("delete from t_progdi where f_progdi_id between 901 and 905;"
                                "delete from t_progdipmb where f_kodepmb in ('Q1', 'Q2');"));
}

TEST_F(Schema, LoadingTheSchemaAgainChangesNothing)
{
    // Definitions, constraints, sequences and the content of every table.
    const QString fingerprint = QStringLiteral(R"(
        select md5(string_agg(item, E'\n' order by item)) from (
          select 'function ' || p.oid::regprocedure::text || ' ' || md5(pg_get_functiondef(p.oid)) as item
            from pg_proc p where p.pronamespace = 'public'::regnamespace
          union all
          select 'view ' || viewname || ' ' || md5(definition) from pg_views where schemaname = 'public'
          union all
          select 'trigger ' || tgname || ' ' || pg_get_triggerdef(oid) from pg_trigger where not tgisinternal
          union all
          select 'constraint ' || conrelid::regclass::text || ' ' || conname || ' ' || pg_get_constraintdef(oid)
            from pg_constraint where connamespace = 'public'::regnamespace
          union all
          select 'column ' || table_name || '.' || column_name || ' ' || data_type || ' '
                 || coalesce(column_default, '')
            from information_schema.columns where table_schema = 'public'
          union all
          select 'sequence ' || sequencename || ' ' || coalesce(last_value::text, '-')
            from pg_sequences where schemaname = 'public'
          union all
          select 'rows ' || table_name || ' ' || (xpath('/row/c/text()', query_to_xml(format(
                   'select md5(coalesce(string_agg(t::text, ''|'' order by t::text), '''')) as c from %I t',
                   table_name), false, true, '')))[1]::text
            from information_schema.tables where table_schema = 'public' and table_type = 'BASE TABLE'
        ) s)");
    // The fixture's rows, put in with keys of their own, leave sequences behind them, which
    // every load moves past their keys (peran.majukanurutan, sql/99_rights.sql): moved so
    // first, the database is one the load changes nothing of.
    testdb::exec(QStringLiteral("call peran.majukanurutan()"));
    const QString before = testdb::value(fingerprint);
    loadAgain();
    EXPECT_EQ(testdb::value(fingerprint), before);
}

// Every load moves each sequence past the keys of its tables (peran.majukanurutan,
// sql/99_rights.sql), but to none past nine tenths of what it gives every column it numbers:
// such a key its sequence never handed out (an older release's workstation wrote it; none
// writes a key now, tests/sql/roles_test.cpp) is named as a warning with the rows to look at,
// and the sequence stays where it stands, so the next BNI result line and the next applicant
// still get a key. A key below that mark, as a sequence moved back or the administrator's own
// rows leave it, is followed.
TEST_F(Schema, TheLoadFollowsNoKeyItsSequenceNeverHandedOut)
{
    const struct {
        const char *table;
        const char *column;
        const char *sequence;
        const char *key; // a query giving the key the administrator writes
        const char *row; // the administrator's row with that key (%1), as an older workstation wrote it
        const char *next; // the program's next insert, giving its key
        bool followed;
    } cases[] = {
        {"t_spc_bni_import", "f_spc_bni_import_id", "t_spc_bni_import_f_spc_bni_import_id_seq", "select 2147483647",
         "insert into t_spc_bni_import (f_spc_bni_import_id, f_text, f_billing_no, f_bancs_jurnal_number)"
         " values (%1, 'x', '2501018801', 'J-9')",
         "insert into t_spc_bni_import (f_text, f_billing_no, f_bancs_jurnal_number) values ('x', '2501018801', 'J-1')"
         " returning f_spc_bni_import_id",
         false},
        // a bigint sequence numbering an integer column: the column's largest value bounds it
        {"t_camaru", "f_camaru_id", "seq_camaru_id", "select 2147483647",
         "insert into t_camaru (f_camaru_id, f_nama) values (%1, 'UJI LAMA')",
         "insert into t_camaru (f_nama) values ('UJI BARU') returning f_camaru_id", false},
        {"t_jeniskeuangan", "f_jeniskeuangan_id", "t_jeniskeuangan_f_jeniskeuangan_id_seq",
         "select last_value + 1000 from t_jeniskeuangan_f_jeniskeuangan_id_seq",
         "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (%1, 'UJI LAMA')",
         "insert into t_jeniskeuangan (f_namajeniskeuangan) values ('UJI BARU') returning f_jeniskeuangan_id", true},
    };
    const auto position = [](const char *sequence) {
        return testdb::value(QStringLiteral("select case when is_called then last_value else last_value - 1 end from %1")
                                 .arg(QLatin1String(sequence)))
            .toLongLong();
    };
    QStringList keys;
    for (const auto &c : cases) {
        keys << testdb::value(QString::fromLatin1(c.key));
        testdb::exec(QString::fromLatin1(c.row).arg(keys.last()));
    }
    Workstation administrator(testdb::adminUser());
    EXPECT_EQ(administrator.run(QStringLiteral("call peran.majukanurutan()")), QString());
    const QString said = administrator.notices().join(u'\n');
    Workstation program;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.table);
        const qint64 key = keys[int(i)].toLongLong();
        const qint64 stands = position(c.sequence);
        const QString named = QStringLiteral("table public.%1 holds key %2 of column %3 that its sequence public.%4 "
                                             "never handed out")
                                  .arg(QLatin1String(c.table), keys[int(i)], QLatin1String(c.column),
                                       QLatin1String(c.sequence));
        const QString look = QStringLiteral("look at them with: select * from public.%1 where %2 > %3 order by %2;")
                                 .arg(QLatin1String(c.table), QLatin1String(c.column))
                                 .arg(stands);
        const QString drawn = program.run(QString::fromLatin1(c.next));
        if (c.followed) {
            EXPECT_EQ(stands, key);
            EXPECT_FALSE(said.contains(QStringLiteral("table public.%1 ").arg(QLatin1String(c.table))))
                << said.toStdString();
            EXPECT_EQ(drawn, QString::number(key + 1));
        } else {
            EXPECT_LT(stands, key);
            EXPECT_TRUE(said.contains(named)) << said.toStdString();
            EXPECT_TRUE(said.contains(look)) << said.toStdString();
            EXPECT_EQ(drawn, QString::number(stands + 1));
        }
        testdb::exec(QStringLiteral("delete from %1 where %2 in (%3, %4)")
                         .arg(QLatin1String(c.table), QLatin1String(c.column), keys[int(i)])
                         .arg(drawn.toLongLong()));
    }
}

// The tables whose rows record money: a paid or part-paid bill line of a student, an
// applicant or a web-track applicant, a bank's bill and the result lines that name it, a
// host-to-host payment and its items, a scholarship award.
const char *const kMoneyTables = "'t_keuangan', 't_keuangancamaru', 't_keuanganmahasiswabaru', 't_spc_bni_export',"
                                 " 't_spc_bni_import', 't_bankmandiri_import_csv_herregistrasi', 'pembayaran',"
                                 " 'detil_pembayaran', 't_beasiswamhs'";

// Each key of a money table, as "table.constraint action" (a cascade 'c', set null 'n'
// or default 'd' would erase or cut loose the row when its parent goes).
QString moneyTableKeys()
{
    return testdb::value(QStringLiteral("select string_agg(conrelid::regclass::text || '.' || conname || ' ' || confdeltype::text,"
                                        "                  ', ' order by conrelid::regclass::text, conname)"
                                        "  from pg_constraint where contype = 'f'"
                                        "   and conrelid::regclass::text in (%1) and confdeltype in ('c', 'n', 'd', 'r')")
                             .arg(QLatin1String(kMoneyTables)));
}

const char *const kMoneyKeys =
    "detil_pembayaran.detil_pembayaran_induk r, t_beasiswamhs.t_beasiswamhs_mahasiswa r, "
    "t_keuangan.t_keuangan_mahasiswa r, t_keuangancamaru.t_keuangancamaru_camaru r, "
    "t_keuanganmahasiswabaru.t_keuanganmahasiswabaru_mahasiswabaru r, t_spc_bni_export.t_spc_bni_export_mahasiswa r";

// A row that records money keeps what it belongs to: no key of a money table cascades, so
// a plain delete of the student, the applicant, the web-track applicant or the bank's
// payment is refused by the schema and the row stays.
TEST_F(Schema, NoDeleteErasesARowThatRecordsMoney)
{
    EXPECT_EQ(moneyTableKeys(), QLatin1String(kMoneyKeys));
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (9951, 'SPP UJI');"
        "insert into t_donorbeasiswa (f_donorbeasiswa_id, f_namadonor) values (9951, 'DONOR UJI');"
        "insert into t_beasiswa (f_beasiswa_id, f_namabeasiswa, f_donorbeasiswa_id) values (9951, 'UJI', 9951);"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values"
        "  (9951, 'U9951', 'LUNAS'), (9952, 'U9952', 'DITAGIH'), (9953, 'U9953', 'PENERIMA');"
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_statuslunas,"
        "  f_lokasibayar, f_nomorbukti) values (9951, 9951, 1500000, '2030/2031', 1, '1', 'LK-9951');"
        "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_thakad, f_semester,"
        "  f_perkuliahan, f_billing_no, f_amount_total) values (9952, 901, 0, '2030/2031', 1, 1, '2030199952', 1500000);"
        "insert into t_beasiswamhs (f_mahasiswa_id, f_beasiswa_id, f_jumlahbeasiswa, f_thakad, f_semester)"
        "  values (9953, 9951, 750000, '2030/2031', 1);"
        "insert into t_camaru (f_camaru_id, f_nama, f_angkatan) values (9951, 'CAMARU UJI', '2031');"
        "insert into t_keuangancamaru (f_camaru_id, f_kode, f_nilaisaldo, f_jumlahbayar, f_tanggalbayar,"
        "  f_statuslunas, f_lokasibayar) values (9951, '01', 2750000, 2750000, '01/08/2031', 'Y', 'MANUAL');"
        "insert into t_mahasiswabaru (f_mahasiswabaru_id, f_nama, f_referensi, f_nomorkwitansi)"
        "  values (9951, 'JALUR UJI', 'REF9951', 'K9951');"
        "insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo, f_jumlahbayar)"
        "  values (9951, 9951, 3000000, 1000000);"
        "insert into tagihan (id_record_tagihan) values ('UJI-9951');"
        "insert into pembayaran (id_record_pembayaran, id_record_tagihan, total_nilai_pembayaran)"
        "  values (9951, 'UJI-9951', 500000);"
        "insert into detil_pembayaran (id_record_pembayaran, deskripsi, nominal) values (9951, 'SPP', 500000);"));
    const struct {
        const char *remove;
        const char *kept;
    } cases[] = {
        {"delete from t_mahasiswa where f_mahasiswa_id = 9951",
         "select f_nilaisaldo || ' ' || f_statuslunas from t_keuangan where f_mahasiswa_id = 9951"},
        {"delete from t_mahasiswa where f_mahasiswa_id = 9952",
         "select f_billing_no from t_spc_bni_export where f_mahasiswa_id = 9952"},
        {"delete from t_mahasiswa where f_mahasiswa_id = 9953",
         "select f_jumlahbeasiswa from t_beasiswamhs where f_mahasiswa_id = 9953"},
        {"delete from t_camaru where f_camaru_id = 9951",
         "select f_jumlahbayar || ' ' || f_tanggalbayar || ' ' || f_lokasibayar from t_keuangancamaru"
         " where f_camaru_id = 9951"},
        {"delete from t_mahasiswabaru where f_mahasiswabaru_id = 9951",
         "select f_jumlahbayar from t_keuanganmahasiswabaru where f_mahasiswabaru_id = 9951"},
        {"delete from pembayaran where id_record_pembayaran = 9951",
         "select nominal from detil_pembayaran where id_record_pembayaran = 9951"},
    };
    const char *const kept[] = {"1500000 1", "2030199952", "750000", "2750000 01/08/2031 MANUAL", "1000000", "500000"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(failure(cases[i].remove), QStringLiteral("23503")) << cases[i].remove;
        EXPECT_EQ(value(cases[i].kept), QLatin1String(kept[i])) << cases[i].remove;
    }
    testdb::exec(QStringLiteral(
        "delete from detil_pembayaran where id_record_pembayaran = 9951;"
        "delete from t_pembayaranh2h where id_record_pembayaran = 9951;"
        "delete from pembayaran where id_record_pembayaran = 9951; delete from tagihan where id_record_tagihan = 'UJI-9951';"
        "delete from t_keuanganmahasiswabaru where f_mahasiswabaru_id = 9951;"
        "delete from t_mahasiswabaru where f_mahasiswabaru_id = 9951;"
        "delete from t_keuangancamaru where f_camaru_id = 9951; delete from t_camaru where f_camaru_id = 9951;"
        "delete from t_beasiswamhs where f_mahasiswa_id = 9953; delete from t_spc_bni_export where f_mahasiswa_id = 9952;"
        "delete from t_keuangan where f_mahasiswa_id = 9951;"
        "delete from t_mahasiswa where f_mahasiswa_id between 9951 and 9953;"
        "delete from t_beasiswa where f_beasiswa_id = 9951; delete from t_donorbeasiswa where f_donorbeasiswa_id = 9951;"
        "delete from t_jeniskeuangan where f_jeniskeuangan_id = 9951;"));
}

// A form fee paid is recorded on the row of the web-track applicant who paid it, or of the
// form sold: that row is never deleted, and the refusal names who paid. Unpaid, both go.
TEST_F(Schema, APaidFormKeepsItsApplicantAndItsSale)
{
    testdb::exec(QStringLiteral(
        "insert into t_mahasiswabaru (f_mahasiswabaru_id, f_nama, f_referensi, f_nomorkwitansi, f_statusbayarformulir,"
        "  f_hargaformulir, f_tanggalbayarformulir, f_carabayarformulir) values"
        "  (9971, 'WEB LUNAS', 'REF9971', 'K9971', 'Y', 150000, '2031-01-05', 'BANK MANDIRI'),"
        "  (9972, 'WEB BELUM', 'REF9972', 'K9972', 'T', 150000, null, '');"
        "insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, f_hargaformulir, f_jumlahbayar,"
        "  f_statusbayar, f_tglbayar, f_bayarvia) values"
        "  ('2031', '199701', 'JUAL LUNAS', 200000, 200000, 'Y', '05/01/2031', 'MANUAL'),"
        "  ('2031', '199702', 'JUAL BELUM', 200000, 0, 'T', '', '');"));
    const struct {
        const char *remove, *refusal, *left;
    } cases[] = {
        {"delete from t_mahasiswabaru where f_mahasiswabaru_id in (9972, 9971)",
         "CALON MAHASISWA WEB LUNAS SUDAH MEMBAYAR FORMULIR",
         "select string_agg(f_nama, ',' order by f_nama) from t_mahasiswabaru where f_mahasiswabaru_id in (9971, 9972)"},
        {"delete from web_penjualanformulir where f_angkatan = '2031' and f_nomorkwitansi in ('199702', '199701')",
         "CALON MAHASISWA JUAL LUNAS SUDAH MEMBAYAR FORMULIR 199701",
         "select string_agg(f_nama, ',' order by f_nama) from web_penjualanformulir where f_angkatan = '2031'"},
        {"delete from t_mahasiswabaru where f_mahasiswabaru_id = 9972", "",
         "select string_agg(f_nama, ',' order by f_nama) from t_mahasiswabaru where f_mahasiswabaru_id in (9971, 9972)"},
        {"delete from web_penjualanformulir where f_nomorkwitansi = '199702'", "",
         "select string_agg(f_nama, ',' order by f_nama) from web_penjualanformulir where f_angkatan = '2031'"},
    };
    const char *const left[] = {"WEB BELUM,WEB LUNAS", "JUAL BELUM,JUAL LUNAS", "WEB LUNAS", "JUAL LUNAS"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        QString refusal;
        try {
            testdb::exec(QString::fromUtf8(cases[i].remove));
        } catch (const DatabaseError &e) {
            refusal = e.sqlState() + u' ' + e.message();
        }
        if (*cases[i].refusal)
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("23001 ERROR:  ") + QLatin1String(cases[i].refusal)))
                << cases[i].remove << ": " << refusal.toStdString();
        else
            EXPECT_EQ(refusal, QString()) << cases[i].remove;
        EXPECT_EQ(value(cases[i].left), QLatin1String(left[i])) << cases[i].remove;
    }
    testdb::exec(QStringLiteral(
        "update t_mahasiswabaru set f_statusbayarformulir = 'T' where f_mahasiswabaru_id = 9971;"
        "delete from t_mahasiswabaru where f_mahasiswabaru_id = 9971;"
        "update web_penjualanformulir set f_statusbayar = 'T', f_jumlahbayar = 0 where f_nomorkwitansi = '199701';"
        "delete from web_penjualanformulir where f_nomorkwitansi = '199701';"));
}

// A payment committed at another workstation while the delete of its payer waits is seen:
// the delete is refused naming the person and what he paid, and the line stays paid.
TEST_F(Schema, APaymentCommittedWhileTheDeleteWaitsKeepsThePayer)
{
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (9961, 'SPP UJI');"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9961, 'U9961', 'BAYAR');"
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad)"
        "  values (9961, 9961, 1500000, '2030/2031');"
        "insert into t_camaru (f_camaru_id, f_nama, f_angkatan) values (9961, 'BAYAR', '2031');"
        "insert into t_keuangancamaru (f_camaru_id, f_kode, f_nilaisaldo) values (9961, '01', 2750000);"));
    const struct {
        const char *pay, *remove, *refusal, *paid;
    } cases[] = {
        {"begin; update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_lokasibayar = '1',"
         " f_nomorbukti = 'LK-9961' where f_mahasiswa_id = 9961",
         "select fn_hapusmahasiswa(9961)", "ERROR:  MAHASISWA U9961 - BAYAR SUDAH MEMBAYAR SPP UJI\n",
         "select count(*) from t_keuangan where f_mahasiswa_id = 9961 and f_statuslunas = 1"},
        {"begin; update t_keuangancamaru set f_jumlahbayar = f_nilaisaldo, f_statuslunas = 'Y',"
         " f_tanggalbayar = '01/08/2031', f_lokasibayar = 'MANUAL' where f_camaru_id = 9961",
         "select fn_hapuscamaru(9961)", "ERROR:  CALON MAHASISWA BAYAR SUDAH MEMBAYAR BPP\n",
         "select count(*) from t_keuangancamaru where f_camaru_id = 9961 and f_statuslunas = 'Y'"},
    };
    for (const auto &c : cases) {
        Workstation payer, office;
        EXPECT_EQ(payer.run(QString::fromLatin1(c.pay)), QString()) << c.remove;
        office.send(QString::fromLatin1(c.remove));
        EXPECT_TRUE(office.waitsForARow()) << c.remove;
        payer.run(QStringLiteral("commit"));
        const QString answer = office.answer();
        EXPECT_TRUE(answer.startsWith(QLatin1String(c.refusal))) << answer.toStdString();
        EXPECT_EQ(value(c.paid), QStringLiteral("1")) << c.remove;
    }
    testdb::exec(QStringLiteral(
        "delete from t_keuangancamaru where f_camaru_id = 9961; delete from t_camaru where f_camaru_id = 9961;"
        "delete from t_keuangan where f_mahasiswa_id = 9961; delete from t_mahasiswa where f_mahasiswa_id = 9961;"
        "delete from t_jeniskeuangan where f_jeniskeuangan_id = 9961;"));
}

// A database made when these keys cascaded, under the names the server gave them, gets the
// named keys that keep the money when sql/ is loaded over it.
TEST_F(Schema, LoadingOverAnOlderDatabaseMakesTheMoneyKeysKeepTheirRows)
{
    const struct {
        const char *table, *column, *parent, *parentColumn, *name;
    } keys[] = {
        {"t_keuangan", "f_mahasiswa_id", "t_mahasiswa", "f_mahasiswa_id", "t_keuangan_mahasiswa"},
        {"t_spc_bni_export", "f_mahasiswa_id", "t_mahasiswa", "f_mahasiswa_id", "t_spc_bni_export_mahasiswa"},
        {"t_beasiswamhs", "f_mahasiswa_id", "t_mahasiswa", "f_mahasiswa_id", "t_beasiswamhs_mahasiswa"},
        {"t_keuangancamaru", "f_camaru_id", "t_camaru", "f_camaru_id", "t_keuangancamaru_camaru"},
        {"t_keuanganmahasiswabaru", "f_mahasiswabaru_id", "t_mahasiswabaru", "f_mahasiswabaru_id",
         "t_keuanganmahasiswabaru_mahasiswabaru"},
        {"detil_pembayaran", "id_record_pembayaran", "pembayaran", "id_record_pembayaran", "detil_pembayaran_induk"},
    };
    // The student's bill lines had their key's name already; the others the server's.
    for (const auto &k : keys)
        testdb::exec(QStringLiteral("alter table %1 drop constraint %5;"
                                    "alter table %1 add %6 foreign key (%2) references %3 (%4) on delete cascade")
                         .arg(QLatin1String(k.table), QLatin1String(k.column), QLatin1String(k.parent),
                              QLatin1String(k.parentColumn), QLatin1String(k.name),
                              qstrcmp(k.table, "t_keuangan") == 0 ? QStringLiteral("constraint t_keuangan_mahasiswa")
                                                                   : QString()));
    ASSERT_NE(moneyTableKeys(), QLatin1String(kMoneyKeys));
    loadAgain();
    EXPECT_EQ(moneyTableKeys(), QLatin1String(kMoneyKeys));
}

namespace {

// A student's bill line is never marked paid without a place of payment other than 9 ("not
// paid") and a proof number, whatever writes it, and the refusal is in the bill-line
// windows' words. olderStudentLinePaidWithoutPlaceOrProof puts such a line (and an unpaid
// one) into the database as one made before holds it, before sql/ is loaded over it;
// expectNoStudentLinePaidWithoutPlaceOrProof checks afterwards that the line stays as it
// is, its other columns stay writable, its payment can be taken back, and no write makes
// another.
void olderStudentLinePaidWithoutPlaceOrProof()
{
    testdb::exec(QStringLiteral(
        "drop trigger if exists t_keuangan_lunas on t_keuangan;"
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (9971, 'SPP UJI');"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9971, 'U9971', 'LUNAS LAMA');"
        "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad,"
        "  f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti) values"
        "  (99711, 9971, 9971, 1000000, '2030/2031', 1, '2030-09-01', '9', null),"
        "  (99712, 9971, 9971, 500000, '2030/2031', 0, null, '9', null);"));
}

void expectNoStudentLinePaidWithoutPlaceOrProof()
{
    const QString noProof = QStringLiteral("NO BUKTI TAGIHAN LUNAS WAJIB DIMASUKKAN");
    const QString noPlace = QStringLiteral("LOKASI BAYAR TAGIHAN LUNAS WAJIB DIPILIH, BUKAN BELUM BAYAR");
    const struct {
        const char *sql;
        QString refusal; // empty: taken
    } cases[] = {
        {"update t_keuangan set f_keterangan = 'DICATAT' where f_keuangan_id = 99711", {}},
        {"update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_lokasibayar = '1'"
         " where f_keuangan_id = 99712",
         noProof},
        {"update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_lokasibayar = '1', f_nomorbukti = '  '"
         " where f_keuangan_id = 99712",
         noProof},
        {"update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_nomorbukti = 'LK-1'"
         " where f_keuangan_id = 99712",
         noPlace},
        {"insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_statuslunas,"
         " f_tanggal, f_nomorbukti) values (9971, 9971, 1, '2030/2031', 1, current_date, 'LK-2')",
         noPlace},
        {"update t_keuangan set f_nomorbukti = '' where f_keuangan_id = 99711", noProof},
        {"update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_lokasibayar = '1', f_nomorbukti = 'LK-1'"
         " where f_keuangan_id = 99712",
         {}},
        {"update t_keuangan set f_statuslunas = 0, f_tanggal = null, f_lokasibayar = '9', f_nomorbukti = null"
         " where f_keuangan_id = 99711",
         {}},
    };
    for (const auto &c : cases) {
        QString refused;
        try {
            testdb::exec(QString::fromLatin1(c.sql));
        } catch (const DatabaseError &e) {
            refused = e.sqlState() + u' ' + e.message();
        }
        // The server's own words stand first: "ERROR:  " and the refusal.
        EXPECT_EQ(refused.section(u'\n', 0, 0),
                  c.refusal.isEmpty() ? QString() : QStringLiteral("23514 ERROR:  ") + c.refusal)
            << c.sql;
    }
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_keuangan_id, f_statuslunas, f_lokasibayar,"
                                          " coalesce(f_nomorbukti, '-'), f_keterangan) from t_keuangan"
                                          " where f_mahasiswa_id = 9971 order by 1")),
              (QStringList{"99711|0|9|-|DICATAT", "99712|1|1|LK-1|"}));
    testdb::exec(QStringLiteral("delete from t_keuangan where f_mahasiswa_id = 9971;"
                                "delete from t_mahasiswa where f_mahasiswa_id = 9971;"
                                "delete from t_jeniskeuangan where f_jeniskeuangan_id = 9971;"));
}

} // namespace

// An applicant's bill line is never recorded paid above its bill, whatever writes it: a
// payment above it, or the bill lowered under what was paid, is refused naming the line;
// a student's is never marked paid without its place and proof (above). A database made
// before may hold such lines: loading sql/ over it keeps them as they are, their other
// columns stay writable and their payment can be taken back.
TEST_F(Schema, NoWriteRecordsALinePaidWronglyAndAnOlderSuchLineStays)
{
    testdb::exec(QStringLiteral(
        "drop trigger if exists t_keuangancamaru_tidaklebih on t_keuangancamaru;"
        "insert into t_camaru (f_camaru_id, f_nama, f_angkatan, f_nomorkwitansi) values (9975, 'LEBIH', '2031', '997501'),"
        "  (9976, 'BARU', '2031', '');"
        "insert into t_keuangancamaru (f_camaru_id, f_kode, f_nilaisaldo, f_jumlahbayar, f_tanggalbayar, f_statuslunas,"
        "  f_lokasibayar) values (9975, '01', 2750000, 3000000, '01/08/2031', 'Y', 'MANUAL'),"
        "  (9975, '02', 5000000, 0, '', 'T', '');"));
    olderStudentLinePaidWithoutPlaceOrProof();
    loadAgain();
    const char *const lines = "select string_agg(concat_ws('|', f_kode, f_nilaisaldo, f_jumlahbayar, f_lokasibayar),"
                              " ',' order by f_kode) from t_keuangancamaru where f_camaru_id = 9975";
    EXPECT_EQ(value(lines), QStringLiteral("01|2750000|3000000|MANUAL,02|5000000|0|"));
    const struct {
        const char *sql;
        const char *state; // "" taken
    } cases[] = {
        {"update t_keuangancamaru set f_jumlahbayar = 999999999999, f_statuslunas = 'Y' where f_camaru_id = 9975"
         " and f_kode = '02'",
         "23514"},
        {"update t_keuangancamaru set f_jumlahbayar = 5000001 where f_camaru_id = 9975 and f_kode = '02'", "23514"},
        {"update t_keuangancamaru set f_jumlahbayar = 5000000 where f_camaru_id = 9975 and f_kode = '02'", ""},
        {"update t_keuangancamaru set f_nilaisaldo = 4000000 where f_camaru_id = 9975 and f_kode = '02'", "23514"},
        {"update t_keuangancamaru set f_jumlahbayar = 3100000 where f_camaru_id = 9975 and f_kode = '01'", "23514"},
        {"insert into t_keuangancamaru (f_camaru_id, f_kode, f_nilaisaldo, f_jumlahbayar) values (9976, '01', 1, 2)",
         "23514"},
        {"update t_keuangancamaru set f_lokasibayar = 'LOKET' where f_camaru_id = 9975 and f_kode = '01'", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure(c.sql), QLatin1String(c.state)) << c.sql;
    EXPECT_EQ(value(lines), QStringLiteral("01|2750000|3000000|LOKET,02|5000000|5000000|"));
    try {
        testdb::exec(QStringLiteral("update t_keuangancamaru set f_jumlahbayar = 15000000 where f_camaru_id = 9975"
                                    " and f_kode = '02'"));
        ADD_FAILURE() << "paid above the bill";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(
            QStringLiteral("TAGIHAN DPP CALON MAHASISWA LEBIH (997501): BAYAR 15000000 MELEBIHI TAGIHAN 5000000")))
            << e.message().toStdString();
    }
    EXPECT_EQ(failure("update t_keuangancamaru set f_jumlahbayar = 0, f_statuslunas = 'T', f_tanggalbayar = '',"
                      " f_lokasibayar = '' where f_camaru_id = 9975"),
              QString());
    testdb::exec(QStringLiteral(
        "delete from t_keuangancamaru where f_camaru_id in (9975, 9976); delete from t_camaru where f_camaru_id in (9975, 9976);"));
    expectNoStudentLinePaidWithoutPlaceOrProof();
}

// A database made before a run marked the payments it lists for a refund (f_dikembalikan)
// listed every unprocessed payment its run could not post, a short one too, and the office
// may have paid it back: loading sql/ over it marks those, so no later run posts them, and
// leaves a payment the run can post to be posted.
TEST_F(Schema, LoadingOverADatabaseWithoutTheRefundMarkKeepsWhatItListedFromBeingPosted)
{
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9981, 'U9981', 'LAMA');"
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, f_perkuliahan)"
        "  values (9981, 1, 1000000, '2030/2031', 1, 1);"
        "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_thakad, f_semester, f_perkuliahan,"
        "  f_billing_no, f_amount_total) values (9981, 901, 0, '2030/2031', 1, 1, '2030199981', 1000000);"
        "insert into t_spc_bni_import (f_spc_bni_export_id, f_text, f_billing_no, f_amount_total, f_status_payment,"
        "  f_bancs_jurnal_number) select f_spc_bni_export_id, '', '2030199981', v.jumlah, 'PAID', v.jurnal"
        "  from t_spc_bni_export, (values (600000, 'J-KURANG'), (1000000, 'J-CUKUP')) v (jumlah, jurnal)"
        "  where f_billing_no = '2030199981';"
        "insert into t_bankmandiri_import_csv_herregistrasi (f_text, f_nim, f_tanggal, f_nominal, f_referensi)"
        "  values ('', '2030199981', '05/01/2031', 400000, 'M-KURANG');"
        "drop view v_spc_kurangbayar, v_spc_kelebihanbayar;"
        "alter table t_spc_bni_import drop column f_dikembalikan;"
        "alter table t_bankmandiri_import_csv_herregistrasi drop column f_dikembalikan;"));
    loadAgain();
    EXPECT_EQ(testdb::rows(QStringLiteral(
                  "select f_bancs_jurnal_number || ' ' || f_dikembalikan from t_spc_bni_import"
                  " where f_billing_no = '2030199981' union all"
                  " select f_referensi || ' ' || f_dikembalikan from t_bankmandiri_import_csv_herregistrasi"
                  " where f_nim = '2030199981' order by 1")),
              (QStringList{"J-CUKUP false", "J-KURANG true", "M-KURANG true"}));
    testdb::exec(QStringLiteral("select fn_registrasi_mahasiswa_spc(); "
                                "select fn_registrasi_mahasiswa_bankmandiri('2030/2031', 1::smallint)"));
    EXPECT_EQ(value("select f_statuslunas || ' ' || f_lokasibayar from t_keuangan where f_mahasiswa_id = 9981"),
              QStringLiteral("1 3"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_bank || ' ' || f_nominal from v_spc_kelebihanbayar"
                                          " where f_billing_no = '2030199981' order by 1")),
              (QStringList{"BNI 600000", "MANDIRI 400000"}));
    testdb::exec(QStringLiteral(
        "delete from t_keuanganbank where f_keuangan_id in (select f_keuangan_id from t_keuangan"
        "  where f_mahasiswa_id = 9981);"
        "delete from t_bankmandiri_import_csv_herregistrasi where f_nim = '2030199981';"
        "delete from t_spc_bni_import where f_billing_no = '2030199981';"
        "delete from t_spc_bni_export where f_billing_no = '2030199981';"
        "delete from t_mahasiswahistori where f_mahasiswa_id = 9981;"
        "delete from t_keuangan where f_mahasiswa_id = 9981; delete from t_mahasiswa where f_mahasiswa_id = 9981;"));
}

// A faculty's code, a course's code within its programme and curriculum and a room's code
// within its department are unique. A database made before may hold one twice: loading
// sql/ over it keeps every row, the first by its key with the code, a later one with the
// code marked ("-2", cut to fit the column, past a mark already taken), and then refuses
// another of the same code.
TEST_F(Schema, LoadingOverADatabaseWithACodeTwiceKeepsEveryRowAndThenRefusesAThird)
{
    testdb::exec(QStringLiteral(
        "drop index t_fakultas_kode; drop index t_matakuliah_kode; drop index t_ruang_kode;"
        "insert into t_fakultas (f_fakultas_id, f_kodefakultas) values (971, 'FQ'), (972, 'FQ'), (973, 'FQ');"
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_jurusan_id) values (971, 'Q1', 901);"
        "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_progdi_id, f_kurikulum) values"
        "  (971, 'QL20123456', 971, '2020'), (972, 'QL20123456', 971, '2020'), (973, 'QL201234-2', 971, '2020'),"
        "  (974, 'QL20123456', 971, '2022');"
        "insert into t_ruang (f_ruang_id, f_jurusan_id, f_koderuang) values"
        "  (971, 901, 'Q101'), (972, 901, 'Q101'), (973, 902, 'Q101');"));
    loadAgain();
    EXPECT_EQ(testdb::rows(QStringLiteral(
                  "select 'F ' || f_fakultas_id || ' ' || f_kodefakultas from t_fakultas where f_fakultas_id > 970"
                  " union all select 'M ' || f_matakuliah_id || ' ' || f_kodemk from t_matakuliah"
                  "  where f_matakuliah_id > 970"
                  " union all select 'R ' || f_ruang_id || ' ' || f_koderuang from t_ruang where f_ruang_id > 970"
                  " order by 1")),
              (QStringList{"F 971 FQ", "F 972 FQ-2", "F 973 FQ-3", "M 971 QL20123456", "M 972 QL201234-3",
                           "M 973 QL201234-2", "M 974 QL20123456", "R 971 Q101", "R 972 Q101-2", "R 973 Q101"}));
    for (const char *again : {"insert into t_fakultas (f_kodefakultas) values ('FQ')",
                              "insert into t_matakuliah (f_kodemk, f_progdi_id, f_kurikulum) values ('QL20123456', 971, '2020')",
                              "insert into t_ruang (f_jurusan_id, f_koderuang) values (901, 'Q101')"})
        EXPECT_EQ(failure(again), QStringLiteral("23505")) << again;
    testdb::exec(QStringLiteral("delete from t_ruang where f_ruang_id > 970; delete from t_matakuliah where f_matakuliah_id > 970;"
                                "delete from t_progdi where f_progdi_id = 971; delete from t_fakultas where f_fakultas_id > 970"));
}

// A code is unique as the operators read it, without the blanks at its ends and whatever
// the case of its letters: a faculty's, a programme's within its department, a course's,
// a room's, and a fee type's name. A database made before may hold one twice so read, under
// the unique key on the code as typed or under none: loading sql/ over it keeps every
// row, the first by its key with the code, a later one with the code trimmed and marked,
// and then refuses the code typed in either case with blanks about it.
TEST_F(Schema, LoadingOverADatabaseWithACodeTwiceAsReadKeepsEveryRowAndThenRefusesItTypedAnyWay)
{
    testdb::exec(QStringLiteral(
        "drop index t_fakultas_kode; alter table t_fakultas add constraint t_fakultas_kode unique (f_kodefakultas);"
        "drop index t_ruang_kode; alter table t_ruang add constraint t_ruang_kode unique (f_jurusan_id, f_koderuang);"
        "drop index t_matakuliah_kode;"
        "alter table t_matakuliah add constraint t_matakuliah_kode unique (f_progdi_id, f_kurikulum, f_kodemk);"
        "drop index t_progdi_kode; drop index t_jeniskeuangan_nama;"
        "drop index t_jurusan_kode;"
        "alter table t_jurusan add constraint t_jurusan_f_kodejurusan_key unique (f_kodejurusan);"
        "insert into t_jurusan (f_jurusan_id, f_kodejurusan) values (981, 'Q8'), (982, 'Q8 '), (983, 'q8');"
        "insert into t_fakultas (f_fakultas_id, f_kodefakultas) values (981, 'FR'), (982, 'fr'), (983, 'FR ');"
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_jurusan_id) values (981, 'R1', 901), (982, 'r1', 901),"
        "  (983, 'R1', 902);"
        "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_progdi_id, f_kurikulum) values"
        "  (981, 'KG103', 981, '2020'), (982, 'KG103 ', 981, '2020');"
        "insert into t_ruang (f_ruang_id, f_jurusan_id, f_koderuang) values"
        "  (981, 901, 'R101'), (982, 901, 'r101'), (983, 901, 'R101 ');"
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (981, 'SPP UJI'), (982, 'SPP UJI');"));
    loadAgain();
    EXPECT_EQ(testdb::rows(QStringLiteral(
                  "select 'F ' || f_fakultas_id || ' ' || f_kodefakultas from t_fakultas where f_fakultas_id > 980"
                  " union all select 'P ' || f_progdi_id || ' ' || f_kodeprogdi from t_progdi where f_progdi_id > 980"
                  " union all select 'M ' || f_matakuliah_id || ' ' || f_kodemk from t_matakuliah"
                  "  where f_matakuliah_id > 980"
                  " union all select 'R ' || f_ruang_id || ' ' || f_koderuang from t_ruang where f_ruang_id > 980"
                  " union all select 'J ' || f_jeniskeuangan_id || ' ' || f_namajeniskeuangan from t_jeniskeuangan"
                  "  where f_jeniskeuangan_id > 980"
                  " union all select 'D ' || f_jurusan_id || ' ' || f_kodejurusan from t_jurusan where f_jurusan_id > 980"
                  " order by 1")),
              (QStringList{"D 981 Q8", "D 982 Q8-2", "D 983 q8-3", "F 981 FR", "F 982 fr-2", "F 983 FR-3", "J 981 SPP UJI",
                           "J 982 SPP UJI-2", "M 981 KG103",
                           "M 982 KG103-2", "P 981 R1", "P 982 -2", "P 983 R1", "R 981 R101", "R 982 r101-2",
                           "R 983 R101-3"}));
    for (const char *again : {"insert into t_fakultas (f_kodefakultas) values (' fr ')",
                              "insert into t_progdi (f_kodeprogdi, f_jurusan_id) values ('r1', 902)",
                              "insert into t_matakuliah (f_kodemk, f_progdi_id, f_kurikulum) values ('kg103 ', 981, '2020')",
                              "insert into t_ruang (f_jurusan_id, f_koderuang) values (901, ' r101')",
                              "insert into t_jeniskeuangan (f_namajeniskeuangan) values ('Spp Uji ')",
                              "insert into t_jurusan (f_kodejurusan) values ('q8 ')"})
        EXPECT_EQ(failure(again), QStringLiteral("23505")) << again;
    // Loading again finds every code so kept and changes nothing.
    loadAgain();
    EXPECT_EQ(value("select count(*) from t_ruang where f_koderuang like '%-%' and f_ruang_id > 980"), QStringLiteral("2"));
    testdb::exec(QStringLiteral(
        "delete from t_ruang where f_ruang_id > 980; delete from t_matakuliah where f_matakuliah_id > 980;"
        "delete from t_progdi where f_progdi_id > 980; delete from t_fakultas where f_fakultas_id > 980;"
        "delete from t_jeniskeuangan where f_jeniskeuangan_id > 980; delete from t_jurusan where f_jurusan_id > 980"));
}

// A database made before host-to-host payments were posted holds payments the connector
// recorded while their lines stayed open: loading sql/ over it posts each once, as the
// insert would have, and loading again posts nothing more.
TEST_F(Schema, LoadingOverADatabaseWithUnpostedHostToHostPaymentsPostsEachOnce)
{
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9991, 'U9991', 'H2H LAMA');"
        "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo) values"
        "  (99911, 9991, 1, 1250000), (99912, 9991, 1, 400000);"
        "insert into tagihan (id_record_tagihan, nomor_pembayaran) values ('H2H-9991', 'U9991');"
        "insert into detil_tagihan (id_record_tagihan, nilai_tagihan, f_keuangan_id) values"
        "  ('H2H-9991', 1250000, 99911), ('H2H-9991', 400000, 99912);"
        "drop view v_h2h_kelebihanbayar; drop table t_pembayaranh2h_baris, t_pembayaranh2h;"
        "drop trigger pembayaran_posting on pembayaran;"
        "insert into pembayaran (id_record_pembayaran, id_record_tagihan, kode_unik_transaksi_bank,"
        "  total_nilai_pembayaran) values (9991, 'H2H-9991', 'TRX-9991', 1650000);"));
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        loadAgain();
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_keuangan_id || ' ' || f_statuslunas || ' ' || f_nomorbukti from "
                                              "t_keuangan where f_mahasiswa_id = 9991 order by 1")),
                  (QStringList{"99911 1 TRX-9991", "99912 1 TRX-9991"}));
        EXPECT_EQ(value("select count(*) || ' ' || sum(f_diposting) || ' ' || sum(f_dikembalikan) from t_pembayaranh2h"),
                  QStringLiteral("1 1650000 0"));
    }
    testdb::exec(QStringLiteral(
        "delete from t_pembayaranh2h_baris; delete from t_pembayaranh2h; delete from pembayaran;"
        "delete from detil_tagihan; delete from tagihan; delete from t_keuangan where f_mahasiswa_id = 9991;"
        "delete from t_mahasiswa where f_mahasiswa_id = 9991;"));
}

// A database made before the banks' runs recorded the lines they paid: loading sql/ over it
// records, for each payment its runs processed, the lines of the bill's period they
// stamped paid at the bank's place, so their payment is never undone; a line marked paid
// by hand at a bank's place keeps its undo.
TEST_F(Schema, LoadingOverADatabaseWithoutTheBankLinesKeepsThePaymentsItsRunsMade)
{
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP'), (3, 'BKKFM'),"
        "  (9, 'PRAKTEK') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (9982, 'U9982', 'BNI'), (9983, 'U9983', 'MDR');"
        "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester,"
        "  f_perkuliahan, f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti, f_userupdate, f_komputer) values"
        "  (99821, 9982, 1, 1000000, '2030/2031', 1, 1, 1, '2031-01-05', '3', 'REG-20310105-99821', 'BNI', 'BANK'),"
        "  (99822, 9982, 9, 400000, '2030/2031', 1, 1, 1, '2031-01-05', '3', 'BNI-TELLER', 'kasir', 'LOKET'),"
        "  (99831, 9983, 3, 150000, '2030/2031', 1, 1, 1, '2031-01-05', '2', 'REG-20310105-99831', 'MANDIRI', 'BANK');"
        "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_thakad, f_semester, f_perkuliahan,"
        "  f_billing_no, f_amount_total) values (9982, 901, 0, '2030/2031', 1, 1, '2030199982', 1000000),"
        "  (9983, 901, 0, '2030/2031', 1, 1, '2030199983', 150000);"
        "insert into t_spc_bni_import (f_spc_bni_export_id, f_text, f_billing_no, f_amount_total, f_status_payment,"
        "  f_bancs_jurnal_number, f_proceed, f_dibayar) select f_spc_bni_export_id, '', f_billing_no, 1000000, 'PAID',"
        "  'J-LAMA', '1', 1000000 from t_spc_bni_export where f_billing_no = '2030199982';"
        "insert into t_bankmandiri_import_csv_herregistrasi (f_text, f_nim, f_tanggal, f_nominal, f_referensi,"
        "  f_statusproses, f_dibayar) values ('', '2030199983', '05/01/2031', 150000, 'M-LAMA', 'Y', 150000);"
        "drop table t_keuanganbank"));
    loadAgain();
    const struct {
        int line;
        const char *refusal; // nullptr: the undo goes through
    } cases[] = {
        {99821, "TAGIHAN SPP PERIODE 2030/2031 SEMESTER 1 SUDAH DIBAYAR MELALUI BANK BNI (JURNAL J-LAMA)"},
        {99822, nullptr},
        {99831, "TAGIHAN BKKFM PERIODE 2030/2031 SEMESTER 1 SUDAH DIBAYAR MELALUI BANK MANDIRI (REFERENSI M-LAMA)"},
    };
    for (const auto &c : cases) {
        QString refusal;
        try {
            testdb::exec(QStringLiteral("begin; update t_keuangan set f_statuslunas = 0, f_lokasibayar = '9'"
                                        " where f_keuangan_id = %1; rollback")
                             .arg(c.line));
        } catch (const DatabaseError &e) {
            refusal = e.message();
            testdb::exec(QStringLiteral("rollback"));
        }
        if (c.refusal)
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("ERROR:  %1: ").arg(QLatin1String(c.refusal))))
                << refusal.toStdString();
        else
            EXPECT_EQ(refusal, QString()) << c.line;
    }
    testdb::exec(QStringLiteral(
        "delete from t_keuanganbank where f_keuangan_id in (99821, 99831);"
        "delete from t_bankmandiri_import_csv_herregistrasi where f_nim = '2030199983';"
        "delete from t_spc_bni_import where f_billing_no = '2030199982';"
        "delete from t_spc_bni_export where f_billing_no in ('2030199982', '2030199983');"
        "delete from t_keuangan where f_mahasiswa_id in (9982, 9983);"
        "delete from t_mahasiswa where f_mahasiswa_id in (9982, 9983);"));
}

// Neither the program's login nor the connector makes a temporary object, on a database
// loaded again over one that let them (the load takes back every right beyond the
// declaration): through the pooler a server session passes from one workstation to the
// next, and a temporary t_keuangan would take the next one's payments.
TEST_F(Schema, NoRoleOfOursMakesATemporaryObject)
{
    testdb::exec(QStringLiteral("grant temporary on database \"%1\" to public, tarvelo_program, artajasa")
                     .arg(testdb::database()));
    loadAgain();
    for (const QString &role : {testdb::user(), QStringLiteral("artajasa")}) {
        Workstation w(role);
        EXPECT_TRUE(w.run(QStringLiteral("create temp table t_keuangan (x integer)"))
                        .contains(QStringLiteral("permission denied to create temporary tables")))
            << role.toStdString();
    }
}

// A refusal carries its SQLSTATE: a row that is not there is "no data" (P0002), any other
// refusal of what the operator asked is "invalid parameter value" (22023).
TEST_F(Schema, RefusalsCarryTheSqlStateOfTheirKind)
{
    const struct {
        const char *sql;
        const char *state;
    } cases[] = {
        {"select fn_proseskelulusanmhs(-1)", "P0002"},
        {"select fn_prosesbatalkelulusanmhs(-1)", "P0002"},
        {"select fn_alokasiruangujian(1, 'x')", "22023"},
        {"select fn_generate_nomorujian_meja_camaru('000009', '000001')", "22023"},
        {"select fn_cdate(current_date, 'x')", "22023"},
        {"select fn_konversipendaftaran_old('2031', 'R', 'pendek')", "22023"},
        {"select fn_konversidaftarulang_page1('2031', 'R', 'pendek', 'A', '', '1')", "22023"},
        {"select fn_prosesbataspembayaran('2025/2026', 1::smallint, 1::smallint, '31-01-2026')", "22023"},
        {"select fn_nimsementara_berikut('31', 1)", "22023"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure(c.sql), QLatin1String(c.state)) << c.sql;
}

} // namespace
