#pragma once
// A small writer of Excel 97 workbooks (.xls, BIFF8 in an OLE compound file), for the
// screens that name a .xls file. One sheet of text and number cells; no styles. Texts go
// whole into the shared-string table, however long, with every line break as LF.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>

namespace report {

class BiffWorkbook {
public:
    // What an Excel 97 sheet holds, and the longest text of any Excel cell.
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxCols = 256;
    static constexpr int kMaxTextChars = 32767;

    explicit BiffWorkbook(QString sheetName = QStringLiteral("Sheet1")) : sheet_(std::move(sheetName)) {}
    // Both throw ReportError naming the cell for a cell past the sheet's bounds or a text
    // longer than a cell holds.
    void setText(int row, int col, const QString &text);
    void setNumber(int row, int col, double value);
    void setColumnWidth(int col, double characters);
    QByteArray toBytes() const;
    // Whole or not at all (writeFileWhole); throws ReportError when it cannot be written.
    void save(const QString &path) const;

private:
    QString sheet_;
    std::map<std::pair<int, int>, QVariant> cells_; // (row, col) → QString or double
    std::map<int, double> widths_;
};

} // namespace report
