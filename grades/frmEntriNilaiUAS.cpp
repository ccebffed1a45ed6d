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

namespace {

QStringList uasHeaders()
{
    return {QStringLiteral("NO"),       QStringLiteral("ID"),         QStringLiteral("NIM"),
            QStringLiteral("NAMA"),     QStringLiteral("TUGAS "),     QStringLiteral("UTS"),
            QStringLiteral("UAS"),      QStringLiteral("TOTAL"),      QStringLiteral("HURUF MUTU"),
            QStringLiteral("USERNAME"), QStringLiteral("KOMPUTER"),   QStringLiteral("TANGGAL"),
            QStringLiteral("FLAG")};
}

} // namespace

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
    Grid->ResetGrid(uasHeaders());
    Grid->setColWidth(ColFlag, 0);
    edtTotalpertemuan->setText(QStringLiteral("Total Tatap Muka : - kali"));
    LoadBobotHeader();
}

void TfrmInputNilaiUAS::LoadBobotHeader()
{
    if (jadwalId().isEmpty())
        return;
    const Dataset rs = readNativeRow(QStringLiteral(" select cnull(f_tatapmukarealisasi) as tatapmuka,   f_bobotuts ,  "
                                                    " f_bobotuas ,   f_bobottugas   from t_jadwal where f_jadwal_id = "
                                                    ":jadwal_id"),
                                     {{QStringLiteral("jadwal_id"), jadwalId().toInt()}});
    if (rs.IsEmpty())
        return;
    auto f = [&rs](const char *name) { return rs.FieldByName(QString::fromLatin1(name)); };
    bobotTugas = int(f("f_bobottugas").asInteger());
    bobotUts = int(f("f_bobotuts").asInteger());
    bobotUas = int(f("f_bobotuas").asInteger());
    edtTotalpertemuan->setText(QStringLiteral("Total Tatap Muka : ") + f("tatapmuka").asString() + QStringLiteral(" kali"));
    Grid->setCell(ColTugas, 0, QStringLiteral("TUGAS\n%1 %").arg(bobotTugas));
    Grid->setCell(ColUts, 0, QStringLiteral("UTS\n%1 %").arg(bobotUts));
    Grid->setCell(ColUas, 0, QStringLiteral("UAS\n%1 %").arg(bobotUas));
    Grid->FitHeaderRow();
}

void TfrmInputNilaiUAS::LoadNilaiGrid()
{
    ResetNilaiGrid();
    if (jadwalId().isEmpty())
        return;
    loadGrid(uasHeaders(),
             QStringLiteral("select  f_krs_id,  f_nim, f_nama,  f_tugas, f_uts, f_uas, f_nilaiakhir, f_nilaihuruf, "
                            "f_username, f_komputer, f_tanggalupdate  from v_krsmhs where f_jadwal_id = :jadwal_id "
                            "order by f_angkatan desc, f_nim"),
             {{QStringLiteral("f_nim"), 2},
              {QStringLiteral("f_nama"), 3},
              {QStringLiteral("f_tugas"), ColTugas},
              {QStringLiteral("f_uts"), ColUts},
              {QStringLiteral("f_uas"), ColUas},
              {QStringLiteral("f_nilaiakhir"), 7},
              {QStringLiteral("f_nilaihuruf"), 8},
              {QStringLiteral("f_username"), 9},
              {QStringLiteral("f_komputer"), 10},
              {QStringLiteral("f_tanggalupdate"), ColTanggal}},
             ColTanggal, ColFlag);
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
