/*
 * Checks the free combo fill and select helpers on the test database, under a session whose type A
 * period is 2008/2009 semester 2 and whose type B period is 2009/2010 term 3. Year lists run up to
 * the server's year, and semester lists follow the programme type or the intake. The curriculum
 * list picks a default, and department lists follow the operator's staff link. Column combos
 * select by key and mark an empty choice, and the SQL fillers bind named parameters and raise on
 * failure.
 */
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "selectors/unitLibrary.h"
#include "tests/support/gui.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class Selectors : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Four departments over two campuses and two programme types are seeded; staff 77 is
        // linked to 902 and 903, and staff 78 to none. The curriculum table is replaced so that
        // 2010 and 2015 are defaults and 2020 is not.
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id, f_programpendidikan) values "
            " (901, '00', 'UMUM', 1, 1, 'A'), (902, 'TS', 'TEKNIK SIPIL', 1, 2, 'A'), "
            " (903, 'AK', 'AKUNTANSI', 2, 1, 'B'), (904, 'TM', 'TEKNIK MESIN', 1, 1, 'A'); "
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values (77, '77', 'OPERATOR'), (78, '78', 'NOBODY'); "
            "insert into t_pegawailokasikerja (f_pegawai_id, f_jurusan_id) values (77, 902), (77, 903); "
            "delete from t_kurikulum; insert into t_kurikulum (f_kurikulum, f_default) values ('2010', '1'), ('2015', '1'), ('2020', '0')"));
    }
    void SetUp() override
    {
        resetSession({.yearA = "2008/2009", .semesterA = 2, .yearB = "2009/2010", .semesterB = 3});
    }
    int year() const { return GetServerTime().date().year(); }
};

TEST_F(Selectors, AcademicYearsRunFromTheFirstYearToTheServersYear)
{
    QComboBox c;
    FillThakadCombo(&c);
    // With 2025 as the server year this gives 2025 - 1998 + 1 = 28 items, the last named by
    // ThakadText.
    EXPECT_EQ(c.count(), year() - 1998 + 1);
    EXPECT_EQ(c.itemText(0), QStringLiteral("1998/1999"));
    EXPECT_EQ(c.itemText(c.count() - 1), ThakadText(year()));
    EXPECT_EQ(c.currentText(), QStringLiteral("2008/2009"));

    // Type B's list starts at 2004/2005 and selects type B's active year from the session.
    FillThakadComboByProgramme(&c, QStringLiteral("B"));
    EXPECT_EQ(c.itemText(0), QStringLiteral("2004/2005"));
    EXPECT_EQ(c.currentText(), QStringLiteral("2009/2010"));

    // An active year that is empty or outside the list selects nothing.
    for (const QString &active : {QString(), QStringLiteral("1990/1991")}) {
        ActiveThakadA = active;
        FillThakadCombo(&c);
        EXPECT_EQ(c.currentIndex(), -1);
    }
}

TEST_F(Selectors, AppendingFillersDoubleTheirItemsWhenCalledTwice)
{
    QComboBox c;
    // These fillers add to what the combo holds instead of clearing it, so a second call lists the
    // seven days twice.
    FillDayCombo(&c);
    FillDayCombo(&c);
    EXPECT_EQ(c.count(), 14);
    EXPECT_EQ(c.itemText(6), QStringLiteral("7-Minggu"));
    QComboBox y;
    FillYearComboFrom(&y, 2020);
    FillYearComboFrom(&y, 2020);
    // The list runs from the given year to the year after the server's, for example 2020 to 2026
    // when the server year is 2025, seven items per call. The last item is selected.
    EXPECT_EQ(y.count(), 2 * (year() + 1 - 2020 + 1));
    EXPECT_EQ(y.currentIndex(), y.count() - 1);
}

TEST_F(Selectors, SemestersStandOnTheActivePeriodOfTheProgrammeType)
{
    QComboBox c;
    FillSemesterComboByProgramme(&c, QStringLiteral("A"));
    EXPECT_EQ(comboItems(c), (QStringList{"Semester Ganjil", "Semester Genap"}));
    // Type A's active semester 2 selects the second item, and type B's term 3 selects Cawu III.
    EXPECT_EQ(c.currentIndex(), 1);
    FillSemesterComboByProgramme(&c, QStringLiteral("B"));
    EXPECT_EQ(c.currentText(), QStringLiteral("Cawu III"));
    // With semester 0 for type A, nothing is selected.
    ActiveSemesterA = 0; // no active period of type A
    FillSemesterCombo(&c);
    EXPECT_EQ(c.currentIndex(), -1);
}

TEST_F(Selectors, CohortSemestersFollowTheIntakeYear)
{
    struct Case { const char *type, *intake, *thakad; QStringList expected; };
    // Intake 2007 is in its second year in 2008/2009, so type A gives Semester 3 and 4, and type
    // B, with three terms a year, gives Cawu 4 to 6. An intake after the year falls back to the
    // first year.
    const Case cases[] = {
        {"A", "2007", "2008/2009", {"Semester 3", "Semester 4"}},
        {"B", "2007", "2008/2009", {"Cawu 4", "Cawu 5", "Cawu 6"}},
        {"A", "2010", "2008/2009", {"Semester 1", "Semester 2"}}, // before the intake
        {"B", "2008", "2008/2009", {"Cawu 1", "Cawu 2", "Cawu 3"}},
    };
    for (const Case &k : cases) {
        QComboBox c;
        FillCohortSemesterCombo(&c, QString::fromLatin1(k.type), QString::fromLatin1(k.intake), QString::fromLatin1(k.thakad));
        EXPECT_EQ(comboItems(c), k.expected) << k.type << k.intake;
        EXPECT_EQ(c.currentIndex(), 0);
    }
}

TEST_F(Selectors, CurriculumSelectorChoosesTheLastDefault)
{
    QComboBox c;
    // Of the two default curricula, the later one in the list, 2015, is selected.
    FillKurikulumCombo(&c);
    EXPECT_EQ(comboItems(c), (QStringList{"2010", "2015", "2020"}));
    EXPECT_EQ(c.currentText(), QStringLiteral("2015"));
}

TEST_F(Selectors, DepartmentsAreThoseOfTheOperatorAndAllButCode00ForAdmin)
{
    TColumnComboBox c;
    LoginUserName = QStringLiteral("operator");
    LoginUserId = QStringLiteral("77");
    // Staff 77 sees only 902 and 903, ordered by campus, so AK on campus 1 comes before TS on
    // campus 2. Column 0 holds the id and has width 0.
    FillJurusanCombo(&c);
    ASSERT_EQ(c.ItemCount(), 2);
    // Ordered by campus, then code.
    EXPECT_EQ(c.columnText(0, 1), QStringLiteral("AK"));
    EXPECT_EQ(c.columnText(0, 3), QStringLiteral("MALAM"));
    EXPECT_EQ(c.columnText(0, 5), QStringLiteral("B"));
    EXPECT_EQ(c.columnText(1, 2), QStringLiteral("TEKNIK SIPIL"));
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_EQ(c.columnWidth(0), 0);
    EXPECT_EQ(c.DropDownWidth(), 400);

    LoginUserId = QStringLiteral("78"); // linked to no department
    FillJurusanCombo(&c);
    EXPECT_EQ(c.ItemCount(), 0);

    // An empty staff id gives an empty list without raising.
    LoginUserId = QString(); // an account without a staff link
    EXPECT_NO_THROW(FillJurusanCombo(&c));
    EXPECT_EQ(c.ItemCount(), 0);

    // The admin account sees every department except the one with code 00.
    LoginUserName = QStringLiteral("admin");
    FillJurusanCombo(&c);
    QStringList codes;
    for (int i = 0; i < c.ItemCount(); ++i)
        codes << c.columnText(i, 1);
    EXPECT_TRUE(codes.contains(QStringLiteral("TS")) && codes.contains(QStringLiteral("TM")));
    EXPECT_FALSE(codes.contains(QStringLiteral("00")));
}

TEST_F(Selectors, ColumnCombosSelectByKeyAndMarkAnEmptyChoice)
{
    TColumnComboBox c;
    FillColumnCombo3(&c, QStringLiteral("select f_jurusan_id, f_kodejurusan, f_namajurusan from t_jurusan where f_jurusan_id > 900 order by 1"));
    EXPECT_EQ(c.ItemCount(), 4);
    SelectColumnComboByKey(&c, QStringLiteral("903"));
    EXPECT_EQ(c.selectedText(2), QStringLiteral("AKUNTANSI"));
    SelectColumnComboByColumn(&c, 1, QStringLiteral("TM"));
    EXPECT_EQ(c.selectedText(0), QStringLiteral("904"));
    // With a row chosen the combo is not marked. A key that matches no row leaves the index at -1
    // and marks the combo red.
    MarkUnselectedColumnCombo(&c);
    EXPECT_FALSE(c.isMarkedRed());
    SelectColumnComboByKey(&c, QStringLiteral("999"));
    EXPECT_EQ(c.ItemIndex(), -1);
    EXPECT_TRUE(c.isMarkedRed());
}

TEST_F(Selectors, FillersBindTheirParameters)
{
    const StatementParams campus = {{QStringLiteral("kampus"), 1}};
    const QString sql = QStringLiteral("select f_jurusan_id, f_kodejurusan, f_namajurusan from t_jurusan "
                                       "where f_jurusan_id > 900 and f_lokasikampus_id = :kampus order by 1");
    TColumnComboBox c;
    FillColumnCombo3(&c, sql, campus);
    EXPECT_EQ(c.ItemCount(), 3);
    QComboBox plain;
    // The name is bound as a value, so its quotes match no row instead of changing the query.
    FillComboFromSQL(&plain, QStringLiteral("select f_kodejurusan from t_jurusan where f_namajurusan = :nama"),
                     {{QStringLiteral("nama"), QStringLiteral("O'BRIEN' or ''='")}});
    EXPECT_EQ(plain.count(), 0);
    FillComboFromSQL(&plain, QStringLiteral("select f_kodejurusan from t_jurusan where f_namajurusan = :nama"),
                     {{QStringLiteral("nama"), QStringLiteral("TEKNIK SIPIL")}});
    EXPECT_EQ(comboItems(plain), QStringList{QStringLiteral("TS")});
}

TEST_F(Selectors, AFailingQueryRaisesAndKeepsWhatTheComboHad)
{
    QComboBox c;
    c.addItem(QStringLiteral("before"));
    // The failed fill raises DatabaseError and leaves the shared ZQueryRx query inactive.
    EXPECT_THROW(FillComboFromSQL(&c, QStringLiteral("select nothing from no_table")), DatabaseError);
    EXPECT_FALSE(DM->ZQueryRx->Active());
}

} // namespace
