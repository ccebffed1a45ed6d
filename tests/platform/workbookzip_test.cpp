// The archive of an .xlsx as the reader walks it before libzip opens it: an end record other
// than the one read, wherever it hides and whatever its fields say, is refused, since some
// program reads it in place of the one read; and a name neither ASCII nor flagged UTF-8 (as
// Info-ZIP writes the names of a re-zipped workbook) is judged only when a part is looked up
// by it.
#include "database/errors.h"
#include "platform/workbook.h"
#include "tests/fuzz/workbookfiles.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// "read: <its rows>" for a workbook read, else its refusal after the file's name.
std::string reading(const QByteArray &bytes)
{
    const QString name = QStringLiteral("mutasi.xlsx");
    try {
        QStringList rows;
        for (const QStringList &row : readWorkbookBytes(bytes, name).rows)
            rows.append(row.join(u','));
        return (QStringLiteral("read: ") + rows.join(u'/')).toStdString();
    } catch (const TarveloError &e) {
        const QString head = QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: ").arg(name);
        return (e.message().startsWith(head) ? e.message().mid(head.size()) : e.message()).toStdString();
    }
}

void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A stored entry: its name's bytes as they stand and its flags (0x0800: the name is UTF-8);
// and the "version needed" and modification time its local header gives, which its
// directory record gives as 20 and 0.
struct Entry {
    QByteArray name;
    QByteArray data;
    quint16 flags = 0;
    quint16 localVersion = 20;
    quint16 localTime = 0;
};

// Entries' local headers and data one after another, and each one's directory record (the
// local headers laid from `base` of the file on).
struct Laid {
    QByteArray locals;
    QList<QByteArray> records;

    QByteArray directory(const QList<int> &which) const
    {
        QByteArray out;
        for (int i : which)
            out += records[i];
        return out;
    }
};

Laid lay(const QList<Entry> &entries, qint64 base = 0)
{
    Laid laid;
    for (const Entry &e : entries) {
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()), uInt(e.data.size())));
        const auto common = [&](QByteArray &h, quint16 version, quint16 time) {
            put16(h, version); // version needed
            put16(h, e.flags);
            put16(h, 0); // stored
            put16(h, time);
            put16(h, 0x21);
            put32(h, crc);
            put32(h, quint32(e.data.size()));
            put32(h, quint32(e.data.size()));
            put16(h, quint32(e.name.size()));
            put16(h, 0); // extra field
        };
        QByteArray record;
        put32(record, 0x02014b50);
        put16(record, 20); // made by
        common(record, 20, 0);
        put16(record, 0); // comment
        put16(record, 0); // disk
        put16(record, 0); // internal attributes
        put32(record, 0); // external attributes
        put32(record, quint32(base + laid.locals.size()));
        laid.records.append(record + e.name);
        put32(laid.locals, 0x04034b50);
        common(laid.locals, e.localVersion, e.localTime);
        laid.locals += e.name + e.data;
    }
    return laid;
}

// An end record's fields.
struct End {
    int disk = 0;
    int onDisk = 0, total = 0;
    qint64 size = 0, at = 0;
    int commentSize = -1; // -1: the comment's own
};

QByteArray endRecord(const End &e, const QByteArray &comment = {})
{
    QByteArray out;
    put32(out, 0x06054b50);
    put16(out, quint32(e.disk));
    put16(out, quint32(e.disk));
    put16(out, quint32(e.onDisk));
    put16(out, quint32(e.total));
    put32(out, quint32(e.size));
    put32(out, quint32(e.at));
    put16(out, quint32(e.commentSize >= 0 ? e.commentSize : comment.size()));
    return out + comment;
}

// The test workbook's parts around a sheet of one amount in A1, the sheet part named by
// `sheetTarget` from xl/.
QList<Entry> workbookParts(const QByteArray &sheetTarget = "worksheets/sheet1.xml")
{
    QList<Entry> out;
    for (const workbookfiles::ZipEntry &e : workbookfiles::xlsxEntries({}))
        if (e.name != QLatin1String("xl/worksheets/sheet1.xml"))
            out.append({e.name.toUtf8(), QByteArray(e.bytes).replace("worksheets/sheet1.xml", sheetTarget)});
    return out;
}

Entry sheet(const QByteArray &name, const char *amount)
{
    return {name, QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>") + amount +
                      "</v></c></row></sheetData></worksheet>"};
}

// The archive of the entries, its end record holding `comment`, and `between` laid after
// the entries, before the directory.
QByteArray whole(const QList<Entry> &entries, const QByteArray &comment = {}, const QByteArray &between = {})
{
    const Laid laid = lay(entries);
    QList<int> all;
    for (int i = 0; i < entries.size(); ++i)
        all.append(i);
    const QByteArray directory = laid.directory(all);
    const QByteArray locals = laid.locals + between;
    return locals + directory +
           endRecord({0, int(entries.size()), int(entries.size()), directory.size(), locals.size()}, comment);
}

// The directory of every entry laid.
QByteArray directoryOf(const Laid &laid)
{
    QByteArray out;
    for (const QByteArray &record : laid.records)
        out += record;
    return out;
}

// A whole archive of the entries laid at `at` of the file: their local headers and data, their
// directory and its end record.
QByteArray archiveAt(const QList<Entry> &entries, qint64 at)
{
    const Laid laid = lay(entries, at);
    const QByteArray directory = directoryOf(laid);
    const int count = int(entries.size());
    return laid.locals + directory + endRecord({0, count, count, directory.size(), at + laid.locals.size()});
}

// Where the data of the last of the entries lies, the entries laid from the file's start.
qint64 lastDataAt(const QList<Entry> &entries)
{
    return lay(entries.first(entries.size() - 1)).locals.size() + 30 + entries.last().name.size();
}

quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

// `data` with each of its `count` bytes from `from` made 'a' or 'b' so that its CRC-32 is
// `target`; empty when no choice gives it. Among data of one length a change of the bytes
// changes the checksum by the checksum of the change alone, so each byte's choice adds its
// own change, and the choices are solved as 32 equations over GF(2).
QByteArray withCrc(QByteArray data, qsizetype from, int count, quint32 target)
{
    for (int i = 0; i < count; ++i)
        data[from + i] = 'a';
    const quint32 base = crcOf(data);
    quint32 rows[32] = {}; // by its highest bit, a change the choices make
    quint64 made[32] = {}; // and the choices that make it
    for (int i = 0; i < count; ++i) {
        QByteArray changed = data;
        changed[from + i] = 'b';
        quint32 change = crcOf(changed) ^ base;
        quint64 choices = quint64(1) << i;
        for (int bit = 31; bit >= 0 && change; --bit) {
            if (!(change >> bit & 1))
                continue;
            if (!rows[bit]) {
                rows[bit] = change;
                made[bit] = choices;
                break;
            }
            change ^= rows[bit];
            choices ^= made[bit];
        }
    }
    quint32 wanted = base ^ target;
    quint64 choices = 0;
    for (int bit = 31; bit >= 0; --bit) {
        if (!(wanted >> bit & 1))
            continue;
        if (!rows[bit])
            return {};
        wanted ^= rows[bit];
        choices ^= made[bit];
    }
    for (int i = 0; i < count; ++i)
        if (choices >> i & 1)
            data[from + i] = 'b';
    return data;
}

} // namespace

// LibreOffice reads an archive by the last end record in it, whatever its fields say; libzip
// the first it can read; Gnumeric another. A second directory, showing the sheet of
// 2,500,000 where the first shows 250,000, whose end record hides in the first one's comment
// with a field libzip will not read, is refused as a damaged archive however it hides; so is
// a lone signature of a 64-bit end record or its locator there. The comment without one is
// read.
TEST(ArchiveWalk, AnyEndRecordButTheOneReadIsRefused)
{
    const QList<Entry> parts = workbookParts();
    const QByteArray name = "xl/worksheets/sheet1.xml";
    const Laid laid = lay(parts + QList<Entry>{sheet(name, "250000"), sheet(name, "2500000")});
    const int count = int(parts.size()) + 1;
    QList<int> first, second;
    for (int i = 0; i < count - 1; ++i)
        first.append(i), second.append(i);
    first.append(count - 1);
    second.append(count);
    const QByteArray firstDirectory = laid.directory(first), secondDirectory = laid.directory(second);
    const qint64 firstAt = laid.locals.size();
    const qint64 commentAt = firstAt + firstDirectory.size() + 22;
    // The first directory and its end record, whose comment holds `filler`, the second
    // directory and its end record of the fields given.
    const auto hidden = [&](const QByteArray &filler, End second_) {
        second_.size = secondDirectory.size();
        return laid.locals + firstDirectory +
               endRecord({0, count, count, firstDirectory.size(), firstAt},
                         filler + secondDirectory + endRecord(second_));
    };
    const qint64 secondAt = commentAt, secondAfter600 = commentAt + 600; // where the second directory lies
    const QByteArray filler(600, 'k');
    QByteArray locator, end64;
    put32(locator, 0x07064b50);
    locator += QByteArray(16, '\0');
    put32(end64, 0x06064b50);
    end64 += QByteArray(52, '\0');

    const std::string refused = "arsip xlsx rusak: akhir direktori arsip tercatat lebih dari sekali";
    const struct {
        const char *what;
        QByteArray file;
        std::string reads;
    } cases[] = {
        {"a comment without an end record",
         laid.locals + firstDirectory + endRecord({0, count, count, firstDirectory.size(), firstAt}, filler),
         "read: 250000"},
        {"disk number 1", hidden({}, {1, count, count, 0, secondAt}), refused},
        {"entries on the disk unlike the total", hidden({}, {0, count - 1, count, 0, secondAt}), refused},
        {"a comment running past the file", hidden({}, {0, count, count, 0, secondAt, 1000}), refused},
        // Past the filler, its directory said to lie 600 bytes on from where it does.
        {"after 600 bytes of comment", hidden(filler, {0, count, count, 0, secondAfter600 + 600}), refused},
        {"a 64-bit locator",
         laid.locals + firstDirectory + endRecord({0, count, count, firstDirectory.size(), firstAt}, filler + locator),
         refused},
        {"a 64-bit end record",
         laid.locals + firstDirectory + endRecord({0, count, count, firstDirectory.size(), firstAt}, end64 + filler),
         refused},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file), c.reads) << c.what;
}

// Info-ZIP writes a name as the system gives it, not flagged UTF-8: a workbook re-zipped there
// with an image named in Latin-1 is read, its image never looked at. A part the reader reads
// under such a name (here the sheet, which libzip finds under "lembarä" from its CP437 name)
// is still refused, and two entries of one name are, whatever their names' bytes.
TEST(ArchiveWalk, NamesNeitherAsciiNorFlaggedAreJudgedWhenUsed)
{
    const Entry image{"xl/media/gambar\xe9.png", "\x89PNG"};
    const QList<Entry> parts = workbookParts() + QList<Entry>{sheet("xl/worksheets/sheet1.xml", "250000")};
    const struct {
        const char *what;
        QByteArray file;
        std::string reads;
    } cases[] = {
        {"an image named in Latin-1", whole(parts + QList<Entry>{image}), "read: 250000"},
        {"the sheet named in CP437",
         whole(workbookParts("worksheets/lembar\xc3\xa4.xml") +
               QList<Entry>{sheet("xl/worksheets/lembar\x84.xml", "250000")}),
         "arsip xlsx rusak: nama bagian xl/worksheets/lembar\xef\xbf\xbd.xml bukan ASCII dan tidak ditandai UTF-8"},
        {"the image twice", whole(parts + QList<Entry>{image, image}),
         "arsip xlsx rusak: bagian xl/media/gambar\xef\xbf\xbd.png tercatat lebih dari sekali di direktori arsip"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file), c.reads) << c.what;
}

// The four bytes of an end record's signature are data where every program reads them as
// data: in the stored bytes of an entry, as the directory records them (a picture, a part
// stored as it is), and in the comment of the end record read where LibreOffice does not
// look for one (it looks in the last 534 bytes) and libzip cannot read one. Each such
// workbook was refused as holding a second end record; LibreOffice reads them all. One where
// LibreOffice looks, or between the entries, is still refused.
TEST(ArchiveWalk, AnEndRecordsSignatureInAnEntrysDataOrFarInTheCommentIsData)
{
    const QList<Entry> parts = workbookParts() + QList<Entry>{sheet("xl/worksheets/sheet1.xml", "250000")};
    const QByteArray signature = "PK\x05\x06";
    const Entry picture{"xl/media/image1.png", "\x89PNG\r\n" + signature + QByteArray("\x13\x07\xff\x01 gambar")};
    const Entry stored{"docProps/custom.xml", "<Properties>" + signature + "</Properties>"};
    const std::string refused = "arsip xlsx rusak: akhir direktori arsip tercatat lebih dari sekali";
    const struct {
        const char *what;
        QByteArray file;
        std::string reads;
    } cases[] = {
        {"a picture holding it", whole(parts + QList<Entry>{picture}), "read: 250000"},
        {"a part stored holding it", whole(QList<Entry>{stored} + parts), "read: 250000"},
        {"a comment holding it before LibreOffice's last 534 bytes",
         whole(parts, "Dibuat oleh " + signature + QByteArray(1000, 'k')), "read: 250000"},
        {"a comment holding it in its last 21 bytes", whole(parts, "Dibuat oleh " + signature + "kk"), "read: 250000"},
        {"a comment holding it where LibreOffice looks",
         whole(parts, QByteArray(100, 'k') + signature + QByteArray(100, 'k')), refused},
        {"between the entries and the directory", whole(parts, {}, signature + QByteArray(30, 'j')), refused},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file), c.reads) << c.what;
}

// LibreOffice, Gnumeric and Python's zipfile read an archive by its last end record; libzip
// keeps, of the end records it can read, the one whose entries' local headers agree with
// their directory records and that spans the most of the file. A workbook whose picture holds
// a whole second archive of the same six parts (its sheet 9,999,999 where the outer one's is
// 1,111,111) was read as the inner one where one of the outer archive's local headers differs
// from its directory record only in its time or its "version needed": such a header is
// refused as libzip finds it, and with headers alike the outer archive is read as office
// software reads it. And whatever end record libzip keeps, each entry it reads lies where the
// directory judged says, of the sizes, method and checksum it says, or the archive is
// refused: with junk before the outer archive the inner one, its sheet and picture before the
// junk and its directory in the outer one's picture, spans more of the file and is the one
// libzip keeps, its sheet's checksum its own or made the outer sheet's.
TEST(ArchiveWalk, TheArchiveReadIsTheOneJudged)
{
    const QByteArray sheetName = "xl/worksheets/sheet1.xml", pictureName = "xl/media/blob.bin";
    const QList<Entry> parts = workbookParts();
    const QList<Entry> outer = parts + QList<Entry>{sheet(sheetName, "1111111"), {pictureName, {}}};
    // The outer archive of these entries, its picture holding the inner archive whole.
    const auto nested = [&](QList<Entry> entries) {
        const QList<Entry> inner = parts + QList<Entry>{sheet(sheetName, "9999999"), {pictureName, "\x89PNG"}};
        entries.last().data = archiveAt(inner, lastDataAt(entries));
        return whole(entries);
    };
    QList<Entry> timed = outer, versioned = outer;
    timed[4].localTime = 0x6000; // 12:00
    versioned[0].localVersion = 45;

    // The inner archive's sheet and picture before the junk, the outer archive after it.
    const QByteArray comment = "<!--" + QByteArray(48, 'a') + "-->";
    const Entry outerSheet{sheetName, sheet(sheetName, "1111111").data + comment};
    constexpr quint32 kPictureSum = 0x7a51c0de; // the checksum of both pictures
    const auto before = [&](bool sumMatched) {
        const QByteArray junk(200, '\0');
        Entry innerSheet{sheetName, sheet(sheetName, "9999999").data + comment};
        if (sumMatched) {
            innerSheet.data = withCrc(innerSheet.data, innerSheet.data.size() - 51, 48, crcOf(outerSheet.data));
            EXPECT_EQ(crcOf(innerSheet.data), crcOf(outerSheet.data));
        }
        // The inner directory names the outer archive's own first four parts where they lie.
        const qint64 recordsSize = directoryOf(lay(parts + QList<Entry>{innerSheet, {pictureName, {}}})).size();
        const qint64 pictureSize = recordsSize + 22 + 48;
        const Entry innerPicture{pictureName, withCrc(QByteArray(pictureSize, 'p'), pictureSize - 48, 48, kPictureSum)};
        EXPECT_EQ(crcOf(innerPicture.data), kPictureSum);
        const Laid front = lay({innerSheet, innerPicture});
        const qint64 outerAt = front.locals.size() + junk.size();
        QList<Entry> entries = parts + QList<Entry>{outerSheet, {pictureName, {}}};
        QByteArray directory = directoryOf(lay(parts, outerAt)) + directoryOf(front);
        const qint64 pictureAt = outerAt + lastDataAt(entries);
        directory += endRecord({0, 6, 6, directory.size(), pictureAt});
        entries.last().data = withCrc(directory + QByteArray(48, 'a'), directory.size(), 48, kPictureSum);
        EXPECT_EQ(crcOf(entries.last().data), kPictureSum);
        const Laid laid = lay(entries, outerAt);
        const QByteArray outerDirectory = directoryOf(laid);
        return front.locals + junk + laid.locals + outerDirectory +
               endRecord({0, 6, 6, outerDirectory.size(), outerAt + laid.locals.size()});
    };

    const std::string twice = "arsip xlsx rusak: akhir direktori arsip tercatat lebih dari sekali";
    const std::string unlike = "arsip xlsx rusak: kepala lokal bagian %1 tidak cocok dengan catatannya di direktori arsip";
    const auto unlikeAt = [&](const char *name) {
        return QString::fromStdString(unlike).arg(QLatin1String(name)).toStdString();
    };
    const struct {
        const char *what;
        QByteArray file;
        std::string reads;
    } cases[] = {
        {"nested, the outer sheet's local header of another time", nested(timed), unlikeAt("xl/worksheets/sheet1.xml")},
        {"nested, the outer workbook part's local header needing version 4.5", nested(versioned),
         unlikeAt("xl/workbook.xml")},
        {"nested, the outer local headers alike", nested(outer), "read: 1111111"},
        {"junk before, the inner sheet's checksum its own", before(false), twice},
        {"junk before, the inner sheet's checksum the outer one's", before(true), twice},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file), c.reads) << c.what;
}
