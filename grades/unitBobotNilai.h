#pragma once
// The weights of a schedule row's task, UTS and UAS marks, in percent. The operator sets
// the task and UTS weights in steps of 5; the UAS weight is what remains, so the three
// always add up to 100. Saving writes them and recomputes every final mark of the row in
// one transaction, then lets the opener reload.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// The window that opens the dialog: it names the schedule row and reloads after a save.
class GradeWeightsOpener {
public:
    virtual ~GradeWeightsOpener() = default;
    virtual QString weightsJadwalId() const = 0;
    virtual void weightsSaved() = 0;
};

class TfrmBobotNilai : public QDialog {
    Q_OBJECT
public:
    TfrmBobotNilai(GradeWeightsOpener &opener, QWidget *parent = nullptr);

    void LoadBobot();
    // The UAS weight after a change of the given spinner; a sum above 100 sets that
    // spinner back to 0 after the warning.
    void BalanceBobot(QSpinBox *changed);
    void Simpan();

    QLineEdit *edtTugas;
    QSpinBox *spinTugas;
    QLineEdit *edtUTS;
    QSpinBox *spinUTS;
    QLineEdit *edtUAS;
    QPushButton *btnOk;
    QPushButton *btnClose;

protected:
    TfrmBobotNilai(GradeWeightsOpener &opener, QWidget *parent, const char *name);

private:
    GradeWeightsOpener &opener_;
};

// The same dialog opened by the lecturer's UAS window.
class TfrmBobotNilaiDosen : public TfrmBobotNilai {
    Q_OBJECT
public:
    TfrmBobotNilaiDosen(GradeWeightsOpener &opener, QWidget *parent = nullptr)
        : TfrmBobotNilai(opener, parent, "frmBobotNilaiDosen")
    {
    }
};
