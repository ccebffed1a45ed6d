#pragma once
// The lecturer's UAS entry: task, UTS and UAS marks of the lecturer's classes, the weights
// in the headers and their dialog, and the grade list with the weights.

#include "grades/lecturerentry.h"
#include "grades/unitBobotNilai.h"

class QLabel;

class TfrmInputNilaiUAS : public TLecturerMarkEntry, public GradeWeightsOpener {
    Q_OBJECT
public:
    explicit TfrmInputNilaiUAS(QWidget *parent = nullptr);

    enum { ColTugas = 4, ColUts = 5, ColUas = 6, ColTanggal = 11, ColFlag = 12 };

    void ResetNilaiGrid() override;
    void LoadBobotHeader();
    void LoadNilaiGrid() override;
    bool PrintNilai(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                    const QString &exportPath = QString()) override;

    QString weightsJadwalId() const override { return jadwalId(); }
    void weightsSaved() override;

    // The weights of the loaded class, for the print.
    int bobotTugas = 0, bobotUts = 0, bobotUas = 0;
};
