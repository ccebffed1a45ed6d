#include "finance/ledgergrid.h"

#include "database/formatting.h"
#include "database/textroutines.h"
#include "platform/stringgrid.h"

namespace ledger {

namespace {
constexpr int kMargin = 20;
}

QStringList headers(const QString &checkHeader, bool withShownId)
{
    QStringList h = {QStringLiteral("NO"),         QStringLiteral("ID TRANSAKSI"),   checkHeader,
                     QStringLiteral("PERIODE VEVUZOVA"), QStringLiteral("TGL LUNAS"), QStringLiteral("URAIAN"),
                     QStringLiteral("JUMLAH"),     QStringLiteral("CICIL KE"),       QStringLiteral("STATUS "),
                     QStringLiteral("PETUGAS"),    QStringLiteral("KOMPUTER"),       QStringLiteral("TANGGAL UPDATE"),
                     QStringLiteral("H2H"),        QStringLiteral("KETERANGAN"),     QStringLiteral("LOKASI BAYAR")};
    if (withShownId)
        h << QStringLiteral("ID");
    return h;
}

void alignLikeLedger(TStringGrid *grid)
{
    for (int c : {ColPeriode, ColUraian, ColPetugas, ColKomputer, ColUpdate, ColKeterangan})
        grid->setColAlignment(c, Qt::AlignLeft);
    grid->setColAlignment(ColJumlah, Qt::AlignRight);
}

void styleLineGrid(TStringGrid *grid)
{
    alignLikeLedger(grid);
    grid->setColEditable(ColCheck, true);
    // Computed when painting, so the colour follows its line through a sort.
    grid->setFontColorHook([grid](int, int row, const QString &) {
        return grid->Cells(ColStatus, row) == u"-" ? QColor(Qt::red) : QColor();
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
    GridFill f;
    f.idField = QStringLiteral("f_keuangan_id");
    f.checkColumn = ColCheck;
    f.margin = kMargin;
    f.fields = {{QStringLiteral("f_thakad"), ColPeriode},        {QStringLiteral("tgllunas"), ColTglLunas},
                {QStringLiteral("f_transaksi"), ColUraian},      {QStringLiteral("f_nilaisaldo"), ColJumlah},
                {QStringLiteral("f_cicilanke"), ColCicilan},     {QStringLiteral("statuslunas"), ColStatus},
                {QStringLiteral("f_userupdate"), ColPetugas},    {QStringLiteral("f_komputer"), ColKomputer},
                {QStringLiteral("f_tanggalupdate"), ColUpdate},  {QStringLiteral("f_statuskirim"), ColH2H},
                {QStringLiteral("f_keterangan"), ColKeterangan}, {QStringLiteral("fn_lokasibayar"), ColLokasi}};
    if (headers.size() > ColIdShown)
        f.fields << FieldColumn{QStringLiteral("f_keuangan_id"), ColIdShown};
    f.format = [](int column, const Field &field) {
        if (column == ColJumlah)
            return FormatAmount(field.asString());
        // A line never stamped has no update time: an empty cell, not the zero date.
        if (column == ColUpdate)
            return field.isNull() ? QStringLiteral("")
                                  : FormatDateTime(QStringLiteral("DD/MM/YYYY HH:mm"), field.asDateTime());
        return QString();
    };
    grid->Fill(headers, lines, f);
    const int semester = lines.fieldIndex(QStringLiteral("fn_semester"));
    const int thakad = lines.fieldIndex(QStringLiteral("f_thakad"));
    for (int r = 0; r < lines.RecordCount(); ++r)
        grid->setCell(ColPeriode, r + 1,
                      lines.cell(r, thakad).asString() + u' ' +
                          (semester >= 0 ? lines.cell(r, semester).asString() : QString()));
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
    for (int c = 1; c < headers.size(); ++c) {
        if (rows.fieldIndex(headers[c]) < 0)
            continue;
        if (c == 1)
            f.idField = headers[c];
        else
            f.fields << FieldColumn{headers[c], c};
    }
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

} // namespace ledger
