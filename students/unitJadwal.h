#pragma once
// The timetable of one programme, curriculum and period: its schedule rows with their
// meetings, lecturers and participants. The empty last row opens the new-rows dialog;
// the day, time and room cells of a row open its meetings, the lecturer cell its team.
// The dialogs find this window by its name and read the selection and the current row
// here; the list follows a period change only on "&Browse".

#include <QStringList>
#include <QWidget>

class Dataset;
class QCheckBox;
class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmJadwal : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJadwal(QWidget *parent = nullptr);

    enum {
        ColId = 1,
        ColCheck = 2,
        ColKodeMK = 3,
        ColNamaMK = 4,
        ColKelas = 7,
        ColHari = 8,
        ColJam = 9,
        ColRuang = 10,
        ColDosen = 11
    };

    void LoadJadwal();
    // Re-reads one row after its meetings or team changed; a row that is gone stays.
    void RefreshJadwalRow(int row);
    // Deletes the ticked rows; refused ones stay and are named.
    void HapusJadwal();
    // The schedule row under the grid's cursor; empty on the entry row.
    QString currentJadwalId() const;

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnHapus;
    QPushButton *btnKeluar;
    QPushButton *BitBtn1;
    QCheckBox *cekAll;
    QLabel *Label4;
    TStringGrid *Grid;

private:
    void onDoubleClick(int col, int row);
    void resetGrid();
    void programmeChanged();
};

// The class of a schedule row as the lists show it, package first, then the letter
// ("1A"), from the fields f_paket and f_kelas.
QString kelasOf(const Dataset &rows, int row);

// The open timetable window, found by its name; a dialog without it has nothing to do.
TfrmJadwal &jadwalOpener();
