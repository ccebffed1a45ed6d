/*
 * Builds workbook files in memory for the fuzz targets and tests, ready to pass to
 * readWorkbookBytes. ZipEntry values come from part, repeatedPart and the parts built on it.
 * xlsxEntries merges them with five default .xlsx parts, and zipArchive lays them out as local
 * entries, a central directory and an end record. For .xls, the BIFF record builders make cell
 * records, biffWorkbook wraps them in a globals section and sheets, and compoundFile or
 * compoundFileOfAnySize stores that stream as "Workbook". workbookRefusal and refusedAs give the
 * reader's refusal text and the text a test expects, for comparison.
 */
#include "tests/fuzz/workbookfiles.h"

#include "database/errors.h"
#include "platform/workbook.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <zlib.h>

namespace workbookfiles {

namespace {

// Writes the low 16 bits little-endian, low byte first. Higher bits are dropped, so 0x12345 goes
// out as 45 23.
void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Two put16 halves, low half first, so 0x04034b50 goes out as the bytes 50 4b 03 04.
void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The compressed bytes, together with the CRC-32 and byte count of the uncompressed input, which
// both zip headers need.
struct Deflated {
    QByteArray bytes;
    quint32 crc = 0;
    qint64 size = 0;
};

// Pulls pieces from next until it returns an empty one. The CRC and size grow over the
// uncompressed pieces, and only the empty piece triggers Z_FINISH, so a part of any length streams
// through one 64 KiB output buffer.
Deflated deflateAll(const std::function<QByteArray()> &next)
{
    Deflated d;
    z_stream z{};
    // Window bits of -15 give raw deflate with no zlib header or trailer, as a zip entry holds it.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    d.crc = quint32(crc32(0, nullptr, 0));
    char buffer[65536];
    for (bool last = false; !last;) {
        QByteArray piece = next();
        last = piece.isEmpty();
        d.crc = quint32(crc32(d.crc, reinterpret_cast<const Bytef *>(piece.constData()), uInt(piece.size())));
        d.size += piece.size();
        // piece stays alive through the inner loop, because deflate reads it through next_in until
        // avail_in runs out.
        z.next_in = reinterpret_cast<Bytef *>(piece.data());
        z.avail_in = uInt(piece.size());
        // A completely filled buffer means deflate may still hold output, so the loop drains it
        // again. A pass that leaves room ends the piece.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            d.bytes.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return d;
}

} // namespace

// Each entry's local header, name and data go to out, and its central-directory entry goes to
// directory. The directory is then appended after all data, followed by the end record. Sizes and
// offsets are 32-bit, with no zip64 records.
QByteArray zipArchive(const QList<ZipEntry> &entries)
{
    QByteArray out, directory;
    for (const ZipEntry &e : entries) {
        Deflated data;
        // A pieces generator takes precedence over bytes. Either one marks the entry as deflated
        // (method 8), otherwise it is stored (method 0).
        const bool deflated = e.deflate || e.pieces;
        if (e.pieces) {
            data = deflateAll(e.pieces);
        } else if (e.deflate) {
            // A one-shot generator: the first call gives all of e.bytes and the next gives an
            // empty array, so deflateAll compresses one piece and finishes.
            bool given = false;
            data = deflateAll([&] {
                const QByteArray piece = given ? QByteArray() : e.bytes;
                given = true;
                return piece;
            });
        } else {
            // A stored entry's compressed and uncompressed sizes are both the length of the bytes.
            data.bytes = e.bytes;
            data.size = e.bytes.size();
            data.crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(e.bytes.constData()), uInt(e.bytes.size())));
        }
        // A non-negative declaredSize replaces the real uncompressed size in both headers, e.g. 10
        // for a 1 MB part. A negative value keeps the true size.
        const quint32 declared = quint32(e.declaredSize >= 0 ? e.declaredSize : data.size);
        const QByteArray name = e.name.toUtf8();
        // localName, when set, lets the local header carry another name than the central directory
        // does.
        const QByteArray localName = e.localName.isEmpty() ? name : e.localName.toUtf8();
        // The local header's position, which the directory entry records so a reader can find the
        // entry's data.
        const quint32 offset = quint32(out.size());
        // Fields shared by both headers. The local header gets an empty extra field, and the
        // directory gets e.directoryExtra, so the two extra-length fields can differ.
        auto common = [&](QByteArray &h, const QByteArray &name, const QByteArray &extra) {
            put16(h, 20);               // version needed
            put16(h, 0);                // flags
            put16(h, deflated ? 8 : 0); // method
            put16(h, 0);                // time
            put16(h, 0x21);             // date
            put32(h, data.crc);
            put32(h, quint32(data.bytes.size()));
            put32(h, declared);
            put16(h, quint32(name.size()));
            put16(h, quint32(extra.size()));
        };
        put32(out, 0x04034b50);
        common(out, localName, {});
        out += localName;
        out += data.bytes;
        put32(directory, 0x02014b50);
        put16(directory, 20); // made by
        common(directory, name, e.directoryExtra);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
        directory += e.directoryExtra;
    }
    // The directory starts right after the last entry's data, and the end record gives this
    // offset.
    const quint32 at = quint32(out.size());
    out += directory;
    // End record: both disk numbers 0, the entry count twice, then the directory's size and offset
    // and a zero comment length.
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, at);
    put16(out, 0);
    return out;
}

namespace {

// The default workbook part: one sheet "Mutasi", the first tab active.
QByteArray defaultWorkbookPart()
{
    const QByteArray workbook =
        "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><bookViews><workbookView "
        "activeTab=\"0\"/></bookViews><sheets><sheet name=\"Mutasi\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    return workbook;
}

} // namespace

// Yields five default parts in a fixed order: workbook, its rels, styles (two xfs, the second with
// numFmtId 14), two shared strings and an empty sheet. A given entry with a default's name
// replaces that default whole, along with its deflate, pieces and declaredSize settings.
QList<ZipEntry> xlsxEntries(const QList<ZipEntry> &given)
{
    const QByteArray workbook = defaultWorkbookPart();
    const QByteArray rels =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const QByteArray styles =
        "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    const QByteArray shared =
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>satu</t></si><si><t>dua</t></si></sst>";
    const QByteArray sheet =
        "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData/></worksheet>";
    QList<ZipEntry> entries;
    for (const auto &[name, bytes] : {std::pair{"xl/workbook.xml", workbook},
                                      {"xl/_rels/workbook.xml.rels", rels},
                                      {"xl/styles.xml", styles},
                                      {"xl/sharedStrings.xml", shared},
                                      {"xl/worksheets/sheet1.xml", sheet}}) {
        ZipEntry e;
        e.name = QLatin1String(name);
        e.bytes = bytes;
        // Every match overwrites e, so among given entries sharing a name, the last one wins.
        for (const ZipEntry &g : given)
            if (g.name == e.name)
                e = g;
        entries.append(e);
    }
    // Parts the workbook has no own of (more sheets, say) come after its own.
    for (const ZipEntry &g : given)
        if (std::none_of(entries.cbegin(), entries.cend(), [&](const ZipEntry &e) { return e.name == g.name; }))
            entries.append(g);
    return entries;
}

namespace {

QByteArray xlsxWithEntries(const QList<ZipEntry> &given)
{
    return zipArchive(xlsxEntries(given));
}

} // namespace

// Takes the entry by value and renames it, so any name it came with is replaced, while its bytes,
// pieces or declared size stay.
QByteArray xlsxWithSheetEntry(ZipEntry sheet)
{
    sheet.name = QStringLiteral("xl/worksheets/sheet1.xml");
    return xlsxWithEntries({sheet});
}

// Given parts replace or extend the default ones, as xlsxEntries merges them, and the result is
// zipped.
QByteArray xlsxWithParts(const QList<ZipEntry> &parts)
{
    return xlsxWithEntries(parts);
}

ZipEntry part(const QString &name, const QByteArray &bytes)
{
    ZipEntry e;
    e.name = name;
    e.bytes = bytes;
    return e;
}

// Gives the entry a generator instead of bytes: head, then unit(0) through unit(count - 1), then
// tail, in pieces of about 64 KiB. A unit may carry a piece past that size. Once exhausted it
// returns only empty arrays, so a second archive made from the same entry gets an empty part.
ZipEntry repeatedPart(const QString &name, const QByteArray &head, const std::function<QByteArray(qint64)> &unit,
                      qint64 count, const QByteArray &tail)
{
    ZipEntry e;
    e.name = name;
    // The counter lives in a shared_ptr because std::function copies the lambda. All copies must
    // advance one state, running from -1 (before head) through count (units done) to count + 1
    // (tail given).
    auto made = std::make_shared<qint64>(-1); // -1: the head not yet given
    e.pieces = [=] {
        constexpr qsizetype perPiece = 64 * 1024;
        // After the tail, an empty piece tells deflateAll to finish.
        if (*made > count)
            return QByteArray();
        QByteArray piece = *made < 0 ? head : QByteArray();
        *made = std::max<qint64>(*made, 0);
        // Each unit gets its own index. Trace with count 2: the first call gives head, unit(0),
        // unit(1) and tail, leaving made at 3, and the second call is empty.
        while (*made < count && piece.size() < perPiece)
            piece += unit((*made)++);
        // Also reached on the first call when count is 0, so head and tail still come out
        // together.
        if (*made == count) {
            piece += tail;
            ++*made;
        }
        return piece;
    };
    return e;
}

// An XML declaration followed by depth opening tags with no closing ones. Depth 3 gives the
// declaration plus "<a><a><a>", which is deflated because the entry has pieces.
ZipEntry nestedPart(const QString &name, qint64 depth)
{
    static const QByteArray opened = "<a>";
    return repeatedPart(
        name, "<?xml version=\"1.0\"?>", [](qint64) { return opened; }, depth, QByteArray());
}

// Replaces everything from <bookViews> up to </workbook> with inside, so the default sheet list
// goes too. The caller's inside must supply any sheets.
QByteArray xlsxWorkbookPart(const QByteArray &inside)
{
    const QByteArray workbook = defaultWorkbookPart();
    const qsizetype from = workbook.indexOf("<bookViews>");
    return workbook.left(from) + inside + workbook.mid(workbook.indexOf("</workbook>"));
}

// Bytes that already start with an XML declaration or <worksheet> are used as the sheet part as
// they are. Anything else is treated as the inside of sheetData and wrapped.
QByteArray xlsxAroundSheet(const QByteArray &sheetXml)
{
    QByteArray part = sheetXml;
    if (!part.startsWith("<?xml") && !part.startsWith("<worksheet"))
        part = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
               "<sheetData>" +
               part + "</sheetData></worksheet>";
    ZipEntry sheet;
    sheet.bytes = part;
    return xlsxWithSheetEntry(sheet);
}

// ---- BIFF8 ----------------------------------------------------------------------------

QByteArray biffRecord(quint16 type, const QByteArray &payload)
{
    QByteArray out;
    put16(out, type);
    put16(out, quint32(payload.size()));
    return out + payload;
}

namespace {

// Row, column and xf index, two bytes each, which open every cell record built here.
QByteArray cellHead(int row, int col, int xf)
{
    QByteArray p;
    put16(p, quint32(row));
    put16(p, quint32(col));
    put16(p, quint32(xf));
    return p;
}

// Besides the given kind, every field is fixed. Callers pass 0x0005 for the globals and 0x0010
// before each sheet's cells.
QByteArray bof(quint16 kind)
{
    QByteArray p;
    put16(p, 0x0600);
    put16(p, kind);
    put16(p, 0x0DBB);
    put16(p, 0x07CC);
    put32(p, 0);
    put32(p, 6);
    return biffRecord(0x0809, p);
}

// Only the format field varies, and the remaining 16 bytes are zero. The workbooks below add xf(0)
// and then xf(14), so xf index 1 is the one with format 14.
QByteArray xf(quint16 format)
{
    QByteArray p;
    put16(p, 0);
    put16(p, format);
    p.append(16, '\0');
    return biffRecord(0x00E0, p);
}

} // namespace

// The value is stored as the eight bytes of the double as they lie in memory.
QByteArray biffNumber(int row, int col, int xfIndex, double value)
{
    QByteArray p = cellHead(row, col, xfIndex);
    char bytes[8];
    std::memcpy(bytes, &value, 8);
    p.append(bytes, 8);
    return biffRecord(0x0203, p);
}

// Inline text: the count of UTF-16 units, a flag byte of 1, then each unit in two bytes. "ab"
// gives 02 00 01 61 00 62 00.
QByteArray biffLabel(int row, int col, const QString &text)
{
    QByteArray p = cellHead(row, col, 0);
    put16(p, quint32(text.size()));
    p.append(char(1));
    for (QChar c : text)
        put16(p, c.unicode());
    return biffRecord(0x0204, p);
}

// The cell holds only a 32-bit index into the shared-string table, which biffWorkbook can write
// from its strings list.
QByteArray biffLabelSst(int row, int col, quint32 index)
{
    QByteArray p = cellHead(row, col, 0);
    put32(p, index);
    return biffRecord(0x00FD, p);
}

// One value byte, then a flag byte: 1 for an error code and 0 for a boolean.
QByteArray biffBoolErr(int row, int col, quint8 value, bool error)
{
    QByteArray p = cellHead(row, col, 0);
    p.append(char(value));
    p.append(char(error ? 1 : 0));
    return biffRecord(0x0205, p);
}

// The eight-byte result field is built as a zero byte, five more zeros and 0xFFFF, followed by
// zero flags, zero chn and the token bytes.
QByteArray biffTextFormula(int row, int col)
{
    QByteArray p = cellHead(row, col, 0);
    p.append(char(0)); // a text result
    p.append(5, '\0');
    put16(p, 0xFFFF);
    put16(p, 0); // flags
    put32(p, 0); // chn
    put16(p, 3); // the formula: ="x"
    p.append(char(0x17));
    p.append(char(1));
    p.append(char(0));
    p.append('x');
    return biffRecord(0x0006, p);
}

// The same text layout as biffLabel, without the cell head.
QByteArray biffString(const QString &text)
{
    QByteArray p;
    put16(p, quint32(text.size()));
    p.append(char(1));
    for (QChar c : text)
        put16(p, c.unicode());
    return biffRecord(0x0207, p);
}

// The result is padded with zeros or cut to exactly eight bytes, so a 2-byte result gets six
// zeros. The token length field precedes the tokens.
QByteArray biffFormula(int row, int col, const QByteArray &result, const QByteArray &tokens)
{
    QByteArray p = cellHead(row, col, 0);
    p += result.leftJustified(8, '\0', true);
    put16(p, 0); // flags
    put32(p, 0); // chn
    put16(p, quint32(tokens.size()));
    return biffRecord(0x0006, p + tokens);
}

// Columns and the cell count take one byte each. The count is the rectangle's area, e.g. rows 0 to
// 9 by columns 0 to 1 gives 20.
QByteArray biffSharedFormula(int firstRow, int lastRow, int firstCol, int lastCol, const QByteArray &tokens)
{
    QByteArray p;
    put16(p, quint32(firstRow));
    put16(p, quint32(lastRow));
    p.append(char(firstCol));
    p.append(char(lastCol));
    p.append(char(0));                                                   // reserved
    p.append(char((lastRow - firstRow + 1) * (lastCol - firstCol + 1))); // the cells using it
    put16(p, quint32(tokens.size()));
    return biffRecord(0x04BC, p + tokens);
}

// Token bytes only, not a record: a 0x01 byte and then row and column, to pass as biffFormula's
// tokens.
QByteArray biffSharedReference(int row, int col)
{
    QByteArray p(1, char(0x01));
    put16(p, quint32(row));
    put16(p, quint32(col));
    return p;
}

// The globals hold a bof, a window record with activeTab at byte 10, two xfs, one bound-sheet
// record per sheet and an end record. Each sheet's 32-bit offset is a placeholder, patched once
// the sheet's position in out is known.
QByteArray biffWorkbook(const QList<BiffSheet> &sheets, int activeTab)
{
    QByteArray globals = bof(0x0005);
    QByteArray window(18, '\0');
    qToLittleEndian<quint16>(quint16(activeTab), window.data() + 10);
    globals += biffRecord(0x003D, window);
    globals += xf(0);
    globals += xf(14);
    QList<qsizetype> offsetAt;
    for (const BiffSheet &s : sheets) {
        QByteArray bound;
        put32(bound, 0); // the sheet's offset, set below
        bound.append(char(s.hidden ? 1 : 0));
        bound.append(char(0));
        bound.append(char(s.name.size()));
        bound.append(char(0));
        bound += s.name.toLatin1();
        // The +4 skips the record's type and length, pointing at the offset field inside the
        // payload.
        offsetAt.append(globals.size() + 4);
        globals += biffRecord(0x0085, bound);
    }
    globals += biffRecord(0x000A, QByteArray());
    QByteArray out = globals;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // Patched before this sheet is appended, so out.size() is exactly where its bof will
        // start.
        qToLittleEndian<quint32>(quint32(out.size()), out.data() + offsetAt[i]);
        out += bof(0x0010) + sheets[i].cells + biffRecord(0x000A, QByteArray());
    }
    return out;
}

// One sheet named "Mutasi" with no shared strings and no extra global records.
QByteArray biffWorkbook(const QByteArray &cells)
{
    return biffWorkbook(cells, {});
}

// One sheet named "Mutasi". moreGlobals go after the xfs and before the bound-sheet record. A
// shared-string table, with total and unique counts both equal to strings.size(), goes after that
// only when strings is non-empty.
QByteArray biffWorkbook(const QByteArray &cells, const QStringList &strings, qint64 sheetOffset,
                        const QByteArray &moreGlobals)
{
    QByteArray globals = bof(0x0005);
    globals += xf(0);
    globals += xf(14);
    globals += moreGlobals;
    QByteArray sheetName = "Mutasi";
    QByteArray bound;
    put32(bound, 0); // the sheet's offset, set below
    bound.append(char(0));
    bound.append(char(0));
    bound.append(char(sheetName.size()));
    bound.append(char(0));
    bound += sheetName;
    const qsizetype boundAt = globals.size() + 4;
    globals += biffRecord(0x0085, bound);
    if (!strings.isEmpty()) {
        QByteArray sst;
        put32(sst, quint32(strings.size()));
        put32(sst, quint32(strings.size()));
        for (const QString &s : strings) {
            put16(sst, quint32(s.size()));
            sst.append(char(1));
            for (QChar c : s)
                put16(sst, c.unicode());
        }
        globals += biffRecord(0x00FC, sst);
    }
    globals += biffRecord(0x000A, QByteArray());
    // A non-negative sheetOffset is written as the sheet's position instead of the true one, which
    // is where the sheet's bof begins.
    const quint32 sheetAt = quint32(sheetOffset >= 0 ? sheetOffset : globals.size());
    qToLittleEndian<quint32>(sheetAt, globals.data() + boundAt);
    return globals + bof(0x0010) + cells + biffRecord(0x000A, QByteArray());
}

// Lays out the FAT sectors from sector 0, then one directory sector at fatSectors, then the stream
// from directoryAt + 1. Sector n sits at byte 512 × (n + 1) because the header fills the first 512
// bytes.
QByteArray compoundFile(const QByteArray &stream)
{
    // Version 3, sectors of 512 bytes: the FAT's sectors first (as many as the header lists,
    // 109 at most: a stream of up to about 7 MB), then the directory, then the stream,
    // padded to 4096 bytes so that it does not live in the mini stream.
    QByteArray body = stream;
    if (body.size() < 4096)
        body.append(4096 - body.size(), '\0');
    // Rounds up to whole sectors, and the next line pads the last one.
    const int streamSectors = int((body.size() + 511) / 512);
    body.append(streamSectors * 512 - body.size(), '\0');
    int fatSectors = 1;
    // Each FAT sector maps 128 sectors and must cover the FAT, the directory and the stream. A
    // 4096-byte stream has 8 sectors, so 1 FAT sector covers 1 + 1 + 8 = 10.
    while (fatSectors * 128 < fatSectors + 1 + streamSectors)
        ++fatSectors;
    const int directoryAt = fatSectors;

    QByteArray header;
    header += QByteArray::fromHex("d0cf11e0a1b11ae1");
    header.append(16, '\0');
    put16(header, 0x3E);
    put16(header, 3);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 0);                    // directory sectors (version 3)
    put32(header, quint32(fatSectors));  // FAT sectors
    put32(header, quint32(directoryAt)); // first directory sector
    put32(header, 0);                    // transaction
    put32(header, 4096);                 // mini stream cutoff
    put32(header, 0xFFFFFFFE);           // first mini FAT sector
    put32(header, 0);
    put32(header, 0xFFFFFFFE); // first DIFAT sector
    put32(header, 0);
    for (int i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? quint32(i) : 0xFFFFFFFF);

    QByteArray fat;
    for (int i = 0; i < fatSectors; ++i)
        put32(fat, 0xFFFFFFFD);
    // This entry is the directory's own sector, a chain of one. The stream's chain follows, each
    // sector pointing to the next.
    put32(fat, 0xFFFFFFFE);
    for (int i = 0; i < streamSectors; ++i)
        put32(fat, i + 1 < streamSectors ? quint32(directoryAt + 2 + i) : 0xFFFFFFFE);
    // Pads the FAT to whole sectors with free entries.
    while (fat.size() % 512)
        put32(fat, 0xFFFFFFFF);

    // Names are UTF-16 in a 64-byte field, with their byte length including the terminator.
    // "Workbook" gives 18.
    auto entry = [](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            put16(e, c.unicode());
        e.append(64 - e.size(), '\0');
        put16(e, quint32(2 * (name.size() + 1)));
        e.append(char(type));
        e.append(char(1)); // black
        put32(e, 0xFFFFFFFF);
        put32(e, 0xFFFFFFFF);
        put32(e, child);
        e.append(16 + 4 + 16, '\0'); // class id, state bits, times
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    // The root's child is entry 1, the Workbook stream. Its start is end-of-chain and its size 0
    // because there is no mini stream.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    directory += entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, quint32(directoryAt + 1), quint32(body.size()));
    directory.append(512 - directory.size(), '\0');
    return header + fat + directory + body;
}

// A stream in a compound file of 512-byte sectors, however large: the stream's sectors, the
// FAT, the DIFAT sectors listing the FAT sectors past the header's 109, the directory.
QByteArray compoundFileOfAnySize(QByteArray stream)
{
    constexpr quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD, kDifatSector = 0xFFFFFFFC;
    if (stream.size() < 4096)
        stream.append(4096 - stream.size(), '\0');
    // Pads to a whole number of 512-byte sectors. The extra % 512 keeps an already aligned stream
    // from gaining a full empty sector.
    stream.append((512 - stream.size() % 512) % 512, '\0');
    const quint32 sectors = quint32(stream.size() / 512);
    quint32 fats = 1, difats = 0;
    // Grows the FAT until it maps itself, the DIFAT, the directory and the stream. Each DIFAT
    // sector lists 127 FAT sectors beyond the header's 109. An 8 MB stream of 16384 sectors needs
    // 130 FAT sectors and 1 DIFAT sector, since 129 × 128 falls short of 16515.
    for (;; ++fats) {
        difats = fats > 109 ? (fats - 109 + 126) / 127 : 0;
        if (fats * 128 >= sectors + fats + difats + 1)
            break;
    }
    const quint32 fatAt = sectors, difatAt = sectors + fats, directoryAt = difatAt + difats;
    QByteArray header = QByteArray::fromHex("d0cf11e0a1b11ae1");
    header.append(16, '\0');
    put16(header, 0x3E);
    put16(header, 3);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 0);
    put32(header, fats);
    put32(header, directoryAt);
    put32(header, 0);
    put32(header, 4096);
    put32(header, kEnd);
    put32(header, 0);
    put32(header, difats ? difatAt : kEnd);
    put32(header, difats);
    for (quint32 i = 0; i < 109; ++i)
        put32(header, i < fats ? fatAt + i : kFree);
    header.append(512 - header.size(), '\0');
    QByteArray fat;
    fat.reserve(qsizetype(fats) * 512);
    // The stream's chain runs sector i to i + 1 and ends at the last stream sector.
    for (quint32 i = 0; i < sectors; ++i)
        put32(fat, i + 1 < sectors ? i + 1 : kEnd);
    for (quint32 i = 0; i < fats; ++i)
        put32(fat, kFatSector);
    for (quint32 i = 0; i < difats; ++i)
        put32(fat, kDifatSector);
    put32(fat, kEnd); // the directory
    while (fat.size() < qsizetype(fats) * 512)
        put32(fat, kFree);
    QByteArray difat;
    // Each DIFAT sector holds 127 FAT sector numbers, free past the last FAT sector, then links to
    // the next DIFAT sector or ends.
    for (quint32 k = 0; k < difats; ++k) {
        for (quint32 j = 0; j < 127; ++j) {
            const quint32 i = 109 + k * 127 + j;
            put32(difat, i < fats ? fatAt + i : kFree);
        }
        put32(difat, k + 1 < difats ? difatAt + k + 1 : kEnd);
    }
    const auto entry = [](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            put16(e, c.unicode());
        e.append(64 - e.size(), '\0');
        put16(e, quint32(2 * (name.size() + 1)));
        e.append(char(type));
        e.append(char(1));
        put32(e, kFree);
        put32(e, kFree);
        put32(e, child);
        e.append(36, '\0');
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    // The Workbook stream starts at sector 0 and keeps its padded size.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0) +
                           entry(QStringLiteral("Workbook"), 2, kFree, 0, quint32(stream.size()));
    directory.append(512 - directory.size(), '\0');
    return header + stream + fat + difat + directory;
}

// A styles.xml of count numFmt elements with ids counting up from 164, each format code being
// length zeros, with before inserted right after <styleSheet>. Length 3 with count 2 gives ids 164
// and 165, each with code "000".
ZipEntry numberFormatsPart(const QByteArray &before, int length, qint64 count)
{
    ZipEntry styles = repeatedPart(
        QStringLiteral("xl/styles.xml"), "<styleSheet>" + before + "<numFmts>",
        [length](qint64 i) {
            return "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"" + QByteArray(length, '0') +
                   "\"/>";
        },
        count, "</numFmts></styleSheet>");
    styles.deflate = true;
    return styles;
}

// Returns the TarveloError's message, or "read" when the bytes load. Exceptions of other types
// pass through to the caller.
QString workbookRefusal(const QByteArray &bytes, const QString &name)
{
    try {
        readWorkbookBytes(bytes, name);
    } catch (const TarveloError &e) {
        return e.message();
    }
    return QStringLiteral("read");
}

// The refusal text for a file name followed by the reason, built to compare against what
// workbookRefusal returns.
QString refusedAs(const char *name, const QString &why)
{
    return QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: ").arg(QLatin1String(name)) + why;
}

} // namespace workbookfiles
