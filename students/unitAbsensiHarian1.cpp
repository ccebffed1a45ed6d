/*
 * Attendance entry dialog for one class day. The class, date, week and period at the top are
 * copied from the chain and the setup dialog when it opens. A TAttendanceDay runs the grid, and
 * the setup's lesson hours are given to it before the grid is made editable. "&Ubah Absensi" sets
 * one status over one hour or every hour. "&Simpan" saves with empty hours counted as present,
 * then reloads the rows from the database.
 */
#include "students/unitAbsensiHarian1.h"

#include "database/formatting.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/attendanceday.h"
#include "students/unitAbsensiHarian.h"
#include "students/unitAbsensiKelas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAbsensiHarian1::TfrmAbsensiHarian1(TfrmAbsensiHarian *setup) : QDialog(setup), setup_(setup)
{
    setObjectName(QStringLiteral("frmAbsensiHarian1"));
    setWindowTitle(QStringLiteral("Edit Absensi Harian"));
    setModal(true);
    const TClassChain &chain = *setup->kelas()->Chain;
    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    auto *form = new QFormLayout;
    auto readOnly = [&](const char *name, const QString &label, const QString &text) {
        QLineEdit *e = addEdit(form, this, name, label);
        e->setReadOnly(true);
        e->setText(text);
        return e;
    };
    // The day is fixed when the window opens; later changes in the opener are not followed.
    txtKelas = readOnly("txtKelas", QStringLiteral("KELAS"), chain.paket() + chain.kelas());
    txtTanggal = readOnly("txtTanggal", QStringLiteral("TANGGAL"),
                          FormatDateTime(QStringLiteral("dddd, dd mm yyyy"), setup->edtTanggal->date()));
    txtMinggu = readOnly("txtMinggu", QStringLiteral("MINGGU KE"), setup->edtMingguKe->text());
    txtPeriode = readOnly("txtPeriode", QStringLiteral("PERIODE"),
                          chain.thakad() + QStringLiteral("  ") + chain.cmbSemester->currentText());
    head->addLayout(form);
    auto *status = new QVBoxLayout;
    auto *kolom = new QHBoxLayout;
    cmbKolom = new QComboBox(this);
    cmbKolom->setObjectName(QStringLiteral("cmbKolom"));
    // Index 0 stands for every hour and index k for hour k. UbahAbsensi passes currentIndex on
    // directly, so choosing "3" passes 3.
    cmbKolom->addItem(QStringLiteral("SEMUA KOLOM"));
    for (int k = 1; k <= TAttendanceDay::MaxHours; ++k)
        cmbKolom->addItem(QString::number(k));
    cmbHadir = new TColumnComboBox(this, QStringLiteral("cmbHadir"));
    btnUbah = makeButton(this, "btnUbah", QStringLiteral("&Ubah Absensi"));
    kolom->addWidget(new QLabel(QStringLiteral("KOLOM"), this));
    kolom->addWidget(cmbKolom);
    kolom->addWidget(cmbHadir, 1);
    kolom->addWidget(btnUbah);
    status->addLayout(kolom);
    auto *boxes = new QHBoxLayout;
    status->addLayout(boxes);
    Label2 = new QLabel(QStringLiteral("HAPUS TANDA CENTANG BILA TIDAK ADA PERKULIAHAN PADA JAM TERTENTU"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    status->addWidget(Label2);
    head->addLayout(status, 1);
    edtMap = TAttendanceDay::makeLegend(this);
    head->addWidget(edtMap);
    layout->addLayout(head);
    Grids = new TStringGrid(this, QStringLiteral("Grids"));
    // Clicking a header leaves the row order unchanged.
    Grids->setSortOnClick(false);
    layout->addWidget(Grids, 1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Simpan"));
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);
    resize(1000, 640);

    Day = new TAttendanceDay(this, Grids, false);
    // The hours must be set before makeEditable and showHourBoxes. Text that is not a number
    // becomes 0.
    Day->JumlahJam = setup->edtJam->text().toInt();
    Day->makeEditable(boxes);
    Day->showHourBoxes(true);
    const Dataset codes = TAttendanceDay::statusCodes();
    cmbHadir->clearColumns();
    cmbHadir->addColumn(30);
    cmbHadir->addColumn(150);
    // Each status row holds its code in column 0 and its name in column 1. The field indexes are
    // looked up again for every row.
    for (int r = 0; r < codes.RecordCount(); ++r)
        cmbHadir->addRow({codes.cell(r, codes.fieldIndex(QStringLiteral("f_kode"))).asString(),
                          codes.cell(r, codes.fieldIndex(QStringLiteral("f_nama"))).asString()});
    // The last row, "KOSONG", has an empty code, so choosing it applies an empty status.
    cmbHadir->addRow({QString(), QStringLiteral("KOSONG")});
    // The first status code is preselected, or "KOSONG" when there are no codes.
    cmbHadir->setItemIndex(0);
    Day->resetGrid();
    LoadAbsensiHarian();

    onSignal(btnUbah, &QPushButton::clicked, this, [this] { UbahAbsensi(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Simpan(); });
}

void TfrmAbsensiHarian1::LoadAbsensiHarian()
{
    // The week comes from txtMinggu, which was fixed at opening. The date comes from the setup
    // dialog's picker.
    Day->load(TAttendanceDay::dayRows(*setup_->kelas()->Chain, setup_->edtTanggal->date(), txtMinggu->text()));
}

void TfrmAbsensiHarian1::UbahAbsensi()
{
    // Column 0 of the chosen status row is its code, which is empty for "KOSONG".
    Day->setAllStatus(cmbHadir->selectedText(0), cmbKolom->currentIndex());
}

void TfrmAbsensiHarian1::Simpan()
{
    // The reload runs as the callback that save is given, so the grid shows what the database
    // counted.
    Day->save(TAttendanceDay::Save::EmptyIsPresent, [this] { LoadAbsensiHarian(); });
}
