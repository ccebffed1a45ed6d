// A code or a reference row that other rows still use is not deleted: the window says so
// in the operators' words, naming what uses it, whether a key ties the two or not, and
// the row stays; a row nobody uses goes.

#include "database/errors.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/stringgrid.h"
#include "reference/unitFakultas.h"
#include "reference/unitJurusan.h"
#include "reference/unitTabelKopertis.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class CodesInUse : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override
    {
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("UJI"),
                      .emptied = {QStringLiteral("t_mahasiswa"), QStringLiteral("t_camaru"),
                                  QStringLiteral("t_progdi"), QStringLiteral("t_jurusan"),
                                  QStringLiteral("t_fakultas"), QStringLiteral("t_matakuliah"),
                                  QStringLiteral("t_jadwal")}});
        // Emptying the departments empties the staff too; row 0 stands for "nobody".
        testdb::exec(QStringLiteral(
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values (0, '0', '-') on conflict do nothing;"
            "insert into t_fakultas (f_fakultas_id, f_kodefakultas) values (31, 'F1'), (32, 'F2');"
            "insert into t_jurusan (f_jurusan_id, f_fakultas_id, f_kodejurusan, f_namajurusan) values "
            "  (41, 31, '01', 'TEKNIK SIPIL'), (42, 31, '02', 'AKUNTANSI');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values "
            "  (51, 'KS', 'KONSTRUKSI', 41);"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_agama) values (9901, '2501011001', 'ANI', '1');"
            "insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_nama, f_jurusansmu) "
            "  values ('2025', 'T', '250001', 'BUDI', 'LL')"));
    }
};

struct Window {
    QWidget *widget;
    TStringGrid *grid;
};

Window codeTable(std::unique_ptr<QWidget> &keep, const char *table)
{
    CodeTableName = QString::fromLatin1(table);
    CodeTableTitle = QStringLiteral("UJI");
    auto *w = new TfrmTabelKopertis;
    keep.reset(w);
    return {w, w->Grid};
}

struct InUseCase {
    const char *what;
    std::function<Window(std::unique_ptr<QWidget> &)> open;
    const char *used;      // the key of the row in use
    const char *refusal;   // what the operator reads
    const char *unused;    // the key of a row nobody uses
    const char *countSql;  // counts the rows of both keys
};

TEST_F(CodesInUse, DeletingAUsedRowIsRefusedNamingItsUserAndAnUnusedOneGoes)
{
    const InUseCase cases[] = {
        // No key ties a student's religion to its code.
        {"religion", [](std::unique_ptr<QWidget> &k) { return codeTable(k, "k_agama"); }, "1",
         "KODE 1 MASIH DIPAKAI DI DATA MAHASISWA, TIDAK DAPAT DIHAPUS", "6",
         "select count(*) from k_agama where f_kode in ('1', '6')"},
        // Nor an applicant's school major.
        {"school major", [](std::unique_ptr<QWidget> &k) { return codeTable(k, "k_jurusansmu"); }, "LL",
         "KODE LL MASIH DIPAKAI DI DATA CAMARU, TIDAK DAPAT DIHAPUS", "BH",
         "select count(*) from k_jurusansmu where f_kode in ('LL', 'BH')"},
        // Nor a department's faculty; the list deletes on the ODBC path.
        {"faculty",
         [](std::unique_ptr<QWidget> &k) {
             auto *w = new TfrmFakultas;
             k.reset(w);
             return Window{w, w->Grid};
         },
         "31", "DATA MASIH DIPAKAI DI DATA JURUSAN, TIDAK DAPAT DIHAPUS", "32",
         "select count(*) from t_fakultas where f_fakultas_id in (31, 32)"},
        // A key ties a programme to its department.
        {"department",
         [](std::unique_ptr<QWidget> &k) {
             auto *w = new TfrmJurusan;
             k.reset(w);
             return Window{w, w->Grid};
         },
         "41", "DATA MASIH DIPAKAI DI DATA PROGRAM STUDI, TIDAK DAPAT DIHAPUS", "42",
         "select count(*) from t_jurusan where f_jurusan_id in (41, 42)"},
    };
    for (const InUseCase &c : cases) {
        SCOPED_TRACE(c.what);
        testDialogs().reset();
        std::unique_ptr<QWidget> keep;
        const Window w = c.open(keep);
        const int used = findRow(w.grid, 1, QString::fromLatin1(c.used));
        ASSERT_GE(used, 1);
        w.grid->setCurrentCell(2, used);
        testDialogs().confirmAnswers = {true, true};
        pressKey(w.grid, Qt::Key_Delete);
        ASSERT_EQ(testDialogs().texts().size(), 2);
        EXPECT_EQ(testDialogs().texts()[1], QString::fromLatin1(c.refusal));
        EXPECT_EQ(testdb::value(QString::fromLatin1(c.countSql)), QStringLiteral("2"));
        EXPECT_GE(findRow(w.grid, 1, QString::fromLatin1(c.used)), 1);

        const int unused = findRow(w.grid, 1, QString::fromLatin1(c.unused));
        ASSERT_GE(unused, 1);
        w.grid->setCurrentCell(2, unused);
        pressKey(w.grid, Qt::Key_Delete);
        EXPECT_EQ(testDialogs().texts().size(), 3); // only the question
        EXPECT_EQ(testdb::value(QString::fromLatin1(c.countSql)), QStringLiteral("1"));
        EXPECT_EQ(findRow(w.grid, 1, QString::fromLatin1(c.unused)), -1);
    }
}

// The course list's delete reads what the database says: a course with a class in the
// timetable is refused in words naming the timetable, with the state of a key refusal.
TEST_F(CodesInUse, ACourseWithAClassIsRefusedNamingTheTimetable)
{
    testdb::exec(QStringLiteral(
        "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id) values "
        "  (7301, 'KJ101', 'DIPAKAI', 41, 51), (7302, 'KJ102', 'BEBAS', 41, 51);"
        "insert into t_jadwal (f_jadwal_id, f_jurusan_id, f_progdi_id, f_thakad, f_semester, f_perkuliahan, "
        "  f_matakuliah_id, f_paket, f_kelas) values (8801, 41, 51, '2025', 1, 1, 7301, 1, 'A')"));
    QString refusal, state;
    try {
        execNative(QStringLiteral("delete from t_matakuliah where f_matakuliah_id = :id"), {{QStringLiteral("id"), 7301}});
    } catch (const DatabaseError &e) {
        refusal = e.message();
        state = e.sqlState();
    }
    EXPECT_EQ(refusal, QStringLiteral("DATA MASIH DIPAKAI DI JADWAL KULIAH, TIDAK DAPAT DIHAPUS"));
    EXPECT_EQ(state, QStringLiteral("23503"));
    testdb::exec(QStringLiteral("delete from t_matakuliah where f_matakuliah_id = 7302"));
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(f_kodemk, ',') from t_matakuliah")), QStringLiteral("KJ101"));
}

} // namespace
