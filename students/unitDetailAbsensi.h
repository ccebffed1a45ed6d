#pragma once
// Every attendance day of the compensation browse's current student in its chosen week,
// with all nine hours whatever the day's lesson hours.

#include <QDialog>

class TStringGrid;
class TfrmKompensasi;

class TfrmDetailAbsensi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDetailAbsensi(TfrmKompensasi *opener);

    TStringGrid *GridAbsen;
};
