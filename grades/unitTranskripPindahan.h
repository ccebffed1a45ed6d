#pragma once
// Equivalence letters of a transfer student: every course of the student's programme and
// curriculum with the letter its earlier study counts for. A letter chosen in place is
// handed to the database at once (fn_prosesnilaipindahan; the empty entry withdraws it),
// the row turns yellow and the total of recognised credits follows.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TMarkEntryGrid;
class TNimLookup;

class TfrmTranskripPindahan : public QWidget {
    Q_OBJECT
public:
    enum { ColId = 1, ColNilai = 6, ColFlag = 7 };

    explicit TfrmTranskripPindahan(QWidget *parent = nullptr);

    void LoadMatakuliah();
    void RefreshTotal();

    QLabel *Image1 = nullptr;
    TNimLookup *Lookup;
    QLineEdit *edtSKSPindahan;
    QLabel *Label4;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    TMarkEntryGrid *Grid;

private:
    void ResetMatakuliahGrid();
    bool recordLetter(int row, const QString &letter);
};
