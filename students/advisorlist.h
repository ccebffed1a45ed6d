#pragma once
// What the advisor windows share: the active students of one programme and intake with
// their advisors, chosen with the department, programme and intake selectors, "&Browse"
// and "&Keluar". The editing window has a check box column, the browse window none.

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TStringGrid;

class TAdvisorList : public QWidget {
    Q_OBJECT
public:
    // The list: snapshot daftarpembimbing.cds, then the grid, check boxes unchecked.
    void LoadDaftarPembimbing();
    void resetGrid();

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

protected:
    // checkColumn 2 or, without check boxes, -1.
    TAdvisorList(QWidget *parent, const char *instance, const QString &caption, int checkColumn);
    // The row between the selectors and the grid, for the window's own controls.
    QHBoxLayout *extraRow() const { return extra_; }

    const int checkColumn_;

private:
    QStringList headers() const;
    QHBoxLayout *extra_;
};
