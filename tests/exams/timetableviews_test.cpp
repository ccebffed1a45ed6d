// The read-only timetable and its print on the real database: the browse's order and
// hidden columns, the print's three orders, its PDF text and its preview bar.

#include "tests/timetable/fixture.h"

#include "database/dataset.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "students/unitJadwal.h"
#include "students/unitJadwal_Browse.h"
#include "students/unitPesertaJadwal.h"
#include "students/unitJadwal_Cetak.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>

namespace {

using TimetableViews = Timetable;

// Same as examCourses, but this list has no trailing empty row, so no " " entry appears.
QStringList timetableCourses(const TStringGrid *grid)
{
    QStringList out;
    for (int r = 1; r < grid->RowCount(); ++r)
        out << grid->Cells(TfrmJadwal::ColNamaMK, r) + u' ' + grid->Cells(TfrmJadwal::ColKelas, r);
    return out;
}

TEST_F(TimetableViews, TheBrowseListsBySemesterNameAndLetterWithoutEntryRowAndHidesIdAndCheck)
{
    TfrmJadwal_Browse w;
    choose(*w.Chain, "901", "911");
    // The order is by semester, then name, then class letter. ALJABAR 1B precedes CITRA 1A here,
    // unlike the exam list.
    EXPECT_EQ(timetableCourses(w.Grid), QStringList({"ALJABAR 1A", "ALJABAR 1B", "CITRA 1A", "BAHASA 2A"}));
    EXPECT_EQ(w.Grid->ColWidths(TfrmJadwal::ColId), 0);
    EXPECT_EQ(w.Grid->ColWidths(TfrmJadwal::ColCheck), 0);
    // A course meeting on two days shows both, one per line.
    EXPECT_EQ(w.Grid->Cells(TfrmJadwal::ColHari, 1), "Senin\nRabu");
    // Column 0 numbers the data rows, so row 4 reads "4".
    EXPECT_EQ(w.Grid->Cells(0, 4), "4");

    // Another year waits for "&Browse".
    w.Chain->cmbThakad->setCurrentText("2024/2025");
    // Emitted by hand, because setting the text does not raise activated.
    Q_EMIT w.Chain->cmbThakad->activated(w.Chain->cmbThakad->currentIndex());
    // Still five rows, the header and the four old courses, until Browse reads the new year.
    EXPECT_EQ(w.Grid->RowCount(), 5);
    w.btnBrowse->click();
    EXPECT_EQ(timetableCourses(w.Grid), QStringList({"ALJABAR 1A"}));
}

TEST_F(TimetableViews, ADoubleClickOnARowOpensItsParticipants)
{
    // The delete lets a rerun insert the two students again. t_krs copies the period fields from
    // meeting 9303 so both enrol in it.
    testdb::exec("delete from t_mahasiswa where f_mahasiswa_id in (9601, 9602);"
                 "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_progdi_id) values"
                 " (9601, 'P01', 'PESERTA SATU', 911), (9602, 'P02', 'PESERTA DUA', 911);"
                 "insert into t_krs (f_mahasiswa_id, f_jadwal_id, f_thakad, f_semester, f_perkuliahan) "
                 "select m, f_jadwal_id, f_thakad, f_semester, f_perkuliahan from t_jadwal, "
                 "unnest(array[9601, 9602]) m where f_jadwal_id = 9303");
    TfrmJadwal_Browse w;
    w.show();
    choose(*w.Chain, "901", "911");
    ModalScripts modal;
    int participants = -1;
    modal.on<TfrmPesertaJadwal>("TfrmPesertaJadwal", [&](TfrmPesertaJadwal &p) {
        // RowCount minus one leaves out the header row.
        participants = p.Grids->RowCount() - 1;
    });
    // Row 3 is CITRA 1A, the course of meeting 9303.
    doubleClickCell(*w.Grid, TfrmJadwal::ColNamaMK, 3);
    EXPECT_EQ(modal.opened, QStringList({"TfrmPesertaJadwal"}));
    EXPECT_EQ(participants, 2);
}

struct SortCase {
    // Index chosen in cmbSort.
    int position;
    QStringList order;
};

class PrintOrders : public Timetable, public ::testing::WithParamInterface<SortCase> {};

// Package 2 meets on Monday, before every package-1 row but ALJABAR 1B.
TEST_P(PrintOrders, FollowTheSortChosen)
{
    // Replaces every meeting, so the days and times behind each order are known: 9302 and 9301 on
    // Monday, 9303 on Tuesday, 9304 on Wednesday.
    testdb::exec("delete from t_jadwalpertemuan;"
                 "insert into t_jadwalpertemuan (f_jadwal_id, f_hari_id, f_jammulai, f_jamselesai, f_ruang_id) values"
                 "  (9304, 3, '07:30', '09:00', 9201), (9303, 2, '07:30', '09:00', 9201),"
                 "  (9302, 1, '07:30', '09:00', 9201), (9301, 1, '10:00', '11:00', 9201)");
    TfrmJadwal_Cetak w;
    choose(*w.Chain, "901", "911");
    w.cmbSort->setCurrentIndex(GetParam().position);
    // Output None builds the report's data without writing a file, leaving cdsParent filled for
    // the check below.
    ASSERT_TRUE(w.PrintJadwal(SnapshotPrintJob::Output::None));
    QStringList order;
    // Name plus package plus class: "ALJABAR" with "1" and "A" gives "ALJABAR 1A".
    for (int r = 0; r < w.cdsParent.RecordCount(); ++r)
        order << w.cdsParent.cell(r, w.cdsParent.fieldIndex("f_namamk")).asString() + u' ' +
                     w.cdsParent.cell(r, w.cdsParent.fieldIndex("f_paket")).asString() +
                     w.cdsParent.cell(r, w.cdsParent.fieldIndex("f_kelas")).asString();
    EXPECT_EQ(order, GetParam().order);
}

// Position 0 is the default, "Paket - Kelas - Matakuliah". Each case is named after its position.
INSTANTIATE_TEST_SUITE_P(
    Sorts, PrintOrders,
    ::testing::Values(SortCase{0, {"ALJABAR 1A", "CITRA 1A", "ALJABAR 1B", "BAHASA 2A"}},
                      SortCase{1, {"ALJABAR 1B", "CITRA 1A", "ALJABAR 1A", "BAHASA 2A"}},
                      SortCase{2, {"ALJABAR 1B", "BAHASA 2A", "CITRA 1A", "ALJABAR 1A"}}),
    [](const auto &info) { return "position" + std::to_string(info.param.position); });

TEST_F(TimetableViews, ThePrintRendersItsRowsAndVariablesAsPdf)
{
    TfrmJadwal_Cetak w;
    EXPECT_EQ(w.cmbSort->count(), 3);
    EXPECT_EQ(w.cmbSort->currentText(), "Paket - Kelas - Matakuliah");
    choose(*w.Chain, "901", "911");
    const QString pdf = testdb::tempDir() + QStringLiteral("jadwal.pdf");
    ASSERT_TRUE(w.PrintJadwal(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    // This print's period line reads "Semester Semester".
    for (const char *expected : {"JADWAL PERKULIAHAN", "U1-SIPIL UJI", "KA-GEDUNG UJI", "2025/2026 Semester Semester Ganjil Reguler",
                                 "U101 ALJABAR 2 1A Senin 07:30 - 09:00 R1 DOSEN SATU", "U102 BAHASA 2 2A"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(testDialogs().texts().isEmpty());
}

TEST_F(TimetableViews, ThePreviewBarZoomsToTheWholePageClosesTheWindowAndTakesTheWindowsKeys)
{
    // Built on the heap with delete-on-close off, so actClose only hides it and the test can check
    // visibility before deleting it.
    auto *w = new TfrmJadwal_Cetak;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    choose(*w->Chain, "901", "911");
    w->btnBrowse->click();
    ASSERT_EQ(w->frPreview1->pageCount(), 1);
    QToolBar *bar = w->frPreview1->toolbar();
    bar->findChild<QAction *>("actZoomWidth")->trigger();
    bar->findChild<QAction *>("actZoom100")->trigger();
    // Zooming to 100% right after page width ends at WholePage here.
    EXPECT_EQ(w->frPreview1->zoomMode(), TfrPreview::ZoomMode::WholePage);
    EXPECT_EQ(bar->findChild<QAction *>("actClose")->toolTip(), "Close preview");

    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
    // Sent to the window, not the preview, so the window forwards its keys to the preview.
    QApplication::sendEvent(w, &plus);
    EXPECT_EQ(w->frPreview1->zoomMode(), TfrPreview::ZoomMode::Fixed);

    bar->findChild<QAction *>("actClose")->trigger();
    EXPECT_FALSE(w->isVisible());
    delete w;
}

} // namespace
