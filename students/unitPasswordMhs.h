#pragma once
// The lookup of a student's own password, handed to the student in person.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmPasswordMhs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPasswordMhs(QWidget *parent = nullptr);

    // "OK": the student of the NIM as typed with his programme and password.
    void FindPassword();

    QLineEdit *edtNIM;
    QToolButton *SpeedButton1;
    QPushButton *btnOK;
    QLineEdit *edtNama;
    QLineEdit *edtProgdi;
    QLineEdit *edtPassword;
    QPushButton *btnTutup;
};
