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

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two working windows: a mark sheet in front of a window with fields of its own.
struct Desk {
    QMainWindow main;
    QMdiArea *area = new QMdiArea;
    QWidget *other = new QWidget;
    QWidget *sheet = new QWidget;
    TMarkEntryGrid *grid = new TMarkEntryGrid(sheet);

    Desk()
    {
        main.setCentralWidget(area);
        main.resize(1000, 700);
        other->setObjectName(QStringLiteral("frmLain"));
        (new QVBoxLayout(other))->addWidget(new QLineEdit(other));
        sheet->setObjectName(QStringLiteral("frmNilai"));
        (new QVBoxLayout(sheet))->addWidget(grid);
        grid->ResetGrid({"NO", "ID", "NAMA", "NILAI"});
        grid->setRowCount(3);
        for (int r = 1; r <= 2; ++r)
            grid->setCell(1, r, QString::number(r));
        grid->setDigitsEditor(3);
        main.show();
        QApplication::setActiveWindow(&main);
        addMDIChild(&main, other);
        addMDIChild(&main, sheet);
        settle();
    }
};

TEST(OperatorsPlace, ARefusedCellIsRefusedOnceAndItsWindowStaysInFront)
{
    Desk desk;
    int validations = 0;
    desk.grid->setValidate([&](int, int, const QString &, const QString &) {
        ++validations;
        dialogs().message(QStringLiteral("NILAI TIDAK BOLEH LEBIH DARI 100"), QString(), MessageIcon::Warning);
        return false;
    });
    ASSERT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
    AnsweredBoxes boxes;
    desk.grid->setCurrentCell(3, 1);
    desk.grid->edit(desk.grid->gridModel()->index(0, 3));
    auto *editor = desk.grid->findChild<QLineEdit *>(QStringLiteral("DigitsEditor"));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    typeText(editor, QStringLiteral("150"));
    pressEnter(editor);
    settle();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("NILAI TIDAK BOLEH LEBIH DARI 100")});
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(desk.grid->Cells(3, 1), QString());
    ASSERT_NE(desk.area->activeSubWindow(), nullptr);
    EXPECT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
    EXPECT_EQ(desk.sheet->focusWidget(), desk.grid);

    // Leaving the cell after the refusal shows nothing more.
    desk.grid->setCurrentCell(3, 2);
    settle();
    EXPECT_EQ(boxes.texts.size(), 1);
}

} // namespace

namespace {

// The grid's own editors in a working window beside another with fields of its own: a
// refused cell keeps its text, the refusal shows once, and the grid's window stays in
// front with the refused cell current and the focus in the grid.
struct CellDesk {
    QMainWindow main;
    QMdiArea *area = new QMdiArea;
    QWidget *other = new QWidget;
    QWidget *sheet = new QWidget;
    TStringGrid *grid = new TStringGrid(sheet);

    CellDesk()
    {
        main.setCentralWidget(area);
        main.resize(1000, 700);
        other->setObjectName(QStringLiteral("frmLain"));
        (new QVBoxLayout(other))->addWidget(new QLineEdit(other));
        sheet->setObjectName(QStringLiteral("frmMingguan"));
        (new QVBoxLayout(sheet))->addWidget(grid);
        fillRows(*grid, {"NO", "ID", "NILAI", "TANGGAL"}, {{"1", "40", "01/09/2025"}, {"2", "", ""}});
        main.show();
        QApplication::setActiveWindow(&main);
        addMDIChild(&main, other);
        addMDIChild(&main, sheet);
        settle();
    }
};

TEST(OperatorsPlace, EveryRefusedCellOfTheGridsEditorsKeepsItsWindowInFrontOnTheCell)
{
    const struct {
        const char *name;
        int col;
        const char *editor;
        const char *typed;
        const char *told;
        const char *kept;
    } cases[] = {
        {"score above 100", 2, "NumberCellEditor", "150", "NILAI TIDAK BOLEH LEBIH BESAR DARI 100", "40"},
        {"incomplete date", 3, "DateCellEditor", "0110",
         "TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/MM/YYYY", "01/09/2025"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CellDesk desk;
        int asked = 0;
        useNumberEditor(*desk.grid, 2, {.maxDigits = 3, .validate = [&](int, int, const QString &value) {
                                            ++asked;
                                            if (value.toInt() <= 100)
                                                return true;
                                            ShowMsg(QStringLiteral("Nilai Tidak Boleh Lebih Besar Dari 100"), 0);
                                            return false;
                                        }});
        useDateEditor(*desk.grid, 3);
        ASSERT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
        AnsweredBoxes boxes;
        desk.grid->setCurrentCell(c.col, 1);
        desk.grid->edit(desk.grid->gridModel()->index(0, c.col));
        auto *editor = desk.grid->findChild<QWidget *>(QString::fromLatin1(c.editor));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        typeText(editor, QString::fromLatin1(c.typed));
        pressEnter(editor);
        settle();
        // The window system gives the main window back once the box has gone; the main
        // window gives the focus to the control it last had, or to the next of its chain.
        QApplication::setActiveWindow(&desk.main);
        settle();
        EXPECT_EQ(boxes.texts, QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(boxes.owners, QList<const QWidget *>{desk.sheet});
        EXPECT_LE(asked, 1);
        EXPECT_EQ(desk.grid->Cells(c.col, 1), QString::fromLatin1(c.kept));
        ASSERT_NE(desk.area->activeSubWindow(), nullptr);
        EXPECT_EQ(desk.area->activeSubWindow()->widget(), desk.sheet);
        EXPECT_EQ(QApplication::focusWidget(), desk.grid);
        EXPECT_EQ(desk.grid->Col(), c.col);
        EXPECT_EQ(desk.grid->Row(), 1);
    }
}

} // namespace
