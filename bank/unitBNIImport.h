#pragma once
// The bank BNI's result files: every line goes whole to the database (fn_spc_import),
// the window lists the recorded results of one department, programme and period (the
// processed ones green), and the validation registers the paying students of everything
// imported (fn_registrasi_mahasiswa_spc). Each import run ends with its report (lines
// taken, passed over, refused with their reasons); after a run the payments, or the rest of
// them, that no bill line took are listed for a refund.

#include "bank/spcbniwindow.h"

class QLabel;
class TResultFileImport;

class TfrmBNIImport : public TSpcBniWindow {
    Q_OBJECT
public:
    explicit TfrmBNIImport(QWidget *parent = nullptr);
    ~TfrmBNIImport() override;

    static QStringList listHeaders();
    static constexpr int kProceedColumn = 29;
    void LoadSpcResults();
    // "Import Data Tagihan SPC": false when no file was chosen.
    bool btnExportClick();
    void btnProsesClick();

    QPushButton *btnExport;
    QPushButton *btnProses;
    QLabel *lblKeterangan;
    TResultFileImport *import;

protected:
    void loadListHook() override { LoadSpcResults(); }
};
