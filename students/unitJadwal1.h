#pragma once
// New schedule rows: the active courses of the timetable's curriculum, one tick per
// course, and the class (letter and package) they are offered to. "&Simpan" offers each
// ticked course in the timetable window's period as it is chosen at that moment and
// reloads the timetable; the dialog stays open with its ticks.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TStringGrid;

class TfrmJadwal1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJadwal1(QWidget *parent = nullptr);

    void LoadMatakuliah();
    void Simpan();

    TStringGrid *Grid;
    QComboBox *cmbKelas;
    QComboBox *cmbKelasMhs;
    QLabel *Label2;
    QPushButton *btnOK;
    QPushButton *BitBtn2;
};
