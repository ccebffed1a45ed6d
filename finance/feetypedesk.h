#pragma once
// The desk of registration, reduction and leave: a student loaded by NIM with the picker,
// the period, the student pane with the photo, and the read-only grid of the period's
// bill and payment per fee type. Each window adds its own fields and its action; the
// action is a stored function whose effect the reloaded pane and grid show.

#include "database/statements.h"

#include <QWidget>

class QFormLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TPhotoBox;
class TStringGrid;
struct StudentLookupMember;

class TFeeTypeDesk : public QWidget {
    Q_OBJECT
public:
    // Enter in edtNIM: the lookup, then the fee-type grid.
    void LoadStudent();
    void ResetStudentInfo();
    void ResetFeeTypeGrid();
    void FillFeeTypeGrid();
    QString studentId() const;
    // Whether any fee type of the period has a bill other than "0".
    bool anyBill() const;

    QLabel *Image1 = nullptr;
    QLineEdit *edtNIM;
    QPushButton *btnCariMhs;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QLineEdit *edtNama;
    QLineEdit *edtJurusan;
    QLineEdit *edtAngkatan;
    QLineEdit *edtStatus;
    TPhotoBox *fotoMhs;
    TStringGrid *Grid;
    QPushButton *btnProses;
    QPushButton *btnTutup;

protected:
    TFeeTypeDesk(QWidget *parent, const char *instance, const QString &caption, const char *windowClass,
                 const QString &processCaption);
    // :thakad, :semester (position + 1) and :id (the loaded student).
    StatementParams studentParams() const;
    // The pane's form, for the window's own fields; the button row, for its buttons.
    QFormLayout *pane() const { return pane_; }
    QHBoxLayout *buttons() const { return buttons_; }
    // The window's own fields are cleared or filled after the desk's.
    virtual void studentCleared() {}
    virtual void studentLoaded() {}
    // The grid a lookup empties and then fills; the fee-type grid unless the window shows
    // other rows.
    virtual void prepareGrid() { ResetFeeTypeGrid(); }
    virtual void fillGrid() { FillFeeTypeGrid(); }

private:
    const StudentLookupMember &member_;
    QFormLayout *pane_;
    QHBoxLayout *buttons_;
};
