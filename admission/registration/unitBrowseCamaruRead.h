#pragma once
// The sold forms of the admission year by study group, track, location and filter, with
// the count of forms per number of choices and the printed list.

#include "database/dataset.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QPushButton;
class TAdmissionHeader;
class TFormSaleFilter;
class TStringGrid;

class TfrmEditPenjualanFormulirBrowse : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEditPenjualanFormulirBrowse(QWidget *parent = nullptr);

    enum { ColNo, ColId, ColNomor, ColTglBeli, ColTglKembali, ColHarga, ColDenda, ColUser, ColKomputer, ColTglEntri };

    void LoadFormSales();
    void Print(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());
    // Forms of 1, 2 and 3 choices in the last load.
    int count(int choices) const { return counts_[choices - 1]; }

    TAdmissionHeader *Header;
    TFormSaleFilter *Filter;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *Button2;
    QPushButton *btnBatal;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;

private:
    int counts_[3] = {0, 0, 0};
};
