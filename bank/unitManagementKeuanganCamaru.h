#pragma once
// The bill management list: the re-registered written-test applicants of one study
// programme and the admission cohort that hold a temporary student number, with their BPP
// and DPP amounts and paid status. Ticked applicants get their bills posted or reset; a
// double click opens the payment edit dialog of the current row.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmManagementKeuanganCamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmManagementKeuanganCamaru(QWidget *parent = nullptr);

    void Browse();
    void PostTicked();
    void ResetTicked();
    void OpenPayment();
    // The applicant id of the grid's current row.
    QString currentApplicant() const;

    QLabel *txtAngkatan;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QCheckBox *cekAll;
    QPushButton *btnBrowse;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    TStringGrid *Grid;

private:
    void FillProgrammes();
    void LoadList();
    void walkTicked(const QString &question, const QString &sql);
};
