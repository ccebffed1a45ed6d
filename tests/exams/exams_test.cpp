// The exam timetable, its slot dialog, its read-only twin and its print on the real
// database.

#include "tests/timetable/fixture.h"

#include "platform/stringgrid.h"
#include "students/examlist.h"
#include "students/unitJadwalUjian1.h"
#include "students/unitJadwalUjian_Browse.h"
#include "students/unitJadwalUjian_Cetak.h"
#include "students/unitJadwal_Ujian.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

// Fixture for the exam tests: the shared timetable data plus exactly one exam slot, so every test
// starts with CITRA 1A already examined.
class Exams : public Timetable {
protected:
    void SetUp() override
    {
        // The base fixture's data is set up first, and the exam slot is added on top of it.
        Timetable::SetUp();
        // CITRA 1A is examined on Tuesday in R1; a lecture meets in R1 on Monday 07:30-09:00.
        testdb::exec("insert into t_jadwalujian (f_jadwal_id, f_hari_id, f_jammulai, f_jamselesai, f_ruang_id)"
                     "  values (9303, 2, '08:00', '10:00', 9201)");
    }
};

// Joins course name and class for each data row. It starts at row 1 to skip the header, so a
// trailing empty row gives " ", an empty name, a space and an empty class.
QStringList examCourses(const TStringGrid *grid)
{
    QStringList out;
    for (int r = 1; r < grid->RowCount(); ++r)
        out << grid->Cells(TExamList::ColNamaMK, r) + u' ' + grid->Cells(TExamList::ColKelas, r);
    return out;
}

TEST_F(Exams, TheListWaitsForBrowseAndAnotherPeriodEmptiesIt)
{
    TfrmJadwalUjian_Browse w;
    choose(*w.Chain, "901", "911");
    EXPECT_TRUE(w.Grid->IsEmptyList());
    w.btnBrowse->click();
    // The final " " is the empty row that ends this list. The timetable browse has no such row.
    EXPECT_EQ(examCourses(w.Grid), QStringList({"ALJABAR 1A", "CITRA 1A", "ALJABAR 1B", "BAHASA 2A", " "}));
    // Row 2 is checked because CITRA 1A is the only course with an exam slot.
    EXPECT_EQ(w.Grid->Cells(TExamList::ColHari, 2), "Selasa");
    EXPECT_EQ(w.Grid->Cells(TExamList::ColJam, 2), "08:00 - 10:00");
    EXPECT_EQ(w.Grid->Cells(TExamList::ColRuang, 2), "R1");
    // Several lecturers of one course share a cell, one per line.
    EXPECT_EQ(w.Grid->Cells(TExamList::ColDosen, 1), "DOSEN SATU\nDOSEN DUA");
    // A width of zero hides the check column.
    EXPECT_EQ(w.Grid->ColWidths(TExamList::ColCheck), 0);

    w.Chain->cmbThakad->setCurrentText("2024/2025");
    // Setting the text does not emit activated, so the signal is emitted by hand, as a pick by the
    // operator would.
    Q_EMIT w.Chain->cmbThakad->activated(w.Chain->cmbThakad->currentIndex());
    EXPECT_TRUE(w.Grid->IsEmptyList());
    w.btnBrowse->click();
    // In 2024/2025 only ALJABAR 1A is offered, followed by the empty row.
    EXPECT_EQ(examCourses(w.Grid), QStringList({"ALJABAR 1A", " "}));
}

TEST_F(Exams, OnlyTheDayTimeAndRoomOfARowOpenItsSlotsAndClosingReloadsTheList)
{
    TfrmJadwal_Ujian w;
    w.show();
    choose(*w.Chain, "901", "911");
    w.btnBrowse->click();
    ModalScripts modal;
    modal.on<TfrmJadwalUjian1>("TfrmJadwalUjian1", [&](TfrmJadwalUjian1 &d) {
        EXPECT_EQ(d.windowTitle(), "Edit Jadwal Ujian UAS");
        EXPECT_EQ(d.cekRuang->text(), "Semua Ruang");
        EXPECT_EQ(d.Label4->text(), "Sorot & Tekan  DEL untuk menghapus Jadwal Ujian");
        // The dialog lists only the slots of the row it was opened from: the one Tuesday exam.
        EXPECT_EQ(column(d.Grid, 2), QStringList{"Selasa"});
        // Slots entered elsewhere meanwhile show after the close with the rest.
        testdb::exec("insert into t_jadwalujian (f_jadwal_id, f_hari_id, f_jammulai, f_jamselesai, f_ruang_id)"
                     "  values (9301, 4, '08:00', '10:00', 9202)");
    });
    // The code and lecturer columns of a real row must not open the dialog.
    for (int col : {TExamList::ColKodeMK, TExamList::ColDosen})
        doubleClickCell(*w.Grid, col, 2);
    // Row 5 is the empty row after the header and the four courses.
    doubleClickCell(*w.Grid, TExamList::ColHari, 5); // the empty last row
    EXPECT_TRUE(modal.opened.isEmpty());
    doubleClickCell(*w.Grid, TExamList::ColRuang, 2);
    EXPECT_EQ(modal.opened, QStringList{"TfrmJadwalUjian1"});
    // Kamis is the day id 4 slot inserted while the dialog was open. It shows only because closing
    // the dialog reads the list again.
    EXPECT_EQ(w.Grid->Cells(TExamList::ColHari, 4), "Kamis");
}

struct SlotCase {
    const char *rule;
    QString start, end;
    // True picks R1; false leaves the room combo with no item.
    bool room;
    QString message; // shown as a warning; empty: the slot is added
};

// Derives from Exams, so each case meets the fixture's Tuesday 08:00-10:00 exam in R1.
class ExamSlotChecks : public Exams, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ExamSlotChecks, RefuseWithTheirOwnTexts)
{
    const SlotCase &c = GetParam();
    TfrmJadwal_Ujian w;
    w.show();
    choose(*w.Chain, "901", "911");
    w.btnBrowse->click();
    // Guards the double-click on row 1, so every case edits ALJABAR 1A.
    ASSERT_EQ(w.Grid->Cells(TExamList::ColNamaMK, 1), "ALJABAR");
    const int before = count("t_jadwalujian");
    ModalScripts modal;
    modal.on<TfrmJadwalUjian1>("TfrmJadwalUjian1", [&](TfrmJadwalUjian1 &d) {
        // Tuesday is the day of the existing exam, so the room clash case can trigger.
        d.cmbHari->setCurrentIndex(1); // Selasa
        d.edtJam1->setText(c.start);
        d.edtJam2->setText(c.end);
        if (c.room)
            d.cmbRuang->setItemIndex(0); // R1
        else
            d.cmbRuang->setItemIndex(-1);
        d.Button1->click();
    });
    // The time column opens the dialog, and the script above runs inside this call.
    doubleClickCell(*w.Grid, TExamList::ColJam, 1);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(testDialogs().texts().isEmpty()) << c.rule;
        EXPECT_EQ(count("t_jadwalujian"), before + 1) << c.rule;
        EXPECT_EQ(w.Grid->Cells(TExamList::ColJam, 1), c.start + " - " + c.end) << c.rule;
    } else {
        // Exactly one warning, with the case's own text, and no row is written.
        EXPECT_EQ(testDialogs().texts(), QStringList{c.message}) << c.rule;
        EXPECT_EQ(count("t_jadwalujian"), before) << c.rule;
    }
}

// 09:00-11:00 overlaps the 08:00-10:00 exam in R1, so it is refused. 10:00-12:00 starts where that
// exam ends, so it is accepted. "00:00" counts as an empty time. Cases are named case0 to case7 by
// index.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExamSlotChecks,
    ::testing::Values(
        SlotCase{"an empty start", "00:00", "09:00", true, "JAM MULAI UJIAN KOSONG"},
        SlotCase{"an empty end", "10:00", "00:00", true, "JAM SELESAI UJIAN KOSONG"},
        SlotCase{"an end before the start", "10:00", "09:00", true, "JAM SELESAI UJIAN SALAH"},
        SlotCase{"an end equal to the start", "10:00", "10:00", true, "JAM UJIAN SALAH"},
        SlotCase{"no room", "10:00", "11:00", false, "RUANG UJIAN KOSONG"},
        SlotCase{"a time of day that does not exist, refused by the database", "25:00", "26:00", true,
                 "JAM MULAI TIDAK SAH"},
        SlotCase{"a room taken by another exam at that day and time", "09:00", "11:00", true,
                 "RUANG R1 SUDAH DIPAKAI UJIAN U201 KELAS 1A JAM 08:00 - 10:00"},
        SlotCase{"a free room at that time", "10:00", "12:00", true, ""}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Exams, ALectureInTheRoomDoesNotBlockAnExamAndDelRemovesASlot)
{
    TfrmJadwal_Ujian w;
    w.show();
    choose(*w.Chain, "901", "911");
    w.btnBrowse->click();
    // Answers yes to the delete confirmation asked after DEL.
    testDialogs().confirmAnswers = {true};
    ModalScripts modal;
    modal.on<TfrmJadwalUjian1>("TfrmJadwalUjian1", [&](TfrmJadwalUjian1 &d) {
        // The dialog is shown so the Delete key reaches its grid.
        d.show();
        d.cmbHari->setCurrentIndex(0); // Senin, when ALJABAR 1A meets in R1 07:30-09:00
        d.edtJam1->setText("07:30");
        d.edtJam2->setText("09:00");
        d.cmbRuang->setItemIndex(0);
        d.Button1->click();
        // The lecture at the same day, time and room did not stop the slot: the slot is listed
        // with R1.
        EXPECT_EQ(column(d.Grid, 4), QStringList{"R1"});
        d.Grid->setCurrentCell(2, 1);
        pressKey(d.Grid, Qt::Key_Delete);
        EXPECT_TRUE(d.Grid->IsEmptyList());
    });
    doubleClickCell(*w.Grid, TExamList::ColHari, 1);
    // The confirmation is the only dialog, so the add raised no clash warning.
    EXPECT_EQ(testDialogs().texts(), QStringList{"ANDA YAKIN RECORD INI AKAN DIHAPUS ? "});
    // The slot added above is gone again, leaving one row in the table.
    EXPECT_EQ(count("t_jadwalujian"), 1);
}

TEST_F(Exams, ThePrintRendersTheExamSlotsAsPdfAndItsZoomTo100DoesNothing)
{
    TfrmJadwalUjian_Cetak w;
    w.show();
    choose(*w.Chain, "901", "911");
    const QString pdf = testdb::tempDir() + QStringLiteral("jadwalujian.pdf");
    // Export writes the rendered report to the given file and returns whether that succeeded.
    ASSERT_TRUE(w.PrintJadwalUjian(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    for (const char *expected : {"JADWAL UJIAN AKHIR SEMESTER", "U1-SIPIL UJI", "KA-GEDUNG UJI", "2025/2026 Semester Ganjil Reguler",
                                 "U201 CITRA 3 1A Selasa 08:00 - 10:00 R1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // The exam print names "Semester" once in its period line.
    EXPECT_FALSE(text.contains("2025/2026 Semester Semester")) << text.toStdString();

    // Browse renders the report into the preview.
    w.btnBrowse->click();
    ASSERT_EQ(w.frPreview1->pageCount(), 1);
    QToolBar *bar = w.frPreview1->toolbar();
    bar->findChild<QAction *>("actZoomWidth")->trigger();
    bar->findChild<QAction *>("actZoom100")->trigger();
    // Zooming to 100% after page width leaves the mode at PageWidth. The timetable print's preview
    // ends at WholePage after the same steps.
    EXPECT_EQ(w.frPreview1->zoomMode(), TfrPreview::ZoomMode::PageWidth);
    EXPECT_TRUE(testDialogs().texts().isEmpty());
}

} // namespace
