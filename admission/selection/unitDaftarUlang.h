#pragma once
// The re-registration desk: finds an accepted written-test applicant by test number within
// the desk's cohort, study group, track and location, takes his biodata (typed or scanned
// in two pages), marks or resets the re-registration, and changes the acceptance by hand.
// The command that opens the desk fixes its study group and track for the window's life.
// Every write of the desk stamps the applicant with who made it, on which computer and when.
//
// The acceptance page ("Edit Penerimaan") opens on the applicant as the database holds him
// then, so it shows what the desk wrote before it, and its save writes only the fields the
// operator changed there, while the applicant still holds what the page showed.

#include <QList>
#include <QVariant>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TAdmissionHeader;
class Dataset;
class TColumnComboBox;
class TDatePicker;

class TfrmDaftarUlang : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDaftarUlang(QWidget *parent = nullptr);

    enum Page { Otorisasi = 0, Entri = 1, EditData = 2 };

    void ClearReregistrationForm();
    void FindReregistrationApplicant();
    void SaveBiodata();
    void MarkReregistered();
    void ResetReregistration();
    void SaveAcceptanceByHand();
    // Reads the applicant again and shows the acceptance page on what he holds.
    void OpenAcceptance();
    // The two scan pages: the last line of the re-registration scan file, checked and
    // stored by the database; a refused line empties the file.
    void ImportReregistrationScanPage1();
    void ImportReregistrationScanPage2();
    // The loaded applicant's id (the hint of edtNama); empty while none is loaded.
    QString camaruId() const;

    TAdmissionHeader *Header;
    QLabel *txtAngkatan;
    QLabel *txtJamServer;
    QLabel *lblFilename;
    QStackedWidget *Notebook1;
    TColumnComboBox *cmbKelompokStudi;
    TColumnComboBox *cmbJalurMasuk;
    TColumnComboBox *cmbLokasi;
    // Page "otoriasasi".
    QLineEdit *edtNomor;
    QPushButton *btnCari;
    QPushButton *btnBatal;
    QLineEdit *edtAngkatan;
    QLineEdit *edtNamaCamaru;
    QLineEdit *edtNomorKwitansi;
    QLineEdit *edtBidangStudi;
    QLineEdit *edtDiterimadi;
    QLineEdit *edtProgdiTerima;
    QLineEdit *edtStatusDaftarUlang;
    QPushButton *btnEntri;
    QPushButton *btnDaftarUlang;
    QPushButton *btnReset;
    QPushButton *btnPenerimaan;
    // Page "entri"; the biodata edits are found by name.
    QLineEdit *edtNama;
    QLineEdit *lblUjian;
    QLineEdit *lblKodeTempatKTP;
    QLineEdit *txtKodeTempatKTP;
    QLineEdit *txtKodetempatOrtu;
    QLineEdit *lblKodeTempatOrtu;
    TColumnComboBox *cmbGolonganDarahKTP;
    TColumnComboBox *cmbStatusOrtu;
    TColumnComboBox *cmbJabatanOrtu;
    TDatePicker *lblTglLahirOrtu;
    QPushButton *btnSimpan;
    QPushButton *btnKembali;
    QPushButton *btnTutup;
    QPushButton *btnKodeTempat;
    QPushButton *btnSearch;
    QPushButton *btnScanFile1;
    QPushButton *btnScanFile2;
    QPushButton *Button1;
    // Page "edit data".
    QLineEdit *txtNama;
    QLineEdit *txtKelompok;
    QLineEdit *txtKwitansi;
    QLineEdit *txtNoUjian;
    TColumnComboBox *cmbProgdi1;
    TColumnComboBox *cmbProgdi2;
    TColumnComboBox *cmbProgdi3;
    QCheckBox *setNull2;
    QCheckBox *setNull3;
    TColumnComboBox *cmbDaftarUlang;
    TColumnComboBox *cmbDiterima;
    TColumnComboBox *cmbKelas;
    QPushButton *btnDiterima;
    QPushButton *BitBtn1;

public Q_SLOTS:
    // Refreshes the file line, empties the form, colours the pages by the study group and
    // locks the study group and the track.
    void edtNomorChange();

private:
    void buildSelectors(QVBoxLayout *layout);
    QWidget *buildSearchPage();
    QWidget *buildEntryPage(QList<QWidget *> &entries);
    QWidget *buildAcceptancePage();
    void start();
    void connectHandlers();
    QLineEdit *biodataEdit(const char *name) const;
    void fillProgrammeCombos();
    void selectPlacement(const QString &kodepmb, const QString &kelas);
    // Fills the acceptance page from the applicant's row and keeps what it read.
    void loadAcceptance(const Dataset &row);
    // What the acceptance page would write per column of AcceptanceColumns: nothing for a
    // list left on no row, so a stored value the list does not hold stays.
    QList<std::optional<QVariant>> acceptanceEdited() const;
    void scanPage(int page);
    void showFileLine();

    QList<QVariant> acceptanceLoaded_; // per column of AcceptanceColumns, as read
};
