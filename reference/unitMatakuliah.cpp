#include "reference/unitMatakuliah.h"

#include "database/datamodule.h"
#include "database/errors.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitMatakuliah1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &matakuliahHeaders()
{
    static const QStringList h = {
        QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("CHECK"), QStringLiteral("KODEMK"),
        QStringLiteral("N A M A "), QStringLiteral("SEMESTER "), QStringLiteral("SKS "), QStringLiteral("PROGRAM STUDI "),
        QStringLiteral("SKS TATAPMUKA"), QStringLiteral("SKS PRAK"), QStringLiteral("SKS PKL"), QStringLiteral("KURIKULUM"),
        QStringLiteral("STATUS"), QStringLiteral("DOSEN PENGAMPU"), QStringLiteral("JPS")};
    return h;
}

const QString CourseColumns = QStringLiteral(
    "select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,fn_namajurusan(f_jurusan_id)         "
    ",fn_namaprogdi(f_progdi_id)         ,f_sks                        ,f_skstatapmuka             ,f_skspraktikum   "
    "        ,f_skspraktek           ,f_semester           ,f_kurikulum        ,fn_namapegawai(f_dosenpengampu),"
    "f_statusaktif, f_jps  FROM t_matakuliah ");

const QList<FieldColumn> &matakuliahFieldColumns()
{
    static const QList<FieldColumn> f = {
        {QStringLiteral("f_kodemk"), 3},        {QStringLiteral("f_namamk"), 4},        {QStringLiteral("f_semester"), 5},
        {QStringLiteral("f_sks"), 6},           {QStringLiteral("fn_namaprogdi"), 7},   {QStringLiteral("f_skstatapmuka"), 8},
        {QStringLiteral("f_skspraktikum"), 9},  {QStringLiteral("f_skspraktek"), 10},   {QStringLiteral("f_kurikulum"), 11},
        {QStringLiteral("f_statusaktif"), 12},  {QStringLiteral("fn_namapegawai"), 13}, {QStringLiteral("f_jps"), 14}};
    return f;
}

} // namespace

void FillProgdiOfJurusan(TColumnComboBox *cmbProgdi, const QString &jurusanId)
{
    // The id comes from the department selector, never from the operator's typing.
    FillColumnCombo3(cmbProgdi, QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where "
                                               "f_jurusan_id = %1 order by f_kodeprogdi")
                                    .arg(jurusanId.toInt()));
}

TfrmMatakuliah::TfrmMatakuliah(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmMatakuliah", QStringLiteral("Matakuliah"), &Image1);

    auto *top = new QHBoxLayout;
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    top->addWidget(new QLabel(QStringLiteral("JURUSAN"), this));
    top->addWidget(cmbJurusan, 2);
    top->addWidget(new QLabel(QStringLiteral("PROGRAM STUDI "), this));
    top->addWidget(cmbProgdi, 2);
    top->addWidget(new QLabel(QStringLiteral("KURIKULUM"), this));
    top->addWidget(cmbKurikulum);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    top->addWidget(btnBrowse);
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColEditable(ColCheck, true);
    for (int c : {3, 4, 7, 13})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Tambah"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Cari"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    buttons->addWidget(cekAll);
    buttons->addWidget(btnTambah);
    buttons->addWidget(btnHapus);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);

    Grid->ResetGrid(matakuliahHeaders());
    FillKurikulumCombo(cmbKurikulum);
    FillJurusanCombo(cmbJurusan);

    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { JurusanChange(); });
    connect(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    connect(cmbKurikulum, &QComboBox::activated, this, [this] { LoadList(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(btnTambah, &QPushButton::clicked, this, [this] { OpenRecord(0); });
    connect(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    connect(BitBtn1, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColCheck, on); });
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { OpenRecord(1); });

    JurusanChange();
}

void TfrmMatakuliah::JurusanChange()
{
    FillProgdiOfJurusan(cmbProgdi, cmbJurusan->selectedText(0));
    LoadList();
}

void TfrmMatakuliah::LoadList()
{
    btnBrowse->setEnabled(false);
    Grid->ResetGrid(matakuliahHeaders());
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(CourseColumns + QStringLiteral(
        "where (f_jurusan_id,f_progdi_id,  f_kurikulum) = (:jurusan_id,:progdi_id, :kurikulum) order by f_semester, f_kodemk"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kurikulum")).setAsString(cmbKurikulum->currentText());
    DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setAsInteger(cmbJurusan->selectedText(0).toInt());
    DM->ZQueryRs->ParamByName(QStringLiteral("progdi_id")).setAsInteger(cmbProgdi->selectedText(0).toInt());
    try {
        DM->ZRs->Open();
    } catch (...) {
        btnBrowse->setEnabled(true);
        throw;
    }
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = matakuliahFieldColumns();
    fill.checkColumn = ColCheck;
    fill.margin = 10;
    Grid->Fill(matakuliahHeaders(), *DM->ZRs, fill);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    btnBrowse->setEnabled(true);
}

void TfrmMatakuliah::RefreshRow(int row)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(CourseColumns + QStringLiteral("where f_matakuliah_id = :matakuliah_id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("matakuliah_id")).setAsInteger(Grid->Cells(1, row).toLongLong());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        Grid->setRowHeight(row, 25);
        for (const FieldColumn &fc : matakuliahFieldColumns())
            Grid->setCell(fc.column, row, DM->ZQueryRs->FieldByName(fc.field).asString());
    }
    DM->ZQueryRs->Close();
    Grid->AutoSizeColumns(10);
    Grid->setColWidth(1, 0);
}

// Mended: a course the database refuses to delete is named, the other checked courses
// are still deleted, and the list is reloaded in every case so it never shows a course
// that is gone.
void TfrmMatakuliah::DeleteChecked()
{
    const QString question = QStringLiteral("   PERHATIAN !!! \r\n"
                                            " - BILA MATAKULIAH INI TELAH DIPAKAI OLEH SYSTEM MAKA RECORD TIDAK DAPAT DIHAPUS \r\n"
                                            " - DATA TIDAK DAPAT DI RESTORE KEMBALI SAAT RECORD TELAH DI HAPUS \r\n"
                                            " - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD MATAKULIAH YANG AKAN DIHAPUS ");
    if (Confirm(question)) {
        QStringList refused;
        BatchWalk walk;
        walk.checkColumn = ColCheck;
        walkRows(*Grid, walk, [this, &refused](int row) {
            DM->ZQueryRe->Close();
            DM->ZQueryRe->setSQL(QStringLiteral("delete from t_matakuliah where f_matakuliah_id = :id"));
            DM->ZQueryRe->ParamByName(QStringLiteral("id")).setAsInteger(Grid->Cells(1, row).toLongLong());
            try {
                DM->ZQueryRe->ExecSQL();
            } catch (const DatabaseError &e) {
                refused << Grid->Cells(3, row) + QStringLiteral(" - ") + Grid->Cells(4, row) + QStringLiteral(" : ") +
                               e.message();
            }
            DM->ZQueryRe->Close();
        });
        QApplication::processEvents();
        LoadList();
        if (!refused.isEmpty())
            ShowMsg(QStringLiteral("MATAKULIAH BERIKUT TIDAK DAPAT DIHAPUS :\r\n") + refused.join(QStringLiteral("\r\n")), 0);
    }
    cekAll->setChecked(false);
}

void TfrmMatakuliah::OpenRecord(quint8 mode)
{
    EditMode = mode;
    openRecordDialog(new TfrmMatakuliah1(this));
}
