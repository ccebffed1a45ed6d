#pragma once
// Bank Mandiri's re-registration result files: every line goes whole to the database
// (fn_spc_mandiri_herregistrasi_import), the window lists the recorded payments of one
// payment date (those not yet registered yellow), and the registration run registers the
// paying students for the window's own period (fn_registrasi_mahasiswa_bankmandiri).
// Each import run ends with its report; a payment the run cannot post stays unregistered
// and, with the rest of a payment above what was open, is listed after the run for a
// refund.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TResultFileImport;
class TStringGrid;

class TfrmImportTransaksiMandiri : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImportTransaksiMandiri(QWidget *parent = nullptr);
    ~TfrmImportTransaksiMandiri() override;

    static QStringList listHeaders();
    void btnBrowseClick();
    bool btnImportClick();
    void btnProsesClick();

    QLabel *Image1 = nullptr;
    QDateEdit *edtTglBayar;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QPushButton *btnBrowse;
    QPushButton *btnTutup;
    QPushButton *btnImport;
    QPushButton *btnProses;
    TStringGrid *Grid;
    TResultFileImport *import;
};
