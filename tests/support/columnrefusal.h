#pragma once
// A dialog's field given what its column cannot take, and the save pressed: the refusal is
// said in the window in the system's words, the focus is on the field and the table is as
// it was. Each folder's dialogs run through it as a table of one case per field a dialog
// checks against its column.

#include "platform/recorddialog.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

struct ColumnRefusal {
    const char *dialog;                             // the class, naming the case
    std::function<std::unique_ptr<QDialog>()> open; // made as its list makes it, the fields checked before it filled
    const char *field;                              // the field's objectName
    QString typed;
    // The field's own limits (its length, the characters it takes) are lifted before the
    // text is typed, where they already keep it within the column: the case then shows
    // that the column is checked whatever the field allows. Without, the operator types it.
    bool lift;
    const char *told;  // the warning as shown
    const char *table; // where the save writes
};

// The dialog with its named line edits holding those texts.
inline std::unique_ptr<QDialog> filled(std::unique_ptr<QDialog> dialog,
                                       std::initializer_list<std::pair<const char *, const char *>> texts)
{
    for (const auto &[name, text] : texts) {
        auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        if (edit)
            edit->setText(QString::fromLatin1(text));
    }
    return dialog;
}

// The field that takes the keys: an editable combo's edit.
inline QLineEdit *typedEdit(QWidget *field)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(field);
}

// Types the case's text over the field, presses the save button and checks what follows.
inline void expectRefusedInWindow(const ColumnRefusal &c, const std::function<QAbstractButton *(QDialog &)> &saveOf)
{
    SCOPED_TRACE(std::string(c.dialog) + " " + c.field);
    std::unique_ptr<QDialog> dialog = c.open();
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    auto *field = dialog->findChild<QWidget *>(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr) << c.field;
    QLineEdit *edit = typedEdit(field);
    ASSERT_NE(edit, nullptr) << c.field;
    if (c.lift) {
        edit->setMaxLength(32767);
        edit->setValidator(nullptr);
    }
    edit->selectAll();
    typeText(edit, c.typed);
    ASSERT_EQ(edit->text(), c.typed) << "the field cuts or refuses what is typed";

    const QString count = QStringLiteral("select count(*) from ") + QString::fromLatin1(c.table);
    const QString before = testdb::value(count);
    testDialogs().reset();
    saveOf(*dialog)->click();
    EXPECT_EQ(testDialogs().texts().join(u'|').toStdString(), std::string(c.told));
    QWidget *focus = dialog->focusWidget();
    EXPECT_TRUE(focus == field || field->isAncestorOf(focus))
        << "focus on " << (focus ? focus->objectName().toStdString() : std::string("nothing"));
    EXPECT_TRUE(field->isVisible()) << "the field refused is out of view";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(testdb::value(count), before);
}

// A record dialog saves with its "&Simpan", whatever its caption.
inline void expectRefusedInWindow(const ColumnRefusal &c)
{
    expectRefusedInWindow(c, [](QDialog &d) -> QAbstractButton * {
        auto *record = qobject_cast<TRecordDialog *>(&d);
        EXPECT_NE(record, nullptr);
        return record->btnSimpan();
    });
}
