/*
 * Shows and edits the fee tariffs of one programme, period and admission track. Rows are fee
 * types; columns are the hidden fee id, the fee name and eight intake years. Browse rebuilds the
 * columns, lists every fee type and reads each cell through the tariff function. A confirmed cell
 * edit is written through the processing function. Copying runs the copy function for every cell
 * shown and then browses again. Every statement keys a cell by cellKey, so the row's hidden id and
 * the column's year header are what tie a cell to its tariff.
 */
#include "finance/unitTarifKeuanganMhs.h"

#include "database/datamodule.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Columns 0 to 2 hold NO, the hidden id and the fee name. Columns 3 to 10 are the eight year
// columns that BuildTariffHeader appends: with server year Y, column 3 is Y and column 10 is Y-7.
constexpr int FirstYearCol = 3;
constexpr int LastYearCol = 10;
}

TfrmTarifKeuanganMhs::TfrmTarifKeuanganMhs(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmTarifKeuanganMhs", QStringLiteral("Tarif Keuangan Mhs"), &Image1);
    header = new TPeriodHeader(this, TPeriodHeader::Progdi | TPeriodHeader::JalurMasuk,
                               TPeriodHeader::Semesters::ByProgramme);
    layout->addWidget(header);
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnSalin = makeButton(this, "btnSalin", QStringLiteral("Salin Tarif Sebelumnya"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    buttons->addWidget(btnBrowse);
    buttons->addWidget(btnSalin);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("Pastikan Anda Menekan Tombol Enter Setelah Merubah Nilai Tarif"), this));
    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    Grid->setBanding(false);
    Grid->setDefaultRowHeight(30);
    Grid->setSortOnClick(false);
    layout->addWidget(Grid, 1);
    for (int c = FirstYearCol; c <= LastYearCol; ++c) {
        Grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Each year column gets a number editor that writes the cell and then saves it. Its
        // validator always returns true, so the typed value stays in the grid whatever the save
        // did.
        useNumberEditor(*Grid, c,
                        {.commit = NumberCells::Commit::WriteThenSave,
                         .maxDigits = 15,
                         .validate =
                             [this](int col, int row, const QString &v) {
                                 GridCellValidate(col, row, v);
                                 return true;
                             },
                         // The tariff column holds 15 digits and no sign.
                         .amount = AmountCell{[this](int col, int row) -> QString {
                             // The amount label names the cell, for example "TARIF " + the fee
                             // name + " ANGKATAN " + the year header.
                             return QStringLiteral("TARIF ") + Grid->Cells(2, row) + QStringLiteral(" ANGKATAN ") +
                                    Grid->gridModel()->header(col);
                         }}});
    }
    // The fee name column is set back to the left, as the year columns were right-aligned above.
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

    header->fill();
    BuildTariffHeader();
    // A department change rebuilds the empty columns, so tariffs read for the previous programme
    // are not left on screen.
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { BuildTariffHeader(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    onSignal(btnSalin, &QPushButton::clicked, this, [this] { btnSalinClick(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

// The intake-year columns follow the server's calendar: this year first, seven before it.
void TfrmTarifKeuanganMhs::BuildTariffHeader()
{
    // The server's clock sets the columns, so every desk shows the same eight years.
    const int year = GetServerTime().date().year();
    QStringList headers = {QStringLiteral("NO"), QStringLiteral("id"), QStringLiteral("JENIS TAGIHAN / ANGKATAN")};
    // y runs from year down to year-7, which gives eight columns (indices 3 to 10).
    for (int y = year; y > year - 8; --y)
        headers << QString::number(y);
    Grid->ResetGrid(headers);
    Grid->AutoSizeColumns(15);
    // A width of 0 hides the id column. It is set after autosizing, which would otherwise widen it
    // again.
    Grid->setColWidth(1, 0);
}

void TfrmTarifKeuanganMhs::btnBrowseClick()
{
    // The columns are rebuilt first, so the year headers exist and old values are cleared before
    // the fill.
    BuildTariffHeader();
    GridFill fill;
    fill.idField = QStringLiteral("f_jeniskeuangan_id");
    fill.fields = {{QStringLiteral("f_namajeniskeuangan"), 2}};
    fill.margin = 50;
    // The headers are read back from the grid, so Fill keeps the year columns that
    // BuildTariffHeader just made.
    QStringList headers;
    for (int c = 0; c < Grid->ColCount(); ++c)
        headers << Grid->gridModel()->header(c);
    // Each fee type becomes a row, with its id in column 1 and its name in column 2.
    Grid->Fill(headers, nativeRows(QStringLiteral("select * from t_jeniskeuangan order by f_jeniskeuangan_id")), fill);
    Grid->Renumber();
    // The id column is hidden again after the fill.
    Grid->setColWidth(1, 0);
    FillTariffGrid();
}

StatementParams TfrmTarifKeuanganMhs::cellKey(int col, int row) const
{
    // The row's hidden id gives the fee type, and the column's header text gives the intake year.
    // Programme and period come from the period header.
    StatementParams p = {{QStringLiteral("jeniskeuangan"), Grid->Cells(1, row).toInt()}};
    p << header->params({QStringLiteral("progdi_id")});
    p.append({QStringLiteral("angkatan"), Grid->gridModel()->header(col)});
    p << header->params({QStringLiteral("thakad"), QStringLiteral("semester")});
    return p;
}

// One statement per cell: eight per fee type.
void TfrmTarifKeuanganMhs::FillTariffGrid()
{
    // An empty list has no fee rows, so no tariff is read.
    if (Grid->IsEmptyList())
        return;
    // Row 0 is the header row, so data rows start at 1. Rows × 8 statements run one after another.
    for (int r = 1; r < Grid->RowCount(); ++r)
        for (int c = FirstYearCol; c <= LastYearCol; ++c) {
            StatementParams p = cellKey(c, r);
            // The track is added only for reading; cellKey leaves it out so the copy can share the
            // key.
            p << header->params({QStringLiteral("jalurmasuk")});
            Grid->setCell(c, r,
                          nativeValue(QStringLiteral("select fn_tarifkeuanganmhs(:jeniskeuangan, :progdi_id, :angkatan, "
                                                     ":thakad, cint2(:semester), :jalurmasuk)"),
                                      p));
        }
}

void TfrmTarifKeuanganMhs::GridCellValidate(int col, int row, const QString &value)
{
    // A blank value, or a row with no fee id, saves nothing and leaves the tariff as stored.
    if (value.trimmed().isEmpty() || Grid->Cells(1, row).isEmpty())
        return;
    StatementParams p = cellKey(col, row);
    p.append({QStringLiteral("tarif"), value.trimmed()});
    p << header->params({QStringLiteral("jalurmasuk")});
    execNative(QStringLiteral("select fn_prosestarifkeuanganmhs(:jeniskeuangan, :progdi_id, :angkatan, :thakad, "
                              "cint2(:semester),:tarif, :jalurmasuk)"),
               p);
}

void TfrmTarifKeuanganMhs::btnSalinClick()
{
    // Cancel leaves every tariff unchanged.
    if (!Confirm(QStringList{QStringLiteral("   PERHATIAN !!! "),
                             QStringLiteral(" - PROSES INI AKAN MENYALIN TARIF DARI SEMESTER SEBELUMNYA "),
                             QStringLiteral(" - KLIK OK UNTUK MELANJUTKAN / CANCEL UTK MEMBATALKAN ")}
                     .join(QStringLiteral("\r\n"))))
        return;
    // The button stays disabled during the copy. Enable's destructor re-enables it on every way
    // out of this method, an exception included.
    btnSalin->setEnabled(false);
    struct Enable {
        QPushButton *b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnSalin};
    // Only cells shown in the grid are copied, and without the track, so an unbrowsed grid copies
    // nothing but is still browsed afterwards.
    if (!Grid->IsEmptyList())
        for (int r = 1; r < Grid->RowCount(); ++r)
            for (int c = FirstYearCol; c <= LastYearCol; ++c)
                execNative(QStringLiteral("select fn_copytarifkeuanganmhs(:jeniskeuangan, :progdi_id, :angkatan, "
                                          ":thakad, cint2(:semester))"),
                           cellKey(c, r));
    showPending();
    // Browsing again reads the copied tariffs back into the grid.
    btnBrowseClick();
}
