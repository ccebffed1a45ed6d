#pragma once
// The payments the bank connector records in the host-to-host tables, per date range and
// narrowed to student or JSP payments if wished, printed as a report; and a light that
// tells, when the window opens, whether the connector is connected to the database.
// "&Browse" also lists what of the range's payments is to be refunded.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TStringGrid;

class TfrmLaporanRealtimeH2HMandiri : public QWidget {
    Q_OBJECT
public:
    explicit TfrmLaporanRealtimeH2HMandiri(QWidget *parent = nullptr);

    void CheckConnectorStatus();
    // "&Browse": false when the range is not valid (the message was shown).
    bool Browse();
    void LoadH2HPaymentReport();
    // The range's payments that no bill line or item took, in the message window as money
    // to refund; nothing opens when there is none.
    void ShowRefunds();
    bool Cetak();
    // The filter text of the chosen entry.
    QString filterText() const;

    QDateEdit *edtTanggal1;
    QDateEdit *edtTanggal2;
    QComboBox *cmbFilter;
    QLabel *edtMandiri;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *btnCari;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
    SnapshotPrintJob::Output printOutput = SnapshotPrintJob::Output::Preview;
    QString printPath;
};
