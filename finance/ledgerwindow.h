#pragma once
// What the fee ledger and its read-only twin share: the student number with its picker,
// the name box holding the loaded student's id in its hint, the information grid and the
// photo, the grid of the student's bill lines, and the tabs of the bank's host-to-host
// bills and payments with their detail grids. Each window gives its selects and its
// differences through the hooks below.
//
// Any change of the student number drops the window back to "no student" at once, so the
// rows shown always belong to the number last loaded.

#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TPhotoBox;
class TStringGrid;
struct StudentLookupMember;

class TLedgerWindow : public QWidget {
    Q_OBJECT
public:
    // The lookup of the number in edtNIM, then the bill lines and the host-to-host tabs.
    void LoadStudentByNim();
    // The loaded student's id (the hint of txtNama); empty when none.
    QString studentId() const;

    void ResetStudentInfo();
    void PrepareLedgerGrid();
    void FillLedgerGrid();
    void PrepareH2HBillGrid();
    void PrepareH2HBillDetailGrid();
    void PrepareH2HPaymentGrid();
    void PrepareH2HPaymentDetailGrid();
    void FillH2HBills();
    void FillH2HPayments();
    void ShowBillDetail(int row);
    void ShowPaymentDetail(int row);

    QLabel *Image1 = nullptr;
    QLineEdit *edtNIM;
    QPushButton *btnCariMhs;
    QLineEdit *txtNama;
    QCheckBox *cekInformasi;
    QWidget *panelInformasi;
    TStringGrid *GridInformasi;
    TPhotoBox *fotoMhs;
    QTabWidget *PageControl1;
    TStringGrid *Grid;
    TStringGrid *GridParentTagihan;
    TStringGrid *GridChildTagihan;
    TStringGrid *GridParentBayar;
    TStringGrid *GridChildBayar;
    QPushButton *btnKeluar;

protected:
    // infoLabels: the rows of the information grid (row 1 on); infoRows: its row count.
    TLedgerWindow(QWidget *parent, const char *instance, const QString &caption, const QStringList &infoLabels,
                  int infoRows);
    // Builds the layout: buttons get the window's own buttons before "&Keluar", paymentTop
    // what sits above the payment grid.
    void buildLayout(const std::function<void(QHBoxLayout *buttons)> &buttons,
                     const std::function<void(QVBoxLayout *paymentTop)> &paymentTop);

    virtual const StudentLookupMember &member() const = 0;
    virtual QStringList ledgerHeaders() const = 0;
    virtual QString ledgerSelect() const = 0;
    virtual QString billSelect() const = 0;
    virtual QString billDetailSelect() const = 0;
    virtual QStringList billDetailHeaders() const { return BillDetailHeaders; }
    // The payments of the student; none (an empty select) leaves the grid with its headers.
    virtual QString paymentSelect() const = 0;
    // What a double-click on a payment shows: its select, its headers ("No" and the field
    // names), and the payment grid column whose value it binds.
    virtual QString paymentDetailSelect() const = 0;
    virtual QStringList paymentDetailHeaders() const = 0;
    virtual int paymentDetailKeyColumn() const = 0;
    // A student was loaded (true) or the window was cleared (false).
    virtual void studentChanged(bool loaded) {}
    // After the details of the payment in that row are shown.
    virtual void paymentChosen(int row) {}

    static const QStringList BillDetailHeaders;
    // The host-to-host bill select up to its condition.
    static const QString BillSelectList;

private:
    void clearStudent();

    QStringList infoLabels_;
    int infoRows_;
    QHBoxLayout *header_ = nullptr;
};
