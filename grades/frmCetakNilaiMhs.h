#pragma once
// Grade lists of a class for the mid-term or final exam (TfrmCetakNilai) and, sharing the
// whole screen, the blank mark forms the lecturers fill in by hand (TfrmCetakNilaiTemplate,
// unitCetakNilaiMhsTemplate.h). The list holds the schedule rows of a programme and period;
// a double-click previews one row, "&Cetak" prints every checked row through the print
// dialog, each with its own students under its own heading.

#include "database/dataset.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TGradeListWindow : public QWidget {
    Q_OBJECT
public:
    enum Col {
        ColId = 1, ColCheck, ColKurikulum, ColKodeMK, ColNamaMK, ColSemesterMK, ColSks, ColKelas, ColHari, ColJam,
        ColRuang, ColDosen, ColPeserta, ColBobotTugas, ColBobotUts, ColBobotUas
    };

    void LoadDaftarJadwal();
    bool uas() const; // "UAS" chosen in cmbJenisUjian
    // Prepares the snapshot of one grid row's class and prints it as told; false when the
    // row holds no schedule row or the print failed (shown in the default error box).
    bool PrintRow(int row, SnapshotPrintJob::Output output, const QString &exportPath = QString());
    // "&Cetak": every checked row in grid order through the print dialog. Returns how
    // many were printed; after a failed print the remaining rows are left.
    int CetakChecked();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QComboBox *cmbJenisUjian;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QPushButton *btnPrint; // btnCetak of the grade list, BitBtn1 of the blank form
    QCheckBox *cekAll;
    QLabel *Label1;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    // letters: the grade list with its letter counts; otherwise the blank form.
    TGradeListWindow(const char *instance, const QString &caption, const char *printButton, bool letters,
                     QWidget *parent);
    void resetGrid();

private:
    bool letters_;
};

class TfrmCetakNilai : public TGradeListWindow {
    Q_OBJECT
public:
    explicit TfrmCetakNilai(QWidget *parent = nullptr);
    QPushButton *btnCetak;
};
