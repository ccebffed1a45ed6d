/*
 * Builds a one-sheet Excel 97 (BIFF8) workbook in memory and writes it to disk in one go. setText
 * and setNumber check each cell against the sheet's bounds and keep it in cells_, keyed by row and
 * column; widths_ holds the column widths. toBytes first lays out the workbook globals: fonts,
 * XFs, the sheet's BOUNDSHEET and the shared-string table. It then lays out the sheet with its
 * cell records, patches the sheet's offset into BOUNDSHEET once that offset is known, and wraps
 * the whole stream as "Workbook" in an OLE compound file.
 */
#include "platform/report/biffwriter.h"

#include "platform/report/reporterror.h"
#include "platform/report/reportexport.h"

#include "database/wholefile.h"

#include <QHash>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace report {

namespace {

// Appends little-endian values to b; f64 copies the double's bit pattern unchanged.
class Bytes {
public:
    QByteArray b;
    void u8(quint8 v) { b.append(char(v)); }
    void u16(quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); }
    void u32(quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); }
    void f64(double v) { quint64 x; std::memcpy(&x, &v, 8); char c[8]; qToLittleEndian(x, c); b.append(c, 8); }
    void utf16(const QString &s) { for (QChar ch : s) u16(ch.unicode()); }
};

// The length field holds 16 bits, so data longer than kRecordData must be split by the caller, as
// sharedStrings does.
void record(Bytes &out, quint16 id, const QByteArray &data)
{
    out.u16(id);
    out.u16(quint16(data.size()));
    out.b.append(data);
}

// The caller passes the substream type: toBytes gives one value for the globals and another for
// the sheet.
QByteArray bof(quint16 type)
{
    Bytes d;
    d.u16(0x0600); d.u16(type); d.u16(0x0DBB); d.u16(0x07CC); d.u32(0); d.u32(0x06);
    return d.b;
}

QByteArray font()
{
    Bytes d;
    d.u16(200); d.u16(0); d.u16(0x7FFF); d.u16(400); d.u16(0); d.u8(0); d.u8(0); d.u8(0); d.u8(0);
    const QString name = QStringLiteral("Arial");
    // The name's length is counted in characters, followed by the UTF-16 flag that precedes the
    // characters.
    d.u8(quint8(name.size())); d.u8(1); d.utf16(name);
    return d.b;
}

// toBytes writes 15 style XFs, numbered 0 to 14, and then this cell XF as number 15, the index
// every cell and COLINFO record refers to.
QByteArray xf(bool style)
{
    Bytes d;
    d.u16(0);                          // font
    d.u16(0);                          // format: General
    d.u16(style ? 0xFFF5 : 0x0001);    // style XF, or cell XF whose parent is style 0
    d.u8(0x20);                        // bottom aligned
    d.u8(0); d.u8(0);
    d.u8(style ? 0x00 : 0xF8);         // which attributes the cell XF sets itself
    d.u32(0); d.u32(0);
    d.u16(0x20C0);                     // default pattern colours
    return d.b;
}

// Wraps one stream into an OLE compound file (version 3, 512-byte sectors). The stream
// is padded to 4096 bytes so that it lives in normal sectors and no mini stream is needed.
// Sectors: the stream, the FAT, the DIFAT (the FAT sectors past the 109 that the header
// lists), the directory.
QByteArray compoundFile(const QString &streamName, QByteArray stream)
{
    constexpr quint32 kFree = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD,
                      kDifatSector = 0xFFFFFFFC;
    constexpr quint32 kHeaderFat = 109, kPerSector = 128, kPerDifat = kPerSector - 1;
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // The length before the padding to whole sectors is what the directory records for the stream.
    const quint32 size = quint32(stream.size());
    if (stream.size() % 512)
        stream.append(QByteArray(512 - stream.size() % 512, '\0'));
    const quint32 nStream = quint32(stream.size() / 512);
    quint32 nFat = 1, nDifat = 0;
    while (true) {
        nDifat = nFat > kHeaderFat ? (nFat - kHeaderFat + kPerDifat - 1) / kPerDifat : 0;
        // The FAT must map every sector: the stream, the FAT itself, the DIFAT and the one
        // directory sector. For 200 stream sectors, one FAT sector (128 entries) is too few for
        // 203; two (256 entries) cover 204.
        if (nFat * kPerSector >= nStream + nFat + nDifat + 1)
            break;
        ++nFat;
    }
    const quint32 fatAt = nStream, difatAt = nStream + nFat, dirSector = nStream + nFat + nDifat;

    Bytes h;
    h.b.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.b.append(QByteArray(16, '\0'));
    h.u16(0x003E); h.u16(0x0003); h.u16(0xFFFE); h.u16(9); h.u16(6);
    h.b.append(QByteArray(6, '\0'));
    h.u32(0); h.u32(nFat); h.u32(dirSector); h.u32(0); h.u32(4096);
    // Without a DIFAT, the start field ends the chain at once.
    h.u32(kEndOfChain); h.u32(0); h.u32(nDifat ? difatAt : kEndOfChain); h.u32(nDifat);
    for (quint32 i = 0; i < kHeaderFat; ++i)
        h.u32(i < nFat ? fatAt + i : kFree);

    Bytes difat;
    // Each DIFAT sector lists 127 further FAT sectors; its last word is the next DIFAT sector, and
    // the final one ends the chain.
    for (quint32 k = 0; k < nDifat; ++k) {
        for (quint32 j = 0; j < kPerDifat; ++j) {
            const quint32 i = kHeaderFat + k * kPerDifat + j;
            difat.u32(i < nFat ? fatAt + i : kFree);
        }
        difat.u32(k + 1 < nDifat ? difatAt + k + 1 : kEndOfChain);
    }

    Bytes fat;
    // The stream occupies sectors 0 to nStream-1 as a single chain. After it come the marks for
    // the FAT and DIFAT sectors and one end-of-chain for the directory sector, then free entries
    // up to whole FAT sectors.
    for (quint32 i = 0; i < nStream; ++i)
        fat.u32(i + 1 < nStream ? i + 1 : kEndOfChain);
    for (quint32 i = 0; i < nFat; ++i)
        fat.u32(kFatSector);
    for (quint32 i = 0; i < nDifat; ++i)
        fat.u32(kDifatSector);
    fat.u32(kEndOfChain);
    while (fat.b.size() < qsizetype(nFat) * 512)
        fat.u32(kFree);

    // Each entry is 128 bytes: the UTF-16 name in 64 bytes, with its length given in bytes
    // including the terminator (0 for an empty name).
    auto entry = [](const QString &name, quint8 type, quint32 child, quint32 start, quint32 len) {
        Bytes e;
        e.utf16(name);
        e.b.append(QByteArray(64 - e.b.size(), '\0'));
        e.u16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        e.u8(type);
        e.u8(1);                       // black
        e.u32(0xFFFFFFFF); e.u32(0xFFFFFFFF); e.u32(child);
        e.b.append(QByteArray(16 + 4 + 16, '\0'));
        e.u32(start); e.u32(len); e.u32(0);
        return e.b;
    };
    // The root's child is entry 1, the stream. Two empty entries fill the directory's one 512-byte
    // sector.
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    dir += entry(streamName, 2, 0xFFFFFFFF, 0, size);
    dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);

    // The concatenation order matches the sector numbering above: stream, FAT, DIFAT, directory.
    return h.b + stream + fat.b + difat.b + dir;
}

// A BIFF8 record holds at most 8,224 bytes of data; what is longer goes on in CONTINUE
// records.
constexpr qsizetype kRecordData = 8224;

// The shared-string table (SST and its CONTINUE records) and its index (EXTSST), laid out
// from `at`, the stream offset where the SST record starts. Each text is whole: a string's
// header never splits, its characters split only between two characters (a surrogate
// pair stays together), and the characters after a split begin their record with the
// flag byte that says how they are stored.
QByteArray sharedStrings(const QStringList &strings, quint32 total, qsizetype at)
{
    const quint32 unique = quint32(strings.size());
    // Strings per bucket of the index, so that the index stays within one record.
    const quint32 perBucket = std::max<quint32>(8, (unique + 127) / 128);
    Bytes out, index;
    index.u16(quint16(perBucket));
    // The first record written is the SST; every flush switches the type to CONTINUE.
    quint16 type = 0x00FC;
    Bytes cur;
    auto flush = [&] {
        record(out, type, cur.b);
        cur.b.clear();
        type = 0x003C; // CONTINUE
    };
    // total counts every text cell, repeats included, while unique counts the strings listed.
    cur.u32(total);
    cur.u32(unique);
    for (quint32 i = 0; i < unique; ++i) {
        const QString &s = strings[qsizetype(i)];
        // The 3-byte string header, together with its first character, must fit in the current
        // record, which is how a header never splits.
        if (cur.b.size() + 3 + (s.isEmpty() ? 0 : 2) > kRecordData)
            flush();
        if (i % perBucket == 0) {
            // The absolute stream offset of the string, followed by its offset within the current
            // record; both count the 4-byte record header.
            index.u32(quint32(at + out.b.size() + 4 + cur.b.size()));
            index.u16(quint16(4 + cur.b.size()));
            index.u16(0);
        }
        cur.u16(quint16(s.size()));
        cur.u8(1); // UTF-16
        for (qsizetype pos = 0; pos < s.size();) {
            qsizetype n = std::min<qsizetype>((kRecordData - cur.b.size()) / 2, s.size() - pos);
            if (n < s.size() - pos && n > 0 && s[pos + n - 1].isHighSurrogate())
                --n;
            // No character fits, either because the record is full or because the only one that
            // fits would split a pair, so a CONTINUE record starts with its own flag byte.
            if (n == 0) {
                flush();
                cur.u8(1); // the rest, UTF-16 as well
                continue;
            }
            cur.utf16(s.sliced(pos, n));
            pos += n;
        }
    }
    // Writes the last open record, which may be the SST itself when everything fits in one.
    flush();
    record(out, 0x00FF, index.b); // EXTSST
    return out.b;
}

bool cellInSheet(int row, int col)
{
    return row >= 0 && row < BiffWorkbook::kMaxRows && col >= 0 && col < BiffWorkbook::kMaxCols;
}

} // namespace

// Rows that exceed the limit are reported in preference to columns. For example, 70000 rows names
// "70000 baris" and the row limits.
QString BiffWorkbook::tooLargeRefusal(const QString &path, const QString &whose, qint64 rows, qint64 cols,
                                      const QString &verb, const QString &how)
{
    const bool tall = rows > kMaxRows;
    return QStringLiteral("File tidak dapat ditulis: %1 (%2 %3 %4, lembar Excel 97 (.xls) memuat paling banyak %5 %4; "
                          "%6 sebagai Excel (.xlsx), yang memuat sampai %7 %4%8)")
        .arg(path, whose, QString::number(tall ? rows : cols), tall ? QStringLiteral("baris") : QStringLiteral("kolom"),
             tall ? QStringLiteral("65.536") : QStringLiteral("256"), verb,
             tall ? QStringLiteral("1.048.576") : QStringLiteral("16.384"), how);
}

QString BiffWorkbook::cellRefusal(const QString &why) const
{
    // Without a file name, the reason alone is given, with its first letter capitalised.
    if (file_.isEmpty())
        return why.left(1).toUpper() + why.mid(1);
    return fileNotWrittenText(file_, why);
}

void BiffWorkbook::checkCell(int row, int col) const
{
    if (!cellInSheet(row, col))
        throw ReportError(cellRefusal(QStringLiteral("sel %1 di luar lembar Excel 97 (.xls), yang memuat paling banyak "
                                                     "65.536 baris dan 256 kolom")
                                          .arg(cellName(row, col))));
}

void BiffWorkbook::setText(int row, int col, const QString &text)
{
    checkCell(row, col);
    // Counted as the cell holds it: each line break one character.
    const QString held = excelCellText(text);
    // The count is taken after excelCellText, so the limit applies to what the cell will hold.
    if (held.size() > kMaxTextChars)
        throw ReportError(cellRefusal(QStringLiteral("sel %1 memuat %2 karakter, lebih dari 32.767 karakter yang dapat "
                                                     "dimuat sel Excel")
                                          .arg(cellName(row, col))
                                          .arg(held.size())));
    // Texts are stored as strings and numbers as doubles, and toBytes tells them apart by the
    // Double type.
    cells_[{row, col}] = held;
}

void BiffWorkbook::setNumber(int row, int col, double value)
{
    checkCell(row, col);
    cells_[{row, col}] = value;
}

void BiffWorkbook::setColumnWidth(int col, double characters) { widths_[col] = characters; }

QByteArray BiffWorkbook::toBytes() const
{
    Bytes g;
    record(g, 0x0809, bof(0x0005));
    { Bytes d; d.u16(1200); record(g, 0x0042, d.b); }                 // CODEPAGE: UTF-16
    { Bytes d; d.u16(0); d.u16(0); d.u16(0x4000); d.u16(0x2000); d.u16(0x38);
      d.u16(0); d.u16(0); d.u16(1); d.u16(0x258); record(g, 0x003D, d.b); } // WINDOW1
    { Bytes d; d.u16(0); record(g, 0x0022, d.b); }                    // DATEMODE 1900
    for (int i = 0; i < 5; ++i)
        record(g, 0x0031, font());
    for (int i = 0; i < 15; ++i)
        record(g, 0x00E0, xf(true));
    record(g, 0x00E0, xf(false));
    { Bytes d; d.u16(0x8000); d.u8(0); d.u8(0xFF); record(g, 0x0293, d.b); } // STYLE Normal
    // The BOUNDSHEET's first data word, at offset +4 past its record header, is written as 0 and
    // patched below once the sheet's offset is known.
    const qsizetype boundSheetAt = g.b.size();
    // Sheet names are cut to 31 characters.
    QString name = sheet_.left(31);
    { Bytes d; d.u32(0); d.u8(0); d.u8(0); d.u8(quint8(name.size())); d.u8(1); d.utf16(name);
      record(g, 0x0085, d.b); }
    // Every text once, in the order its first cell comes.
    QStringList strings;
    QHash<QString, quint32> stringIndex;
    quint32 texts = 0;
    // Cells "A", "B", "A" give strings [A, B], texts 3, and indices 0, 1, 0.
    for (const auto &[pos, v] : cells_)
        if (v.typeId() != QMetaType::Double) {
            ++texts;
            const QString t = v.toString();
            if (!stringIndex.contains(t)) {
                stringIndex.insert(t, quint32(strings.size()));
                strings.append(t);
            }
        }
    // Passing the current size makes the EXTSST offsets absolute, since the globals begin the
    // stream.
    g.b += sharedStrings(strings, texts, g.b.size());
    // An empty record closes the globals, as another one closes the sheet at the end.
    record(g, 0x000A, {});

    const quint32 sheetAt = quint32(g.b.size());
    qToLittleEndian(sheetAt, g.b.data() + boundSheetAt + 4);

    Bytes s;
    record(s, 0x0809, bof(0x0010));
    // With no cells, both stay at -1, and DIMENSIONS records zero rows and zero columns.
    int lastRow = -1, lastCol = -1;
    for (const auto &[pos, v] : cells_) {
        lastRow = std::max(lastRow, pos.first);
        lastCol = std::max(lastCol, pos.second);
    }
    { Bytes d; d.u32(0); d.u32(quint32(lastRow + 1)); d.u16(0); d.u16(quint16(lastCol + 1)); d.u16(0);
      record(s, 0x0200, d.b); }                                       // DIMENSIONS
    for (const auto &[col, w] : widths_) {
        // Widths are in 1/256 of a character and capped at 255 characters; 12.5, for example, is
        // written as 3200.
        Bytes d; d.u16(quint16(col)); d.u16(quint16(col)); d.u16(quint16(std::min(255.0, w) * 256));
        d.u16(15); d.u16(0); d.u16(0); record(s, 0x007D, d.b);        // COLINFO
    }
    for (const auto &[pos, v] : cells_) {
        Bytes d;
        // Every cell uses XF 15, the cell XF.
        d.u16(quint16(pos.first)); d.u16(quint16(pos.second)); d.u16(15);
        if (v.typeId() == QMetaType::Double) {
            d.f64(v.toDouble());
            record(s, 0x0203, d.b);                                   // NUMBER
        } else {
            d.u32(stringIndex.value(v.toString()));
            record(s, 0x00FD, d.b);                                   // LABELSST
        }
    }
    { Bytes d; d.u16(0x06B6); d.u16(0); d.u16(0); d.u16(64); d.u16(0); d.u16(0); d.u16(0); d.u32(0);
      record(s, 0x023E, d.b); }                                       // WINDOW2
    record(s, 0x000A, {});
    return compoundFile(QStringLiteral("Workbook"), g.b + s.b);
}

void BiffWorkbook::save(const QString &path) const { writeFileWhole(path, toBytes()); }

} // namespace report
