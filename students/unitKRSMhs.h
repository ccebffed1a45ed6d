#pragma once
// The schedule rows one student is registered on in the period of the registration
// window that opens it (its current student); read only.

#include <QDialog>

class QPushButton;
class TStringGrid;
class TfrmKRSPaket;

class TfrmKRSMhs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKRSMhs(TfrmKRSPaket &opener);

    void LoadKRSMhs(const TfrmKRSPaket &opener);

    TStringGrid *Grid;
    QPushButton *BitBtn1;
};
