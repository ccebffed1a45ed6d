#pragma once
// Course registration by class: the schedule rows of one package and class letter in a
// period above, the active students of that class below. "Input KRS" registers every
// ticked student on every listed schedule row; "Reset KRS" removes the period's
// registrations of ticked students who have no mark yet. A double-click on a student
// shows his registrations of the period.

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmKRSPaket : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKRSPaket(QWidget *parent = nullptr);

    enum { ColId = 1, ColCheck = 2, ColKelasMhs = 5, ColSks = 6, ColEntriNilai = 9 };

    void LoadJadwalPaket();
    void LoadMahasiswaKelas();
    void InputKRS();
    void HapusKRS();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowseMhs;
    QPushButton *btnInputKRS;
    QPushButton *btnHapusKRS;
    QCheckBox *cekAll;
    QLabel *Label5;
    TStringGrid *GridMhs;

private:
    void resetGrids();
    void programmeChanged();
    void kurikulumChanged();
    // The buttons that start a run over the students, disabled while one runs.
    QList<QWidget *> actions() const;
};
