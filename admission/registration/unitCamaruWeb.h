#pragma once
// Web registrations: the browse of the accounts the web front end writes (with each
// listed registration's photo kept in PathFoto + id + ".jpg"), and the migration that
// imports the uploaded photos and copies the year's registrations into the applicants.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QDialog>
#include <memory>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TAdmissionHeader;
class TPhotoBox;
class TStringGrid;

class TfrmCamaruWeb : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCamaruWeb(QWidget *parent = nullptr);

    // Filters in the order of cmbFilter.
    enum Filter { PerTanggal, Seluruhnya, NamaCamaru };
    void BrowseWebRegistrations();
    void DeleteChecked();
    void Print(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview, const QString &exportPath = {});

    TAdmissionHeader *Header;
    QComboBox *cmbFilter;
    QDateEdit *edtTanggal;
    QLineEdit *edtID;
    QPushButton *btnBrowse;
    QPushButton *btnCari;
    QPushButton *btnHapus;
    QPushButton *btnCetak;
    QPushButton *btnTutup;
    TPhotoBox *fotoMhs;
    TStringGrid *Grid;

private:
    void showFilterField();
    void showPhotoOf(int row);
    void openDetail(int row);

    Dataset cdsClient;
    TfrReport frReport1;
};

// One registration's biodata on four pages, read only; page "PROFILE IV" shows the web
// photo file with its size and the applicant's photo of the same id from the database,
// which "Ganti Foto" replaces.
class TfrmCamaruWeb1 : public QDialog {
    Q_OBJECT
public:
    TfrmCamaruWeb1(const QString &id, QWidget *parent = nullptr);
    ~TfrmCamaruWeb1() override;

    void LoadWebRegistrationDetail();
    void ChangePhoto();
    // The control showing a column of v_web_registrasi; nullptr for one it does not show.
    QWidget *fieldOf(const QString &column) const;

    class QTabWidget *PageControl1;
    QLineEdit *edtNama;
    TPhotoBox *fotoMhs;
    TPhotoBox *fotocamaru;
    class QLabel *lblUkuran;
    class QLabel *lblTinggi;
    class QLabel *lblLebar;
    QPushButton *btnGantiFoto;
    QPushButton *btnTutup;

private:
    QString id_;
    QList<std::pair<QWidget *, QString>> fields_; // control and its view column
    std::unique_ptr<class StudentPhoto> photo_;
};

class TfrmMigrasiDataPendaftaran : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMigrasiDataPendaftaran(QWidget *parent = nullptr);

    void UpdatePhotos();
    void CopyRegistrations();

    TAdmissionHeader *Header;
    QPushButton *btnUpdateFoto;
    QPushButton *btnCopyData;
    QPushButton *btnTutup;
};
