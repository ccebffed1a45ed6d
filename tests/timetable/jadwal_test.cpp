// The timetable window and its three dialogs on the real database: the list, new rows,
// meeting slots, lecturer teams and the delete of ticked rows.

#include "tests/timetable/fixture.h"

#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "students/unitJadwal.h"
#include "students/unitJadwal1.h"
#include "students/unitJadwalDosen.h"
#include "students/unitJadwalPertemuan.h"
#include "tests/support/gui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Jadwal = Timetable;

// The rows of the timetable, as the grid's course and class columns show them.
QStringList courses(const TfrmJadwal &w)
{
    // Each entry is the course name, a blank and the class; rows start at 1, past the header, and
    // the empty entry row at the end yields a lone " ".
    QStringList out;
    for (int r = 1; r < w.Grid->RowCount(); ++r)
        out << w.Grid->Cells(TfrmJadwal::ColNamaMK, r) + u' ' + w.Grid->Cells(TfrmJadwal::ColKelas, r);
    return out;
}

TEST_F(Jadwal, RowsComeInPackageClassAndNameOrderWithMultiLineCellsAndAnEntryRowLast)
{
    TfrmJadwal w;
    choose(*w.Chain, "901", "911");
    // Rows are ordered by package, then class, then name: ALJABAR 1A and CITRA 1A (package 1,
    // class A) come before ALJABAR 1B, and BAHASA 2A is last. Row 9305, of 2024/2025, is not
    // listed.
    EXPECT_EQ(courses(w), QStringList({"ALJABAR 1A", "CITRA 1A", "ALJABAR 1B", "BAHASA 2A", " "}));

    const int aljabar = 1;
    // The Senin slot leads although the Rabu slot was inserted first, and each line of time and
    // room lines up with the same line of day.
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColHari, aljabar), "Senin\nRabu");
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColJam, aljabar), "07:30 - 09:00\n10:00 - 11:00");
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColRuang, aljabar), "R1\nR2");
    // Lecturers follow f_urutandosen: DOSEN SATU is 1 and DOSEN DUA is 2.
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColDosen, aljabar), "DOSEN SATU\nDOSEN DUA");
    EXPECT_GT(w.Grid->RowHeights(aljabar), w.Grid->RowHeights(2)); // grown to its two lines
    // Column 0 numbers the rows.
    EXPECT_EQ(w.Grid->Cells(0, 4), "4");
    EXPECT_TRUE(w.Grid->IsEntryRow(5));

    // Another year waits for "&Browse"; then the other period's row shows.
    w.Chain->cmbThakad->setCurrentText("2024/2025");
    Q_EMIT w.Chain->cmbThakad->activated(w.Chain->cmbThakad->currentIndex());
    // The grid still holds the header, the four courses and the entry row, because the year change
    // alone does not reload.
    EXPECT_EQ(w.Grid->RowCount(), 6);
    w.btnBrowse->click();
    EXPECT_EQ(courses(w), QStringList({"ALJABAR 1A", " "}));
}

TEST_F(Jadwal, AnEmptyTimetableOpensTheNewRowsDialogAndSavingTwiceAddsEachRowOnce)
{
    // Dependent rows are deleted first, then t_jadwal, leaving the period empty.
    testdb::exec("delete from t_absensidosen; delete from t_jadwaldosen; delete from t_jadwalpertemuan;"
                 "delete from t_jadwal");
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    ASSERT_TRUE(w.Grid->IsEmptyList());
    EXPECT_TRUE(w.Grid->isEnabled());

    ModalScripts modal;
    modal.on<TfrmJadwal1>("TfrmJadwal1", [&](TfrmJadwal1 &d) {
        // The active courses of the curriculum, by semester and name.
        EXPECT_EQ(column(d.Grid, 4), QStringList({"ALJABAR", "CITRA", "BAHASA"}));
        // Ticks rows 1 and 3 of check column 2, ALJABAR and BAHASA; LAMA, with status 'N', is not
        // offered.
        d.Grid->SetCheckBoxState(2, 1, true);
        d.Grid->SetCheckBoxState(2, 3, true);
        d.cmbKelas->setCurrentText("C");
        // Class C with package 3 gives the "3C" that the rows show.
        d.cmbKelasMhs->setCurrentText("3");
        d.btnOK->click();
        // The first OK has already saved and reloaded the window's list while the dialog is still
        // open, without any message.
        EXPECT_EQ(courses(w), QStringList({"ALJABAR 3C", "BAHASA 3C", " "}));
        EXPECT_TRUE(testDialogs().shown.isEmpty());
        // A second OK sends the same two rows again; each is refused as already there, so t_jadwal
        // keeps 2 rows and two messages follow.
        d.btnOK->click();
    });
    // On an empty list, a double-click opens the new-rows dialog.
    doubleClickCell(*w.Grid, 4, 1);
    EXPECT_EQ(modal.opened, QStringList{"TfrmJadwal1"});
    EXPECT_EQ(count("t_jadwal"), 2);
    EXPECT_EQ(testDialogs().texts(), QStringList({"JADWAL U101 - ALJABAR KELAS 3C SUDAH ADA",
                                                  "JADWAL U102 - BAHASA KELAS 3C SUDAH ADA"}));
    // New rows take the session's year, semester, user and computer, with 0 participants.
    EXPECT_EQ(testdb::rows("select f_thakad, f_semester, f_username, f_komputer, f_peserta from t_jadwal limit 1"),
              QStringList{"2025/2026|1|admin|UJI|0"});

    // A programme without a curriculum offers no entry.
    choose(*w.Chain, "901", "912");
    // Programme 912 has no courses, so the grid is disabled and no entry is offered.
    EXPECT_FALSE(w.Grid->isEnabled());
}

// The list stays on the period of its last load, while the dialog offers the courses in
// the period the selectors show now.
TEST_F(Jadwal, NewRowsGoIntoTheYearChosenEvenBeforeBrowse)
{
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    w.Chain->cmbThakad->setCurrentText("2024/2025");
    // The selectors now show 2024/2025, but nothing is browsed, so the list keeps the 2025/2026
    // rows.
    Q_EMIT w.Chain->cmbThakad->activated(w.Chain->cmbThakad->currentIndex());
    ModalScripts modal;
    modal.on<TfrmJadwal1>("TfrmJadwal1", [&](TfrmJadwal1 &d) {
        EXPECT_EQ(courses(w), QStringList({"ALJABAR 1A", "CITRA 1A", "ALJABAR 1B", "BAHASA 2A", " "}));
        // Row 2 of the dialog is CITRA; it goes into 2024/2025, beside the fixture's 2025/2026
        // row.
        d.Grid->SetCheckBoxState(2, 2, true); // CITRA
        d.btnOK->click();
    });
    // Column 3 of row 5 is the entry row under the four courses.
    doubleClickCell(*w.Grid, 3, 5);
    EXPECT_EQ(testdb::rows("select f_thakad, f_paket || f_kelas from t_jadwal where f_matakuliah_id = 9103 "
                           "order by f_thakad"),
              QStringList({"2024/2025|1A", "2025/2026|1A"}));
    EXPECT_EQ(courses(w), QStringList({"ALJABAR 1A", "CITRA 1A", " "})); // reloaded on the new year
}

TEST_F(Jadwal, DoubleClicksOpenSlotsFromDayTimeAndRoomAndTheTeamFromTheLecturers)
{
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    // Dialogs without a script are closed at once, so each double-click returns.
    ModalScripts modal(ModalScripts::Unscripted::Close);
    // On CITRA's row, only four of these eleven columns open a dialog: three open the slots and
    // one opens the lecturer team.
    for (int col : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15})
        doubleClickCell(*w.Grid, col, 2);
    doubleClickCell(*w.Grid, 4, 5); // the entry row of a filled list opens the new rows
    EXPECT_EQ(modal.opened, QStringList({"TfrmJadwalPertemuan", "TfrmJadwalPertemuan", "TfrmJadwalPertemuan",
                                         "TfrmJadwalDosen", "TfrmJadwal1"}));
}

// rule names the case in failure messages, start and end are typed as they stand, and a false room
// clears the room; focus names the widget that must hold focus after a refusal, and is empty when
// focus is not checked.
struct SlotCase {
    const char *rule;
    QString start, end;
    bool room;
    QString message; // shown as a warning; empty: the meeting is added
    const char *focus;
};

// Each SlotCase runs on a fresh Timetable fixture.
class SlotChecks : public Timetable, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotChecks, RefuseInTheirOrderAndSendNothing)
{
    const SlotCase &c = GetParam();
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    // CITRA already has one slot, Senin 08:00-09:30 in R2, and no lecturer.
    ASSERT_EQ(w.Grid->Cells(TfrmJadwal::ColNamaMK, 2), "CITRA");
    const int before = count("t_jadwalpertemuan");
    ModalScripts modal;
    modal.on<TfrmJadwalPertemuan>("TfrmJadwalPertemuan", [&](TfrmJadwalPertemuan &d) {
        d.show();
        EXPECT_EQ(column(d.Grid, 2), QStringList{"Senin"});
        d.edtJam1->setText(c.start);
        d.edtJam2->setText(c.end);
        if (!c.room)
            d.cmbRuang->setItemIndex(-1);
        d.Button1->click();
        // Focus is checked only for refusals the dialog makes itself; refusals passed on from the
        // database leave it unchecked.
        if (*c.focus) {
            EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(), c.focus) << c.rule;
        }
    });
    doubleClickCell(*w.Grid, TfrmJadwal::ColJam, 2);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(testDialogs().texts().isEmpty()) << c.rule;
        EXPECT_EQ(count("t_jadwalpertemuan"), before + 1) << c.rule;
        // The added slot follows the existing one in the cell.
        EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColJam, 2), "08:00 - 09:30\n" + c.start + " - " + c.end) << c.rule;
    } else {
        EXPECT_EQ(testDialogs().texts(), QStringList{c.message}) << c.rule;
        EXPECT_EQ(count("t_jadwalpertemuan"), before) << c.rule;
    }
}

// The first case clears the room and leaves both times empty, yet only the empty start is named,
// so the checks stop at the first refusal. The taken-room case overlaps ALJABAR 1A's R1 slot of
// 07:30-09:00 on Senin; the free case starts at 09:30, after that slot ends. Test names come from
// the index, because names must be plain identifiers.
INSTANTIATE_TEST_SUITE_P(
    Rules, SlotChecks,
    ::testing::Values(
        SlotCase{"an empty start first, whatever the end", "00:00", "00:00", false, "JAM MULAI PERTEMUAN KOSONG", "edtJam1"},
        SlotCase{"an empty end", "08:00", "00:00", true, "JAM SELESAI PERTEMUAN KOSONG", "edtJam2"},
        SlotCase{"an end before the start", "08:00", "07:30", true, "JAM SELESAI PERTEMUAN SALAH", "edtJam2"},
        SlotCase{"an end equal to the start", "08:00", "08:00", true, "JAM PERTEMUAN SALAH", "edtJam1"},
        SlotCase{"no room", "08:00", "09:00", false, "RUANG PERTEMUAN KOSONG", "cmbRuang"},
        // A blank first digit sorts before any digit, so the text checks pass and the
        // database reads the start as 08:00.
        SlotCase{"a blank first digit is compared as text and refused by the database", "_8:00", "07:30", true,
                 "JAM SELESAI HARUS SETELAH JAM MULAI", ""},
        SlotCase{"a time of day that does not exist, refused by the database", "25:00", "26:00", true,
                 "JAM MULAI TIDAK SAH", ""},
        SlotCase{"a room taken at that day and time", "08:30", "10:00", true,
                 "RUANG R1 SUDAH DIPAKAI U101 KELAS 1A JAM 07:30 - 09:00", ""},
        SlotCase{"a free room at that time", "09:30", "11:00", true, "", ""}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Jadwal, AStandardHourFillsBothTimesAndDelRemovesAMeeting)
{
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    testDialogs().confirmAnswers = {true};
    ModalScripts modal;
    modal.on<TfrmJadwalPertemuan>("TfrmJadwalPertemuan", [&](TfrmJadwalPertemuan &d) {
        // Index 0 is the fixture's one standard hour, 07:30 to 08:15.
        d.cmbJamKuliah->setItemIndex(0);
        Q_EMIT d.cmbJamKuliah->chosen(0);
        EXPECT_EQ(d.edtJam1->text(), "07:30");
        EXPECT_EQ(d.edtJam2->text(), "08:15");
        d.show();
        d.Grid->setCurrentCell(2, 1);
        // Delete asks for confirmation, which confirmAnswers answers yes, and removes CITRA's only
        // slot.
        pressKey(d.Grid, Qt::Key_Delete);
        EXPECT_TRUE(d.Grid->IsEmptyList());
    });
    doubleClickCell(*w.Grid, TfrmJadwal::ColRuang, 2);
    EXPECT_EQ(testDialogs().texts(), QStringList{"ANDA YAKIN RECORD INI AKAN DIHAPUS ? "});
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColRuang, 2), ""); // the closed dialog refreshed its row
}

TEST_F(Jadwal, AClashingLecturerGetsTheClashTextAndIsNotAddedAnotherJoinsLast)
{
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    ModalScripts modal;
    modal.on<TfrmJadwalDosen>("TfrmJadwalDosen", [&](TfrmJadwalDosen &d) {
        d.btnTambah->click(); // nobody chosen: said, and the staff lookup opens and picks
        EXPECT_EQ(d.edtNIP->text(), "DOSEN SATU");
        // The second Add tries DOSEN SATU, who teaches ALJABAR 1A on Senin 07:30-09:00,
        // overlapping CITRA's 08:00-09:30, so the clash message is shown and no row is added.
        d.btnTambah->click();
        // The pick is written back directly, without the lookup, so the third Add adds DOSEN TIGA.
        PickByCallerCode(LookupDialog::Pegawai, 10, {"", "903", "P903", "DOSEN TIGA"});
        d.btnTambah->click();
        EXPECT_EQ(column(d.Grid, 3), QStringList{"DOSEN TIGA"});
    });
    // The lookup writes the chosen member of staff back through the dialog's name.
    modal.on("TfrmSearchPegawai", [](QWidget *) {
        // The lookup sees caller code 10, the same code that the direct pick in the dialog script
        // uses.
        EXPECT_EQ(CallerCode, 10);
        PickByCallerCode(LookupDialog::Pegawai, CallerCode, {"", "901", "P901", "DOSEN SATU"});
    });
    doubleClickCell(*w.Grid, TfrmJadwal::ColDosen, 2);
    EXPECT_EQ(modal.opened, QStringList({"TfrmJadwalDosen", "TfrmSearchPegawai"}));
    EXPECT_EQ(testDialogs().texts(),
              QStringList({"DOSEN MASIH KOSONG",
                           "DOSEN DOSEN SATU BENTROK DENGAN U101 - ALJABAR KELAS 1A HARI SENIN JAM 07:30 - 09:00"}));
    // DOSEN TIGA gets order 1, because the refused clash took no place.
    EXPECT_EQ(testdb::rows("select f_pegawai_id, f_urutandosen from t_jadwaldosen where f_jadwal_id = 9303"),
              QStringList{"903|1"});
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColDosen, 2), "DOSEN TIGA");

    // The database refuses the clash itself too, whoever asks.
    EXPECT_THROW(testdb::exec("select fn_inputjadwaldosen(9303, 901)"), DatabaseError);
}

TEST_F(Jadwal, RemovingALecturerTakesTheAttendanceAndTheOthersCloseUp)
{
    // Both lecturers of ALJABAR 1A have attendance at meeting 1.
    testdb::exec("insert into t_absensidosen values (9304, 901, 1, 'H', 2), (9304, 902, 1, 'H', 1)");
    TfrmJadwal w;
    w.show();
    choose(*w.Chain, "901", "911");
    testDialogs().confirmAnswers = {true};
    ModalScripts modal;
    modal.on<TfrmJadwalDosen>("TfrmJadwalDosen", [&](TfrmJadwalDosen &d) {
        d.show();
        // Row 1 is DOSEN SATU, first in the team order.
        d.Grid->setCurrentCell(2, 1);
        pressKey(d.Grid, Qt::Key_Delete);
    });
    doubleClickCell(*w.Grid, TfrmJadwal::ColDosen, 1);
    // DOSEN DUA moves from order 2 to 1, and DOSEN SATU's attendance row is deleted with him.
    EXPECT_EQ(testdb::rows("select f_pegawai_id, f_urutandosen from t_jadwaldosen where f_jadwal_id = 9304"),
              QStringList{"902|1"});
    EXPECT_EQ(testdb::rows("select f_pegawai_id from t_absensidosen where f_jadwal_id = 9304"), QStringList{"902"});
}

TEST_F(Jadwal, ARefusedDeleteIsNamedTheOthersGoAndTheListReloads)
{
    TfrmJadwal w;
    choose(*w.Chain, "901", "911");
    w.Grid->SetCheckBoxState(TfrmJadwal::ColCheck, 3, true); // ALJABAR 1B, in use
    w.Grid->SetCheckBoxState(TfrmJadwal::ColCheck, 4, true); // BAHASA 2A
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    // value(1) skips the text shown before the refusal, and gives an empty string if there is
    // none.
    const QString refusal = testDialogs().texts().value(1);
    EXPECT_TRUE(refusal.startsWith("JADWAL BERIKUT TIDAK DAPAT DIHAPUS :\r\nU101 - ALJABAR KELAS 1B : ")) << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith("DATA MASIH DIPAKAI DI ABSENSI DOSEN, TIDAK DAPAT DIHAPUS")) << refusal.toStdString();
    // BAHASA 2A is gone, ALJABAR 1B stays, and every tick is cleared.
    EXPECT_EQ(courses(w), QStringList({"ALJABAR 1A", "CITRA 1A", "ALJABAR 1B", " "}));
    EXPECT_EQ(w.Grid->CheckedRows(TfrmJadwal::ColCheck), QList<int>{});

    // Nothing ticked: nothing is sent and the list still reloads.
    testdb::exec("delete from t_jadwal where f_jadwal_id = 9303");
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    EXPECT_EQ(courses(w), QStringList({"ALJABAR 1A", "ALJABAR 1B", " "}));

    // Check-all ticks every row.
    w.cekAll->click();
    // Only the two course rows are ticked, not the entry row.
    EXPECT_EQ(w.Grid->CheckedRows(TfrmJadwal::ColCheck), QList<int>({1, 2}));
}

} // namespace
