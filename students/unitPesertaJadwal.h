#pragma once
// The students registered on one schedule row, by intake and student number; read only.
// The timetable browse opens it on its current row.

#include <QDialog>

class TStringGrid;

class TfrmPesertaJadwal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPesertaJadwal(const QString &jadwalId, QWidget *parent = nullptr);

    void LoadPeserta(const QString &jadwalId);

    TStringGrid *Grids;
};
