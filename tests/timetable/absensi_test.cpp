// The lecturers' teaching attendance on the real database: the meeting dialog, the
// matrix with its shares and hours, and both prints.

#include "tests/timetable/fixture.h"

#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/stringgrid.h"
#include "students/unitAbsensiMhs.h"
#include "students/unitAbsensiMhs1.h"
#include "students/unitAbsensiMhsBrowse.h"
#include "students/unitAbsensiMhsCetak.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Absensi = Timetable;

// The combo lists meetings from 1, so meeting n sits at index n - 1. activated is emitted by hand
// because setCurrentIndex alone does not emit it, and the dialog loads the meeting on activated.
void chooseMeeting(TfrmAbsensiMhs1 &d, int n)
{
    d.cmbPertemuan->setCurrentIndex(n - 1);
    Q_EMIT d.cmbPertemuan->activated(n - 1);
}

// Per lecturer: NIP, status and hours as the dialog's grid shows them.
QStringList team(const TfrmAbsensiMhs1 &d)
{
    QStringList out;
    // Rows start at 1, past the header; columns 2, 4 and 5 hold the NIP, the status and the hours.
    for (int r = 1; r < d.Grids->RowCount(); ++r)
        out << d.Grids->Cells(2, r) + u'|' + d.Grids->Cells(4, r) + u'|' + d.Grids->Cells(5, r);
    return out;
}

TEST_F(Absensi, Meeting38SavesAndReloadsItsDateMaterialAndTheLecturersStatus)
{
    // Meeting 2 gets the 1899-12-30 date along with some material, so choosing meeting 2 shows
    // that this date loads as today and that its stored material is not shown.
    testdb::exec("update t_jadwal set f_tglpertemuan_2 = '1899-12-30', f_silabus_2 = 'lama' where f_jadwal_id = 9304");
    TfrmAbsensiMhs w;
    w.show();
    choose(*w.Chain, "901", "911");
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, 3), QStringList({"ALJABAR", "CITRA"}));
    EXPECT_EQ(column(w.Grid, 6), QStringList({"1A", "1A"}));

    ModalScripts modal;
    int runs = 0;
    // The script runs inside the modal dialog when it opens; runs counts how many times one
    // opened.
    modal.on<TfrmAbsensiMhs1>("TfrmAbsensiMhs1", [&](TfrmAbsensiMhs1 &d) {
        ++runs;
        EXPECT_TRUE(d.btnSimpan->isEnabled());
        EXPECT_EQ(d.memoMap->toPlainText().section(u'\n', 0, 0), " H\t: HADIR");
        EXPECT_EQ(d.edtTanggal->date(), Now().date()); // nothing stored: today
        EXPECT_EQ(team(d), QStringList({"P901||", "P902||"}));

        chooseMeeting(d, 2); // the empty date of 1899: today and no material
        EXPECT_EQ(d.edtTanggal->date(), Now().date());
        EXPECT_EQ(d.edtMateri->toPlainText(), "");

        chooseMeeting(d, 38);
        d.edtTanggal->setDate(QDate(2026, 1, 15));
        d.edtMateri->setPlainText("BAB AKHIR");
        d.Grids->setCell(4, 1, "H");
        d.Grids->setCell(5, 1, "3");
        d.Grids->setCell(4, 2, "I");
        d.btnSimpan->click();
        // Saving reloads the team, and P902's empty hours come back as 0.
        EXPECT_EQ(team(d), QStringList({"P901|H|3", "P902|I|0"})); // empty hours are sent as 0

        chooseMeeting(d, 1);
        // Material typed on meeting 1 and never saved is dropped on switching away, and meeting 38
        // reloads what was stored.
        d.edtMateri->setPlainText("TIDAK DISIMPAN");
        chooseMeeting(d, 38);
        EXPECT_EQ(d.edtTanggal->date(), QDate(2026, 1, 15));
        EXPECT_EQ(d.edtMateri->toPlainText(), "BAB AKHIR");
        EXPECT_EQ(team(d), QStringList({"P901|H|3", "P902|I|0"}));

        // Clearing P902's status and saving again removes that lecturer's row, leaving only
        // P901's.
        d.Grids->setCell(4, 2, ""); // an empty status clears the lecturer's meeting
        d.btnSimpan->click();
    });
    doubleClickRow(w.Grid, 2); // CITRA has no lecturer: nothing opens
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(runs, 1);
    // f_silabus_1 is still null, so the unsaved meeting-1 text never reached the database.
    EXPECT_EQ(testdb::rows("select f_tglpertemuan_38, f_silabus_38, f_silabus_1 is null from t_jadwal "
                           "where f_jadwal_id = 9304"),
              QStringList{"2026-01-15|BAB AKHIR|t"});
    EXPECT_EQ(testdb::rows("select f_pegawai_id, f_pertemuanke, f_statushadir, f_jumlahjam from t_absensidosen "
                           "where f_jadwal_id = 9304"),
              QStringList{"901|38|H|3"});
    EXPECT_TRUE(testDialogs().texts().isEmpty());
}

TEST_F(Absensi, TheMatrixShowsStatusesColouredWithSharesAndHoursPerStatus)
{
    testdb::exec("insert into t_absensidosen values (9304, 901, 1, 'H', 2), (9304, 901, 2, 'S', 0),"
                 " (9304, 901, 3, 'M', 0), (9304, 902, 1, 'H', 1), (9304, 902, 2, 'H', 2), (9304, 902, 38, 'I', 0)");
    TfrmAbsensiMhsBrowse w;
    choose(*w.Chain, "901", "911");
    // The first course is chosen; its matrix waits for the choice or "&Browse".
    EXPECT_EQ(w.cmbMatakuliah->selectedText(2), "ALJABAR");
    EXPECT_TRUE(w.Grid->IsEmptyList());
    Q_EMIT w.cmbMatakuliah->chosen(0);

    ASSERT_EQ(w.Grid->ColCount(), 48);
    EXPECT_EQ(column(w.Grid, 2), QStringList({"DOSEN SATU", "DOSEN DUA"}));
    EXPECT_EQ(w.Grid->Rows(1).mid(3, 4), QStringList({"H", "S", "M", ""}));
    EXPECT_EQ(w.Grid->Cells(40, 2), "I");
    // The first share counts H among the filled meetings and the second counts the other statuses:
    // P901 has H at 1 of 3, giving 33.33 % and 66.67 %. The first hours column sums the H hours: 2
    // here, and 1 + 2 = 3 for P902.
    EXPECT_EQ(w.Grid->Rows(1).mid(41), QStringList({"33.33 %", "66.67 %", "2 JAM", "0 JAM", "0 JAM", "0 JAM", "0 JAM"}));
    EXPECT_EQ(w.Grid->Rows(2).mid(41), QStringList({"66.67 %", "33.33 %", "3 JAM", "0 JAM", "0 JAM", "0 JAM", "0 JAM"}));
    EXPECT_EQ(w.Grid->CellColor(4, 1), QColor(Qt::green));
    EXPECT_EQ(w.Grid->CellColor(5, 1), QColor(Qt::red));
    EXPECT_EQ(w.Grid->CellColor(40, 2), QColor(Qt::yellow));
    EXPECT_NE(w.Grid->CellColor(3, 1), QColor(Qt::green));

    // Another class has no course: nothing is shown.
    w.Chain->cmbKelas->setCurrentText("Z");
    // setCurrentText does not emit activated, so it is emitted as a user's pick would; the list
    // then waits for Browse, as it did for the course choice.
    Q_EMIT w.Chain->cmbKelas->activated(w.Chain->cmbKelas->currentIndex());
    w.btnBrowse->click();
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

TEST_F(Absensi, BothPrintsRenderTheLastListAsPdf)
{
    // P901 is recorded at meeting 1 and P902 only at meeting 38.
    testdb::exec("insert into t_absensidosen values (9304, 901, 1, 'H', 2), (9304, 902, 38, 'S', 0)");
    TfrmAbsensiMhsCetak w;
    choose(*w.Chain, "901", "911"); // loads at once
    EXPECT_TRUE(w.btnCetak->isEnabled());
    EXPECT_EQ(column(w.Grid, 6), QStringList({"DOSEN SATU", "DOSEN DUA"}));
    EXPECT_EQ(column(w.Grid, 4), QStringList({"1A", "1A"}));
    EXPECT_EQ(w.Grid->ColCount(), 52);

    // P902's status at meeting 38 appears only in the 38-week print, not in the 19-week one.
    for (int weeks : {19, 38}) {
        const QString pdf = testdb::tempDir() + QStringLiteral("absen%1.pdf").arg(weeks);
        // Export writes the rendering to the given PDF file, and pdfText then extracts its text
        // for the checks.
        w.Cetak(weeks, SnapshotPrintJob::Output::Export, pdf);
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("(%1 MINGGU)").arg(weeks))) << text.toStdString();
        EXPECT_TRUE(text.contains("U1-SIPIL UJI")) << text.toStdString();
        EXPECT_TRUE(text.contains("U101 - ALJABAR KELAS 1A")) << text.toStdString();
        EXPECT_TRUE(text.contains("P901 DOSEN SATU H")) << text.toStdString();
        EXPECT_TRUE(text.contains("2025/2026 Semester Ganjil Reguler")) << text.toStdString();
        EXPECT_EQ(text.contains("P902 DOSEN DUA S"), weeks == 38) << text.toStdString();
    }
    EXPECT_TRUE(testDialogs().texts().isEmpty());
}

} // namespace
