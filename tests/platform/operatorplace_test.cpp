// The operator's place in the MDI frame: a grid cell's refusal is shown once, in a real
// message box, and afterwards the window that raised it is still the one in front, with
// the focus in its grid.
#include "database/messages.h"
#include "platform/gridcells.h"
#include "platform/markentrygrid.h"
#include "platform/mdi.h"
#include "platform/qtdialogs.h"
#include "tests/support/answeredboxes.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/windowsystem.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TStringGrid *plainGrid(QWidget *sheet)
{
    return new TStringGrid(sheet);
}

TStringGrid *markGrid(QWidget *sheet)
{
    return new TMarkEntryGrid(sheet);
}

// A grid in a working window in front of another with a field of its own.
struct CellDesk {
    QMainWindow main;
    QMdiArea *area = new QMdiArea;
    QWidget *other = new QWidget;
    QWidget *sheet = new QWidget;
    TStringGrid *grid;

    explicit CellDesk(TStringGrid *(*makeGrid)(QWidget *) = plainGrid) : grid(makeGrid(sheet))
    {
        main.setCentralWidget(area);
        main.resize(1000, 700);
        other->setObjectName(QStringLiteral("frmLain"));
        (new QVBoxLayout(other))->addWidget(new QLineEdit(other));
        sheet->setObjectName(QStringLiteral("frmMingguan"));
        (new QVBoxLayout(sheet))->addWidget(grid);
        fillRows(*grid, {"NO", "ID", "NILAI", "TANGGAL"}, {{"1", "40", "01/09/2025"}, {"2", "", ""}});
        showActive(&main);
        addMDIChild(&main, other);
        addMDIChild(&main, sheet);
        settleWindows();
    }
};

// The score column refuses a score above 100.
void checkScores(TStringGrid &grid)
{
    useNumberEditor(grid, 2, {.maxDigits = 3, .validate = [](int, int, const QString &value) {
                                  if (value.toInt() <= 100)
                                      return true;
                                  ShowMsg(QStringLiteral("Nilai Tidak Boleh Lebih Besar Dari 100"), 0);
                                  return false;
                              }});
}

// Opens the cell and types into its editor, which it gives back.
QWidget *typeInto(TStringGrid &grid, int col, int row, const char *editorName, const char *typed)
{
    grid.setCurrentCell(col, row);
    grid.edit(grid.gridModel()->index(row - 1, col));
    auto *editor = grid.findChild<QWidget *>(QString::fromLatin1(editorName));
    EXPECT_NE(editor, nullptr) << editorName;
    if (!editor)
        return nullptr;
    editor->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->selectAll();
    typeText(editor, QString::fromLatin1(typed));
    return editor;
}

// Opens the score cell of the row and types into its editor, which it gives back.
QLineEdit *typeScore(TStringGrid &grid, int row, const char *typed)
{
    return qobject_cast<QLineEdit *>(typeInto(grid, 2, row, "NumberCellEditor", typed));
}

} // namespace

namespace {

// What the operator does around a refused cell: refuses twice in a row, leaves the next
// edit with Escape, closes the window with the refused text still in its editor; and the
// same grid in a modal dialog instead of a working window.
TEST(OperatorsPlace, RefusalsInARowEscapeAndClosingTheWindowEachShowTheirRefusalOnce)
{
    const QString told = QStringLiteral("NILAI TIDAK BOLEH LEBIH BESAR DARI 100");

    {
        SCOPED_TRACE("twice in a row, then Escape");
        CellDesk desk;
        checkScores(*desk.grid);
        AnsweredBoxes boxes;
        for (const char *typed : {"150", "200"}) {
            QLineEdit *editor = typeScore(*desk.grid, 1, typed);
            ASSERT_NE(editor, nullptr);
            pressEnter(editor);
            settleWindows();
            awaitPlace(&desk.main, desk.grid);
        }
        EXPECT_EQ(boxes.texts, (QStringList{told, told}));
        QLineEdit *editor = typeScore(*desk.grid, 1, "300");
        ASSERT_NE(editor, nullptr);
        pressKey(editor, Qt::Key_Escape);
        awaitPlace(&desk.main, desk.grid);
        EXPECT_EQ(boxes.texts.size(), 2);
        EXPECT_EQ(desk.grid->Cells(2, 1), QStringLiteral("40"));
        EXPECT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
        EXPECT_EQ(QApplication::focusWidget(), desk.grid);
        EXPECT_EQ(desk.grid->Col(), 2);
        EXPECT_EQ(desk.grid->Row(), 1);
    }
    {
        SCOPED_TRACE("the window closed over its refused editor");
        CellDesk desk;
        checkScores(*desk.grid);
        desk.sheet->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> sheet = desk.sheet;
        AnsweredBoxes boxes;
        ASSERT_NE(typeScore(*desk.grid, 1, "150"), nullptr);
        desk.area->activeSubWindow()->close();
        settleWindows();
        awaitActive(&desk.main);
        settleWindows();
        // Told once, over a window still open, and the closed window is freed.
        EXPECT_EQ(boxes.texts, QStringList{told});
        EXPECT_EQ(sheet, nullptr);
        EXPECT_EQ(boxes.owners, QList<const QWidget *>{&desk.main});
    }
    {
        SCOPED_TRACE("a modal dialog");
        QMainWindow main;
        main.resize(800, 600);
        showActive(&main);
        QDialog dialog(&main);
        auto *grid = new TStringGrid(&dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(grid);
        layout->addWidget(ok);
        fillRows(*grid, {"NO", "ID", "NILAI"}, {{"1", "40"}, {"2", "50"}});
        checkScores(*grid);
        dialog.setWindowModality(Qt::ApplicationModal);
        showActive(&dialog);
        settleWindows();
        AnsweredBoxes boxes;
        QLineEdit *editor = typeScore(*grid, 2, "150");
        ASSERT_NE(editor, nullptr);
        pressEnter(editor);
        settleWindows();
        awaitPlace(&dialog, grid);
        EXPECT_EQ(boxes.texts, QStringList{told});
        EXPECT_EQ(boxes.owners, QList<const QWidget *>{&dialog});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("50"));
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->Row(), 2);
    }
}

} // namespace

namespace {

// A commit that leaves its editor open (the grid's own commit before it looks at the row):
// the refusal is told once, the editor closing afterwards tells nothing more.
TEST(OperatorsPlace, ARefusalWhoseEditorStaysOpenIsToldOnce)
{
    CellDesk desk;
    checkScores(*desk.grid);
    AnsweredBoxes boxes;
    QLineEdit *editor = typeScore(*desk.grid, 1, "150");
    ASSERT_NE(editor, nullptr);
    Q_EMIT desk.grid->itemDelegateForColumn(2)->commitData(editor);
    settleWindows();
    awaitPlace(&desk.main, desk.grid);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("NILAI TIDAK BOLEH LEBIH BESAR DARI 100")});
    EXPECT_EQ(desk.grid->Cells(2, 1), QStringLiteral("40"));
    EXPECT_EQ(desk.grid->findChild<QLineEdit *>(QStringLiteral("NumberCellEditor")), nullptr);
    EXPECT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
    EXPECT_EQ(QApplication::focusWidget(), desk.grid);
    EXPECT_EQ(desk.grid->Row(), 1);
}

} // namespace

namespace {

// The operator, the working windows tiled side by side, leaves a refused cell of each of the
// grids' editors: by Enter, staying in its window, or by clicking into the other window's
// field, which takes the focus and the front away from the grid's window. Either way the
// refusal is told once, over the grid's window, the cell keeps its text, and the grid's
// window is the one in front again on the refused cell, the focus in its grid; leaving the
// cell afterwards tells nothing more.
TEST(OperatorsPlace, ACellLeftForAnotherWindowBringsItsWindowBackOnTheRefusedCell)
{
    const struct {
        const char *name;
        TStringGrid *(*makeGrid)(QWidget *);
        int col;
        const char *editor;
        const char *typed;
        const char *told;
        const char *kept;
        int asked; // how often the score's check ran
    } cases[] = {
        {"score above 100", plainGrid, 2, "NumberCellEditor", "150", "NILAI TIDAK BOLEH LEBIH BESAR DARI 100", "40", 1},
        {"incomplete date", plainGrid, 3, "DateCellEditor", "0110",
         "TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/\u2060MM/\u2060YYYY", "01/09/2025", 0},
        // Told as what it is, once: not as incomplete too.
        {"a day that does not exist", plainGrid, 3, "DateCellEditor", "31022026", "TANGGAL 31/02/2026 TIDAK ADA",
         "01/09/2025", 0},
        // The mark-entry grid decides through a hook of its own.
        {"mark above 100", markGrid, 2, "DigitsEditor", "150", "NILAI TIDAK BOLEH LEBIH BESAR DARI 100", "40", 1},
    };
    const struct {
        const char *name;
        bool toOtherWindow;
    } ways[] = {{"by Enter", false}, {"by a click on the other window's field", true}};
    for (const auto &c : cases)
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(c.name) + ", left " + way.name);
            CellDesk desk(c.makeGrid);
            int asked = 0;
            const auto check = [&](const QString &value) {
                ++asked;
                if (value.toInt() <= 100)
                    return true;
                ShowMsg(QStringLiteral("Nilai Tidak Boleh Lebih Besar Dari 100"), 0);
                return false;
            };
            if (auto *marks = qobject_cast<TMarkEntryGrid *>(desk.grid)) {
                marks->setDigitsEditor(2);
                marks->setValidate([&](int, int, const QString &, const QString &now) { return check(now); });
            } else {
                useNumberEditor(*desk.grid, 2,
                                {.maxDigits = 3, .validate = [&](int, int, const QString &value) { return check(value); }});
                useDateEditor(*desk.grid, 3);
            }
            tileMDIChildren(desk.area);
            desk.area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(desk.sheet->parentWidget()));
            settleWindows();
            AnsweredBoxes boxes;
            QWidget *editor = typeInto(*desk.grid, c.col, 1, c.editor, c.typed);
            ASSERT_NE(editor, nullptr);
            if (way.toOtherWindow) {
                auto *field = desk.other->findChild<QLineEdit *>();
                ASSERT_NE(field, nullptr);
                ASSERT_TRUE(field->isVisible());
                // The click comes in through the main window as the window system delivers it.
                QTest::mouseClick(field, Qt::LeftButton);
            } else {
                pressEnter(editor);
            }
            settleWindows();
            // The window system gives the main window back once the box has gone (offscreen
            // the test does); the main window gives the focus to the control it last had.
            awaitPlace(&desk.main, desk.grid);
            EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8(c.told)});
            EXPECT_EQ(boxes.owners, QList<const QWidget *>{desk.sheet});
            EXPECT_EQ(asked, c.asked);
            EXPECT_EQ(desk.grid->Cells(c.col, 1), QString::fromLatin1(c.kept));
            ASSERT_NE(desk.area->activeSubWindow(), nullptr);
            EXPECT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
            EXPECT_EQ(QApplication::focusWidget(), desk.grid);
            EXPECT_EQ(desk.grid->Col(), c.col);
            EXPECT_EQ(desk.grid->Row(), 1);

            desk.grid->setCurrentCell(c.col, 2);
            settleWindows();
            EXPECT_EQ(boxes.texts.size(), 1);
        }
}

} // namespace
