#pragma once
// Base of the record dialogs (TfrmX1): one row of a list, new or edited, saved with
// "&Simpan" and closed with "&Tutup". A derived dialog adds its fields to form(), lists
// its checks in order and fills in the load, insert and update hooks with its SQL.
//
//   EditMode = 1;
//   TfrmFakultas1 dlg(Grid, this);
//   dlg.reloadOpener = [this] { LoadList(); };
//   dlg.execModal();

#include <QDialog>
#include <QList>
#include <functional>

class QFormLayout;
class QLineEdit;
class QPushButton;
class TStringGrid;

class TRecordDialog : public QDialog {
    Q_OBJECT
public:
    // Reads EditMode now; in edit mode the record id is column 1 of the opener grid's
    // current row.
    explicit TRecordDialog(TStringGrid *openerGrid, QWidget *parent = nullptr);

    quint8 mode() const { return mode_; }
    bool isNew() const { return mode_ == 0; }
    const QString &recordId() const { return id_; }

    QFormLayout *form() const { return form_; }
    QPushButton *btnSimpan() const { return btnSimpan_; }
    QPushButton *btnTutup() const { return btnTutup_; }

    // Checks, run in the order added. The first that fails shows its message as a
    // warning in capitals, puts the focus on its field and stops the save.
    void addCheck(QWidget *field, std::function<bool()> ok, const QString &message);
    // The field must hold more than blanks.
    void requireFilled(QLineEdit *edit, const QString &message);
    virtual bool validate();

    // Loads the record once (edit mode) and shows the dialog modally at the screen centre.
    int execModal();
    void ensureLoaded();

    // What "&Simpan" does: checks, insert or update, reload of the opener's list, close.
    // A database error is shown in the error box and the dialog stays open.
    void save();

    // Set by the opener: reloads its list after a save.
    std::function<void()> reloadOpener;

    // A stored function's text result: empty means done; otherwise it is shown as a
    // warning and the save stops.
    static bool accepted(const QString &functionResult);

protected:
    virtual void loadRecord() {}
    // Return false to keep the dialog open without reloading the opener.
    virtual bool insertRecord() { return true; }
    virtual bool updateRecord() { return true; }

private:
    struct Check {
        QWidget *field;
        std::function<bool()> ok;
        QString message;
    };
    QList<Check> checks_;
    quint8 mode_;
    QString id_;
    bool loaded_ = false;
    QFormLayout *form_;
    QPushButton *btnSimpan_;
    QPushButton *btnTutup_;
};
