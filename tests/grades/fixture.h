#pragma once
// The marks fixture: the registration fixture's classes, with ANI, BUDI and CAKRA (N01 to
// N03, intake 2020) registered on 9304 ALJABAR 1A of 2025/2026 semester 1, whose team is
// DOSEN SATU (901) then DOSEN DUA (902); DEWI (N04) on 9302 ALJABAR 1B. No grade-entry
// window and no bill line before each test.

#include "tests/krs/fixture.h"

#include "platform/markentrygrid.h"
#include "tests/support/gui.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

class Grades : public Krs {
protected:
    void SetUp() override
    {
        Krs::SetUp();
        testdb::exec(QStringLiteral("delete from t_batasinputnilai; delete from t_keuangan;"));
        for (int s : {9501, 9502, 9503})
            registerOn(s, 9304);
        registerOn(9504, 9302);
    }

public:
    // The krs id of a student's registration on 9304.
    static QString krs(int student)
    {
        return testdb::value(
            QStringLiteral("select f_krs_id from t_krs where f_jadwal_id = 9304 and f_mahasiswa_id = %1").arg(student));
    }

    static void window(const char *uts0, const char *uts1, const char *uas0, const char *uas1)
    {
        testdb::exec(QStringLiteral("select fn_prosesbatasinputnilai('2025/2026', 1::smallint, 1::smallint, '%1', "
                                    "'%2', '%3', '%4', 'A', '')")
                         .arg(QLatin1String(uts0), QLatin1String(uts1), QLatin1String(uas0), QLatin1String(uas1)));
    }

    // Opens the cell's editor as the operator does, types the text key by key and confirms
    // it with Enter (or, with enter false, by leaving the cell).
    static void typeMark(TMarkEntryGrid *grid, int col, int row, const QString &text, bool enter = true)
    {
        grid->setCurrentCell(col, row);
        grid->edit(grid->gridModel()->index(row - 1, col));
        auto *edit = grid->findChild<QLineEdit *>(QStringLiteral("DigitsEditor"));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        edit->del();
        typeText(edit, text);
        if (enter)
            pressEnter(edit);
        else
            grid->setCurrentCell(col == 2 ? 3 : 2, row);
        settle();
    }

    static void chooseScore(TMarkEntryGrid *grid, int col, int row, const QString &score)
    {
        grid->setCurrentCell(col, row);
        grid->edit(grid->gridModel()->index(row - 1, col));
        auto *box = grid->findChild<QComboBox *>(QStringLiteral("ChoiceEditor"));
        ASSERT_NE(box, nullptr);
        box->setCurrentText(score);
        pressEnter(box);
        settle();
    }

    // Queued commits run, closed editors are gone and the messages of a refused cell,
    // which wait for its editor to close, are shown.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static bool editable(TMarkEntryGrid *grid, int col)
    {
        return grid->gridModel()->flags(grid->gridModel()->index(0, col)) & Qt::ItemIsEditable;
    }
};
