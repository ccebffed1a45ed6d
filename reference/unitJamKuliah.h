#pragma once
// Each department's total lecture hours per weekday.

#include <QWidget>

class QLabel;
class QPushButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TStringGrid;

class TfrmJamKuliah : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJamKuliah(QWidget *parent = nullptr);

    // Grid columns; the weekday's id is kept hidden beside the hours.
    enum { ColNo, ColHari, ColJam, ColHariId };

    void LoadList();
    void Save();

    TAcademicFilterBar *Filter;
    TColumnComboBox *cmbJurusan;
    QLabel *lblCatatan;
    QPushButton *btnSimpan;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
