#include "platform/stringgrid.h"

#include "database/errors.h"
#include "platform/report/biffwriter.h"
#include "platform/report/reportexport.h"

// An Excel 97 sheet holds 65,536 rows of 256 columns; a larger grid is refused before
// anything is written rather than saved with its rows folded onto the first ones.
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
    if (rows > BiffWorkbook::kMaxRows || shown.size() > BiffWorkbook::kMaxCols)
        throw TarveloError(QStringLiteral("Cannot create file %1: a .xls sheet holds at most %2 rows and %3 columns")
                               .arg(path)
                               .arg(BiffWorkbook::kMaxRows)
                               .arg(BiffWorkbook::kMaxCols));

    BiffWorkbook book;
    for (int i = 0; i < shown.size(); ++i) {
        const int c = shown[i];
        book.setColumnWidth(i, ColWidths(c) / 7.0);
        for (int r = 0; r < rows; ++r) {
            const QString text = Cells(c, r);
            double number;
            if (r > 0 && report::looksNumeric(text, &number))
                book.setNumber(r, i, number);
            else if (!text.isEmpty())
                book.setText(r, i, text);
        }
    }
    book.save(path);
}
