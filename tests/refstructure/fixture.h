#pragma once
// The structure windows on the suite's database: the data module pointed at it, the
// windows registered, modal dialogs run by queued steps instead of an event loop, and
// the message boxes answered by the scripted dialogs.

#include "tests/support/gui.h"
#include "tests/support/printto.h"
#include "tests/support/scripteddialogs.h"

#include <QString>
#include <QDialog>
#include <QWidget>
#include <QStringList>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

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
};

inline QDialog *asDialog(QWidget *w)
{
    return qobject_cast<QDialog *>(w);
}
