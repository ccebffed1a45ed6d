#include "platform/stringgrid.h"

#include "database/errors.h"
#include "platform/report/biffwriter.h"
#include "platform/report/reportexport.h"

// An Excel 97 sheet holds 65,536 rows of 256 columns; a larger grid is refused before
// anything is written rather than saved with its rows folded onto the first ones. The
// refusal offers the .xlsx workbook, which holds it: a name ending in ".xlsx" saves one.
void TStringGrid::SaveToXLS(const QString &path) const
{
    using report::BiffWorkbook;
    QList<int> shown;
    for (int c = 0; c < ColCount(); ++c)
        if (ColWidths(c) != 0)
            shown.append(c);
    int rows = RowCount();
    if (IsEmptyList())
        rows = 1;
    else if (IsEntryRow(rows - 1))
        --rows;
    const auto cells = [&](auto &book, auto put) {
        for (int i = 0; i < shown.size(); ++i) {
            const int c = shown[i];
            book.setColumnWidth(i, ColWidths(c) / 7.0);
            for (int r = 0; r < rows; ++r) {
                const QString text = Cells(c, r);
                if (!text.isEmpty())
                    put(book, r, i, text);
            }
        }
    };

    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        report::XlsxSheet book(path);
        cells(book, [](report::XlsxSheet &b, int r, int i, const QString &text) {
            r > 0 ? b.put(r, i, text) : b.putText(r, i, text);
        });
        book.save();
        return;
    }
    if (rows > BiffWorkbook::kMaxRows || shown.size() > BiffWorkbook::kMaxCols)
        throw TarveloError(BiffWorkbook::tooLargeRefusal(path, QStringLiteral("daftar ini"), rows, shown.size(),
                                                         QStringLiteral("simpan"),
                                                         QStringLiteral(": beri nama file berakhiran .xlsx")));
    BiffWorkbook book;
    book.setFileName(path);
    cells(book, [](BiffWorkbook &b, int r, int i, const QString &text) {
        double number;
        if (r > 0 && report::looksNumeric(text, &number))
            b.setNumber(r, i, number);
        else
            b.setText(r, i, text);
    });
    book.save(path);
}
