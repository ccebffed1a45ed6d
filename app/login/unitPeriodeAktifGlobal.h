#pragma once
// Shows and changes the active period (academic year, semester, teaching mode) of one
// programme type. The running program keeps the period it read at login.

#include <QDialog>

class QComboBox;
class QPushButton;
class TColumnComboBox;

class TfrmPeriodeAktifGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPeriodeAktifGlobal(QWidget *parent = nullptr);

    TColumnComboBox *cmbProgramPendidikan;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;

private:
    void btnSimpanClick();
};

// The warning when no academic year is chosen (a stored year missing from the list).
inline const QString NoThakadMessage = QStringLiteral("Tahun Vevuzova belum dipilih ");
