// The grade-entry windows: the pickers show the row of the chosen period or today, the
// checks of a save in their order with nothing written on a refusal, and a save that
// creates or replaces the row of the period and programme type.

#include "tests/grades/fixture.h"

#include "grades/unitBatasInputNilai.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

using Batas = Grades;

const QDateTime Today(QDate(2026, 2, 10), QTime(9, 0));

void setDates(TfrmBatasInputNilai &w, QDate bukaUts, QDate tutupUts, QDate bukaUas, QDate tutupUas)
{
    w.edtTglBukaUTS->setDate(bukaUts);
    w.edtTglTutupUTS->setDate(tutupUts);
    w.edtTglBukaUAS->setDate(bukaUas);
    w.edtTglTutupUAS->setDate(tutupUas);
}

TEST_F(Batas, APeriodWithoutARowShowsTodayAndSayingSoAndARowShowsItsDates)
{
    FixedClock clock(Today);
    TfrmBatasInputNilai w;
    EXPECT_EQ(w.cmbProgramPendidikan->selectedText(0), "A");
    EXPECT_EQ(w.cmbThakad->currentText(), "2025/2026");
    EXPECT_EQ(testDialogs().texts(), QStringList({"BATAS INPUT NILAI BELUM ADA, SILAHKAN DIUBAH "}));
    EXPECT_EQ(w.edtTglTutupUAS->date(), Today.date());
    EXPECT_EQ(w.edtMulaiBrowseMhs->date(), QDate(2006, 2, 22));

    window("01/03/2026", "02/03/2026", "01/06/2026", "30/06/2026");
    testDialogs().reset();
    Q_EMIT w.cmbSemester->activated(0);
    EXPECT_EQ(testDialogs().texts(), QStringList());
    EXPECT_EQ(w.edtTglBukaUTS->date(), QDate(2026, 3, 1));
    EXPECT_EQ(w.edtTglTutupUAS->date(), QDate(2026, 6, 30));
    EXPECT_EQ(gridRows(w.Grid, 2, 7), QStringList({"2025/2026|1|01/03/2026|02/03/2026|01/06/2026|30/06/2026"}));
}

// The UTS window is checked first; a close day must come at least one day after its open
// day; the two windows are not compared with each other.
TEST_F(Batas, TheChecksOfASaveInTheirOrderWriteNothingOnARefusal)
{
    FixedClock clock(Today);
    TfrmBatasInputNilai w;
    const QDate m1(2026, 3, 1), m2(2026, 3, 2), j1(2026, 6, 1);
    const struct {
        QDate bukaUts, tutupUts, bukaUas, tutupUas;
        const char *message;
    } cases[] = {
        {m1, m1, j1, j1, "Tanggal Tutup UTS Salah"},
        {m2, m1, j1, j1.addDays(-1), "Tanggal Tutup UTS Salah"},
        {m1, m2, j1, j1, "Tanggal Tutup UAS Salah"},
    };
    for (const auto &c : cases) {
        testDialogs().reset();
        setDates(w, c.bukaUts, c.tutupUts, c.bukaUas, c.tutupUas);
        w.btnSimpan->click();
        EXPECT_EQ(testDialogs().texts(), QStringList({QString::fromLatin1(c.message).toUpper()})) << c.message;
        EXPECT_EQ(count("t_batasinputnilai"), 0);
    }

    testDialogs().reset();
    setDates(w, m1, m2, m1, m2); // overlapping windows are fine
    w.btnSimpan->click();
    EXPECT_EQ(testDialogs().texts(), QStringList({"BATAS INPUT NILAI TELAH DIUBAH"}));
    setDates(w, m1, m2.addDays(5), j1, j1.addDays(1));
    w.btnSimpan->click();
    EXPECT_EQ(testdb::rows("select f_thakad, f_semester, f_perkuliahan, f_programpendidikan, f_batasakhiruts, "
                           "f_batasawaluas, f_bukamhs from t_batasinputnilai"),
              QStringList({"2025/2026|1|1|A|2026-03-07|2026-06-01|2006-02-22"}));
    EXPECT_EQ(column(w.Grid, 5), QStringList({"07/03/2026"}));
}

} // namespace
