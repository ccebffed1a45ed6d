/*
 * Lays out and fills the student ledger grids. The ledger's columns are indexed by Column, with an
 * optional check column at ColCheck. When that column is absent every later column moves one to
 * the left, and column() maps an index for every caller. prepare and fill handle ledger lines
 * keyed by f_keuangan_id, and styleLineGrid aligns them and colours unpaid lines.
 * prepareByFieldNames and fillByFieldNames serve grids whose headers are themselves field names,
 * and sizeInformationGrid sizes such a grid.
 */
#include "finance/ledgergrid.h"

#include "database/formatting.h"
#include "database/textroutines.h"
#include "platform/stringgrid.h"

#include <QHeaderView>

namespace ledger {

namespace {
// The margin passed to every AutoSizeColumns call here.
constexpr int kMargin = 20;
}

QStringList headers(const QString &checkHeader, bool withShownId)
{
    QStringList h = {QStringLiteral("NO"),         QStringLiteral("ID TRANSAKSI"),   checkHeader,
                     QStringLiteral("PERIODE VEVUZOVA"), QStringLiteral("TGL LUNAS"), QStringLiteral("URAIAN"),
                     QStringLiteral("JUMLAH"),     QStringLiteral("CICIL KE"),       QStringLiteral("STATUS "),
                     QStringLiteral("PETUGAS"),    QStringLiteral("KOMPUTER"),       QStringLiteral("TANGGAL UPDATE"),
                     QStringLiteral("H2H"),        QStringLiteral("KETERANGAN"),     QStringLiteral("LOKASI BAYAR")};
    // With the shown id the list has 16 headers instead of 15; that last column stays visible,
    // while ColId is hidden.
    if (withShownId)
        h << QStringLiteral("ID");
    return h;
}

QStringList lineHeaders()
{
    QStringList h = headers(QString(), false);
    // Line grids have no check column, so its header is removed and every later header moves left,
    // matching column(c, false).
    h.removeAt(ColCheck);
    return h;
}

int column(Column c, bool withCheck)
{
    // A column after ColCheck moves one to the left without the check column; ColCheck and the
    // columns before it keep their index.
    return !withCheck && c > ColCheck ? c - 1 : c;
}

void alignLikeLedger(TStringGrid *grid, bool withCheck)
{
    for (Column c : {ColPeriode, ColUraian, ColPetugas, ColKomputer, ColUpdate, ColKeterangan})
        grid->setColAlignment(column(c, withCheck), Qt::AlignLeft);
    grid->setColAlignment(column(ColJumlah, withCheck), Qt::AlignRight);
}

void styleLineGrid(TStringGrid *grid, bool withCheck)
{
    alignLikeLedger(grid, withCheck);
    if (withCheck)
        grid->setColEditable(ColCheck, true);
    // Computed when painting, so the colour follows its line through a sort.
    const int status = column(ColStatus, withCheck);
    grid->setFontColorHook([grid, status](int, int row, const QString &) {
        // The status cell is read at paint time, and "-" turns the line red; an invalid QColor
        // leaves the default colour.
        return grid->Cells(status, row) == u"-" ? QColor(Qt::red) : QColor();
    });
}

void prepare(TStringGrid *grid, const QStringList &headers)
{
    grid->ResetGrid(headers);
    grid->AutoSizeColumns(kMargin);
    grid->setColWidth(ColId, 0);
}

void fill(TStringGrid *grid, const QStringList &headers, const Dataset &lines)
{
    // Without a check column, the header at ColCheck's position is the period header, so the
    // grid's kind is read back from its headers.
    const bool withCheck = headers.value(ColCheck) != u"PERIODE VEVUZOVA";
    auto at = [withCheck](Column c) { return column(c, withCheck); };
    GridFill f;
    f.idField = QStringLiteral("f_keuangan_id");
    if (withCheck)
        f.checkColumn = ColCheck;
    f.margin = kMargin;
    f.fields = {{QStringLiteral("f_thakad"), at(ColPeriode)},        {QStringLiteral("tgllunas"), at(ColTglLunas)},
                {QStringLiteral("f_transaksi"), at(ColUraian)},      {QStringLiteral("f_nilaisaldo"), at(ColJumlah)},
                {QStringLiteral("f_cicilanke"), at(ColCicilan)},     {QStringLiteral("statuslunas"), at(ColStatus)},
                {QStringLiteral("f_userupdate"), at(ColPetugas)},    {QStringLiteral("f_komputer"), at(ColKomputer)},
                {QStringLiteral("f_tanggalupdate"), at(ColUpdate)},  {QStringLiteral("f_statuskirim"), at(ColH2H)},
                {QStringLiteral("f_keterangan"), at(ColKeterangan)}, {QStringLiteral("fn_lokasibayar"), at(ColLokasi)}};
    // The visible id column is filled only when the headers include it (headers(..., true));
    // ColIdShown is not shifted by at().
    if (headers.size() > ColIdShown)
        f.fields << FieldColumn{QStringLiteral("f_keuangan_id"), ColIdShown};
    const int jumlah = at(ColJumlah);
    const int update = at(ColUpdate);
    f.format = [jumlah, update](int column, const Field &field) {
        if (column == jumlah)
            return FormatAmount(field.asString());
        // A line never stamped has no update time: an empty cell, not the zero date.
        if (column == update)
            return field.isNull() ? QStringLiteral("")
                                  : FormatDateTime(QStringLiteral("DD/MM/YYYY HH:mm"), field.asDateTime());
        return QString();
    };
    grid->Fill(headers, lines, f);
    // The period cell is rewritten as f_thakad plus the semester. When fn_semester is missing,
    // fieldIndex returns -1 and the cell holds f_thakad and a trailing space. Grid rows are r + 1
    // because row 0 is the header.
    const int semester = lines.fieldIndex(QStringLiteral("fn_semester"));
    const int thakad = lines.fieldIndex(QStringLiteral("f_thakad"));
    for (int r = 0; r < lines.RecordCount(); ++r)
        grid->setCell(at(ColPeriode), r + 1,
                      lines.cell(r, thakad).asString() + u' ' +
                          (semester >= 0 ? lines.cell(r, semester).asString() : QString()));
    // The wider period text needs a second auto-size; an empty grid keeps the sizes from prepare.
    if (lines.RecordCount() > 0)
        grid->AutoSizeColumns(kMargin);
}

void prepareByFieldNames(TStringGrid *grid, const QStringList &headers)
{
    grid->setIdColumnHidden(false);
    grid->ResetGrid(headers);
    grid->AutoSizeColumns(kMargin);
}

void fillByFieldNames(TStringGrid *grid, const QStringList &headers, const Dataset &rows,
                      const QStringList &dateFields, const QStringList &amountFields)
{
    grid->setIdColumnHidden(false);
    GridFill f;
    f.margin = kMargin;
    // Headers from index 1 are field names; a header with no such field stays empty. Column 1
    // becomes the id field, so its field appears in the visible id column.
    for (int c = 1; c < headers.size(); ++c) {
        if (rows.fieldIndex(headers[c]) < 0)
            continue;
        if (c == 1)
            f.idField = headers[c];
        else
            f.fields << FieldColumn{headers[c], c};
    }
    // With no date or amount fields no formatter is set, and every cell is filled by Fill alone.
    if (!dateFields.isEmpty() || !amountFields.isEmpty())
        f.format = [headers, dateFields, amountFields](int column, const Field &field) {
            if (dateFields.contains(headers[column]))
                return field.isNull() ? QStringLiteral("")
                                      : FormatDateTime(QStringLiteral("DD/MM/YYYY"), field.asDateTime());
            if (amountFields.contains(headers[column]))
                return FormatAmount(field.asString());
            return QString();
        };
    grid->Fill(headers, rows, f);
}

void sizeInformationGrid(TStringGrid *grid)
{
    grid->setColWidth(0, 0);
    grid->AutoSizeColumns(kMargin);
    // The last column stretches to the grid's width, so no empty band is left at the right.
    grid->horizontalHeader()->setStretchLastSection(true);
}

} // namespace ledger
