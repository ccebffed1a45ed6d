#pragma once
// Seat cards: every allocated room with its participants of both study groups; the
// database generates the cards of a room's test-number range, which are then shown in
// the preview (a double-click) or printed for every ticked room through the print dialog.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class TAdmissionHeader;
class TStringGrid;

class TfrmCetakKartuUjianMeja : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCetakKartuUjianMeja(QWidget *parent = nullptr);

    void LoadSeatCardRooms();
    // Generates and prints the cards of a data row with an id; false when the print
    // failed (its error box was shown) or the row holds no room.
    bool GenerateSeatCards(int row, SnapshotPrintJob::Output output);
    void cetakClick();
    // Every ticked room in grid order; the walk stops at a room whose print failed.
    void btnCetakClick();
    // The academic-year form of the cohort: "'2010/2011'".
    QString yearVariable() const;

    TAdmissionHeader *Header;
    QPushButton *btnBrowse;
    QCheckBox *cetak;
    QPushButton *btnCetak;
    QPushButton *btnBatal;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};
