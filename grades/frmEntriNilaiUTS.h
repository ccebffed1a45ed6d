#pragma once
// The lecturer's UTS entry: the mid-term mark of the students of the lecturer's classes,
// saved alone with the marks' stamp; the task and final-exam marks stay as they are.

#include "grades/lecturerentry.h"

class TfrmInputNilaiUTS : public TLecturerMarkEntry {
    Q_OBJECT
public:
    explicit TfrmInputNilaiUTS(QWidget *parent = nullptr);

    enum { ColUts = 4, ColTanggal = 7, ColFlag = 8 };

    void ResetNilaiGrid() override;
    void LoadNilaiGrid() override;
    bool PrintNilai(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                    const QString &exportPath = QString()) override;
};
