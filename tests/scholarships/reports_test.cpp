// The three scholarship reports, printed from their windows and read back as text.

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "finance/unitLaporanDonorBeasiswa.h"
#include "finance/unitLaporanKeuanganBeasiswaMhs.h"
#include "finance/unitRekapKeuanganBeasiswa.h"
#include "platform/columncombo.h"
#include "platform/report/frreport.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"
#include "tests/scholarships/fixture.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// Report cases add five awards. Awards 1 and 2 are of scholarship 111 in 2025/2026 semester 1,
// awards 3 and 4 of 111 in 2024/2025 semester 2, and award 5 of scholarship 121.
class ReportTest : public ScholarshipTest {
protected:
    void SetUp() override
    {
        ScholarshipTest::SetUp();
        award(1, 9002, 111, QStringLiteral("2025/2026"), 1, 2500000, QStringLiteral("2025-10-03"));
        award(2, 9001, 111, QStringLiteral("2025/2026"), 1, 1500000, QStringLiteral("2025-10-01"));
        // Programme 921's only award of the scholarship lies in another period.
        award(3, 9003, 111, QStringLiteral("2024/2025"), 2, 3000000, QStringLiteral("2025-03-02"));
        award(4, 9001, 111, QStringLiteral("2024/2025"), 2, 1250000, QStringLiteral("2025-03-01"));
        award(5, 9001, 121, QStringLiteral("2025/2026"), 1, 4000000);
    }

    static void chooseScholarship(TScholarshipReport &w, const char *id)
    {
        // Only sets the box; no chosen signal is emitted.
        w.cmbBeasiswa->setItemIndex(w.cmbBeasiswa->selectByKey(QString::fromLatin1(id)));
    }
    static void choosePeriod(TScholarshipReport &w, int year, int semester)
    {
        // ThakadText(year) gives the year as the box lists it. Emitting activated after each index
        // change stands for a user's choice, and the semester index is one less than the semester.
        w.cmbThakad->setCurrentIndex(w.cmbThakad->findText(ThakadText(year)));
        Q_EMIT w.cmbThakad->activated(w.cmbThakad->currentIndex());
        w.cmbSemester->setCurrentIndex(semester - 1);
        Q_EMIT w.cmbSemester->activated(semester - 1);
    }
    // "&Preview", then "Print": the text of the page printed; the date of the day as <tanggal>.
    static QString previewAndPrint(TScholarshipReport &w, const PrintFolder &folder)
    {
        w.btnBrowse->click();
        // Print must add exactly one job, and the page read is that of the newest job.
        const int before = TfrReport::printJobCount();
        w.frSpeedButton1->click();
        EXPECT_EQ(TfrReport::printJobCount(), before + 1);
        // Today's server date in the report's format becomes <tanggal>, so the golden files do not
        // change from day to day.
        return pdfText(folder.job(TfrReport::printJobCount()))
            .replace(FormatDateTime(QStringLiteral("dd mmm yyyy"), GetServerTime()), QStringLiteral("<tanggal>"));
    }
    static QString golden(const char *name)
    {
        return QStringLiteral(TARVELO_SOURCE_DIR "/tests/scholarships/expected/") + QString::fromLatin1(name);
    }
};

TEST_F(ReportTest, EachReportPrintsItsTemplateOverItsSnapshot)
{
    struct Case {
        const char *golden;
        const char *snapshot;
        std::function<std::unique_ptr<TScholarshipReport>()> open;
    };
    const Case cases[] = {
        {"donor.txt", "laporandonorbeasiswa.cds", [] { return std::make_unique<TfrmLaporanDonorBeasiswa>(); }},
        {"programme.txt", "rptBeasiswaMhsJurusan.cds",
         [] {
             auto w = std::make_unique<TfrmLaporanKeuanganBeasiswaMhs>();
             // The programme report starts on department 901, and Filter narrows it to programme
             // 911.
             EXPECT_EQ(w->cmbJurusan->selectedText(0), QStringLiteral("901"));
             w->Filter->choose(QStringLiteral("901"), QStringLiteral("911"));
             return w;
         }},
        {"recap.txt", "rptBeasiswaMhsRekapitulasi.cds", [] { return std::make_unique<TfrmRekapKeuanganBeasiswa>(); }},
    };
    PrintFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        std::unique_ptr<TScholarshipReport> w = c.open();
        chooseScholarship(*w, "111");
        expectGoldenFile(golden(c.golden), previewAndPrint(*w, folder));
        // Printing leaves the report's snapshot file in the cds folder.
        EXPECT_TRUE(QFile::exists(PathCds + QString::fromLatin1(c.snapshot)));
        // A scholarship without awards prints its heading over no rows.
        chooseScholarship(*w, "112");
        const QString empty = previewAndPrint(*w, folder);
        EXPECT_TRUE(empty.contains(QStringLiteral("INSTITUT VODAR WIYATA")));
        // Neither 3111250001 nor 3111250002 appears, as both start with 311125000.
        EXPECT_FALSE(empty.contains(QStringLiteral("311125000")));
        EXPECT_EQ(testDialogs().texts(), QStringList());
    }
}

// The recap counts every period; only its heading names the one chosen.
TEST_F(ReportTest, TheRecapShowsTheSameFiguresWhateverPeriodIsChosen)
{
    PrintFolder folder;
    TfrmRekapKeuanganBeasiswa w;
    QStringList texts;
    for (auto [year, semester] : {std::pair{2025, 1}, std::pair{2019, 2}}) {
        // The period is chosen before the scholarship, because a period choice moves the
        // scholarship box back to its first entry.
        choosePeriod(w, year, semester);
        chooseScholarship(w, "111");
        // The heading shows the year text, then " Semester ", then the semester's name from the
        // box.
        const QString period = ThakadText(year) + QStringLiteral(" Semester ") + w.cmbSemester->currentText();
        const QString text = previewAndPrint(w, folder);
        EXPECT_TRUE(text.contains(period)) << text.toStdString();
        // With the period replaced by <periode>, the two pages must match, so the figures cannot
        // depend on the period.
        texts << QString(text).replace(period, QStringLiteral("<periode>"));
    }
    EXPECT_EQ(texts[0], texts[1]);
}

TEST_F(ReportTest, PrintBeforeAnyPreviewPrintsNothing)
{
    PrintFolder folder;
    TfrmLaporanDonorBeasiswa w;
    // With no Browse first nothing is prepared, so Print makes no job and shows no box.
    w.frSpeedButton1->click();
    EXPECT_EQ(TfrReport::printJobCount(), 0);
    EXPECT_FALSE(w.isPrepared());
    EXPECT_TRUE(testDialogs().texts().isEmpty());
}

TEST_F(ReportTest, APeriodChoiceOffersTheScholarshipsAfreshFromTheFirst)
{
    TfrmLaporanDonorBeasiswa w;
    chooseScholarship(w, "121");
    choosePeriod(w, 2024, 2);
    // Scholarship 121 was chosen before, yet the period choice returns the box to index 0, BNK.
    EXPECT_EQ(w.cmbBeasiswa->ItemIndex(), 0);
    EXPECT_EQ(w.cmbBeasiswa->selectedText(1), QStringLiteral("BNK - BEASISWA KURANG MAMPU"));
}

} // namespace
