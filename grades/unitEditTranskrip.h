#pragma once
// Corrections of a student's transcript letters: the student is looked up by NIM within a
// programme, every lettered transcript row is listed, and the letter of a row whose grade
// came from the course registrations ("KRS") can be chosen again in place; each change is
// written at once with the operator's stamp. A double-click on a row shows the letters it
// was given (TfrmHistoriTranskrip). Grades of another source (equivalence) are set in their
// own window and are read-only here.

#include <QWidget>

class QLabel;
class QPushButton;
class TMarkEntryGrid;
class TNimLookup;

class TfrmEditTranskrip : public QWidget {
    Q_OBJECT
public:
    enum { ColId = 1, ColNilai = 7, ColAsal = 8, ColUser = 9, ColKomputer = 10, ColTanggal = 11 };

    explicit TfrmEditTranskrip(QWidget *parent = nullptr);

    void LoadTranskrip();
    // Whether the letter of that grid row can be chosen again.
    bool CanEditRow(int row) const;

    QLabel *Image1 = nullptr;
    TNimLookup *Lookup;
    QPushButton *btnKeluar;
    QLabel *Label4;
    TMarkEntryGrid *Grid;

private:
    void ResetTranskripGrid();
    bool writeLetter(int row, const QString &letter);
    void showHistory(int col, int row);
};
