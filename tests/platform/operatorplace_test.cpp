// The operator's place in the MDI frame: a grid cell's refusal is shown once, in a real
// message box, and afterwards the window that raised it is still the one in front, with
// the focus in its grid.
#include "platform/markentrygrid.h"
#include "platform/mdi.h"
#include "platform/qtdialogs.h"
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

// The program's own message boxes, each answered by the operator a moment after it shows.
class AnsweredBoxes {
public:
    AnsweredBoxes()
    {
        setDialogs(&boxes_);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer_.start(20);
    }
    // The suite's scripted boxes come back for the tests that follow.
    ~AnsweredBoxes() { setDialogs(&testDialogs()); }
    QStringList texts;

private:
    QtDialogs boxes_;
    QTimer timer_;
};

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
