#pragma once
// What the mark-entry windows share: the schedule-row selector, "&Browse" and "&Keluar",
// the mark grid with its saved-row colour, the hint bar, the column-or-row entry switch,
// the checks of a typed mark, and the grade list print of the lecturers' windows. Each
// window keeps its own statements, columns and texts.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TClassChain;
class TColumnComboBox;
class TMarkEntryGrid;
struct FieldColumn;

// The report variables nA to nE (students per true letter, column "nilai") and pA to pE
// (their share of every listed student in percent, at most three significant digits).
QList<std::pair<QString, QString>> gradeLetterCounts(const Dataset &rows);
// A change stamp as the grids show it: "DD MMM YYYY hh:mm"; empty for NULL.
QString changeStamp(const Field &field);

class TMarkEntryWindow : public QWidget {
    Q_OBJECT
public:
    enum { ColId = 1, ColNim = 2, ColNama = 3 };

    QString jadwalId() const; // column 0 of cmbMatakuliah; empty while none is chosen

    QLabel *Image1 = nullptr;
    TColumnComboBox *cmbMatakuliah;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QCheckBox *cekKolom = nullptr;
    QPushButton *Button1 = nullptr;        // "&Ubah Bobot Nilai", where the weights can change
    QLabel *edtTotalpertemuan = nullptr;   // the meetings held
    TMarkEntryGrid *Grid;
    QLabel *Panel2;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    TMarkEntryWindow(const char *instance, const QString &caption, QWidget *parent);

    // The place for the window's selectors, above the schedule-row line.
    QVBoxLayout *top_;
    // The schedule-row line: label, selector, then the buttons.
    QHBoxLayout *line_;

    // "Entri Per Kolom Nilai", checked: Enter goes down the column.
    void addKolomCheck();
    // The period and programme of the staff windows (department, programme, year,
    // semester, teaching mode).
    TClassChain *addStaffChain();

    // The schedule rows of the chain's period and programme (staff windows), or the
    // lecturer's own rows of the period (lecturers' windows); the first one chosen.
    void loadStaffJadwal(const TClassChain &chain);
    void loadLecturerJadwal(const QString &thakad, int semester, int perkuliahan);

    // The entry of the three marks (columns 4 to 6, digits, saved by saveMarkRow) with
    // "&Ubah Bobot Nilai" and the meetings label added to row, and cekKolom. The button
    // opens the dialog that weightsDialog makes, while a schedule row is chosen.
    void useMarksEntry(QHBoxLayout *row, const std::function<QWidget *()> &weightsDialog);

    // The staff windows' selectors: a change of department, programme or period resets
    // the grid and reloads the schedule rows and the grid; another schedule row resets and
    // reloads the grid; "&Browse" reloads it.
    void bindStaffSelectors(TClassChain *chain, const std::function<void()> &reset,
                            const std::function<void()> &loadJadwal, const std::function<void()> &loadGrid);

    // The marks grid of 13 columns: NO, ID, NIM, NAMA, the three marks (4 to 6), TOTAL,
    // HURUF MUTU, the stamp (9 to 11) and FLAG (12), students ordered by intake, newest
    // first, then by orderBy.
    static QStringList marksHeaders();
    void loadMarks(const QString &orderBy);
    // The meetings held into the label and the weights into the headers of columns 4 to 6;
    // the weights as numbers (task, UTS, UAS). Nothing without a schedule row.
    struct Weights {
        int tugas = 0, uts = 0, uas = 0;
    };
    Weights loadWeightsHeader(QLabel *meetings);

    // The grid as the fill says, the date column as a change stamp, every flag "0".
    void loadGrid(const QStringList &headers, const QString &sql, const QList<FieldColumn> &fields, int dateCol,
                  int flagCol);
    // One row's fields written from the record into the columns from firstCol on, a
    // date-time field as a change stamp.
    void writeRecord(int row, const Dataset &rs, int firstCol);

    // The checks of a typed value: empty or without any student listed, refused in
    // silence; above limit, refused with the warning.
    bool acceptTyped(const QString &text, int limit) const;

    // Saves the three marks of the row (empty ones become "0") with the marks' stamp, paints
    // it saved and reads back the marks, final mark, letter and stamp into columns 4 to 11.
    void saveMarkRow(int row);

    // The grade list of the class through rptDaftarNilaiUTS.frf or rptDaftarNilaiUAS.frf:
    // the letter of a student who owes fees of earlier periods is printed as "#".
    bool printGradeList(bool uas, const QString &semesterText, const QString &thakad,
                        const QList<std::pair<QString, QString>> &weights, SnapshotPrintJob::Output output,
                        const QString &exportPath);
};
