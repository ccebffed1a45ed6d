#pragma once
// The tariff grid: fee types against the last eight intake years for one programme,
// period and admission track. A cell is saved when the operator confirms it; a blank cell
// saves nothing. The tariffs are read and written only through their stored functions.

#include "database/statements.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TPeriodHeader;
class TStringGrid;

class TfrmTarifKeuanganMhs : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTarifKeuanganMhs(QWidget *parent = nullptr);

    void BuildTariffHeader();
    void btnBrowseClick();
    void FillTariffGrid();
    void btnSalinClick();
    // The save of the cell (col, row) with the confirmed value.
    void GridCellValidate(int col, int row, const QString &value);

    QLabel *Image1 = nullptr;
    TPeriodHeader *header;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnSalin;
    QPushButton *btnKeluar;

private:
    // The tariff key of the cell: fee type, programme, intake year, period (no track).
    StatementParams cellKey(int col, int row) const;
};
