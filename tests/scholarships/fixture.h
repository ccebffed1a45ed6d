#pragma once
// The scholarship windows on the suite's database: two departments with three programmes,
// three students, three donors of which two have scholarships, and no awards; the data
// module pointed at the database, modal dialogs run by queued steps and message boxes
// answered by the scripted dialogs.

#include "tests/support/gui.h"
#include "tests/support/printto.h"
#include "tests/support/scripteddialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

#include <gtest/gtest.h>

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
};
