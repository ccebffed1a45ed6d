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
    Button1 = makeButton(this, "Button1", QStringLiteral("&Ubah Bobot Nilai"));
    Button1->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    edtTotalpertemuan = new QLabel(this);
    edtTotalpertemuan->setObjectName(QStringLiteral("edtTotalpertemuan"));
    row->addWidget(Button1);
    row->addWidget(edtTotalpertemuan);
    row->addStretch();
    top_->addLayout(row);
    addKolomCheck();

    for (int c : {ColTugas, ColUts, ColUas})
        Grid->setDigitsEditor(c);
    Grid->setEnterMove(true, ColTugas, ColUas);
    Grid->setSavedFlagColumn(ColFlag);
    Grid->setValidate([this](int, int row, const QString &, const QString &text) {
        if (!acceptTyped(text, 100))
            return false;
        saveMarkRow(row);
        return true;
    });
    onSignal(Button1, &QPushButton::clicked, this, [this] {
        if (!jadwalId().isEmpty())
            showModalAndFree(new TfrmBobotNilaiDosen(*this, this));
    });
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

void TfrmInputNilaiUAS::weightsSaved()
{
    LoadBobotHeader();
    LoadNilaiGrid();
}
