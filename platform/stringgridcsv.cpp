/*
 * Writes the grid to a delimited text file and reads one back into it. SaveToCSV passes each cell
 * through csvField and ends every row with CR LF. LoadFromCSV splits the file with parseCsv, sizes
 * the grid to its widest line, takes the first line as headers and the rest as data rows. All of
 * the loading runs inside one bulk block, so the view sees a single model reset.
 */
#include "platform/stringgrid.h"

#include "database/csvtext.h"
#include "database/errors.h"
#include "platform/report/reportexport.h"

#include <QFile>

#include <algorithm>

namespace {

// A quote switches to quoted mode, where delimiters and line breaks are kept as text and a doubled
// quote gives one quote. Outside quotes, CR, LF or CR LF ends a row.
QList<QStringList> parseCsv(const QString &text, QChar delimiter)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == delimiter) {
            row.append(field);
            field.clear();
            any = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            // any tracks whether the current line holds anything, so a trailing line break adds no
            // empty row. Both "a,b\r\n" and "a,b" give the single row {"a","b"}.
            any = false;
        } else {
            field.append(c);
            any = true;
        }
    }
    // A delimiter or quote on the last line counts as content, so "a," yields {"a",""}.
    if (any || !field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

} // namespace

void TStringGrid::SaveToCSV(const QString &path, QChar delimiter) const
{
    QString out;
    for (int r = 0; r < RowCount(); ++r) {
        // Grid row 0 holds the headers. An empty list still has one placeholder data row, and that
        // row is not written.
        if (r == 1 && IsEmptyList())
            break;
        for (int c = 0; c < ColCount(); ++c) {
            if (c > 0)
                out.append(delimiter);
            out.append(csvField(Cells(c, r), delimiter));
        }
        out.append(QStringLiteral("\r\n"));
    }
    report::writeFileWhole(path, out.toUtf8());
}

void TStringGrid::LoadFromCSV(const QString &path, QChar delimiter)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TarveloError(QStringLiteral("Cannot open file %1: %2").arg(path, f.errorString()));
    const QList<QStringList> lines = parseCsv(QString::fromUtf8(f.readAll()), delimiter);
    // Starting at 1 keeps one column even for an empty file.
    int cols = 1;
    for (const QStringList &l : lines)
        cols = std::max(cols, int(l.size()));

    model_->beginBulk();
    model_->setDataRowCount(0);
    setColCount(cols);
    // At least one data row is kept. A file with headers only gets a blank row, which the height
    // of 0 below hides.
    model_->setDataRowCount(std::max(int(lines.size()) - 1, 1));
    for (int c = 0; c < cols; ++c)
        model_->setHeader(c, lines.isEmpty() ? QString() : csvFieldText(lines[0].value(c)));
    for (int r = 1; r < int(lines.size()); ++r)
        for (int c = 0; c < int(lines[r].size()); ++c)
            model_->setCell(c, r - 1, csvFieldText(lines[r][c]));
    if (lines.size() <= 1)
        model_->setRowHeight(0, 0);
    model_->endBulk();
}
