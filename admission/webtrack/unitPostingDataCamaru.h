#pragma once
// Posting one programme's accepted, re-registered web-track applicants that hold a
// temporary number into the student register, one database call per listed applicant.

#include <QWidget>

class QPushButton;
class TProgrammeChoice;
class TStringGrid;

class TfrmPostingDataCamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPostingDataCamaru(QWidget *parent = nullptr);

    void LoadPostingList();
    void PostApplicants();

    TProgrammeChoice *Programme;
    QPushButton *btnBrowse;
    QPushButton *btnProses;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
