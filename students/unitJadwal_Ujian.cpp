/*
 * Exam timetable window built on the shared exam list. A double-click on the day, time or room
 * cell of a filled schedule row opens the exam slot dialog modally, and the list is reloaded after
 * it closes.
 */
#include "students/unitJadwal_Ujian.h"

#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "students/unitJadwalUjian1.h"

TfrmJadwal_Ujian::TfrmJadwal_Ujian(QWidget *parent)
    : TExamList("frmJadwal_Ujian", QStringLiteral("Input / Edit Jadwal Ujian UAS"), parent)
{
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int col, int row) { onDoubleClick(col, row); });
}

void TfrmJadwal_Ujian::onDoubleClick(int col, int row)
{
    if (Grid->Cells(ColId, row).isEmpty() || Grid->IsEntryRow(row))
        return;
    if (col == ColHari || col == ColJam || col == ColRuang) {
        showModalAndFree(new TfrmJadwalUjian1(this));
        LoadJadwal();
    }
}
