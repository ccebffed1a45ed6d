// The windows after the re-registration desk on the real database: the re-registered
// browse, the evaluation after re-registration and the final results with their export,
// print and templates.

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "admission/selection/unitBrowseDaftarUlang.h"
#include "admission/selection/unitPenerimaanCamaruGugur.h"
#include "admission/selection/unitProsesPenerimaanCamaruGugur.h"
#include "platform/columncombo.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "tests/reregistration/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Windows = Reregistration;

void choose(TColumnComboBox *cmb, int col, const QString &text)
{
    ASSERT_GE(cmb->selectByColumn(col, text), 0) << text.toStdString();
    Q_EMIT cmb->chosen(cmb->ItemIndex());
}

// The listed test numbers, in grid order.
QStringList listed(const TStringGrid *grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid->RowCount(); ++r)
        if (!grid->Cells(col, r).isEmpty())
            out << grid->Cells(col, r);
    return out;
}

// The browse lists the re-registered of every location, never those not yet re-registered
// or dropped, and exports its own snapshot.
TEST_F(Windows, TheBrowseListsOnlyTheReregistered)
{
    capacity(5, 4, 3);
    camaru(1, "1", "R00001", "'PM', 'A', 81, 1");
    camaru(2, "2", "R00002", "'PM', 'A', 81, 1"); // another location
    camaru(3, "1", "R00003", "'PM', 'A', 81, 0"); // not yet
    camaru(4, "1", "R00004", "'PM', 'A', 81, 2"); // dropped
    camaru(5, "1", "R00005", "'PM', 'B', 82, 1"); // another class
    TfrmBrowseDaftarUlang w;
    // The accepted programme code, the rank, the birth date and the school code are hidden
    // on the empty list; a fill shows the rank only.
    const auto hidden = [&w] {
        QList<int> out;
        for (int col = 0; col < w.Grid->ColCount(); ++col)
            if (w.Grid->ColWidths(col) == 0)
                out << col;
        return out;
    };
    EXPECT_EQ(hidden(), (QList<int>{1, 10, 11, 12, 13}));
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    EXPECT_EQ(w.txtKapasitasPagi->text() + w.txtKapasitasSore->text() + w.txtKapasitasCadangan->text(),
              QStringLiteral("543"));
    w.btnBrowse->click();
    EXPECT_EQ(listed(w.Grid, 2), (QStringList{QStringLiteral("R00001"), QStringLiteral("R00002")}));
    EXPECT_EQ(hidden(), (QList<int>{1, 10, 12, 13}));
    choose(w.cmbKelas, 0, QStringLiteral("B"));
    EXPECT_TRUE(listed(w.Grid, 2).isEmpty()); // a new class empties the list
    EXPECT_EQ(hidden(), (QList<int>{1, 10, 11, 12, 13}));
    w.btnBrowse->click();
    EXPECT_EQ(listed(w.Grid, 2), QStringList{QStringLiteral("R00005")});
    ASSERT_TRUE(w.btnExportClick());
    EXPECT_TRUE(QFileInfo::exists(PathData + QStringLiteral("DAFTAR_ULANG_PM_TEKNIK MESIN_2031_KELAS SORE.xls")));
}

// The evaluation drops the listed applicants who did not re-register, then moves a
// re-registered reserve into the evening place one of them freed. A second run finds no
// one left to drop and changes nothing.
TEST_F(Windows, TheEvaluationDropsThenMovesReserves)
{
    // The evening class is full (every location's holders count): only the drop frees a place.
    capacity(0, 3, 1);
    camaru(1, "1", "R00001", "'PM', 'B', 82, 0");  // did not re-register
    camaru(2, "1", "R00002", "'PM', 'C', 82, 1");  // a re-registered reserve
    camaru(3, "1", "R00003", "'PM', 'B', 82, 1");
    camaru(4, "2", "R00004", "'PM', 'B', 82, 0");  // another location: untouched
    camaru(5, "1", "R00005", "'PM', 'A', 81, 0");  // another study programme: untouched
    TfrmProsesPenerimaanMhsGugur1 w;
    choose(w.cmbDiterima, 3, QStringLiteral("PM"));
    choose(w.cmbProgdi, 0, QStringLiteral("82"));
    w.btnBrowse->click();
    EXPECT_EQ(listed(w.Grid, 3).size(), 3);
    w.btnSimpan->click();
    const QStringList after{QStringLiteral("1|B|-|82|2"), QStringLiteral("2|B|C|82|1"), QStringLiteral("3|B|-|82|1"),
                            QStringLiteral("4|B|-|82|0"), QStringLiteral("5|A|-|81|0")};
    EXPECT_EQ(placements(), after);
    EXPECT_TRUE(w.Bar->isEnabled());
    EXPECT_TRUE(w.btnBrowse->isEnabled());
    EXPECT_EQ(w.txtKapasitasSore->text(), QStringLiteral("2"));
    for (int r = 1; r < w.Grid->RowCount(); ++r) {
        if (w.Grid->Cells(6, r) == QLatin1String("GUGUR")) {
            EXPECT_EQ(w.Grid->CellColor(3, r), QColor(Qt::gray));
        }
    }
    w.btnSimpan->click();
    EXPECT_EQ(placements(), after);

    testDialogs().reset();
    ASSERT_TRUE(w.btnExportClick());
    EXPECT_TRUE(QFileInfo::exists(PathData + QStringLiteral("HASILDAFTARULANG_TEKNIK MESIN_") +
                                  w.cmbProgdi->selectedText(2) + QStringLiteral("_2031_ALL RECORD.xls")));
}

// "ALL RECORD" of the results lists the applicants accepted nowhere too; the export saves
// only those who moved into the class, and the print prints that snapshot until a new
// browse.
TEST_F(Windows, TheResultsExportAndPrintTheMovedApplicants)
{
    camaru(1, "1", "R00001", "'PM', 'B', 82, 1");
    testdb::exec(QStringLiteral("update t_camaru set f_kelas_original = 'C' where f_camaru_id = 1"));
    camaru(2, "1", "R00002", "'PM', 'B', 82, 1");
    camaru(3, "1", "R00003", "'PM', 'B', 82, 3");
    TfrmPenerimaanMhsGugur w;
    EXPECT_FALSE(w.btnPrint->isEnabled());
    choose(w.cmbDiterima, 3, QStringLiteral("PM"));
    choose(w.cmbKelas, 0, QStringLiteral("B"));
    w.btnBrowse->click();
    EXPECT_EQ(listed(w.Grid, 3).size(), 3);
    EXPECT_TRUE(listed(w.Grid, 6).contains(QStringLiteral("TIDAK DITERIMA")));
    EXPECT_TRUE(w.btnPrint->isEnabled());
    ASSERT_TRUE(w.btnExportClick());
    EXPECT_TRUE(QFileInfo::exists(PathData + QStringLiteral("DAFTARULANG_PM_KELAS SORE_ALL RECORD_2031.xls")));
    const QString pdf = testdb::tempDir() + QStringLiteral("/hasil.pdf");
    ASSERT_TRUE(w.btnPrintClick(SnapshotPrintJob::Output::Export, pdf));
    QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("R00001 NAMA 1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("NAMA 2")));
    EXPECT_TRUE(text.contains(QLatin1String("PROGRAM STUDI TEKNIK MESIN-KELAS SORE"))) << text.toStdString();
    w.btnBrowse->click();
    ASSERT_TRUE(w.btnPrintClick(SnapshotPrintJob::Output::Export, pdf));
    text = pdfText(pdf);
    for (const char *s : {"NAMA 1", "NAMA 2", "NAMA 3", "ALL RECORD"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
    choose(w.cmbFilter, 0, QStringLiteral("GUGUR"));
    EXPECT_FALSE(w.btnExport->isEnabled());
}

// The window by study programme lists the programme chosen under its department, with
// the telephone, and prints it with its own template.
TEST_F(Windows, TheResultsByStudyProgrammeListTheChosenProgramme)
{
    camaru(1, "1", "R00001", "'PM', 'B', 82, 1");
    camaru(2, "1", "R00002", "'PM', 'B', 81, 1"); // placed in the morning programme
    testdb::exec(QStringLiteral("update t_camaru set f_teleponarea = '010', f_telepon = '765'"));
    resetSession({.user = QStringLiteral("admin"), .emptied = {}});
    TfrmCetakHasilEvaluasi1 w;
    choose(w.cmbJurusan, 0, QStringLiteral("82"));
    EXPECT_EQ(w.cmbProgdi->selectedText(0), QStringLiteral("82"));
    choose(w.cmbKelas, 0, QStringLiteral("B"));
    w.btnBrowse->click();
    EXPECT_EQ(listed(w.Grid, 3), QStringList{QStringLiteral("R00001")});
    EXPECT_EQ(w.Grid->Cells(12, 1), QStringLiteral("(010)765"));
    const QString pdf = testdb::tempDir() + QStringLiteral("/progdi.pdf");
    ASSERT_TRUE(w.btnPrintClick(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("HASIL AKHIR DAFTAR ULANG PER PROGRAM STUDI"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("(010)765"))) << text.toStdString();
}

// Each template prints the re-registration snapshot as text.
TEST_F(Windows, TheTemplatesPrintTheSnapshot)
{
    camaru(1, "1", "R00001", "'PM', 'B', 82, 1");
    testdb::exec(QStringLiteral("update t_camaru set f_teleponarea = '010', f_telepon = '765'"));
    TfrmCetakHasilEvaluasi w;
    choose(w.cmbDiterima, 3, QStringLiteral("PM"));
    choose(w.cmbKelas, 0, QStringLiteral("B"));
    w.btnBrowse->click();
    const std::pair<const char *, const char *> cases[] = {
        {"rptRangkingCamaruDaftarUlang.frf", "HASIL EVALUASI DAFTAR ULANG CALON MAHASISWA BARU"},
        {"rptRangkingCamaruDaftarUlang2.frf", "HASIL AKHIR DAFTAR ULANG CALON MAHASISWA BARU"},
        {"rptRangkingCamaruDaftarUlang3.frf", "DAFTAR CAMARU PINDAHAN HASIL DAFTAR ULANG"},
        {"rptRangkingCamaruDaftarUlang4.frf", "(010)765"},
        {"rptRangkingCamaruDaftarUlang5.frf", "HASIL AKHIR DAFTAR ULANG PER PROGRAM STUDI"},
    };
    for (const auto &[file, expected] : cases) {
        Dataset cds;
        TfrReport report;
        SnapshotPrintJob job;
        job.reportFile = QString::fromLatin1(file);
        job.cdsFile = acceptanceSnapshot();
        job.datasets = {{QStringLiteral("cdsClient"), &cds}};
        job.variables = {{QStringLiteral("progdi"), QStringLiteral("'TEKNIK MESIN-KELAS SORE'")},
                         {QStringLiteral("filter"), QStringLiteral("'ALL RECORD'")}};
        job.output = SnapshotPrintJob::Output::Export;
        job.exportPath = testdb::tempDir() + QStringLiteral("/") + QString::fromLatin1(file) + QStringLiteral(".pdf");
        ASSERT_TRUE(SnapshotPrint(report, job)) << file;
        const QString text = pdfText(job.exportPath);
        for (const char *s : {expected, "R00001 NAMA 1 Y"})
            EXPECT_TRUE(text.contains(QLatin1String(s))) << file << ": " << s << "\n" << text.toStdString();
    }
}

} // namespace
