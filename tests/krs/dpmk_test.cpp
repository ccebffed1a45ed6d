// The class attendance list on the real database: who is listed, the religion filter,
// and the print of the last load.

#include "tests/krs/fixture.h"

#include "platform/columncombo.h"
#include "students/unitJadwal_DPMK.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using Dpmk = Krs;

void browse(TfrmJadwal_DPMK &w)
{
    Dpmk::choose(*w.Chain, "901", "911");
    w.Chain->cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
    w.Chain->cmbSemester->setCurrentIndex(0);
    w.btnBrowse->click();
}

// N02 is in class A but registered only on 1B; N04 registered on 1A but is in class B;
// N03 registered nothing.
TEST_F(Dpmk, TheClassListTakesStudentsOfTheClassWithRegistrationsOfThatClass)
{
    registerOn(9501, 9304);
    registerOn(9502, 9302);
    registerOn(9504, 9304);
    TfrmJadwal_DPMK w;
    browse(w);
    EXPECT_EQ(gridRows(w.Grid, 2, 6), QStringList({"N01|ANI|2020|2|ISLAM"}));

    registerOn(9502, 9303);
    w.cmbFilter->setCurrentIndex(1);
    Q_EMIT w.cmbFilter->activated(1);
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_FALSE(w.cmbAgama->isHidden());
    struct Case {
        const char *agama;
        QStringList nims;
    } cases[] = {{"1", {"N01"}}, {"2", {"N02"}}, {"3", {}}};
    for (const Case &c : cases) {
        Q_EMIT w.cmbAgama->chosen(w.cmbAgama->selectByKey(QString::fromLatin1(c.agama)));
        EXPECT_EQ(column(w.Grid, 2), c.nims) << c.agama;
    }
}

TEST_F(Dpmk, ThePrintShowsTheLastLoadWithTheClassAndPeriod)
{
    registerOn(9501, 9304);
    registerOn(9503, 9303);
    TfrmJadwal_DPMK w;
    browse(w);
    // Another class and period chosen without "&Browse": the sheet is still the loaded one.
    w.Chain->cmbKelas->setCurrentText(QStringLiteral("B"));
    w.Chain->cmbThakad->setCurrentIndex(0);
    const QString pdf = testdb::tempDir() + QStringLiteral("/dpmk.pdf");
    ASSERT_TRUE(w.PrintDPMK(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    for (const char *s : {"ANI", "CAKRA", "SIPIL UJI", "GEDUNG UJI", "2025/2026", ": 1A", "JUMLAH MAHASISWA : 2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s << "\n" << text.toStdString();
}

} // namespace
