// The active period dialog: what it shows for a stored row and what it saves.
#include "tests/login/fixture.h"

#include "app/login/unitPeriodeAktifGlobal.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QPushButton>

using ActivePeriod = LoginTest;

// The dialog shows the stored row for programme A, not the running program's ActiveThakadA. Saving
// writes only to the table.
TEST_F(ActivePeriod, ShowsTheStoredRowAndSavesTheChoice)
{
    testdb::exec("update t_periodeaktif set f_thakad = '2010/2011', f_semester = 2, f_perkuliahan = 1 "
                 "where f_programpendidikan = 'A'");
    // This is set to a year different from the stored one, so the shown year can only have come
    // from the table.
    ActiveThakadA = "2012/2013";
    TfrmPeriodeAktifGlobal w;
    EXPECT_EQ(w.cmbProgramPendidikan->selectedText(0), "A");
    EXPECT_EQ(w.cmbThakad->currentText(), "2010/2011");
    // For A the year list starts at 1998/1999. Stored semester 2 shows as "Semester Genap" and
    // perkuliahan 1 shows as "Reguler".
    EXPECT_EQ(w.cmbThakad->itemText(0), "1998/1999");
    EXPECT_EQ(w.cmbSemester->currentText(), "Semester Genap");
    EXPECT_EQ(w.cmbPerkuliahan->currentText(), "Reguler");

    w.cmbThakad->setCurrentIndex(w.cmbThakad->findText("2011/2012"));
    // Index 0 is saved as semester 1, and the unchanged perkuliahan stays 1.
    w.cmbSemester->setCurrentIndex(0);
    w.btnSimpan->click();
    EXPECT_EQ(testdb::value("select f_thakad || ' ' || f_semester || ' ' || f_perkuliahan from t_periodeaktif "
                            "where f_programpendidikan = 'A'"),
              "2011/2012 1 1");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(ActiveThakadA.str(), "2012/2013"); // the running program keeps its period
}

// Programme B lists years from 2004/2005 and three terms, and stored term 3 shows as "Cawu III".
// The upsert makes B's row exist whether or not the fixture had one.
TEST_F(ActivePeriod, TermBasedProgrammesHaveThreeTermsFrom2004)
{
    testdb::exec("insert into t_periodeaktif values ('B', '2015/2016', 3, 1) "
                 "on conflict (f_programpendidikan) do update set f_thakad = '2015/2016', f_semester = 3");
    TfrmPeriodeAktifGlobal w;
    w.cmbProgramPendidikan->setItemIndex(w.cmbProgramPendidikan->selectByKey("B"));
    EXPECT_EQ(w.cmbThakad->itemText(0), "2004/2005");
    EXPECT_EQ(w.cmbSemester->count(), 3);
    EXPECT_EQ(w.cmbSemester->currentText(), "Cawu III");
    EXPECT_EQ(w.cmbThakad->currentText(), "2015/2016");
}

// A stored year that is not in the list leaves no selection (index -1). Saving then shows
// NoThakadMessage in upper case, keeps 1990/1991 in the table and does not accept the dialog.
TEST_F(ActivePeriod, AStoredYearMissingFromTheListIsNotSavedEmpty)
{
    testdb::exec("update t_periodeaktif set f_thakad = '1990/1991', f_semester = 1 where f_programpendidikan = 'A'");
    TfrmPeriodeAktifGlobal w;
    EXPECT_EQ(w.cmbThakad->currentIndex(), -1);
    w.btnSimpan->click();
    EXPECT_EQ(shownTexts(), QStringList({NoThakadMessage.toUpper()}));
    EXPECT_EQ(testdb::value("select f_thakad from t_periodeaktif where f_programpendidikan = 'A'"), "1990/1991");
    EXPECT_NE(w.result(), QDialog::Accepted);
}
