#pragma once
// Base of every edit dialog (TfrmX1): one row of a list, new or edited, saved with
// "&Simpan" and closed with "&Tutup". A derived dialog adds its fields to form(), lists
// its checks in order and fills in the load, insert and update hooks with its SQL. It is
// given the key of its row (and whatever else it needs) as values; it never reads or
// clicks its opener's widgets. A list window opens one with openRecord (listwindow.h):
//
//   void TfrmFakultas::OpenRecord(const RecordKey &key)
//   {
//       openRecord(new TfrmFakultas1(key, this));
//   }
//
// and an update hook reports a row that is gone:
//
//   bool TfrmFakultas1::updateRecord() { return updated(execNative(update, params)); }

#include "database/statements.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class Dataset;
class DatabaseError;
struct CountLimit;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The first field of a dialog, in its focus chain, that the operator types into (shown,
// enabled, not read-only, no button, no list to choose from), within `within` when given;
// without one, the first the operator chooses in; null when none. A dialog opens on it, so that what
// is typed first goes there, never into a choice made before it.
QWidget *firstFieldTakingInput(QWidget *dialog, const QWidget *within = nullptr);

// What a record dialog opens on: the mode (0 a new record, 1 the row with this key; a
// window may give 2 a meaning of its own) and the row's key.
struct RecordKey {
    quint8 mode = 0;
    QString id;
};

class TRecordDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRecordDialog(const RecordKey &key, QWidget *parent = nullptr);

    quint8 mode() const { return mode_; }
    bool isNew() const { return mode_ == 0; }
    const QString &recordId() const { return id_; }

    QFormLayout *form() const { return form_; }
    QPushButton *btnSimpan() const { return btnSimpan_; }
    QPushButton *btnTutup() const { return btnTutup_; }

    // Checks, run in the order added. The first that fails shows its message as a
    // warning in capitals, puts the focus on its field and stops the save. A date picker
    // with a date typed incomplete stops it before them.
    void addCheck(QWidget *field, std::function<bool()> ok, const QString &message);
    // The field must hold more than blanks.
    void requireFilled(QLineEdit *edit, const QString &message);
    // The field's text must fit the column it is saved into (platform/columnchecks.h): at
    // most the column's length, a number where the column is a number. The message names
    // the field by the caption, or by its label in the form.
    void checkColumn(QWidget *field, const QString &table, const QString &column, const QString &caption = QString());
    // The field's text must be a whole number of no sign within the limit (countRefusal,
    // platform/columnchecks.h), the field named as checkColumn names it. A line edit's
    // length is lifted, so nothing typed past it is cut before the check, and its key
    // filter, if any, takes a sign, so that the check refuses it.
    void requireCount(QWidget *field, const CountLimit &limit, const QString &caption = QString());
    virtual bool validate();

    // Loads the record once (edit mode).
    void ensureLoaded();

    // What "&Simpan" does: checks, insert or update, reload of the opener's list, close.
    // A database error is shown in the error box and the dialog stays open. A row changed
    // at another workstation since it was read (ChangedMeanwhile, database/guardedwrite.h)
    // is said as a warning; the opener's list is reloaded and the dialog closed.
    void save();

    // Set by the opener: reloads its list after a save.
    std::function<void()> reloadOpener;

    // An update that changed no row finds its record gone (another user deleted it
    // meanwhile): that is said as a warning and the save stops with the dialog open.
    // Returns whether a row was changed.
    static bool updated(int rowsAffected);
    static const QString RecordGone;

protected:
    // Opens with the focus on the first field the operator can type into or choose in, so
    // what is typed first goes there (not on "&Simpan", the first control made); a dialog
    // that put its focus somewhere itself keeps it.
    void showEvent(QShowEvent *event) override;
    virtual void loadRecord() {}
    // Return false to keep the dialog open without reloading the opener.
    virtual bool insertRecord() { return true; }
    virtual bool updateRecord() { return true; }

private:
    void reloadOpenerQuietly();
    // The field whose column a duplicate key refusal names (checkColumn); null for none.
    QWidget *duplicateField(const DatabaseError &e) const;
    struct Check {
        QWidget *field;
        std::function<QString()> refusal; // empty when the check passes
        QString column = {};              // the column checkColumn checks it against
    };
    QList<Check> checks_;
    quint8 mode_;
    QString id_;
    bool loaded_ = false;
    bool shown_ = false;
    QFormLayout *form_;
    QPushButton *btnSimpan_;
    QPushButton *btnTutup_;
};

// The one way to open a record dialog: reads its row (a failed read is shown in the
// default error box and the dialog is freed: 0), shows it modally, centred, frees it
// and returns its result. `reload` refreshes the opener's list after a save.
int openRecordDialog(TRecordDialog *dialog, std::function<void()> reload = {});

// Shows a record's fields in edits: each edit gets the text of its field.
void showFields(const Dataset &row, std::initializer_list<std::pair<QLineEdit *, const char *>> fields);
