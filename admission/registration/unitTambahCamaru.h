#pragma once
// The applicant editor over the applicant browse. By EditMode: 0 adds an applicant of the
// browse's study group, track and programme (accepted there at once, class 'A', no
// receipt); 1 edits an applicant's biodata and notes; 2 shows a written-test applicant
// with his receipt number and choices, read only. The browse hands over its year,
// selections and current row, and how it reloads after a save.

#include <QDialog>
#include <QString>
#include <functional>

struct ApplicantBiodata;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TColumnComboBox;

// What the editor works on, taken from the browse that opens it.
struct ApplicantEditorContext {
    QString year;
    QString studyGroup;
    // Positions in the browse's study group, track and programme lists; the editor fills
    // its own lists alike, so a position names the same entry.
    int studyGroupIndex = -1;
    int trackIndex = -1;
    int programmeIndex = -1;
    QString programmeCode;        // the admission code of the browse's programme
    int applicantId = 0;          // the applicant of the browse's current row
    std::function<void()> reload; // the browse's list again, after a save
};

class TfrmTambahCamaru : public QDialog {
    Q_OBJECT
public:
    TfrmTambahCamaru(const ApplicantEditorContext &context, QWidget *parent);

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
    QGroupBox *GroupPilihan;
    TColumnComboBox *cmbPilihanPertama, *cmbPilihanKedua, *cmbPilihanKetiga;
    QRadioButton *rbTK, *rbTN;
    QPushButton *btnKodeTempat, *btnTempatTinggal, *btnAsalSMU, *btnSimpan, *btnScan, *btnBatal;

private:
    void buildSelections(QVBoxLayout *outer);
    void buildBiodata(QVBoxLayout *outer);
    void buildChoices(QVBoxLayout *outer);
    void buildNotesAndButtons(QVBoxLayout *outer);
    void connectHandlers();
    void start();

    struct CodeCombo {
        TColumnComboBox *box;
        const char *table;
        const char *column;
    };
    void fillFields(const class Dataset &row);
    ApplicantBiodata biodata() const;

    ApplicantEditorContext context_;
    QFormLayout *biodataForm_ = nullptr;
    int mode_;
    int camaruId_;
    QList<CodeCombo> combos_;
    QList<QLineEdit *> texts_;
};
