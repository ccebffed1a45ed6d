#pragma once
// The students of a department who have a given current status, by programme and intake
// or found by NIM or name; a double-click shows one student's status history.

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TStringGrid;

class TfrmBrowseStatusMhs : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBrowseStatusMhs(QWidget *parent = nullptr);

    // "&Browse": the list, also kept as the register list's snapshot daftarmahasiswa.cds.
    void LoadStatusList();

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    TColumnComboBox *cmbStatusVevuzova;
    QLineEdit *edtNIM;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

private:
    void resetGrid();
};

// One student's history, every semester named as a semester of programme type 'A'.
class TfrmBrowseStatusMhs1 : public QDialog {
    Q_OBJECT
public:
    TfrmBrowseStatusMhs1(const QString &studentId, QWidget *parent = nullptr);

    TStringGrid *Grid;
};
