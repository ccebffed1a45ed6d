#pragma once
// The graduate's final transcript in Indonesian and English, on two pages: the student
// found by NIM within the chosen programme, the lettered transcript rows listed, the
// course lists of both pages saved as snapshots split at the page limit, and the pages
// printed once the fees are paid and the student has graduated.

#include "database/dataset.h"
#include "grades/alumnitranscript.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TStringGrid;

class TfrmCetakTranskripAlumni : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCetakTranskripAlumni(QWidget *parent = nullptr);

    void LoadDataMahasiswa();
    void LoadTranskrip();
    void PrepareTranskripHalaman1();
    void PrepareTranskripHalaman2();
    void LoadPredikat();
    void LoadKelakuan();
    bool PrintTranskripHalaman1();
    bool PrintTranskripHalaman2();

    // "&Cetak": the gates, then the print menu at the mouse.
    void btnCetakClick();
    void PreviewHalaman11Click();
    void PreviewHalaman21Click();
    void CetakTranskrip1Click();

    // The found student's id (edtNama's hint); empty while none is found.
    QString studentId() const;
    const alumni::Graduate &graduate() const { return edtDataMhs; }
    const alumni::Conduct &conduct() const { return edtKelakuan; }

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtNIM;
    QToolButton *SpeedButton1;
    QLineEdit *edtNama;
    QLineEdit *edtTagihan;
    QLineEdit *edtStatus;
    QSpinBox *edtBatas;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    QMenu *PopupMenu1;

    int TotalSks = 0;
    QString TotalNilaiMutu;
    bool PreviewMode = true;
    QString ReportFile;
    QString CdsFile;

    Dataset cdsParent;
    TfrReport frReport1;

private:
    void forgetStudent();
    bool printPage(const QString &reportFile, const QString &cdsFile, const alumni::Variables &variables,
                   const std::function<void(TfrReport &)> &memos);

    alumni::Graduate edtDataMhs;
    alumni::Conduct edtKelakuan;
};
