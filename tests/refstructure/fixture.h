#pragma once
// The structure windows on the suite's database: the data module pointed at it, the
// windows registered, modal dialogs run by queued steps instead of an event loop, and
// the message boxes answered by the scripted dialogs.

#include "tests/support/scripteddialogs.h"

#include <QString>
#include <QDialog>
#include <QWidget>
#include <QStringList>
#include <deque>
#include <functional>

#include <gtest/gtest.h>
#include <ostream>

// Readable failures: texts as text, not as their UTF-16 units.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class TStringGrid;

class StructureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next modal window shown is handed to this step; its result is the dialog's.
    // A modal window with no step queued is closed at once with 0.
    void onModal(std::function<int(QWidget *)> step) { modals_.steps.push_back(std::move(step)); }
    ModalScripts modals_{ModalScripts::Unscripted::Close};
    // Class names of the modal windows shown, in order.
    QStringList &modalShown = modals_.opened;

    // Every message box text shown since SetUp, in order.
    QStringList messages() const;

    // The data rows of a grid, columns from..to joined with "|".
    static QStringList gridRows(const TStringGrid *grid, int from, int to);
    static int findRow(const TStringGrid *grid, int col, const QString &text);
    static void pressKey(QWidget *w, int key);
    static void clickButton(QWidget *window, const char *name);

private:
};

inline QDialog *asDialog(QWidget *w)
{
    return qobject_cast<QDialog *>(w);
}

// Typed control lookup that fails the test when the control is missing.
template <class T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
