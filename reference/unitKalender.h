#pragma once
// The activity calendar of the written-test admission.

#include <QWidget>

class QPushButton;
class TStringGrid;

class TfrmKalenderKegiatan : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKalenderKegiatan(QWidget *parent = nullptr);

    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRow(int row);

    QPushButton *btnTambah;
    QPushButton *btnTutup;
    QPushButton *btnRefresh;
    TStringGrid *Grid;
};
