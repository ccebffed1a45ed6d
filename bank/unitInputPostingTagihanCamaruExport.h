#pragma once
// The bill file of the applicant bill lines: every line of the opener's cohort, track and
// registration place (study group, programme and class do not restrict it) becomes one
// bill of Bank Mandiri's upload file, keyed by the registration number followed by the
// bill code. The cohort's file is replaced by each export.

#include <QDialog>

class QPushButton;
class TStringGrid;
class TfrmInputPostingTagihanCamaru;

class TfrmInputPostingTagihanCamaru1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInputPostingTagihanCamaru1(TfrmInputPostingTagihanCamaru *opener);

    // Fills the grid from the database, one row per bill line.
    void FillBillFileGrid();
    // Writes the file; returns its full path.
    QString Export();

    TStringGrid *Grids;
    QPushButton *btnCetak;
    QPushButton *btnTutup;

private:
    TfrmInputPostingTagihanCamaru *opener_;
};
