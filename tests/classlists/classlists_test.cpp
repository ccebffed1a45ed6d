// The grade lists and blank mark forms of a class, the behaviour grades and the IPS
// ranking, on the marks fixture: ANI, BUDI and CAKRA (N01 to N03) on 9304 ALJABAR 1A,
// DEWI (N04) on 9302 ALJABAR 1B, all of intake 2020 in 2025/2026 semester 1.

#include "tests/classlists/xlsread.h"
#include "tests/grades/fixture.h"

#include "grades/frmCetakNilaiMhs.h"
#include "grades/unitCetakNilaiMhsTemplate.h"
#include "grades/unitCetakRangking.h"
#include "grades/unitKelakuan.h"
#include "platform/report/frpagesetup.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPushButton>

#include <memory>

namespace {

class ClassLists : public Grades {
protected:
    // Intake 2020 of the fixture's programme in 2025/2026 semester 1.
    static void chooseRankedIntake(TfrmCetakRangking &w)
    {
        choose(*w.Chain, "901", "911");
        w.Chain->cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
        w.Chain->cmbSemester->setCurrentIndex(0);
        w.cmbAngkatan->setCurrentText(QStringLiteral("2020"));
    }

    void SetUp() override
    {
        Grades::SetUp();
        // Weights 20/30/50: ANI 90 everywhere (A), BUDI 75 (B), CAKRA no mark; DEWI 85 (A).
        testdb::exec("update t_jadwal set f_bobottugas = 20, f_bobotuts = 30, f_bobotuas = 50;"
                     "update t_krs set f_tugas = 90, f_uts = 90, f_uas = 90 where f_mahasiswa_id = 9501;"
                     "update t_krs set f_tugas = 75, f_uts = 75, f_uas = 75 where f_mahasiswa_id = 9502;"
                     "update t_krs set f_tugas = 85, f_uts = 85, f_uas = 85 where f_mahasiswa_id = 9504;");
    }

    // The grid row holding the schedule row, 0 when none.
    static int rowOf(TStringGrid *grid, const QString &id)
    {
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->Cells(1, r) == id)
                return r;
        return 0;
    }
};

// BUDI owes fees of an earlier period: printed "#", counted as B. CAKRA has no letter yet:
// counted in the total only, so the shares do not add up to 100.
TEST_F(ClassLists, TheGradeListCountsTrueLettersOverEveryListedStudent)
{
    testdb::exec("insert into t_keuangan (f_mahasiswa_id, f_nilaisaldo, f_thakad, f_semester, f_statuslunas) values"
                 "  (9502, 1500000, '2024/2025', 2, 0)");
    TfrmCetakNilai w;
    choosePeriod(*w.Chain);
    EXPECT_EQ(column(w.Grid, TGradeListWindow::ColKodeMK), QStringList({"U101", "U101", "U201", "U102"}));
    EXPECT_EQ(column(w.Grid, TGradeListWindow::ColKelas), QStringList({"1A", "1B", "1A", "2A"}));
    const int row = rowOf(w.Grid, "9304");
    ASSERT_GT(row, 0);
    const QString pdf = testdb::tempDir() + QStringLiteral("/daftarnilai.pdf");
    ASSERT_TRUE(w.PrintRow(row, SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    for (const char *s : {"DAFTAR NILAI UJIAN TENGAH SEMESTER", "N01 ANI 90 A", "N02 BUDI 75 #", "N03 CAKRA",
                          "JUMLAH 1 1 0 0 0", "PROSENTASE 33.3 % 33.3 % 0% 0% 0%", "GEDUNG UJI", "PESERTA :3"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();

    // The final exam changes the template only.
    w.cmbJenisUjian->setCurrentText(QStringLiteral("UAS"));
    ASSERT_TRUE(w.PrintRow(row, SnapshotPrintJob::Output::Export, pdf));
    const QString uas = pdfText(pdf);
    for (const char *s : {"DAFTAR NILAI UJIAN AKHIR SEMESTER", "N02 BUDI 75 75 75 75 #", "JUMLAH 1 1 0 0 0"})
        EXPECT_TRUE(uas.contains(QLatin1String(s))) << s << "\n" << uas.toStdString();
}

// "&Cetak" prints each checked row once, with its own class and students; the blank form
// the same through its own button and templates.
TEST_F(ClassLists, CetakPrintsOneJobPerCheckedRowUnderItsOwnHeading)
{
    struct Case {
        std::function<TGradeListWindow *()> make;
        const char *button;
        const char *heading;
    };
    const Case cases[] = {
        {[] { return new TfrmCetakNilai; }, "btnCetak", "DAFTAR NILAI UJIAN AKHIR SEMESTER"},
        {[] { return new TfrmCetakNilaiTemplate; }, "BitBtn1", "FORM ISIAN NILAI UJIAN AKHIR SEMESTER"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<TGradeListWindow> w(c.make());
        choosePeriod(*w->Chain);
        w->cmbJenisUjian->setCurrentText(QStringLiteral("UAS"));
        Q_EMIT w->cmbJenisUjian->activated(1);
        PrintFolder printed;
        auto *button = w->findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        button->click(); // nothing checked: nothing printed
        EXPECT_EQ(TfrReport::printJobCount(), 0);

        w->Grid->SetCheckBoxState(TGradeListWindow::ColCheck, rowOf(w->Grid, "9302"), true);
        w->Grid->SetCheckBoxState(TGradeListWindow::ColCheck, rowOf(w->Grid, "9304"), true);
        button->click();
        ASSERT_EQ(TfrReport::printJobCount(), 2) << c.button;
        // Grid order: 9304 (ALJABAR 1A) before 9302 (ALJABAR 1B).
        const QString first = pdfText(printed.job(1)), second = pdfText(printed.job(2));
        for (const QString &text : {first, second})
            EXPECT_TRUE(text.contains(QLatin1String(c.heading))) << text.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("KELAS : 1A"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("N01 ANI"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("PESERTA :3"))) << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("DEWI"))) << first.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("KELAS : 1B"))) << second.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("N04 DEWI"))) << second.toStdString();
        EXPECT_FALSE(second.contains(QStringLiteral("ANI"))) << second.toStdString();
        EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join('\n').toStdString();
    }
}

TEST_F(ClassLists, ADoubleClickPreviewsThatRowsStudents)
{
    TfrmCetakNilai w;
    choosePeriod(*w.Chain);
    Q_EMIT w.Grid->dblClickRow(rowOf(w.Grid, "9302"));
    ASSERT_FALSE(w.frReport1.prepared().isEmpty());
    const QString page = w.frReport1.prepared().pageText(0);
    EXPECT_TRUE(page.contains(QStringLiteral("DEWI"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("ANI"))) << page.toStdString();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->findChild<TfrPreview *>())
            top->close();
}

// "&Simpan" stores every listed row as the grid shows it: a grade set through the menu on
// a checked row, a typed text as typed, an empty grade clearing the stored one.
TEST_F(ClassLists, BehaviourGradesOfCheckedAndUncheckedRowsAreStored)
{
    testdb::exec("update t_mahasiswahistori set f_kelakuan = 'K' where f_mahasiswa_id = 9503");
    TfrmKelakuan w;
    choose(*w.Chain, "901", "911");
    w.Chain->cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
    w.Chain->cmbSemester->setCurrentIndex(0);
    w.btnBrowse->click();
    ASSERT_EQ(column(w.Grid, TfrmKelakuan::ColNama), QStringList({"ANI", "BUDI", "CAKRA"}));
    EXPECT_EQ(column(w.Grid, TfrmKelakuan::ColKelakuan), QStringList({"", "", "K"}));

    w.Grid->SetCheckBoxState(TfrmKelakuan::ColPilih, 1, true);
    w.cekAll->setChecked(true);
    w.Baik1->trigger();
    EXPECT_FALSE(w.cekAll->isChecked());
    // A grade typed into a row checks it.
    auto *model = w.Grid->gridModel();
    model->setData(model->index(1, TfrmKelakuan::ColKelakuan), QStringLiteral("x"), Qt::EditRole);
    EXPECT_TRUE(w.Grid->GetCheckBoxState(TfrmKelakuan::ColPilih, 2));
    w.Grid->SetCheckBoxState(TfrmKelakuan::ColPilih, 2, false);
    w.Grid->setCell(TfrmKelakuan::ColKelakuan, 3, QString());
    w.BitBtn1->click();
    EXPECT_EQ(testdb::rows("select f_mahasiswa_id, f_kelakuan from t_mahasiswahistori where "
                           "f_mahasiswa_id between 9501 and 9503 order by 1"),
              QStringList({"9501|B", "9502|x", "9503|"}));
    EXPECT_EQ(testDialogs().texts(), QStringList({"DATA KELAKUAN BERHASIL DI UPDATE"}));

    // A row the database refuses stops the save there: the rows before it are stored and
    // no success is reported.
    testDialogs().reset();
    testdb::exec("delete from t_mahasiswahistori where f_mahasiswa_id = 9502");
    w.Grid->setCell(TfrmKelakuan::ColKelakuan, 1, QStringLiteral("C"));
    w.Grid->setCell(TfrmKelakuan::ColKelakuan, 3, QStringLiteral("C"));
    w.BitBtn1->click();
    EXPECT_EQ(testdb::rows("select f_mahasiswa_id, f_kelakuan from t_mahasiswahistori where f_mahasiswa_id in "
                           "(9501, 9503) order by 1"),
              QStringList({"9501|C", "9503|"}));
    ASSERT_EQ(testDialogs().shown.size(), 1);
    // The database's refusal reads as a refusal.
    EXPECT_EQ(testDialogs().shown[0].kind, "message");
    EXPECT_EQ(testDialogs().shown[0].caption, "Warning");
    EXPECT_EQ(testDialogs().shown[0].text, "HISTORI MAHASISWA PERIODE 2025/2026 SEMESTER 1 TIDAK ADA");
}

// Equal IPS rank by name; the print shows the ranking as fetched, and "&Cetak" waits for
// "&Browse" after every change of the choice, the semester's included. The list saved as .xls leaves its id out.
TEST_F(ClassLists, TheRankingOrdersByIpsThenNameAndPrintsAsFetched)
{
    TfrmCetakRangking w;
    chooseRankedIntake(w);
    EXPECT_FALSE(w.btnCetak->isEnabled());
    w.btnBrowse->click();
    EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join('\n').toStdString();
    EXPECT_EQ(column(w.Grid, TfrmCetakRangking::ColNama), QStringList({"ANI", "DEWI", "BUDI", "CAKRA"}));
    EXPECT_EQ(column(w.Grid, TfrmCetakRangking::ColIp), QStringList({"4.00", "4.00", "3.00", "0.00"}));
    EXPECT_EQ(column(w.Grid, 0), QStringList({"1", "2", "3", "4"}));
    ASSERT_TRUE(w.btnCetak->isEnabled());

    const QString xls = testdb::tempDir() + QStringLiteral("/rangking.xls");
    w.Grid->SaveToXLS(xls);
    EXPECT_EQ(readBookText(xls), "NO|NIM|NAMA|ANGKATAN|IP\n"
                                 "n:1|N01|ANI|n:2020|n:4\n"
                                 "n:2|N04|DEWI|n:2020|n:4\n"
                                 "n:3|N02|BUDI|n:2020|n:3\n"
                                 "n:4|N03|CAKRA|n:2020|n:0\n");

    w.Grid->setCell(TfrmCetakRangking::ColNama, 1, QStringLiteral("DIUBAH"));
    const QString pdf = testdb::tempDir() + QStringLiteral("/rangking.pdf");
    ASSERT_TRUE(w.Cetak(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    for (const char *s : {"1 N01 ANI 2020 4.00", "2 N04 DEWI 2020 4.00", "3 N02 BUDI 2020 3.00", "JURUSAN SIPIL UJI",
                          "GEDUNG UJI"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("DIUBAH")));

    const std::function<void()> changes[] = {
        [&] { Q_EMIT w.Chain->cmbJurusan->chosen(w.Chain->cmbJurusan->ItemIndex()); },
        [&] { Q_EMIT w.Chain->cmbProgdi->chosen(w.Chain->cmbProgdi->ItemIndex()); },
        [&] { Q_EMIT w.cmbAngkatan->activated(w.cmbAngkatan->currentIndex()); },
        [&] { Q_EMIT w.Chain->cmbThakad->activated(w.Chain->cmbThakad->currentIndex()); },
        // The print names the semester too.
        [&] { Q_EMIT w.Chain->cmbSemester->activated(w.Chain->cmbSemester->currentIndex()); },
    };
    for (const auto &change : changes) {
        w.btnBrowse->click();
        ASSERT_TRUE(w.btnCetak->isEnabled());
        change();
        EXPECT_FALSE(w.btnCetak->isEnabled());
        EXPECT_TRUE(w.Grid->IsEmptyList());
    }
}

// The ranking's preview offers a page setup: the pages are prepared again on the paper
// chosen, and its Print puts them on that paper without a print dialog. Margins that leave
// no room are refused and the dialog stays open.
TEST_F(ClassLists, TheRankingPreviewPrintsOnThePaperItsPageSetupChose)
{
    TfrmCetakRangking w;
    chooseRankedIntake(w);
    w.btnBrowse->click();
    ASSERT_TRUE(w.Cetak(SnapshotPrintJob::Output::Preview));
    auto *preview = w.findChild<TfrPreview *>();
    ASSERT_NE(preview, nullptr);
    QAction *setup = preview->findChild<QAction *>(QStringLiteral("actPageSetup"));
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    const QSizeF upright = preview->report()->prepared().pages[0].size;
    EXPECT_LT(upright.width(), upright.height());

    ModalScripts scripts;
    bool refused = false;
    scripts.steps.push_back([&](QWidget *wd) {
        auto &d = *qobject_cast<TfrPageSetup *>(wd);
        d.cmbPaper->setCurrentText(QStringLiteral("F4"));
        d.rbLandscape->setChecked(true);
        d.edtLeft->setValue(200);
        d.edtRight->setValue(200);
        d.accept();
        refused = d.result() != QDialog::Accepted && testDialogs().texts().join('\n').contains("Margin");
        d.edtLeft->setValue(15);
        d.edtRight->setValue(15);
        d.accept();
        return d.result();
    });
    setup->trigger();
    EXPECT_TRUE(refused);
    EXPECT_EQ(preview->report()->prepared().pages[0].size, QSizeF(330, 215));
    const QString pageText = preview->report()->prepared().pageText(0);
    EXPECT_TRUE(pageText.contains(QStringLiteral("ANI"))) << pageText.toStdString();

    PrintFolder printed;
    preview->findChild<QAction *>(QStringLiteral("actPrint"))->trigger();
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    // F4 across goes out as the printers' Folio paper, 936 by 612 points.
    const QString info = runProgram(QStringLiteral("pdfinfo"), {printed.job(1)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+93[56]\\.?\\d* x 61[12]")))) << info.toStdString();
    EXPECT_TRUE(pdfText(printed.job(1)).contains(QStringLiteral("1 N01 ANI 2020 4.00")));

    // A cancelled setup leaves the pages as they are.
    scripts.steps.push_back([](QWidget *) { return int(QDialog::Rejected); });
    setup->trigger();
    EXPECT_EQ(preview->report()->prepared().pages[0].size, QSizeF(330, 215));
}

} // namespace
