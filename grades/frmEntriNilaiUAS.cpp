/*
 * Runs the lecturer's UAS entry. Construction builds the weights row, resets the grid, starts the
 * lecturer entry and reads the weights. LoadNilaiGrid resets the grid and reloads the marks
 * ordered by student number. LoadBobotHeader keeps the loaded class's three weights in members
 * that PrintNilai passes to the grade list.
 */
#include "grades/frmEntriNilaiUAS.h"

#include "platform/handlers.h"
#include "platform/markentrygrid.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

TfrmInputNilaiUAS::TfrmInputNilaiUAS(QWidget *parent)
    : TLecturerMarkEntry("frmInputNilaiUAS", QStringLiteral("Input / Edit Nilai UAS"), parent)
{
    auto *row = new QHBoxLayout;
    top_->addLayout(row);
    useMarksEntry(row, [this] { return new TfrmBobotNilaiDosen(*this, this); });
    ResetNilaiGrid();
    start();
    LoadBobotHeader();
}

void TfrmInputNilaiUAS::ResetNilaiGrid()
{
    Grid->ResetGrid(marksHeaders());
    Grid->setColWidth(ColFlag, 0);
    edtTotalpertemuan->setText(QStringLiteral("Total Tatap Muka : - kali"));
    LoadBobotHeader();
}

void TfrmInputNilaiUAS::LoadBobotHeader()
{
    const Weights w = loadWeightsHeader(edtTotalpertemuan);
    // The weights are copied only when a class is selected; otherwise the members keep their last
    // values.
    if (!jadwalId().isEmpty())
        std::tie(bobotTugas, bobotUts, bobotUas) = std::tie(w.tugas, w.uts, w.uas);
}

void TfrmInputNilaiUAS::LoadNilaiGrid()
{
    ResetNilaiGrid();
    if (jadwalId().isEmpty())
        return;
    loadMarks(QStringLiteral("f_nim"));
    LoadBobotHeader();
}

bool TfrmInputNilaiUAS::PrintNilai(SnapshotPrintJob::Output output, const QString &exportPath)
{
    return printList(true,
                     {{QStringLiteral("tugas"), QuotedStr(QString::number(bobotTugas))},
                      {QStringLiteral("uts"), QuotedStr(QString::number(bobotUts))},
                      {QStringLiteral("uas"), QuotedStr(QString::number(bobotUas))}},
                     output, exportPath);
}

// Saved weights change the headers and the marks, so both are reloaded.
void TfrmInputNilaiUAS::weightsSaved()
{
    LoadBobotHeader();
    LoadNilaiGrid();
}
