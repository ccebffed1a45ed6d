// The number editor that writes, then saves: digits only, a sign refused, a blank value
// validates nothing, and an error of the validate hook reaches the error box while the cell
// keeps the typed value.

#include "tests/support/gui.h"

#include "database/errors.h"
#include "platform/gridcells.h"
#include "tests/support/scripteddialogs.h"

#include <QLineEdit>
#include <QValidator>

#include <memory>

#include <gtest/gtest.h>

namespace {

// One case of the commit: the text typed into the editor, the cell's text after setModelData, and
// each hook call recorded as "column:row:value".
struct Commit {
    const char *typed;
    QString cell;              // the cell afterwards
    QStringList validated;     // the values handed to the hook
};

TEST(PositiveNumberEditor, ConfirmedValuesReachTheHookAndBlankOnesDoNot)
{
    // Each case starts from a cell holding 900: digits replace it and reach the hook once; a blank
    // leaves the cell empty with no hook call; "-5" leaves 900 in place, calls no hook and shows
    // one box naming the column header "2026".
    const Commit cases[] = {
        {"1500000", QStringLiteral("1500000"), {QStringLiteral("2:1:1500000")}},
        {"  ", QString(), {}},
        // A sign stays in the editor and is refused naming the column, never dropped into
        // another number.
        {"-5", QStringLiteral("900"), {}},
    };
    for (const Commit &c : cases) {
        // A fresh grid and reset dialogs for every case, so no box or hook call of one case counts
        // in the next.
        testDialogs().reset();
        TStringGrid grid;
        grid.ResetGrid({QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("2026")});
        grid.setCell(1, 1, QStringLiteral("7"));
        grid.setCell(2, 1, QStringLiteral("900"));
        QStringList seen;
        useNumberEditor(grid, 2, {.commit = NumberCells::Commit::WriteThenSave, .maxDigits = 15,
                                   .validate = [&](int col, int row, const QString &v) {
                                       seen << QStringLiteral("%1:%2:%3").arg(col).arg(row).arg(v);
                                       return true;
                                   }});
        // Model row 0 is grid row 1, as in editCell above; the column index is the same in both.
        const QModelIndex index = grid.model()->index(0, 2);
        QAbstractItemDelegate *d = grid.itemDelegateForColumn(2);
        // The editor is made straight from the column's delegate and owned here, so each case
        // frees its own.
        std::unique_ptr<QWidget> editor(d->createEditor(&grid, {}, index));
        auto *edit = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_NE(edit, nullptr);
        // Separators and letters are not accepted.
        for (const QString &bad : {QStringLiteral("1,000"), QStringLiteral("1a")}) {
            int pos = 0;
            QString text = bad;
            EXPECT_NE(edit->validator()->validate(text, pos), QValidator::Acceptable) << bad.toStdString();
        }
        // The editor first shows the cell as it stands, before the case's text replaces it.
        d->setEditorData(edit, index);
        EXPECT_EQ(edit->text(), QStringLiteral("900"));
        edit->clear();
        edit->insert(QString::fromLatin1(c.typed));
        // The commit itself: the value is written to the cell before the hook is asked, which is
        // why a throwing hook still leaves it.
        d->setModelData(edit, grid.model(), index);
        EXPECT_EQ(grid.Cells(2, 1), c.cell) << c.typed;
        EXPECT_EQ(seen, c.validated) << c.typed;
        EXPECT_EQ(testDialogs().texts(), c.typed[0] == '-' ? QStringList{QStringLiteral("2026 TIDAK BOLEH NEGATIF")}
                                                             : QStringList{})
            << c.typed;
    }
}

TEST(PositiveNumberEditor, AnErrorOfTheHookIsShownAndTheCellKeepsTheTypedValue)
{
    testDialogs().reset();
    TStringGrid grid;
    grid.ResetGrid({QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("2026")});
    grid.setCell(1, 1, QStringLiteral("7"));
    useNumberEditor(grid, 2, {.commit = NumberCells::Commit::WriteThenSave, .maxDigits = 15,
                              .validate = [](int, int, const QString &) -> bool { throw TarveloError(QStringLiteral("DITOLAK")); }});
    const QModelIndex index = grid.model()->index(0, 2);
    QAbstractItemDelegate *d = grid.itemDelegateForColumn(2);
    std::unique_ptr<QWidget> editor(d->createEditor(&grid, {}, index));
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    edit->setText(QStringLiteral("5"));
    d->setModelData(edit, grid.model(), index);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("5"));
    // ASSERT rather than EXPECT, so shown[0] is never read when no box appeared.
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_TRUE(testDialogs().shown[0].text.contains(QStringLiteral("DITOLAK")));
}

} // namespace
