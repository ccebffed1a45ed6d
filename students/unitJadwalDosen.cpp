/*
 * Manages the lecturer team of one schedule row. The constructor takes the row id from the
 * timetable once, builds the lookup row, grid and status bar, wires the buttons and loads
 * v_jadwaldosen. EntriDosen asks fn_cekbentrokjadwaldosen for a clash before calling
 * fn_inputjadwaldosen. A confirmed delete in the grid calls fn_hapusjadwaldosen. Every change is
 * followed by LoadDosenJadwal, so the grid always shows the database state.
 */
#include "students/unitJadwalDosen.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "students/unitJadwal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column 1 holds f_pegawai_id and is sent as dosen_id when a row is deleted.
const QStringList JadwalDosenHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("NIP"),
                                        QStringLiteral("NAMA "), QStringLiteral("URUTAN ")};

} // namespace

TfrmJadwalDosen::TfrmJadwalDosen(QWidget *parent) : QDialog(parent)
{
    // Captured once; moving the timetable cursor later does not change which row this dialog
    // edits. On the entry row the id is empty and toInt sends 0.
    jadwalId_ = jadwalOpener().currentJadwalId();
    // The staff lookup writes the chosen lecturer into edtNIP through this name.
    setObjectName(QStringLiteral("frmJadwalDosen"));
    setWindowTitle(QStringLiteral("Dosen "));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *pick = new QHBoxLayout;
    edtNIP = makeEdit(this, "edtNIP");
    // Read-only, so the value can only arrive through the staff lookup.
    edtNIP->setReadOnly(true);
    btnNIP = new QToolButton(this);
    btnNIP->setObjectName(QStringLiteral("btnNIP"));
    btnNIP->setText(QStringLiteral("Cari Dosen >>"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Entri Dosen"));
    pick->addWidget(new QLabel(QStringLiteral("NIP"), this));
    pick->addWidget(edtNIP, 1);
    pick->addWidget(btnNIP);
    pick->addWidget(btnTambah);
    layout->addLayout(pick);
    Label3 = new QLabel(QStringLiteral("Tekan tombol lookup dosen untuk mencari dosen pengajar"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = new QLabel(QStringLiteral("* bila dosen pengajar dihapus, maka semua absensi kehadiran dosen yg dihapus akan "
                                       "terhapus juga."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label3);
    layout->addWidget(Label2);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Sorting by click is off so the grid keeps the f_urutandosen order, which the status bar note
    // about the first lecturer refers to.
    Grid->setSortOnClick(false);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("HANYA DOSEN DENGAN URUTAN PERTAMA YG BERHAK ENTRI NILAI"), StatusBar1));
    layout->addWidget(StatusBar1);
    auto *buttons = new QHBoxLayout;
    btnClose = makeButton(this, "btnClose", QStringLiteral("T&utup"));
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    resize(560, 380);

    onSignal(btnNIP, &QToolButton::clicked, this, [this] { CariDosen(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { EntriDosen(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) {
        // The row's lecturer comes from the hidden id in column 1, not from the NIP shown in
        // column 2.
        execNative(QStringLiteral("select fn_hapusjadwaldosen(:jadwal_id, :dosen_id)"),
                   {{QStringLiteral("jadwal_id"), jadwalId_.toInt()},
                    {QStringLiteral("dosen_id"), Grid->Cells(1, row).toInt()}});
        LoadDosenJadwal();
    });
    LoadDosenJadwal();
}

void TfrmJadwalDosen::LoadDosenJadwal()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_pegawai_id");
    fill.fields = {{QStringLiteral("f_nip"), 2}, {QStringLiteral("f_namapegawai"), 3}, {QStringLiteral("f_urutandosen"), 4}};
    fillNative(Grid, JadwalDosenHeaders,
               QStringLiteral("select *  FROM v_jadwaldosen where f_jadwal_id = :id order by f_urutandosen"),
               {{QStringLiteral("id"), jadwalId_.toInt()}}, fill);
    // Header row height is set again after each fill.
    Grid->setRowHeight(0, 20);
}

void TfrmJadwalDosen::CariDosen()
{
    // The chosen lecturer comes back into edtNIP, matched by this dialog's object name.
    OpenLookupDialog(LookupDialog::Pegawai, 10);
}

// A clash is shown and the lecturer stays out; the database checks it once more when it adds.
void TfrmJadwalDosen::EntriDosen()
{
    if (edtNIP->text().isEmpty()) {
        ShowMsg(QStringLiteral("Dosen Masih Kosong"), 0);
        // With no lecturer chosen nothing is sent; the lookup opens instead, and Entri must be
        // pressed again afterwards.
        CariDosen();
        return;
    }
    // The id sent is the controlHint of edtNIP, not its shown text; the same parameters serve both
    // the clash check and the insert.
    const StatementParams params = {{QStringLiteral("jadwal_id"), jadwalId_.toInt()},
                                    {QStringLiteral("dosen_id"), controlHint(edtNIP)}};
    const QString clash =
        nativeValue(QStringLiteral("select fn_cekbentrokjadwaldosen(cint(:jadwal_id), cint(:dosen_id))"), params);
    if (!clash.isEmpty()) {
        ShowMsg(clash, 0);
        return;
    }
    execNative(QStringLiteral("select fn_inputjadwaldosen(cint(:jadwal_id), cint(:dosen_id))"), params);
    LoadDosenJadwal();
}
