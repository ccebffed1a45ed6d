// The semester recap on the real database: two columns per course of the package, each
// student's letters and products under their own course, the total and the absences, the
// package without courses, and the course view with the IP.

#include "tests/evaluation/fixture.h"

#include "grades/unitRekapitulasiNilaiSemester.h"
#include "platform/stringgrid.h"
#include "platform/exportroot.h"
#include "tests/classlists/xlsread.h"
#include "tests/support/gui.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

using Recap = Evaluation;
using RecapWindow = TfrmRekapitulasiNilaiSemester;

QStringList headers(const TStringGrid *grid)
{
    QStringList out;
    for (int c = 0; c < grid->ColCount(); ++c)
        out << grid->Cells(c, 0);
    return out;
}

TEST_F(Recap, EachLetterGoesUnderItsOwnCourseAndTheTotalAddsTheProducts)
{
    testdb::exec("insert into t_mahasiswaabsensi (f_mahasiswa_id, f_thakad, f_semester, f_tanggal, f_minggu_ke,"
                 " f_hadir_jam_1, f_hadir_jam_2, f_hadir_jam_3) values (9503, '2025/2026', 1, '2025-09-01', 1, 'I', 'T', 'T')");
    testdb::exec("select fn_proseskelakuanmhs(9503, '2025/2026', 1::smallint, 1::smallint, 'B')");
    RecapWindow w;
    EXPECT_EQ(w.Chain->paket(), ""); // no package at opening: the header alone
    EXPECT_EQ(w.Grid->ColCount(), 12);
    chooseClass(*w.Chain);
    EXPECT_EQ(headers(w.Grid).mid(10), QStringList({"AM x SKS", "IP", "ALJABAR", "2", "CITRA", "3", "DESAIN", "2"}));
    w.btnBrowse->click();
    EXPECT_TRUE(w.btnBrowse->isEnabled());
    // NO, NIM and NAMA (the id hidden) stay in place when the recap scrolls sideways.
    auto *frozen = w.Grid->findChild<QTableView *>(QStringLiteral("FrozenColumns"));
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->width(), w.Grid->columnWidth(0) + w.Grid->columnWidth(2) + w.Grid->columnWidth(3));
    EXPECT_TRUE(frozen->isColumnHidden(1) && frozen->isColumnHidden(4) && !frozen->isColumnHidden(3));
    // CAKRA has no CITRA: its pair stays empty and DESAIN's letter stays under DESAIN.
    EXPECT_EQ(gridRows(w.Grid, 2, 17), QStringList({"N01|ANI|0|0|0||||21|3|A|8|B|9|C|4",
                                                    "N02|BUDI|0|0|0||||6|1.2|B|6|E|0||0",
                                                    "N03|CAKRA|1|2|3|BAIK|||12|3|C|4|||A|8"}));

    ModalScripts modals;
    QStringList shown;
    modals.on("TPeriodGradeView", [&](QWidget *v) {
        shown = column(v->findChild<TStringGrid *>(QStringLiteral("Grid")), 2);
        shown.prepend(v->findChild<QLineEdit *>(QStringLiteral("edtIP"))->text());
    });
    w.resize(1400, 700);
    w.show();
    doubleClickRow(w.Grid, 3);
    EXPECT_EQ(shown, QStringList({"3", "ALJABAR", "DESAIN"}));

    // A package without schedule rows: the twelve columns alone.
    chooseClass(*w.Chain, "2");
    w.Chain->cmbKelas->setCurrentText(QStringLiteral("B"));
    Q_EMIT w.Chain->changed(TClassChain::Kelas);
    w.btnBrowse->click();
    EXPECT_EQ(w.Grid->ColCount(), 12);
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

// The proposed name follows programme, package and class; cancelled or not, the grid is
// rebuilt with its id column.
TEST_F(Recap, TheExportWritesTheRecapWithoutItsIdColumn)
{
    RecapWindow w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rekap.xls"));
    testDialogs().reset();
    testDialogs().fileAnswers = {QString(), path};
    w.BitBtn1->click();
    EXPECT_EQ(testDialogs().fileFolders.value(0), ExportRootFile(QStringLiteral("Eval_GEDUNG UJI_Kelas_1A.xls")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9501", "9502", "9503"}));
    w.BitBtn1->click();
    const QStringList sheet = readBookText(path).split(u'\n', Qt::SkipEmptyParts);
    // The two-line headers of the results take a line break into their cells.
    ASSERT_EQ(sheet.size(), 6);
    EXPECT_TRUE(sheet[0].startsWith(QStringLiteral("NO|NIM|NAMA|IZIN|"))) << sheet[0].toStdString();
    EXPECT_TRUE(sheet[5].startsWith(QStringLiteral("n:3|N03|CAKRA|")));
    EXPECT_TRUE(sheet[5].contains(QStringLiteral("|C|n:4|||A|n:8"))) << sheet[5].toStdString();
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9501", "9502", "9503"}));
}

// The recap reads each student's grades and stores nothing: closed while it reads them, the
// window goes and its account speaks of the students read, never of storing.
TEST_F(Recap, TheRecapClosedWhileItReadsSaysHowManyStudentsItReadAndNothingOfStoring)
{
    auto *w = new RecapWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = w->windowTitle();
    ASSERT_FALSE(caption.isEmpty());
    w->show();
    chooseClass(*w->Chain);
    testDialogs().reset();
    EXPECT_TRUE(closedAtTheWalksFirstLook(w, [w] { w->btnBrowse->click(); }));
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("Jendela %1 ditutup: 1 dibaca, berhenti di baris 2.").arg(caption).toUpper()});
}

} // namespace
