#pragma once
// Academic advisors: a lecturer verified by staff number is made the advisor of the
// checked students, or the checked students' advisor is cleared.

#include "students/advisorlist.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

class TfrmPAMahasiswa : public TAdvisorList {
    Q_OBJECT
public:
    explicit TfrmPAMahasiswa(QWidget *parent = nullptr);

    enum { ColCheck = 2 };

    // The lecturer of the NIP as typed, into txtNamaDosen (its hint the staff id); a NIP
    // that is no lecturer's is warned about and leaves none verified.
    void VerifyDosenPA();
    QString verifiedLecturer() const;

    QLineEdit *edtNIP;
    QToolButton *SpeedButton1;
    QLabel *txtNamaDosen;
    QCheckBox *cekAll;
    QPushButton *btnUbah;
    QPushButton *btnReset;
};

// The same list without changes.
class TfrmPAMahasiswaRead : public TAdvisorList {
    Q_OBJECT
public:
    explicit TfrmPAMahasiswaRead(QWidget *parent = nullptr);
};
