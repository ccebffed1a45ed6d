#pragma once
// Registration billing numbers: the database makes a stock of billing numbers for the
// forms of the admission cohort (fn_export_data_bankmandiri), the window shows how many
// bills the view web_export_mandiri holds with a sample of 100, and writes every bill
// into bill upload files of at most 10,000 lines each.

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class TAdmissionHeader;
class TStringGrid;

class TfrmExportBankMandiri : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExportBankMandiri(QWidget *parent = nullptr);

    // Bills per file, and the files a count of bills makes.
    static constexpr int kBillsPerFile = 10000;
    static int fileCount(qint64 bills);
    // The query of file k (from 1).
    static QString chunkQuery(int k);

    void CreateBillingNumbers();
    // "&Browse": the idle lock stays off while the window is open, then the refresh.
    void Browse();
    // The count and the sample of 100.
    void Refresh();
    // Writes every bill; returns the files written, in order.
    QStringList ExportAll();

    TAdmissionHeader *Header;
    QLineEdit *edtFormulir;
    QLineEdit *edtRecord;
    QPushButton *btnBrowse;
    QPushButton *btnExport;
    QPushButton *btnTutup;
    QPushButton *btnCreate;
    TStringGrid *Grid;

private:
    qint64 billCount() const;
};
