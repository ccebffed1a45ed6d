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

    // The refusal of a sheet larger than an .xls file holds, before anything is written:
    // what it holds (`whose`, "laporan ini") against the sheet's limit, and the .xlsx file
    // that holds it, asked for with `verb` ("ekspor") and as `how` says. The rows are named
    // when too many, else the columns.
    static QString tooLargeRefusal(const QString &path, const QString &whose, qint64 rows, qint64 cols,
                                   const QString &verb, const QString &how = QString());

    explicit BiffWorkbook(QString sheetName = QStringLiteral("Sheet1")) : sheet_(std::move(sheetName)) {}
    // The file the workbook is for: its refusals name it, as a failed save does.
    void setFileName(const QString &path) { file_ = path; }
    // Both throw ReportError naming the file and the cell for a cell past the sheet's bounds
    // or a text longer than a cell holds (each line break counted as the one character it
    // holds).
    void setText(int row, int col, const QString &text);
    void setNumber(int row, int col, double value);
    void setColumnWidth(int col, double characters);
    QByteArray toBytes() const;
    // Whole or not at all (writeFileWhole); throws ReportError when it cannot be written.
    void save(const QString &path) const;

private:
    // The refusal of a cell, naming the file when it is known.
    QString cellRefusal(const QString &why) const;
    void checkCell(int row, int col) const;

    QString sheet_;
    QString file_;
    std::map<std::pair<int, int>, QVariant> cells_; // (row, col) → QString or double
    std::map<int, double> widths_;
};

} // namespace report
