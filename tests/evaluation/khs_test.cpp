// The marksheets on the real database: the batch prints every checked student who owes
// nothing of earlier periods, one print job each; a double-click previews the marksheet
// of that row's own student, or on "IPS" shows the courses.

#include "tests/evaluation/fixture.h"

#include "grades/unitCetakKHS.h"
#include "platform/stringgrid.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace {

using Marksheets = Evaluation;
using MarksheetWindow = TfrmCetakKHS;

QStringList courses(const Dataset &cds)
{
    QStringList out;
    for (int r = 0; r < cds.RecordCount(); ++r)
        out << cds.cell(r, cds.fieldIndex(QStringLiteral("f_namamk"))).asString() + u'|' +
                   cds.cell(r, cds.fieldIndex(QStringLiteral("kelompok"))).asString() + u'|' +
                   cds.cell(r, cds.fieldIndex(QStringLiteral("nilaimutu"))).asString();
    return out;
}

void closePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrPreview *>(w))
            w->close();
    QApplication::processEvents();
}

// BUDI owes 1 rupiah of the period before; CAKRA's balance is 0.
TEST_F(Marksheets, TheBatchPrintsEveryCheckedStudentWhoOwesNothingOneJobEach)
{
    testdb::exec("insert into t_keuangan (f_mahasiswa_id, f_nilaisaldo, f_thakad, f_semester, f_statuslunas,"
                 " f_lokasibayar, f_nomorbukti) values (9502, 1, '2024/2025', 2, 0, '9', null),"
                 " (9503, 500000, '2024/2025', 2, 1, '1', 'LK-9503')");
    testdb::exec("update t_jurusan set f_kajur = 901 where f_jurusan_id = 901");
    MarksheetWindow w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, MarksheetWindow::ColSisaTagihan), QStringList({"0", "-1", "0"}));
    w.cekAll->click();
    PrintFolder folder;
    w.btnEvaluasi->click();
    ASSERT_EQ(TfrReport::printJobCount(), 2);
    const QString ani = pdfText(folder.job(1)), cakra = pdfText(folder.job(2));
    EXPECT_TRUE(ani.contains(QStringLiteral("ANI")) && ani.contains(QStringLiteral("CITRA"))) << ani.toStdString();
    EXPECT_TRUE(cakra.contains(QStringLiteral("CAKRA")) && !cakra.contains(QStringLiteral("CITRA")))
        << cakra.toStdString();
    EXPECT_TRUE(ani.contains(QStringLiteral("DOSEN SATU")) && ani.contains(QStringLiteral("P901")));
    EXPECT_TRUE(ani.contains(QStringLiteral("Semester")));

    // Nothing checked: nothing printed.
    w.cekAll->click();
    w.btnEvaluasi->click();
    EXPECT_EQ(TfrReport::printJobCount(), 2);
}

TEST_F(Marksheets, ADoubleClickPreviewsTheMarksheetOfThatRowsOwnStudent)
{
    MarksheetWindow w;
    w.resize(1400, 700);
    w.show();
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    doubleClickCell(*w.Grid, MarksheetWindow::ColNama,
                    findRow(w.Grid, MarksheetWindow::ColNama, QStringLiteral("ANI")));
    doubleClickCell(*w.Grid, MarksheetWindow::ColNama,
                    findRow(w.Grid, MarksheetWindow::ColNama, QStringLiteral("CAKRA")));
    // The courses come by group (code 3, KEAHLIAN, for DESAIN; none for ALJABAR, last).
    EXPECT_EQ(courses(w.cdsParent), QStringList({"DESAIN|KEAHLIAN|8", "ALJABAR||4"}));
    EXPECT_EQ(w.frReport1.Variables.value(QStringLiteral("nama")), "'CAKRA'");

    // On "IPS" the course view opens and nothing is prepared.
    ModalScripts modals;
    QString opened;
    modals.on("TPeriodGradeView", [&](QWidget *v) { opened = v->objectName(); });
    doubleClickCell(*w.Grid, MarksheetWindow::ColIps, findRow(w.Grid, MarksheetWindow::ColNama, QStringLiteral("ANI")));
    EXPECT_EQ(opened, "frmCetakKHS1");
    EXPECT_EQ(courses(w.cdsParent).size(), 2);
    closePreviews();
}

// BUDI owes 1 rupiah of the period before: neither the batch nor a double-click on his row
// prints or previews his marksheet, and both name him in the words of the window's hint.
TEST_F(Marksheets, AStudentWhoOwesIsPrintedOnNoPathAndNamedInTheHintsWords)
{
    testdb::exec("insert into t_keuangan (f_mahasiswa_id, f_nilaisaldo, f_thakad, f_semester, f_statuslunas) values"
                 " (9502, 1, '2024/2025', 2, 0)");
    MarksheetWindow w;
    w.resize(1400, 700);
    w.show();
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    const int budi = findRow(w.Grid, MarksheetWindow::ColNama, QStringLiteral("BUDI"));
    ASSERT_GT(budi, 0);
    const QString told = QStringLiteral("MARKSHEET HANYA BISA DICETAK UNTUK MAHASISWA YANG SUDAH MELUNASI TAGIHAN "
                                        "KEUANGAN. TIDAK DICETAK :\r\n%1 BUDI (SISA TAGIHAN -1)")
                             .arg(w.Grid->Cells(MarksheetWindow::ColNim, budi));

    testDialogs().reset();
    doubleClickCell(*w.Grid, MarksheetWindow::ColNama, budi);
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].text, told);
    EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Warning"));
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrPreview *>(top) && top->isVisible()) << "a preview opened";
    EXPECT_FALSE(w.frReport1.Variables.contains(QStringLiteral("nama")));

    testDialogs().reset();
    PrintFolder folder;
    w.Grid->SetCheckBoxState(MarksheetWindow::ColCetak, budi, true);
    w.btnEvaluasi->click();
    EXPECT_EQ(TfrReport::printJobCount(), 0);
    EXPECT_EQ(testDialogs().texts(), QStringList{told});
    closePreviews();
}

// The batch prints and stores nothing: closed under it, its account counts the marksheets
// printed and never speaks of storing.
TEST_F(Marksheets, TheBatchClosedWhileItPrintsSaysHowManyItPrintedAndNothingOfStoring)
{
    auto *w = new MarksheetWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = w->windowTitle();
    w->show();
    chooseClass(*w->Chain);
    w->btnBrowse->click();
    w->cekAll->click();
    PrintFolder folder;
    testDialogs().reset();
    EXPECT_TRUE(closedAtTheWalksFirstLook(w, [w] { w->btnEvaluasi->click(); }));
    EXPECT_EQ(TfrReport::printJobCount(), 1);
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("Jendela %1 ditutup: 1 dicetak, berhenti di baris 2.").arg(caption).toUpper()});
}

} // namespace
