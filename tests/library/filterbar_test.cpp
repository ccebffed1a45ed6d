/*
 * Checks the academic filter bar on the test database. The departments it lists come from the
 * staff link of the logged-in account. A department choice refills that department's programmes
 * and semesters, and each operator choice emits changed once. Departments 951 and 952 are seeded
 * once per suite, and each test starts as staff 95, who is linked to both.
 */
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "selectors/filterbar.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

QStringList column(const TColumnComboBox *c, int col)
{
    QStringList out;
    for (int i = 0; i < c->ItemCount(); ++i)
        out << c->columnText(i, col);
    return out;
}

class FilterBar : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id, f_programpendidikan) values "
            " (951, 'FA', 'FILTER A', 1, 1, 'A'), (952, 'FB', 'FILTER B', 1, 1, 'B'); "
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values (95, '95', 'FILTER'); "
            "insert into t_pegawailokasikerja (f_pegawai_id, f_jurusan_id) values (95, 951), (95, 952); "
            "insert into t_progdi (f_kodeprogdi, f_namaprogdi, f_jurusan_id) values "
            " ('A2', 'KEDUA', 951), ('A1', 'PERTAMA', 951), ('B1', 'LAIN', 952)"));
    }
    void SetUp() override { resetSession({.user = "filter", .userId = "95"}); }
};

TEST_F(FilterBar, ADepartmentChoiceRefillsItsProgrammesAndSignalsOnce)
{
    // With only the Courses and Semester parts, the bar has a curriculum combo but no
    // academic-year combo, and department 951 is chosen on construction.
    TAcademicFilterBar bar(TAcademicFilterBar::Courses | TAcademicFilterBar::Semester);
    EXPECT_EQ(bar.findChild<TColumnComboBox *>("cmbJurusan"), bar.cmbJurusan);
    EXPECT_EQ(bar.findChild<QComboBox *>("cmbKurikulum"), bar.cmbKurikulum);
    EXPECT_EQ(bar.findChild<QComboBox *>("cmbThakad"), nullptr);
    EXPECT_EQ(bar.jurusanId(), "951");
    EXPECT_EQ(column(bar.cmbProgdi, 1), QStringList({"A1", "A2"}));
    EXPECT_EQ(bar.cmbSemester->count(), 2); // semesters of programme type A

    int changes = 0;
    QObject::connect(&bar, &TAcademicFilterBar::changed, [&] { ++changes; });
    // Setting the index and then emitting chosen, as an operator pick does, gives one changed
    // signal and refills the programmes from department 952.
    bar.cmbJurusan->setItemIndex(1);
    Q_EMIT bar.cmbJurusan->chosen(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(column(bar.cmbProgdi, 2), QStringList{"LAIN"});
    EXPECT_EQ(bar.progdiId(), bar.cmbProgdi->columnText(0, 0));
    EXPECT_EQ(bar.cmbSemester->count(), 3); // terms of programme type B

    // A programme choice and a curriculum activation add one signal each, three in all.
    Q_EMIT bar.cmbProgdi->chosen(0);
    Q_EMIT bar.cmbKurikulum->activated(0);
    EXPECT_EQ(changes, 3);
}

TEST_F(FilterBar, NoDepartmentGivesNoProgrammes)
{
    // Without a staff id no department is listed, so no programme is listed either and jurusanId
    // is empty.
    LoginUserId = QString(); // an account without a staff link
    TAcademicFilterBar bar;
    EXPECT_EQ(bar.cmbJurusan->ItemCount(), 0);
    EXPECT_EQ(bar.cmbProgdi->ItemCount(), 0);
    EXPECT_EQ(bar.jurusanId(), QString());
}

} // namespace
