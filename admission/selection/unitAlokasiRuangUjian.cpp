/*
 * Lists a building's test-room allocation and rebuilds it. The building combo supplies gedung_id
 * both to the list query on v_alokasiruangujian and to fn_alokasiruangujian. The start number is
 * checked for being present and for having at most six digits, then confirmed and sent to the
 * database, after which the list is reloaded. The list loads once when the window is built and
 * again on Browse.
 */
#include "admission/selection/unitAlokasiRuangUjian.h"

#include "admission/selection/unitRuangUjian.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Header positions 2 to 5 are the columns LoadRoomAllocation maps the room code, capacity and
// number range into.
const QStringList AllocationHeaders = {QStringLiteral("No"),          QStringLiteral("ID"),
                                       QStringLiteral("Kode Ruang"),  QStringLiteral("Daya Tampung"),
                                       QStringLiteral("Nomor Ujian Awal"), QStringLiteral("Nomor Ujian Akhir")};
} // namespace

TfrmAlokasiRuangUjian::TfrmAlokasiRuangUjian(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmAlokasiRuangUjian", QStringLiteral("Alokasi Ruang Ujian"));
    auto *top = new QHBoxLayout;
    layout->addLayout(top);
    cmbGedung = addBuildingCombo(this, top);
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Browse"));
    top->addWidget(BitBtn1);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Nomor Ujian Awal (abaikan angka nol)"), this));
    edtNomorAwal = makeEdit(this, "edtNomorAwal");
    // The start number defaults to 1.
    edtNomorAwal->setText(QStringLiteral("1"));
    edtNomorAwal->setValidator(digitsKeepingSign(edtNomorAwal));
    top->addWidget(edtNomorAwal);
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Setup Alokasi"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    top->addWidget(btnTambah);
    top->addWidget(btnTutup);
    top->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    Grid->setRowSelect(true);
    Grid->setBanding(false);
    Grid->ResetGrid(AllocationHeaders);

    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { LoadRoomAllocation(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { btnTambahClick(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    // The first load uses whatever building the combo holds at construction.
    LoadRoomAllocation();
}

void TfrmAlokasiRuangUjian::LoadRoomAllocation()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_ruangujian_id");
    fill.fields = {{QStringLiteral("f_koderuang"), 2},
                   {QStringLiteral("f_dayatampung"), 3},
                   {QStringLiteral("f_nomorawal"), 4},
                   {QStringLiteral("f_nomorakhir"), 5}};
    // Rows are ordered by room code, then by start number.
    fillNative(Grid, AllocationHeaders,
               QStringLiteral("select * from v_alokasiruangujian where f_gedung_id = :gedung_id order by f_koderuang, "
                              "f_nomorawal"),
               {{QStringLiteral("gedung_id"), TextToIntDef0(cmbGedung->selectedText(0))}}, fill);
}

void TfrmAlokasiRuangUjian::btnTambahClick()
{
    // The empty check comes first, so an empty field gets its own message and focus instead of the
    // digit check's.
    if (edtNomorAwal->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Nomor Awal Ujian Masih Kosong"), 0);
        edtNomorAwal->setFocus();
        return;
    }
    // An exam number has six digits: more are refused, never cut into another start.
    if (!checkCount(edtNomorAwal, {.maxDigits = 6}, QStringLiteral("Nomor Awal Ujian")))
        return;
    if (!Confirm(QStringLiteral("Program akan menyusun ulang untuk gedung terpilih, apakah anda yakin ? ")))
        return;
    // The function's returned value is not used; the reload below is what shows the new ranges.
    nativeValue(QStringLiteral("select fn_alokasiruangujian(:gedung_id, :nomorawal) "),
                {{QStringLiteral("gedung_id"), TextToInt(cmbGedung->chosenText(0))},
                 {QStringLiteral("nomorawal"), edtNomorAwal->text().trimmed()}});
    // The reload runs only after a confirmed rebuild; cancelling returns before it.
    LoadRoomAllocation();
}
