#pragma once
// Workbook files made byte by byte, for the fuzz targets and for the tests of hostile
// workbooks: zip archives (stored or deflated, an entry's declared size as given), an
// .xlsx around a sheet's XML, and an .xls (compound file) around BIFF8 records.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace workbookfiles {

struct ZipEntry {
    QString name;
    QByteArray bytes;
    bool deflate = false;
    // The uncompressed size the entry declares; -1: its true size.
    qint64 declaredSize = -1;
    // Made piece by piece instead of bytes (a part too large to hold): called until it
    // returns an empty piece; always deflated.
    std::function<QByteArray()> pieces;
};

QByteArray zipArchive(const QList<ZipEntry> &entries);

// An .xlsx whose one sheet is `sheetXml` (the whole part, or the cells of <sheetData>
// when it does not start with "<?xml" or "<worksheet"). Its styles: 0 general, 1 a date
// (format 14); its shared strings: "satu", "dua".
QByteArray xlsxAroundSheet(const QByteArray &sheetXml);
// The same with the sheet part given as a zip entry (deflated, piece by piece, lying...).
QByteArray xlsxWithSheetEntry(ZipEntry sheet);

// BIFF8 records.
QByteArray biffRecord(quint16 type, const QByteArray &payload);
QByteArray biffNumber(int row, int col, int xf, double value);
QByteArray biffLabel(int row, int col, const QString &text);
// A workbook stream: globals (XF 0 general, XF 1 a date, one sheet "Mutasi") and the
// sheet holding `cells` (records).
QByteArray biffWorkbook(const QByteArray &cells);
// A compound file holding `stream` as its "Workbook" stream.
QByteArray compoundFile(const QByteArray &stream);

} // namespace workbookfiles
