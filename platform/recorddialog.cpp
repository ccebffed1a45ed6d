#include "platform/recorddialog.h"

#include "platform/columnchecks.h"
#include "platform/datepicker.h"
#include "platform/mdi.h"
#include "platform/scrollbody.h"

#include "database/datamodule.h"
#include "database/dataset.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/guardedwrite.h"
#include "database/messages.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

const QString TRecordDialog::RecordGone =
    QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus oleh pengguna lain");

TRecordDialog::TRecordDialog(const RecordKey &key, QWidget *parent)
    : QDialog(parent), mode_(key.mode), id_(key.id)
{
    setModal(true);
    form_ = new QFormLayout;
    btnSimpan_ = new QPushButton(QStringLiteral("&Simpan"), this);
    btnSimpan_->setObjectName(QStringLiteral("btnSimpan"));
    btnTutup_ = new QPushButton(QStringLiteral("&Tutup"), this);
    btnTutup_->setObjectName(QStringLiteral("btnTutup"));
    // Enter in a field must not press Simpan behind the operator's back.
    btnSimpan_->setAutoDefault(false);
    btnTutup_->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSimpan_);
    buttons->addWidget(btnTutup_);
    // The fields scroll where the screen is lower than the dialog; the buttons stay in view.
    auto *fields = new QWidget;
    fields->setObjectName(QStringLiteral("RecordFields"));
    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addLayout(form_);
    fieldsLayout->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeScrollBody(fields, this), 1);
    layout->addLayout(buttons);

    connect(btnSimpan_, &QPushButton::clicked, this, &TRecordDialog::save);
    connect(btnTutup_, &QPushButton::clicked, this, &QDialog::reject);
}

void TRecordDialog::addCheck(QWidget *field, std::function<bool()> ok, const QString &message)
{
    checks_.append({field, [ok = std::move(ok), message] { return ok() ? QString() : message; }});
}

void TRecordDialog::checkColumn(QWidget *field, const QString &table, const QString &column, const QString &caption)
{
    checks_.append(
        {field, [field, table, column, caption] { return fieldRefusal(field, caption, table, column); }, column});
}

void TRecordDialog::requireCount(QWidget *field, const CountLimit &limit, const QString &caption)
{
    // A length would cut the digits past it before the bound sees them: the field keeps all
    // it is given, and the bound refuses what is too long. A key filter of digits stays but
    // lets a sign through: dropped, it would leave the digits of another number.
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        edit->setMaxLength(32767);
        if (edit->validator())
            edit->setValidator(digitsKeepingSign(edit));
    }
    checks_.append({field, [field, limit, caption] { return countRefusal(field, limit, caption); }});
}

void TRecordDialog::requireFilled(QLineEdit *edit, const QString &message)
{
    addCheck(edit, [edit] { return !edit->text().trimmed().isEmpty(); }, message);
}

bool TRecordDialog::validate()
{
    for (TDatePicker *picker : findChildren<TDatePicker *>()) {
        if (picker->isIncomplete()) {
            picker->refuseIncomplete();
            return false;
        }
    }
    for (const Check &c : checks_) {
        const QString refusal = c.refusal();
        if (refusal.isEmpty())
            continue;
        showRefusal(refusal, c.field);
        return false;
    }
    return true;
}

namespace {

// A field the operator types into or chooses in: shown, enabled, taking the focus from the
// keyboard, not read-only, not a button (a picker's ".." opens a lookup, it holds nothing).
bool takesInput(const QWidget *w, const QWidget *dialog)
{
    if (!w->isEnabled() || !w->isVisibleTo(dialog) || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w))
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    return true;
}

// A field that shows what is typed into it: no list to choose from (a combo that is not
// edited chooses the item a key begins, a year the operator never meant), no box to tick.
bool takesTyping(const QWidget *w)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return !qobject_cast<const QAbstractButton *>(w);
}

} // namespace

QWidget *firstFieldTakingInput(QWidget *dialog, const QWidget *within)
{
    QWidget *firstChoice = nullptr;
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if ((within && !within->isAncestorOf(w)) || !takesInput(w, dialog))
            continue;
        if (takesTyping(w))
            return w;
        if (!firstChoice)
            firstChoice = w;
    }
    return firstChoice;
}

void TRecordDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (QWidget *f = focusWidget(); f && !qobject_cast<QAbstractButton *>(f))
        return;
    // The fields follow the buttons in the focus chain (the buttons are made first); the
    // first of them in the chain is the first of the form.
    const auto *fields = findChild<QWidget *>(QStringLiteral("RecordFields"));
    if (!fields)
        return;
    if (QWidget *first = firstFieldTakingInput(this, fields))
        first->setFocus(Qt::OtherFocusReason);
}

bool TRecordDialog::updated(int rowsAffected)
{
    if (rowsAffected > 0)
        return true;
    ShowMsg(RecordGone, 0);
    return false;
}

void TRecordDialog::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (mode_ != 0)
        loadRecord();
}

void TRecordDialog::save()
{
    if (!validate())
        return;
    try {
        if (!(mode_ == 0 ? insertRecord() : updateRecord()))
            return;
    } catch (const ChangedMeanwhile &e) {
        // Nothing was written: the operator decides again on the reloaded list.
        ShowMsg(e.message(), 0);
        reloadOpenerQuietly();
        reject();
        return;
    } catch (const DatabaseError &e) {
        // A code another row holds is refused as the field's own checks are, on the field
        // that holds it, so the operator corrects it there.
        if (QWidget *field = duplicateField(e)) {
            showRefusal(e.message(), field);
            return;
        }
        showErrorBox(e);
        return;
    } catch (const TarveloError &e) {
        showErrorBox(e);
        return;
    }
    reloadOpenerQuietly();
    accept();
}

QWidget *TRecordDialog::duplicateField(const DatabaseError &e) const
{
    if (e.sqlState() != u"23505")
        return nullptr;
    for (const Check &c : checks_)
        if (!c.column.isEmpty() && e.message().startsWith(duplicateKeyField(c.column) + u' '))
            return c.field;
    return nullptr;
}

void TRecordDialog::reloadOpenerQuietly()
{
    try {
        if (reloadOpener)
            reloadOpener();
    } catch (const TarveloError &e) {
        // What was written stays written; only the list is stale.
        dialogs().errorBox(e.message());
    }
}

int openRecordDialog(TRecordDialog *dialog, std::function<void()> reload)
{
    if (reload)
        dialog->reloadOpener = std::move(reload);
    try {
        dialog->ensureLoaded();
    } catch (const TarveloError &e) {
        delete dialog;
        dialogs().errorBox(e.message());
        return 0;
    }
    centreOnScreen(dialog);
    return showModalAndFree(dialog);
}

void showFields(const Dataset &row, std::initializer_list<std::pair<QLineEdit *, const char *>> fields)
{
    for (const auto &[edit, field] : fields)
        edit->setText(row.FieldByName(QString::fromLatin1(field)).asString());
}
