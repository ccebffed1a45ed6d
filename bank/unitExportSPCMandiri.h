#pragma once
// The students' re-registration bills for Bank Mandiri: the prepared bills of a programme
// type, period and intake years from the chosen one on, listed as bill upload file lines
// (bank/billfile.h) with nine items and the payment window of "BATAS PEMBAYARAN".

#include <QWidget>

#include <memory>

class QDateEdit;
class QPushButton;
class TSpcSelection;
class TStringGrid;

class TfrmExportSPCMandiri : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExportSPCMandiri(QWidget *parent = nullptr);
    ~TfrmExportSPCMandiri() override;

    void btnBrowseClick();
    // Writes the listed bills and returns the file's path.
    QString btnExportClick();

    std::unique_ptr<TSpcSelection> selection;
    QDateEdit *edtAwal;
    QDateEdit *edtAkhir;
    QPushButton *btnBrowse;
    QPushButton *btnExport;
    QPushButton *btnCari;
    QPushButton *btnKeluar;
    TStringGrid *SPCGrid;
};
