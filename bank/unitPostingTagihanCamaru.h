#pragma once
// Posting of the initial bills of accepted written-test applicants: for one selection of
// cohort, study group, admission programme, track, registration place and class the
// database posts or removes the bill lines at once (no question), the list shows the
// selected applicants with what they are billed and have paid, and "&Export Tagihan"
// opens the bill file of the cohort, track and place.

#include "bank/applicantbillbar.h"

#include <QWidget>

class QDateEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmInputPostingTagihanCamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInputPostingTagihanCamaru(QWidget *parent = nullptr);

    // The selection's ":name" values (:angkatan, :kelompokstudi, :progditerima,
    // :jalurmasuk, :lokasidaftar, :kelas).
    StatementParams params() const;

    void Browse();
    void PostBills();
    void DeleteBills();
    void OpenBillFile();

    ApplicantBillBar Bar;
    TColumnComboBox *cmbProgdi;
    TColumnComboBox *cmbKelas;
    QDateEdit *edtTglAwal;
    QDateEdit *edtTglAkhir;
    QPushButton *btnBrowse;
    QPushButton *btnPosting;
    QPushButton *btnHapus;
    QPushButton *btnCetak;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    TStringGrid *Grid;

private:
    void FillProgrammes();
};
