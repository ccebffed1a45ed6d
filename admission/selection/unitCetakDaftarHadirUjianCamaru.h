#pragma once
// The attendance sheets of the written test: the allocated rooms of every building with
// their participants of one study group; a double-click opens the room's sheet.

#include <QWidget>

class QCheckBox;
class QPushButton;
class TSelectionBar;
class TStringGrid;

class TfrmCetakDaftarHadirUjianTulis : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCetakDaftarHadirUjianTulis(QWidget *parent = nullptr);

    void LoadRoomAttendanceList();
    // Opens the room dialog of a data row with an id; nothing for another row.
    void GridDblClickCell(int row);

    TSelectionBar *Bar;
    QCheckBox *cekbox;
    QPushButton *btnBrowse;
    QPushButton *btnBatal;
    TStringGrid *Grid;
};
