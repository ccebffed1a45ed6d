#pragma once
// The web-track applicants of an intake year and track, read only: those whose
// registration data is complete (the receipt number differs from the web user name) or
// those whose data is not yet complete, with their three programme choices on three lines
// of one cell and the form-fee payment.

#include <QWidget>

class QComboBox;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmMahasiswaBaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMahasiswaBaru(QWidget *parent = nullptr);

    enum Status { DataLengkap, DataBelumLengkap };
    void BrowseApplicants();

    QComboBox *cmbAngkatan;
    TColumnComboBox *cmbJalurMasuk;
    QComboBox *cmbStatus;
    QPushButton *btnBrowse;
    QPushButton *btnCari;
    QPushButton *btnCetak;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
