#pragma once
// What the bill windows of the bank library share: the top of the generator and track-bill
// windows, and the bill file dialog their children are (with the hourglass over their
// database calls).

#include "bank/paymentwindow.h"
#include "platform/waitcursor.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TAdmissionHeader;
class TStringGrid;

// The header (logo, title, institution), "ANGKATAN" (2011 to the server's year plus one,
// the last chosen) with room beside it, the row of buttons, the hint and the group
// "BATAS PEMBAYARAN" (today to today plus `days`) with its button.
struct BillWindowTop {
    TAdmissionHeader *Header = nullptr;
    QComboBox *cmbAngkatan = nullptr;
    QHBoxLayout *choiceRow = nullptr;
    QHBoxLayout *buttons = nullptr;
    PaymentWindowBox payment;
    QPushButton *btnPayment = nullptr;
};
BillWindowTop addBillWindowTop(QWidget *window, QVBoxLayout *layout, int days, const QString &paymentButton);

// A child that shows the bill file grid and writes it: "&Export" writes the file, shows
// where and disables itself; "&Tutup" closes. Subclasses fill the grid when made.
class TBillFileDialog : public QDialog {
    Q_OBJECT
public:
    TBillFileDialog(QWidget *opener, const QString &name, const QString &caption);

    // Writes the file and disables "&Export"; returns the full path.
    QString ExportFile();

    TStringGrid *Grid;
    QPushButton *btnExport;
    QPushButton *btnTutup;

protected:
    virtual QString fileName() const = 0;
};
