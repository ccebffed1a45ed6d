#pragma once
// A small writer of Excel 97 workbooks (.xls, BIFF8 in an OLE compound file), for the
// screens that name a .xls file. One sheet of text and number cells; no styles.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>

namespace report {

class BiffWorkbook {
public:
    explicit BiffWorkbook(QString sheetName = QStringLiteral("Sheet1")) : sheet_(std::move(sheetName)) {}
    void setText(int row, int col, const QString &text);
    void setNumber(int row, int col, double value);
    void setColumnWidth(int col, double characters);
    QByteArray toBytes() const;
    // Throws ReportError when the file cannot be written.
    void save(const QString &path) const;

private:
    QString sheet_;
    std::map<std::pair<int, int>, QVariant> cells_; // (row, col) → QString or double
    std::map<int, double> widths_;
};

} // namespace report
