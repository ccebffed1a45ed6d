#pragma once
// The exam timetable of one programme, curriculum and period: its schedule rows with
// their exam slots, lecturers and participants. The exam timetable and its read-only
// twin are this list; the list stays empty until "&Browse", and any other choice but
// the curriculum empties it.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TExamList : public QWidget {
    Q_OBJECT
public:
    enum { ColId = 1, ColCheck = 2, ColKodeMK = 3, ColNamaMK = 4, ColKelas = 7, ColHari = 8, ColJam = 9,
           ColRuang = 10, ColDosen = 11 };

    void LoadJadwal();
    // The schedule row under the grid's cursor; empty on the last row.
    QString currentJadwalId() const;

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

protected:
    TExamList(const char *instance, const QString &caption, QWidget *parent);

private:
    void resetGrid();
};

// The exam query of a period, in package, letter and course order, shared by the list
// and the print: parameters jurusan_id, progdi_id, kurikulum, thakad, semester, perkuliahan.
extern const QString ExamListSql;
