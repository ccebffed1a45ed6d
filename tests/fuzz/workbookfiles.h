#pragma once
// Workbook files made byte by byte, for the fuzz targets and for the tests of hostile
// workbooks: zip archives (stored or deflated, an entry's declared size as given), an
// .xlsx around a sheet's XML, and an .xls (compound file) around BIFF8 records.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
    // The name its local header gives; empty: its name.
    QString localName;
    // The extra field its directory entry holds.
    QByteArray directoryExtra;
};

QByteArray zipArchive(const QList<ZipEntry> &entries);

// An .xlsx whose one sheet is `sheetXml` (the whole part, or the cells of <sheetData>
// when it does not start with "<?xml" or "<worksheet"). Its styles: 0 general, 1 a date
// (format 14); its shared strings: "satu", "dua".
QByteArray xlsxAroundSheet(const QByteArray &sheetXml);
// The entries of that workbook with the parts given in place of its own (a part it has no
// own of added), for an archive made of them with more.
QList<ZipEntry> xlsxEntries(const QList<ZipEntry> &parts);
// The same with the sheet part given as a zip entry (deflated, piece by piece, lying...).
QByteArray xlsxWithSheetEntry(ZipEntry sheet);
// The same workbook (its sheet without cells) with the parts given, each named by its
// entry, instead of its own (a part it has no own of is added).
QByteArray xlsxWithParts(const QList<ZipEntry> &parts);
// The workbook part with its namespaces declared and `inside` (its <bookViews>, <sheets>,
// <calcPr>…) in place of the default one sheet "Mutasi".
QByteArray xlsxWorkbookPart(const QByteArray &inside);
// A stored part of that name.
ZipEntry part(const QString &name, const QByteArray &bytes);
// A part of `head`, `unit(i)` for each i from 0 to count - 1 and `tail`, made piece by
// piece: the deflated entry is small however large the part.
ZipEntry repeatedPart(const QString &name, const QByteArray &head, const std::function<QByteArray(qint64)> &unit,
                      qint64 count, const QByteArray &tail);
// A part of `depth` elements each inside the one before.
ZipEntry nestedPart(const QString &name, qint64 depth);
// A styles part (deflated) of `count` number formats of `length` characters each, after
// `before`.
ZipEntry numberFormatsPart(const QByteArray &before, int length, qint64 count);

// BIFF8 records.
QByteArray biffRecord(quint16 type, const QByteArray &payload);
QByteArray biffNumber(int row, int col, int xf, double value);
QByteArray biffLabel(int row, int col, const QString &text);
QByteArray biffLabelSst(int row, int col, quint32 index);
QByteArray biffBoolErr(int row, int col, quint8 value, bool error);
// A FORMULA record of a text result (whose STRING record should follow), and that STRING.
QByteArray biffTextFormula(int row, int col);
QByteArray biffString(const QString &text);
// A FORMULA record of the result given (its eight bytes) and the formula's parsed tokens.
QByteArray biffFormula(int row, int col, const QByteArray &result, const QByteArray &tokens);
// A shared formula (SHRFMLA) over rows and columns firstRow..lastRow, firstCol..lastCol, of
// these parsed tokens, as it follows the FORMULA record of its first cell; and the tokens
// of a cell that refers to the one whose first cell is at (row, col).
QByteArray biffSharedFormula(int firstRow, int lastRow, int firstCol, int lastCol, const QByteArray &tokens);
QByteArray biffSharedReference(int row, int col);
// A workbook stream: globals (XF 0 general, XF 1 a date, one sheet "Mutasi") and the
// sheet holding `cells` (records).
QByteArray biffWorkbook(const QByteArray &cells);
// The same with a shared-string table of `strings`, the sheet's offset as given (-1:
// where the sheet starts) and more records in the globals, after the two XFs.
QByteArray biffWorkbook(const QByteArray &cells, const QStringList &strings, qint64 sheetOffset = -1,
                        const QByteArray &moreGlobals = {});
// A workbook stream of several sheets, each of its cells, the one at activeTab active.
struct BiffSheet {
    QString name;
    bool hidden = false;
    QByteArray cells;
};
QByteArray biffWorkbook(const QList<BiffSheet> &sheets, int activeTab);
// A compound file holding `stream` as its "Workbook" stream.
QByteArray compoundFile(const QByteArray &stream);
// The same for a stream of any size: the FAT past the header's 109 sectors listed by DIFAT
// sectors, as a large .xls is saved.
QByteArray compoundFileOfAnySize(QByteArray stream);

// The refusal of a workbook, or "read" when it was read; and a refusal's words for a file.
QString workbookRefusal(const QByteArray &bytes, const QString &name);
QString refusedAs(const char *name, const QString &why);

} // namespace workbookfiles
