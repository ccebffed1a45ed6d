#pragma once
// The admission settings: the admission year, the form prices for one, two and three
// programme choices, the late-return fine and the announcement message (the one row of
// t_utility), and the written-test schedule of one study group and year.

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class TColumnComboBox;

class TfrmVariablePMB : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVariablePMB(QWidget *parent = nullptr);

    void LoadSettings();
    // The schedule of the chosen study group and year; a pair without one shows an empty
    // place and the server's date and time.
    void LoadSchedule();
    void Save();

    QSpinBox *edtAngkatan;
    QSpinBox *edtSatu;
    QSpinBox *edtDua;
    QSpinBox *edtTiga;
    QSpinBox *edtDenda;
    QLineEdit *txtMessage;
    TColumnComboBox *cmbBidangStudi;
    QLineEdit *txtLokasiUjian;
    QDateEdit *txtTglUjian;
    QTimeEdit *txtJamUjian;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;
};
