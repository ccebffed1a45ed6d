#pragma once
// The programme options partner universities offer to the applicants: the list (loaded
// by "&Browse") and the dialog that adds one option after another. Options are neither
// edited nor deleted here.

#include <QDialog>
#include <QWidget>

class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmSetupPilihanJurusanKerjasama : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSetupPilihanJurusanKerjasama(QWidget *parent = nullptr);

    void BrowseCooperationOptions();

    QPushButton *btnBrowse;
    QPushButton *btnTambah;
    QPushButton *btnCetak;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};

class TfrmSetupPilihanJurusanKerjasama1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSetupPilihanJurusanKerjasama1(TfrmSetupPilihanJurusanKerjasama *list);

    // Adds the chosen option and reloads the list; the dialog stays open for the next.
    void AddOption();

    TColumnComboBox *cmbPT;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbJenjang;
    QPushButton *btnTambahBaru;
    QPushButton *btnTutup;

private:
    TfrmSetupPilihanJurusanKerjasama *list_;
};
