#pragma once
// Warning letters from absence. Each of the three levels has a candidate browse (TfrmSP),
// a print list (TfrmSP_Cetak) whose double-click opens the letter dialog (TfrmSP_Cetak1);
// the level gives the band of absence minutes, f_jenissp, the template, the signer and the
// captions. The windows are registered under the level's class names (TfrmSP1,
// TfrmSP1_Cetak, ...).

#include "database/statements.h"
#include "platform/report/frreport.h"

#include <QDialog>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TDatePicker;
class TStringGrid;

struct WarningLevel {
    int level = 1;                 // 1, 2 or 3: also f_jenissp
    QString browseCaption;
    QString printCaption;
    QString dialogCaption;         // "Cetak SP-1"
    int minMinutes = 0;            // absence minutes, lower bound included
    int maxMinutes = -1;           // upper bound excluded; -1: none
    bool directorSigns = false;    // else the head of the student's department
    QString reportFile() const { return QStringLiteral("rptSP%1.frf").arg(level); }
    QString jenis() const { return QString::number(level); }
};
const WarningLevel &warningLevel(int level);

class TfrmSP : public QWidget {
    Q_OBJECT
public:
    TfrmSP(QWidget *parent, int level, bool printList = false);

    void LoadCalonPenerimaSP();
    const WarningLevel &level() const { return level_; }
    QString thakad() const;
    int semester() const;          // the semester's position + 1
    QString periodText() const;    // year, a blank, the semester's text

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

private:
    void clearGrid();
    const WarningLevel &level_;
};

// The print list: the candidate list whose double-click on a student opens his letter.
class TfrmSP_Cetak : public TfrmSP {
    Q_OBJECT
public:
    TfrmSP_Cetak(QWidget *parent, int level);
};

// Whose letter and of which period: the print list's chosen student and selections.
struct WarningLetterKey {
    const WarningLevel &level;
    QString studentId;
    QString thakad;
    int semester;
    QString periodText;
};

// One student's letter of the print list's period and level: the stored one, else a new
// one prefilled from the register and the attendance. A first save inserts, every later
// save of the same dialog updates that row; "&CETAK" saves and prints what it saved.
class TfrmSP_Cetak1 : public QDialog {
    Q_OBJECT
public:
    TfrmSP_Cetak1(const WarningLetterKey &key, QWidget *parent);

    bool suratExists() const { return SuratExists; }
    void CekSuratPeringatan();
    void LoadSuratPeringatan();
    void LoadDataSuratPeringatan();
    void Simpan();
    void Cetak();
    void UpdateData();

    QLineEdit *edtNIM, *edtNama, *edtProgdi, *edtJurusan, *edtSemester, *edtThakad, *edtNoSurat, *edtJamMangkir,
        *edtNIPPejabat, *edtNamapejabat;
    TDatePicker *edtAwalAbsensi, *edtAkhirAbsensi, *edtTglSurat;
    QPushButton *btnSimpan, *btnCetak, *Button1, *btnBatal;
    TfrReport frReport1;

private:
    StatementParams keyParams() const;
    void showStudent(const Dataset &rs);

    const WarningLevel &level_;
    QString id_;
    QString thakad_;
    int semester_;
    bool SuratExists = false;
    QString signerId_; // the signer's staff id, kept beside the shown NIP
};
