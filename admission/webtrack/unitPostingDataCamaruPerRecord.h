#pragma once
// The NIM Generator: one re-registered written-test applicant (t_camaru) of the chosen
// programme and year, found by test number, gets his temporary number from the database
// or one typed by hand (digits and X, Y, Z only). The hint of edtNama holds the found
// applicant's id; empty, no applicant is loaded and the actions do nothing.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TProgrammeChoice;
class TRadioGroup;

class TfrmPostingCamaruRecord : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPostingCamaruRecord(QWidget *parent = nullptr);

    void FindApplicant();
    void GenerateNumber();
    void ResetNumber();
    void StoreTypedNumber();

    TProgrammeChoice *Programme;
    QLineEdit *edtSearch;
    QPushButton *btnEnter;
    TRadioGroup *rbGroup;
    QGroupBox *grpOtomatis;
    QLineEdit *edtNama;
    QLineEdit *edtNoUjian;
    QLineEdit *edtNIM;
    QPushButton *btnPosting;
    QPushButton *btnReset;
    QGroupBox *grpManual;
    QLineEdit *edtNama1;
    QLineEdit *edtNoUjian1;
    QLineEdit *edtNIM1;
    QPushButton *btnPosting1;
    QPushButton *btnBatal;

private:
    QString applicant() const;
    void forgetApplicant();
};
