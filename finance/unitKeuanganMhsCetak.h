#pragma once
// Payment slips: a student looked up by NIM, the bill lines of the chosen period, and the
// slip of the period's open lines offered to the bank, in two layouts, with the total in
// figures and words. The instalment slip window is this window with its differences.
//
// The grid shows the lines of the period the combos stand on: a change of year, semester
// or course type refills it. A slip prints what the grid shows: the period it was filled
// for and its open lines offered to the bank; should those lines have changed in the
// database since (paid, added, withdrawn at another desk), the grid is refilled, the
// operator told, and nothing printed.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TPhotoBox;
class TStringGrid;
struct StudentLookupMember;

class TfrmKeuanganMhsCetak : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKeuanganMhsCetak(QWidget *parent = nullptr);

    // Enter in edtNIM: the lookup, then the lines of the chosen period.
    void LoadStudentByNim();
    QString studentId() const;
    // "Cetak Tagihan Kosong" and "Cetak Tagihan Detail Mahasiswa"; false when nothing was
    // printed (no student loaded, or an error box).
    bool CetakTagihanKosong1Click();
    bool CetakTagihanFull1Click();

    QLabel *Image1 = nullptr;
    QLineEdit *edtNIM;
    QPushButton *btnCariMhs;
    QLineEdit *txtNama;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QCheckBox *cekInformasi;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    TStringGrid *GridInformasi;
    TPhotoBox *fotoMhs;
    QMenu *PopupMenu1;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    TfrmKeuanganMhsCetak(QWidget *parent, const char *instance, const QString &caption, const char *windowClass,
                         const QStringList &infoLabels);
    // The value of the information grid's row of that label.
    QString info(const QString &label) const;
    // :mahasiswa_id, :thakad, :semester and :perkuliahan of the period the grid shows
    // (empty while it shows none).
    StatementParams periodParams() const;
    // The year and the semester's text of that period, as the slips print them.
    QString shownThakad() const { return shown_.thakad; }
    QString shownSemesterText() const { return shown_.semesterText; }
    // The slip of the open lines offered to the bank: `full` adds the programme and the
    // workstation's date, as the detail layout prints them.
    bool printSlip(const QString &reportFile, bool full);
    // The header row, for the window's own fields before "&Cetak Tagihan".
    QHBoxLayout *header() const { return header_; }

private:
    void clearStudent();
    void resetInformation();
    // The loaded student's lines of the period the combos stand on, into the grid.
    void fillLines();
    // The grid's period, as it was when the grid was filled.
    struct Period {
        QString thakad;
        int semester = 0;
        int perkuliahan = 0;
        QString semesterText;
    };
    Period shown_;
    Dataset shownLines_; // the rows the grid was filled from

    const StudentLookupMember &member_;
    QStringList infoLabels_;
    QHBoxLayout *header_;
};
