#pragma once
// The applicant editor over the applicant browse. By EditMode: 0 adds an applicant of the
// browse's study group, track and programme (accepted there at once, class 'A', no
// receipt); 1 edits an applicant's biodata and notes; 2 shows a written-test applicant
// with his receipt number and choices, read only. The browse's year, selections and
// current row say what it works on.

#include <QDialog>

struct ApplicantBiodata;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TColumnComboBox;
class TfrmEditCamaru;

class TfrmTambahCamaru : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTambahCamaru(TfrmEditCamaru *browse);

    int mode() const { return mode_; }
    // What the browse turns on for an applicant whose biodata may change: the biodata
    // group, "&Simpan" and the notes.
    void allowBiodataEdit();

    void LoadEditorApplicant();
    void LoadEditorApplicantWithChoices();
    void Save();
    void Scan();

    TColumnComboBox *cmbKelompokStudi, *cmbJalurMasuk, *cmbProgdi;
    QLabel *lblProgdi;
    QGroupBox *GroupBox1;
    QPlainTextEdit *memoNotes;
    QLineEdit *lblNama, *lblAlamat, *lblAlamatNo, *lblAlamatRT, *lblAlamatRW, *lblKodeTempat, *lblKodepos,
        *lblNoTelepon1, *lblNoTelepon2, *lblNoKuitansi, *lblAsalSMU, *lblNilaiSTTB, *lblJumSTTB, *lblTahunSTTB,
        *lbltempatTinggal, *edtKotaLahir, *lblNoUjian;
    QLabel *txtKodeTempat, *txtAsalSMU, *txtTempatTinggal;
    QDateEdit *lblTglLahir;
    TColumnComboBox *cmbJurusanSMU, *cmbAgama, *cmbKelamin, *cmbData, *cmbPekerjaanOrtu, *cmbPenghasilan,
        *cmbPendidikanAyah, *cmbpendidikanIbu;
    QGroupBox *GroupPilihan;
    TColumnComboBox *cmbPilihanPertama, *cmbPilihanKedua, *cmbPilihanKetiga;
    QRadioButton *rbTK, *rbTN;
    QPushButton *btnKodeTempat, *btnTempatTinggal, *btnAsalSMU, *btnSimpan, *btnScan, *btnBatal;

private:
    struct CodeCombo {
        TColumnComboBox *box;
        const char *table;
        const char *column;
    };
    void fillFields(const class Dataset &row);
    ApplicantBiodata biodata() const;

    TfrmEditCamaru *browse_;
    int mode_;
    int camaruId_;
    QList<CodeCombo> combos_;
    QList<QLineEdit *> texts_;
};
