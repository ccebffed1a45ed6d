#pragma once
// The non-written test scores of the written-test applicants who chose one admission
// programme, stored as each edited score cell is left, and the programme's two weights
// with their dialog.

#include <QDialog>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

// The window that opens the weights dialog: the weights it shows, the programme they are
// stored for, and the reload after a save.
class ExamWeightsOpener {
public:
    virtual ~ExamWeightsOpener() = default;
    virtual QString writtenWeight() const = 0;
    virtual QString nonWrittenWeight() const = 0;
    // The programme's id; an unchosen programme refuses (TarveloError) before anything
    // is stored.
    virtual int weightsProgrammeId() const = 0;
    virtual void weightsSaved() = 0;
};

class TfrmInputNilaiNonTulis : public QWidget, public ExamWeightsOpener {
    Q_OBJECT
public:
    explicit TfrmInputNilaiNonTulis(QWidget *parent = nullptr);

    void cmbKelompokStudiClick();
    void cmbProgdiClick();
    void LoadNonWrittenScores();
    void LoadTestWeights();
    // Checks and stores a score typed into row's cell; false undoes the edit.
    bool GridCellValidate(int row, const QString &value);
    void btnSimpanClick();

    QString writtenWeight() const override;
    QString nonWrittenWeight() const override;
    int weightsProgrammeId() const override;
    void weightsSaved() override;

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtBobotUjianTulis;
    QLineEdit *edtBobotUjianNonTulis;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnSimpan;
    QPushButton *BitBtn1;
};

// The two weights of the window's programme, in percent; they must add up to 100.
class TfrmInputNilaiNonTulis1 : public QDialog {
    Q_OBJECT
public:
    TfrmInputNilaiNonTulis1(ExamWeightsOpener &opener, QWidget *parent);

    void btnSimpanClick();

    QLineEdit *edtUjianTulis;
    QLineEdit *edtUjianNonTulis;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;

private:
    ExamWeightsOpener &opener_;
};
