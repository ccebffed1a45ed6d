#pragma once
// The fee types of the students' finances; their ids are assigned by the database.

#include <QWidget>

class QLabel;
class QPushButton;
class TStringGrid;

class TfrmJenisKeuangan : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJenisKeuangan(QWidget *parent = nullptr);

    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRow(int row);

    QLabel *lblJudul;
    QLabel *lblHint;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
