#pragma once
// Soft-skill scores of one class: eight scores from 1 to 5 per student, chosen from a list;
// a student's row is written, with its own stamp, once all eight are chosen. "&Cetak"
// prints the scores as the database holds them.

#include "grades/markentry.h"

class TClassChain;

class TfrmInputNilaiSkill : public TMarkEntryWindow {
    Q_OBJECT
public:
    explicit TfrmInputNilaiSkill(QWidget *parent = nullptr);

    enum { ColFirstScore = 4, ColLastScore = 11, ColTanggal = 14, ColFlag = 15 };

    void ResetNilaiGrid();
    void LoadJadwalCombo();
    void LoadNilaiGrid();
    bool Cetak(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());

    TClassChain *Chain;
    QPushButton *btnCetak;

private:
    bool saveScores(int row, const QString &text);
};
