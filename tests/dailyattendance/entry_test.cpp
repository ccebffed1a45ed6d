// The day's attendance on the real database: the setup checks, the entry window and its
// save rule, the correction window, and what the database counts from the hours.

#include "tests/dailyattendance/fixture.h"

#include "platform/datepicker.h"
#include "platform/stringgrid.h"
#include "reference/unitJamKuliah.h"
#include "students/unitAbsensiHarian.h"
#include "students/unitAbsensiHarian1.h"
#include "students/unitAbsensiKelas.h"
#include "students/unitAbsensiKelasBrowse.h"
#include "students/unitAbsensiKelasEdit.h"
#include "tests/support/gui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Hours 1 to n of a grid row, "." for an empty cell.
QString hoursOf(const TAttendanceDay &day, const TStringGrid &grid, int row, int n)
{
    QString out;
    for (int k = 1; k <= n; ++k) {
        const QString cell = grid.Cells(day.hourColumn(k), row);
        out += cell.isEmpty() ? QStringLiteral(".") : cell;
    }
    return out;
}

TEST_F(Attendance, TheSetupChecksTheHoursBeforeTheWeekAndPreparesEachListedStudentOnce)
{
    TfrmAbsensiKelas w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, 2), QStringList({"N01", "N02", "N03"}));
    EXPECT_EQ(column(w.Grid, 5), QStringList({"2", "2", "2"}));

    ModalScripts modal;
    int entries = 0;
    modal.on<TfrmAbsensiHarian1>("TfrmAbsensiHarian1", [&](TfrmAbsensiHarian1 &) { ++entries; });
    modal.on<TfrmAbsensiHarian>("TfrmAbsensiHarian", [&](TfrmAbsensiHarian &d) {
        const struct {
            QDate date;
            const char *jam, *minggu, *message;
        } cases[] = {
            // A Wednesday outside the calendar: the hours are checked first.
            {QDate(2025, 10, 1), "0", "0", "JUMLAH JAM KULIAH PADA HARI TERPILIH BELUM ADA, SILAHKAN DIUBAH TERLEBIH DAHULU"},
            {QDate(2025, 10, 6), "7", "0", "TABEL KALENDER MINGGU PERKULIAHAN BELUM ADA, SILAHKAN DIUBAH TERLEBIH DAHULU"},
            {QDate(2025, 9, 8), "7", "2", nullptr},
            {QDate(2025, 9, 8), "7", "2", nullptr}, // again: no second row
        };
        for (const auto &c : cases) {
            testDialogs().reset();
            d.edtTanggal->setDate(c.date);
            EXPECT_EQ(d.edtJam->text(), QLatin1String(c.jam));
            EXPECT_EQ(d.edtMingguKe->text(), QLatin1String(c.minggu));
            EXPECT_EQ(d.EditAbsensi(), c.message == nullptr);
            EXPECT_EQ(testDialogs().texts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{})
                << c.date.toString().toStdString();
        }
    });
    w.btnCetak->click();
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(testdb::rows("select f_mahasiswa_id, f_minggu_ke, f_tanggal, f_izin, f_terlambat from t_mahasiswaabsensi "
                           "order by 1"),
              QStringList({"9501|2|2025-09-08|0|0", "9502|2|2025-09-08|0|0", "9503|2|2025-09-08|0|0"}));
}

// The lecture hours window takes any whole number of hours for a day. A day the entry
// window cannot save (fewer than 5 hours or more than 9) is refused at the setup, in the
// words its save would use, before a row is prepared or the grid opens; the days of 5 to
// 9 hours open.
TEST_F(Attendance, ADayOfHoursTheEntryCannotSaveIsRefusedAtTheSetupBeforeTheGridOpens)
{
    {
        TfrmJamKuliah hours;
        hours.cmbJurusan->selectByKey(QStringLiteral("901"));
        hours.LoadList();
        for (const auto &[day, typed] : {std::pair{"Jumat", "9"}, {"Sabtu", "3"}, {"Minggu", "10"}}) {
            const int row = findRow(hours.Grid, TfrmJamKuliah::ColHari, QLatin1String(day));
            ASSERT_GT(row, 0) << day;
            hours.Grid->setCell(TfrmJamKuliah::ColJam, row, QLatin1String(typed));
        }
        hours.btnSimpan->click();
        ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u'|').toStdString();
    }
    TfrmAbsensiKelas w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    ModalScripts modal;
    QStringList opened;
    modal.on<TfrmAbsensiHarian1>("TfrmAbsensiHarian1", [&](TfrmAbsensiHarian1 &e) { opened << e.txtTanggal->text(); });
    modal.on<TfrmAbsensiHarian>("TfrmAbsensiHarian", [&](TfrmAbsensiHarian &d) {
        const QString refused = QStringLiteral(
            "JUMLAH JAM KULIAH PADA HARI TERPILIH HARUS 5 SAMPAI 9, SILAHKAN DIUBAH TERLEBIH DAHULU");
        const struct {
            QDate date;
            const char *jam;
            bool opens;
        } cases[] = {
            {QDate(2025, 9, 4), "4", false},  // Thursday
            {QDate(2025, 9, 6), "3", false},  // Saturday, as typed above
            {QDate(2025, 9, 7), "10", false}, // Sunday
            {QDate(2025, 9, 9), "5", true},   // Tuesday
            {QDate(2025, 9, 12), "9", true},  // Friday
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.date.toString().toStdString());
            testDialogs().reset();
            d.edtTanggal->setDate(c.date);
            EXPECT_EQ(d.edtJam->text(), QLatin1String(c.jam));
            d.btnEdit->click();
            EXPECT_EQ(testDialogs().texts(), c.opens ? QStringList{} : QStringList{refused});
        }
    });
    w.btnCetak->click();
    EXPECT_EQ(opened.size(), 2) << opened.join(u'|').toStdString();
    EXPECT_EQ(testdb::rows("select distinct f_tanggal::text from t_mahasiswaabsensi order by 1"),
              QStringList({"2025-09-09", "2025-09-12"}));
}

TEST_F(Attendance, TheEntrySaveFillsTheDayWithPresentAndEmptiesTheHoursBeyondIt)
{
    TfrmAbsensiKelas w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    ModalScripts modal;
    modal.on<TfrmAbsensiHarian1>("TfrmAbsensiHarian1", [&](TfrmAbsensiHarian1 &e) {
        TAttendanceDay &day = *e.Day;
        EXPECT_EQ(e.txtKelas->text(), "1A");
        EXPECT_EQ(e.txtMinggu->text(), "1");
        EXPECT_EQ(e.Grids->ColCount(), 8 + 7);
        EXPECT_EQ(column(e.Grids, 2), QStringList({"N01", "N02", "N03"}));
        const bool shown[9] = {true, true, true, true, true, true, true, false, false};
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(!day.c[size_t(k - 1)]->isHidden(), shown[k - 1]) << k;

        // Lateness: 90 is the most; a refused value leaves the cell as it was.
        const struct {
            const char *typed, *cell, *message;
        } lateness[] = {{"90", "90", nullptr}, {"91", "90", "MAKSIMUM KETERLAMBATAN 90 MENIT"}, {"", "", nullptr}};
        for (const auto &c : lateness) {
            testDialogs().reset();
            commitTyped(*e.Grids, TAttendanceDay::ColTerlambat, 1, QLatin1String(c.typed));
            EXPECT_EQ(e.Grids->Cells(TAttendanceDay::ColTerlambat, 1), QLatin1String(c.cell)) << c.typed;
            EXPECT_EQ(testDialogs().texts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
        }
        commitTyped(*e.Grids, TAttendanceDay::ColTerlambat, 2, QStringLiteral("15"));

        // The pop-up on N02 with hour 3 unticked; a code typed on N01; N03 untouched.
        day.c[2]->setChecked(false);
        e.Grids->setCurrentCell(2, 2);
        e.findChild<QAction *>(QStringLiteral("SAKIT1"))->trigger();
        EXPECT_EQ(hoursOf(day, *e.Grids, 2, 7), "SS.SSSS");
        e.Grids->setCell(day.hourColumn(2), 1, QStringLiteral("I"));
        EXPECT_EQ(e.Grids->CellColor(day.hourColumn(1), 2), QColor(Qt::green));
        EXPECT_EQ(e.Grids->CellColor(day.hourColumn(2), 1), QColor(Qt::yellow));

        e.BitBtn1->click();
        EXPECT_EQ(hoursOf(day, *e.Grids, 1, 7), "HIHHHHH");
        EXPECT_EQ(hoursOf(day, *e.Grids, 2, 7), "SSHSSSS");
        EXPECT_EQ(e.Grids->Rows(2).mid(4, 4), QStringList({"0", "6", "0", "15"})); // counted by the database

        // "KOSONG" over every column, then hour 7 absent for all: the empty hours save as present.
        e.cmbHadir->setItemIndex(e.cmbHadir->ItemCount() - 1);
        e.cmbKolom->setCurrentIndex(0);
        e.btnUbah->click();
        EXPECT_EQ(hoursOf(day, *e.Grids, 3, 7), ".......");
        e.cmbHadir->selectByKey(QStringLiteral("T"));
        e.cmbKolom->setCurrentIndex(7);
        e.btnUbah->click();
        e.BitBtn1->click();
    });
    modal.on<TfrmAbsensiHarian>("TfrmAbsensiHarian", [&](TfrmAbsensiHarian &d) {
        d.edtTanggal->setDate(QDate(2025, 9, 1));
        testdb::exec("select fn_prepareabsensimhs(9501, '2025/2026', 1::smallint, '01/09/2025', 1)");
        testdb::exec("update t_mahasiswaabsensi set f_hadir_jam_8 = 'S', f_hadir_jam_9 = 'I'");
        d.btnEdit->click();
    });
    w.btnCetak->click();
    EXPECT_EQ(storedHours(), QStringList({"N01:2025-09-01:HHHHHHT..", "N02:2025-09-01:HHHHHHT..",
                                          "N03:2025-09-01:HHHHHHT.."}));
    EXPECT_EQ(testdb::rows("select f_terlambat, f_jam_alpha, f_template from t_mahasiswaabsensi order by f_mahasiswa_id"),
              QStringList({"0|1|1", "15|1|1", "0|1|1"}));
}

TEST_F(Attendance, TheCorrectionStoresHoursAsTypedAndRefusesADayItCannotShow)
{
    storeDay(9501, "2025-09-01", 1, "HHHHHHHSS");
    storeDay(9502, "2025-09-01", 1, "HHHHHHH");
    storeDay(9501, "2025-09-04", 1, "HHHH");
    TfrmAbsensiKelasEdit w;
    chooseClass(*w.Chain);
    w.edtTanggal->setDate(QDate(2025, 9, 1)); // a Monday of 7 hours loads at once
    ASSERT_EQ(column(w.Grid, 2), QStringList({"N01", "N02"}));
    EXPECT_FALSE(w.Day->c[6]->isHidden());
    w.Grid->setCell(w.Day->hourColumn(2), 1, QString());
    w.btnEdit->click();
    EXPECT_EQ(storedHours(),
              QStringList({"N01:2025-09-01:H.HHHHH..", "N01:2025-09-04:HHHH.....", "N02:2025-09-01:HHHHHHH.."}));

    // Thursday has 4 hours: nothing is stored, and the boxes past the fifth go.
    w.edtTanggal->setDate(QDate(2025, 9, 4));
    EXPECT_TRUE(w.Day->c[5]->isHidden());
    w.btnEdit->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList{"JUMLAH JAM KULIAH PADA HARI TERPILIH HARUS 5 SAMPAI 9, ABSENSI TIDAK DISIMPAN"});
    EXPECT_EQ(storedHours()[1], "N01:2025-09-04:HHHH.....");
}

// The correction window's hour boxes follow the chosen day's hours, fewer as well as more:
// on a day of fewer than five hours only its own, none on a day without lessons.
TEST_F(Attendance, TheCorrectionsHourBoxesFollowTheChosenDay)
{
    testdb::exec("insert into t_jamkuliah (f_jurusan_id, f_hari_id, f_jumlahjam) values (901, 6, 8)");
    TfrmAbsensiKelasEdit w;
    chooseClass(*w.Chain);
    const struct {
        QDate date;
        const char *boxes; // the captions of the boxes shown
    } cases[] = {{QDate(2025, 9, 6), "1 2 3 4 5 6 7 8"},   // Saturday, 8 hours
                 {QDate(2025, 9, 1), "1 2 3 4 5 6 7"},     // Monday, 7
                 {QDate(2025, 9, 5), "1 2 3 4 5 6"},       // Friday, 6
                 {QDate(2025, 9, 2), "1 2 3 4 5"},         // Tuesday, 5
                 {QDate(2025, 9, 4), "1 2 3 4"},           // Thursday, 4
                 {QDate(2025, 9, 3), ""},                  // Wednesday, none
                 {QDate(2025, 9, 13), "1 2 3 4 5 6 7 8"}}; // Saturday again
    for (const auto &c : cases) {
        w.edtTanggal->setDate(c.date);
        QStringList shown;
        for (const QCheckBox *box : w.Day->c)
            if (!box->isHidden())
                shown << box->text();
        EXPECT_EQ(shown.join(u' '), QLatin1String(c.boxes)) << c.date.toString().toStdString();
    }
}

// The day's date typed incomplete is refused; the whole date typed again after that is
// taken as typed, with or without its separators, and its day is loaded.
TEST_F(Attendance, AWholeDateTypedAgainAfterARefusalIsTheDateTaken)
{
    storeDay(9501, "2025-09-15", 3, "HHHHHIT");
    const QString incomplete = QStringLiteral(
        "TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/\u2060MM/\u2060YYYY");
    for (const char *retyped : {"15092025", "15/09/2025"}) {
        SCOPED_TRACE(retyped);
        TfrmAbsensiKelasEdit w;
        chooseClass(*w.Chain);
        w.edtTanggal->setDate(QDate(2025, 9, 1));
        w.show();
        QApplication::setActiveWindow(&w);
        w.edtTanggal->setFocus();
        testDialogs().reset();
        typeText(w.edtTanggal, QStringLiteral("15"));
        pressKey(w.edtTanggal, Qt::Key_Tab);
        EXPECT_EQ(testDialogs().texts(), QStringList{incomplete});
        typeText(w.edtTanggal, QLatin1String(retyped));
        EXPECT_EQ(testDialogs().texts(), QStringList{incomplete});
        EXPECT_FALSE(w.edtTanggal->isIncomplete());
        EXPECT_EQ(w.edtTanggal->value(), QDate(2025, 9, 15));
        EXPECT_EQ(w.edtTanggal->findChild<QLineEdit *>()->text(), QStringLiteral("15/09/2025"));
        ASSERT_EQ(column(w.Grid, 2), QStringList{"N01"});
        EXPECT_EQ(hoursOf(*w.Day, *w.Grid, 1, 7), QStringLiteral("HHHHHIT"));
    }
}

TEST_F(Attendance, TheBrowseShowsTheDaysCompensationReadOnly)
{
    storeDay(9502, "2025-09-05", 1, "IITTHH", 20);
    storeDay(9502, "2025-09-05", 2, "HHHHHH");
    TfrmAbsensiKelasBrowse w;
    chooseClass(*w.Chain);
    w.edtTanggal->setDate(QDate(2025, 9, 5));
    // Rows of one date for two weeks are both shown.
    QStringList rows = gridRows(w.Grid, 2, 15);
    rows.sort();
    EXPECT_EQ(rows, QStringList({"N02|BUDI|0|0|0|0|0|0|H|H|H|H|H|H", "N02|BUDI|2|0|2|20|2|4|I|I|T|T|H|H"}));
    EXPECT_FALSE(w.Grid->gridModel()->colEditable(12));
    // A department choice empties the list.
    Q_EMIT w.Chain->cmbJurusan->chosen(w.Chain->cmbJurusan->ItemIndex());
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

// Leave counts one compensation hour, absence two; the warning letters' absence minutes
// are the absent hours times 45 plus the lateness.
TEST_F(Attendance, TheDatabaseCountsTheHoursAndTheAbsenceMinutes)
{
    storeDay(9501, "2025-09-01", 1, "HITTSHH", 10);
    storeDay(9501, "2025-09-02", 1, "TTTTT", 5);
    EXPECT_EQ(testdb::rows("select f_izin, f_sakit, f_jam_alpha, f_kompensasi_izin, f_kompensasi_mangkir "
                           "from t_mahasiswaabsensi order by f_tanggal"),
              QStringList({"1|1|2|1|4", "0|0|5|0|10"}));
    EXPECT_EQ(testdb::value("select sum(f_jam_alpha) * 45 + sum(f_terlambat) from t_mahasiswaabsensi "
                            "where f_mahasiswa_id = 9501 and (f_thakad, f_semester) = ('2025/2026', 1)"),
              "330");
    testdb::exec("update t_mahasiswaabsensi set f_hadir_jam_2 = 'H' where f_tanggal = '2025-09-01'");
    EXPECT_EQ(testdb::value("select f_izin || '|' || f_kompensasi_izin from t_mahasiswaabsensi "
                            "where f_tanggal = '2025-09-01'"),
              "0|0");
}

} // namespace
