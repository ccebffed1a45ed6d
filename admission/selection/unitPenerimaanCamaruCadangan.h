#pragma once
// Acceptance by hand into the classes the evaluation run does not fill: reserves ('C'),
// non-regular ('D') and non-regular reserves ('E'). Each lists, for one admission
// programme over every registration location, the scored candidates who chose it in the
// order of their rank there, with a box per row; saving writes the ticked rows.

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TAcceptanceByHand : public QWidget {
    Q_OBJECT
public:
    // The grid's columns.
    enum Col { Id = 1, Check = 2, DiterimaDi = 9, ProgDiterima = 11, Kelas = 12, Flag = 17 };

    TAcceptanceByHand(QWidget *parent, const char *instance, const QString &caption, QChar kelas);

    QChar kelas() const { return kelas_; }
    void LoadCandidates();
    void ShowCounts();
    // Writes the ticked rows that may be changed; the reserve window also withdraws the
    // unticked reserves of the programme. The grid's cells follow, the list is not reloaded.
    void btnSimpanClick();

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    QGroupBox *grpRekap;
    QLineEdit *txtKapasitasPagi, *txtKapasitasSore, *txtKapasitasCadangan;
    QPushButton *btnBrowse, *btnCari, *BitBtn1, *btnSimpan;
    TStringGrid *Grid;

protected:
    // What the class adds to the grid text of an accepted row (" Cadangan").
    virtual QString acceptedSuffix() const = 0;
    QStringList headers() const;
    void resetGrid();
    void hideCarriedColumns();
    void withdraw(int row);

private:
    QChar kelas_;
};

class TfrmPenerimaanMhsCadangan : public TAcceptanceByHand {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsCadangan(QWidget *parent = nullptr);

    // "&Pilih Cadangan": ticks the first open rows up to the reserve capacity.
    void btnExportClick();

    QLineEdit *txtDayaTampung;
    QPushButton *btnPilih;

protected:
    QString acceptedSuffix() const override { return QStringLiteral(" Cadangan"); }
};

// The two non-regular windows: the range ticking and the withdrawal of ticked rows.
class TNonRegularAcceptance : public TAcceptanceByHand {
    Q_OBJECT
public:
    TNonRegularAcceptance(QWidget *parent, const char *instance, const QString &caption, QChar kelas);

    void cekPilihanClick(bool state);
    void ResetClick();

    QLineEdit *txtNR;
    QLineEdit *txtNRCad = nullptr;
    QSpinBox *Counter1, *Counter2;
    QCheckBox *cekPilihan;
    QPushButton *btnReset;
};

class TfrmPenerimaanMhsCadanganNR : public TNonRegularAcceptance {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsCadanganNR(QWidget *parent = nullptr);

protected:
    QString acceptedSuffix() const override { return QStringLiteral(" Non Reguler"); }
};

class TfrmPenerimaanMhsCadanganNRCadangan : public TNonRegularAcceptance {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsCadanganNRCadangan(QWidget *parent = nullptr);

protected:
    QString acceptedSuffix() const override { return QStringLiteral(" Cadangan Non Reguler"); }
};
