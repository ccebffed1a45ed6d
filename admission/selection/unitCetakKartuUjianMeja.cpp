/*
 * Lists every allocated test room in a grid loaded by Browse. Each room has two participant
 * counts, computed from its number range for the groups 'R' and 'T'. For one room,
 * GenerateSeatCards has the database build the cards of that range, saves them to a cds file and
 * prints them through frReport1. A double-click previews one room, while Cetak walks every ticked
 * room through the print dialog. The "cetak semua" box ticks or clears every row at once.
 */
#include "admission/selection/unitCetakKartuUjianMeja.h"

#include "admission/selection/testrooms.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/admissionheader.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString SeatCardCds = QStringLiteral("daftarnomorujian.cds");
// Built once, on first use: the common room columns from testrooms followed by the two count
// columns.
const QStringList &seatCardHeaders()
{
    static const QStringList h = testrooms::headers({QStringLiteral("PESERTA REKAYASA"), QStringLiteral("PESERTA TATANIAGA")});
    return h;
}
} // namespace

TfrmCetakKartuUjianMeja::TfrmCetakKartuUjianMeja(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmCetakKartuUjianMeja", QStringLiteral("Cetak Nomor Bangku Ujian"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    Header->setYear(AdmissionYear());
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    cetak = new QCheckBox(QStringLiteral("cetak semua"), this);
    cetak->setObjectName(QStringLiteral("cetak"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Tutup"));
    row->addWidget(btnBrowse);
    row->addWidget(cetak);
    row->addWidget(btnCetak);
    row->addWidget(btnBatal);
    row->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    testrooms::setUpGrid(Grid);
    Grid->ResetGrid(seatCardHeaders());

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadSeatCardRooms(); });
    onSignal(cetak, &QCheckBox::clicked, this, [this] { cetakClick(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this,
             [this](int r) { GenerateSeatCards(r, SnapshotPrintJob::Output::Preview); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCetakKartuUjianMeja::LoadSeatCardRooms()
{
    // The two count columns take "rekayasa" and "tataniaga", each counting participants of the
    // cohort between the room's first and last number; rooms are ordered by their first number.
    testrooms::load(Grid, seatCardHeaders(),
                    testrooms::selectColumns() +
                        QStringLiteral("fn_jumlahpesertaujiantulisruang(:angkatan, 'R', f_nomorawal, f_nomorakhir) as "
                                       "rekayasa,  fn_jumlahpesertaujiantulisruang(:angkatan, 'T', f_nomorawal, "
                                       "f_nomorakhir) as tataniaga  from v_alokasiruangujian order by f_nomorawal"),
                    {{QStringLiteral("angkatan"), Header->year()}},
                    {QStringLiteral("rekayasa"), QStringLiteral("tataniaga")}, QStringLiteral("daftarcetakkartuujian.cds"));
}

// Formed as the year, a slash and the year plus one, then quoted for use as a report variable.
QString TfrmCetakKartuUjianMeja::yearVariable() const
{
    const QString year = Header->year();
    return QuotedStr(year + QStringLiteral("/") + QString::number(TextToIntDef0(year) + 1));
}

bool TfrmCetakKartuUjianMeja::GenerateSeatCards(int row, SnapshotPrintJob::Output output)
{
    // Row 0 is the header, and a row whose column 1 is empty carries no room.
    if (row < 1 || row >= Grid->RowCount() || Grid->Cells(1, row).isEmpty())
        return false;
    {
        // The cards are rows of this database session: generated and read in one
        // transaction, so both statements meet the same session, and rolled back after
        // the read, so nothing of them stays behind.
        NativeTransaction session;
        nativeValue(QStringLiteral("select fn_generate_nomorujian_meja_camaru(:nomorawal, :nomorakhir)"),
                    {{QStringLiteral("nomorawal"), Grid->Cells(testrooms::NomorAwal, row)},
                     {QStringLiteral("nomorakhir"), Grid->Cells(testrooms::NomorAkhir, row)}});
        // Written inside the transaction, because the rollback at the end of this block removes
        // the generated rows; the report then reads the saved file.
        nativeRows(QStringLiteral("select * from rpt_kartuujiancamaru order by f_nomor")).SaveToFile(PathCds + SeatCardCds);
    }
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptCetakNomorBangku.frf");
    job.cdsFile = SeatCardCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The room name is quoted the same way as the year.
    job.variables = {{QStringLiteral("angkatan"), yearVariable()},
                     {QStringLiteral("ruang"), QuotedStr(Grid->Cells(testrooms::Ruang, row))}};
    job.output = output;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

void TfrmCetakKartuUjianMeja::cetakClick()
{
    // Sets the Print check box of every row to the box's state.
    Grid->SetAllCheckBoxes(testrooms::Print, cetak->isChecked());
}

void TfrmCetakKartuUjianMeja::btnCetakClick()
{
    // Walks the rows ticked in the Print column in order and stops at the first failed print, so
    // later rooms are not printed.
    for (int row : Grid->CheckedRows(testrooms::Print))
        if (!GenerateSeatCards(row, SnapshotPrintJob::Output::PrintDialog))
            return;
}
