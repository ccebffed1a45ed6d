#pragma once
// The scholarship windows on the suite's database: two departments with three programmes,
// three students, three donors of which two have scholarships, and no awards; the data
// module pointed at the database, modal dialogs run by queued steps and message boxes
// answered by the scripted dialogs.

#include "tests/support/scripteddialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class TStringGrid;

class ScholarshipTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next modal window shown is handed to this step; its result is the dialog's.
    void onModal(std::function<int(QWidget *)> step) { modals_.steps.push_back(std::move(step)); }
    ModalScripts modals_{ModalScripts::Unscripted::Close};

    // An award of `beasiswa` to the student in the period.
    static void award(int id, int mahasiswa, int beasiswa, const QString &thakad, int semester, qint64 amount,
                      const QString &date = QStringLiteral("2025-10-01"));
    // The data rows of a grid, columns from..to joined with "|".
    static QStringList gridRows(const TStringGrid *grid, int from, int to);
    static void click(QWidget *window, const char *name);
};

// Typed control lookup that fails the test when the control is missing.
template <class T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
