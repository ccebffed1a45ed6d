#pragma once
// The lecturer team of the timetable's current schedule row: a lecturer picked with the
// staff lookup is added unless teaching elsewhere at the same time; DEL removes one,
// together with that lecturer's attendance of the row.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class TStringGrid;

class TfrmJadwalDosen : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJadwalDosen(QWidget *parent = nullptr);

    void LoadDosenJadwal();
    void EntriDosen();
    void CariDosen();

    QLineEdit *edtNIP;
    QToolButton *btnNIP;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *btnTambah;
    QPushButton *btnClose;
    TStringGrid *Grid;
    QStatusBar *StatusBar1;

private:
    QString jadwalId_;
};
