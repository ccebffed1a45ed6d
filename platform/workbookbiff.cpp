// Excel 97-2003 workbooks (.xls): a compound file whose "Workbook" stream holds BIFF8
// records. Every offset, length, sector number and count read from the file is checked
// against what the file holds before it is used, and no allocation is sized by a count the
// file claims: what a damaged file asks for beyond its own bytes refuses it.

#include "platform/workbookcells.h"
#include "platform/workbookformula.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace workbook {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;

quint16 le16(const char *p) { return quint16(quint8(p[0]) | (quint8(p[1]) << 8)); }
quint32 le32(const char *p) { return quint32(le16(p)) | (quint32(le16(p + 2)) << 16); }

class Damaged {
public:
    explicit Damaged(QString why) : why(std::move(why)) {}
    QString why;
};

[[noreturn]] void damaged(const QString &why) { throw Damaged(why); }

// ---- the compound file ------------------------------------------------------------------

// Every sector it reads out of the file is charged to the workbook's budget as bytes taken
// out of it, as an .xlsx part's inflated bytes are.
class CompoundFile {
public:
    CompoundFile(const QByteArray &bytes, Budget &budget) : bytes_(bytes), budget_(budget)
    {
        if (bytes.size() < 512)
            damaged(QStringLiteral("header compound file terpotong"));
        const char *h = bytes.constData();
        const quint16 shift = le16(h + 0x1E);
        if ((shift != 9 && shift != 12) || le16(h + 0x20) != 6)
            damaged(QStringLiteral("ukuran sektor tidak sah"));
        sectorSize_ = qsizetype(1) << shift;
        // A last sector cut short reads as if padded with zeros.
        sectors_ = quint32((bytes.size() + sectorSize_ - 1) / sectorSize_ - 1);
        miniCutoff_ = le32(h + 0x38);

        // The FAT's sectors: 109 listed in the header, the rest in the DIFAT chain.
        const quint32 fatSectors = le32(h + 0x2C);
        if (fatSectors > sectors_)
            damaged(QStringLiteral("jumlah sektor FAT melebihi isi file"));
        QList<quint32> fatList;
        for (int i = 0; i < 109 && quint32(fatList.size()) < fatSectors; ++i)
            fatList.append(le32(h + 0x4C + 4 * i));
        quint32 difat = le32(h + 0x44);
        const int perDifat = int(sectorSize_ / 4) - 1;
        for (quint32 steps = 0; quint32(fatList.size()) < fatSectors; ++steps) {
            if (difat >= sectors_ || steps > sectors_)
                damaged(QStringLiteral("rantai DIFAT rusak"));
            const char *d = chargedSector(difat);
            for (int i = 0; i < perDifat && quint32(fatList.size()) < fatSectors; ++i)
                fatList.append(le32(d + 4 * i));
            difat = le32(d + 4 * perDifat);
        }
        // The FAT describes the file's sectors, and no more of it is kept: a FAT claiming
        // every sector of the file holds 128 entries for each.
        const qsizetype perSector = sectorSize_ / 4;
        fat_.reserve(std::min<qsizetype>(fatList.size(), (qsizetype(sectors_) + perSector - 1) / perSector) * perSector);
        for (quint32 s : budget_.paidEach(fatList)) {
            if (s >= sectors_)
                damaged(QStringLiteral("sektor FAT di luar file"));
            if (fat_.size() >= qsizetype(sectors_))
                continue;
            const char *d = chargedSector(s);
            for (qsizetype i = 0; i < perSector; ++i)
                fat_.append(le32(d + 4 * i));
        }

        directory_ = chain(le32(h + 0x30), fat_, sectors_, [this](quint32 s) { return sector(s); }, sectorSize_, -1);
        if (directory_.size() < 128 || quint8(directory_[0x42]) != 5)
            damaged(QStringLiteral("direktori compound file rusak"));
        version4_ = le16(h + 0x1A) == 4;
        miniFatStart_ = le32(h + 0x3C);
    }

    // The stream of that name; false when the file has none.
    bool stream(const QString &name, QByteArray *out)
    {
        for (const qint64 i : budget_.steps(directory_.size() / 128, Budget::Work, 1, where)) {
            const char *e = directory_.constData() + i * 128;
            if (quint8(e[0x42]) != 2)
                continue;
            const int nameBytes = le16(e + 0x40);
            if (nameBytes < 2 || nameBytes > 64)
                continue;
            QString entry(nameBytes / 2 - 1, Qt::Uninitialized);
            for (int i = 0; i < entry.size(); ++i)
                entry[i] = QChar(le16(e + 2 * i));
            if (entry.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            *out = read(e);
            return true;
        }
        return false;
    }

private:
    static QString where() { return QStringLiteral("compound file"); }
    // A sector read alone (of the FAT or its list), charged as it is read.
    const char *chargedSector(quint32 s) const
    {
        budget_.charge(Budget::InflatedBytes, sectorSize_, where);
        return sector(s);
    }
    const char *sector(quint32 s) const
    {
        const qsizetype at = (qsizetype(s) + 1) * sectorSize_;
        if (at + sectorSize_ <= bytes_.size())
            return bytes_.constData() + at;
        // The cut last sector.
        padded_ = bytes_.mid(at).leftJustified(sectorSize_, '\0');
        return padded_.constData();
    }

    // The bytes of a chain of sectors (of `size` bytes, or the whole chain when size < 0),
    // each sector number checked and a chain longer than the sectors there are refused; each
    // sector charged as it is taken.
    template <typename Sector>
    QByteArray chain(quint32 start, const QList<quint32> &fat, quint32 count, Sector sectorAt, qsizetype unit,
                     qint64 size) const
    {
        QByteArray out;
        if (size > 0)
            out.reserve(qsizetype(size));
        quint32 steps = 0;
        for (quint32 s = start; s != kEndOfChain && (size < 0 || out.size() < size); s = fat[s]) {
            if (s >= count || s >= quint32(fat.size()) || ++steps > count)
                damaged(QStringLiteral("rantai sektor rusak"));
            budget_.charge(Budget::InflatedBytes, unit, where);
            out.append(sectorAt(s), unit);
        }
        if (size >= 0) {
            if (out.size() < size)
                damaged(QStringLiteral("stream lebih pendek dari ukurannya"));
            out.truncate(qsizetype(size));
        }
        return out;
    }

    QByteArray read(const char *entry)
    {
        qint64 size = le32(entry + 0x78);
        if (version4_)
            size |= qint64(le32(entry + 0x7C)) << 32;
        if (size > bytes_.size())
            damaged(QStringLiteral("ukuran stream melebihi isi file"));
        const quint32 start = le32(entry + 0x74);
        if (size >= miniCutoff_)
            return chain(start, fat_, sectors_, [this](quint32 s) { return sector(s); }, sectorSize_, size);
        // A small stream lives in the mini stream, in sectors of 64 bytes.
        if (miniStream_.isNull()) {
            const qint64 rootSize = le32(directory_.constData() + 0x78);
            if (rootSize > bytes_.size())
                damaged(QStringLiteral("ukuran mini stream melebihi isi file"));
            miniStream_ = chain(le32(directory_.constData() + 0x74), fat_, sectors_,
                                [this](quint32 s) { return sector(s); }, sectorSize_, rootSize);
            const QByteArray miniFatBytes =
                chain(miniFatStart_, fat_, sectors_, [this](quint32 s) { return sector(s); }, sectorSize_, -1);
            for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4) {
                budget_.paid(4); // charged as its chain was read
                miniFat_.append(le32(miniFatBytes.constData() + i));
            }
        }
        const quint32 miniSectors = quint32(miniStream_.size() / 64);
        return chain(start, miniFat_, miniSectors, [this](quint32 s) { return miniStream_.constData() + 64 * qsizetype(s); },
                     64, size);
    }

    const QByteArray &bytes_;
    Budget &budget_;
    qsizetype sectorSize_ = 512;
    quint32 sectors_ = 0;
    quint32 miniCutoff_ = 4096;
    quint32 miniFatStart_ = kEndOfChain;
    bool version4_ = false;
    QList<quint32> fat_;
    QByteArray directory_;
    QByteArray miniStream_;
    QList<quint32> miniFat_;
    mutable QByteArray padded_;
};

// ---- BIFF8 records ------------------------------------------------------------------------

struct Record {
    quint16 type = 0;
    QByteArrayView data;
    qsizetype next = 0; // where the following record starts
};

// BIFF8 holds at most 8,224 bytes of data in a record (a longer value goes on in CONTINUE
// records): a longer one is no writer's, and would let one formula's tokens run to 64 KB.
constexpr quint16 kMaxRecordBytes = 8224;

Record recordAt(const QByteArray &stream, qsizetype at)
{
    if (at < 0 || at + 4 > stream.size())
        damaged(QStringLiteral("rekaman BIFF terpotong pada byte %1").arg(at));
    Record r;
    r.type = le16(stream.constData() + at);
    const quint16 length = le16(stream.constData() + at + 2);
    if (length > kMaxRecordBytes)
        damaged(QStringLiteral("rekaman BIFF pada byte %1 memuat %2 byte data, lebih dari %3 byte yang diizinkan "
                               "format")
                    .arg(at)
                    .arg(length)
                    .arg(kMaxRecordBytes));
    if (at + 4 + length > stream.size())
        damaged(QStringLiteral("rekaman BIFF terpotong pada byte %1").arg(at));
    r.data = QByteArrayView(stream.constData() + at + 4, length);
    r.next = at + 4 + length;
    return r;
}

// The records of the Workbook stream, each charged to the workbook's budget as it is read:
// every loop over records takes them here, so none runs uncharged or unwatched (a stream of
// millions of empty CONTINUE records passes the budget, or is cancelled, as it is walked).
class Records {
public:
    Records(const QByteArray &stream, Budget &budget) : stream_(stream), budget_(budget) {}
    const QByteArray &stream() const { return stream_; }
    Budget &budget() const { return budget_; }
    Record at(qsizetype at) const
    {
        // An empty record holds nothing read.
        const auto where = [] { return QStringLiteral("stream Workbook"); };
        if (at + 4 <= stream_.size() && le16(stream_.constData() + at + 2) == 0)
            budget_.chargeUnheld(1, where);
        else
            budget_.charge(Budget::Work, 1, where);
        return recordAt(stream_, at);
    }
    // The type of the record at `at`, looked at without reading it; 0 past the stream.
    quint16 typeAt(qsizetype at) const { return at >= 0 && at + 4 <= stream_.size() ? le16(stream_.constData() + at) : 0; }

private:
    const QByteArray &stream_;
    Budget &budget_;
};

// A record's data and that of the CONTINUE records after it, read as one: a string's
// characters cut by a CONTINUE go on after a byte that says how the rest is stored. Each
// CONTINUE is read as it is reached, none held: end() walks those not read.
class Pieces {
public:
    // The data of one record, or of part of one.
    explicit Pieces(QByteArrayView data) : piece_(data) {}
    // A record's and its CONTINUE records'.
    Pieces(const Records &records, const Record &first) : records_(&records), piece_(first.data), next_(first.next) {}
    bool atEnd()
    {
        while (offset_ == piece_.size())
            if (!nextPiece())
                return true;
        return false;
    }
    quint8 byte()
    {
        if (atEnd())
            damaged(QStringLiteral("string terpotong"));
        return quint8(piece_[offset_++]);
    }
    quint16 u16() { return quint16(byte() | (byte() << 8)); }
    quint32 u32() { return quint32(u16()) | (quint32(u16()) << 16); }
    void skip(qint64 n)
    {
        while (n > 0) {
            if (atEnd())
                damaged(QStringLiteral("string terpotong"));
            const qsizetype step = qsizetype(std::min<qint64>(n, piece_.size() - offset_));
            offset_ += step;
            n -= step;
        }
    }
    // A string of count characters, stored as UTF-16 or as their low bytes.
    QString chars(int count, bool wide)
    {
        QString out;
        out.reserve(count);
        while (out.size() < count) {
            if (offset_ == piece_.size()) {
                if (!nextPiece())
                    damaged(QStringLiteral("string terpotong"));
                wide = byte() & 1;
                continue;
            }
            const qsizetype avail = piece_.size() - offset_;
            if (wide) {
                const qsizetype n = std::min<qsizetype>(count - out.size(), avail / 2);
                if (n == 0)
                    damaged(QStringLiteral("string terpotong"));
                for (qsizetype i = 0; i < n; ++i)
                    out.append(QChar(le16(piece_.data() + offset_ + 2 * i)));
                offset_ += 2 * n;
            } else {
                const qsizetype n = std::min<qsizetype>(count - out.size(), avail);
                out.append(QLatin1StringView(piece_.data() + offset_, n));
                offset_ += n;
            }
        }
        return out;
    }
    // An XLUnicodeString (16-bit count) or a rich extended one of the SST.
    QString string(bool extended)
    {
        const int count = u16();
        const quint8 flags = byte();
        int runs = 0;
        quint32 extra = 0;
        if (extended && (flags & 0x08))
            runs = u16();
        if (extended && (flags & 0x04))
            extra = u32();
        const QString text = chars(count, flags & 1);
        skip(qint64(runs) * 4 + extra);
        return text;
    }
    // Where the record after the last CONTINUE lies, those not read walked through.
    qsizetype end()
    {
        while (nextPiece()) {
        }
        return next_;
    }

private:
    // Into the CONTINUE record that follows, when one does.
    bool nextPiece()
    {
        if (!records_ || records_->typeAt(next_) != 0x003C)
            return false;
        const Record c = records_->at(next_);
        piece_ = c.data;
        offset_ = 0;
        next_ = c.next;
        return true;
    }

    const Records *records_ = nullptr;
    QByteArrayView piece_;
    qsizetype offset_ = 0;
    qsizetype next_ = 0;
};

double rkValue(quint32 rk)
{
    double v;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 1) ? v / 100 : v;
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#ERROR");
    }
}

struct Sheet {
    quint32 offset;
    quint8 kind; // 0 worksheet
    bool hidden;
    QString name;
};

// The tokens are walked as Excel evaluates them, each operand's kind on a stack: an
// operator takes its operands and leaves its result, IF leaves the kind its two branches
// share (FALSE for the one left out), CHOOSE the kind all its choices share. Each token
// walked is a step charged to the budget as it is taken (`where` names the formula).
template <typename Where>
Gives formulaGives(QByteArrayView rpn, Budget &budget, Where where)
{
    QList<Gives> stack;
    const auto take = [&](qsizetype n) {
        if (stack.size() < n)
            return false;
        stack.resize(stack.size() - n);
        return true;
    };
    qsizetype at = 0;
    while (at < rpn.size()) {
        budget.chargeUnheld(1, where);
        const quint8 t = quint8(rpn[at]);
        const quint8 base = t >= 0x20 ? quint8((t & 0x1F) | 0x20) : t;
        qsizetype size = 1;
        if (t == 0x19) { // attribute: a space, volatility, IF's and CHOOSE's jumps, SUM of one range
            if (at + 4 > rpn.size())
                return Gives::Any;
            const quint8 kind = quint8(rpn[at + 1]);
            size = (kind & 0x04) ? 4 + 2 * (qsizetype(le16(rpn.data() + at + 2)) + 1) : 4;
            if (kind & 0x10) {
                if (!take(1))
                    return Gives::Any;
                stack.append(Gives::Number);
            }
            at += size;
            continue;
        }
        if (t >= 0x03 && t <= 0x11) { // binary operators
            if (!take(2))
                return Gives::Any;
            stack.append(t <= 0x07 ? Gives::Number : t == 0x08 ? Gives::Text : t <= 0x0E ? Gives::Boolean : Gives::Any);
        } else if (t == 0x12) { // a plus sign leaves its operand as it is
            if (stack.isEmpty())
                return Gives::Any;
        } else if (t == 0x13 || t == 0x14) { // minus, percent
            if (!take(1))
                return Gives::Any;
            stack.append(Gives::Number);
        } else if (t == 0x15) { // parentheses change nothing
        } else if (t == 0x16) { // an argument left out
            stack.append(Gives::Any);
        } else if (t == 0x17) { // a text
            if (at + 3 > rpn.size())
                return Gives::Any;
            size = 3 + qsizetype(quint8(rpn[at + 1])) * ((rpn[at + 2] & 1) ? 2 : 1);
            stack.append(Gives::Text);
        } else if (t == 0x1C || t == 0x1D) { // an error, a truth value
            size = 2;
            stack.append(t == 0x1D ? Gives::Boolean : Gives::Any);
        } else if (t == 0x1E || t == 0x1F) { // a whole or a floating number
            size = t == 0x1E ? 3 : 9;
            stack.append(Gives::Number);
        } else if (base == 0x21 || base == 0x22) { // a function, of its fixed or given count of arguments
            size = base == 0x21 ? 3 : 4;
            if (at + size > rpn.size())
                return Gives::Any;
            const int id = base == 0x21 ? le16(rpn.data() + at + 1) : le16(rpn.data() + at + 2) & 0x7FFF;
            const FormulaFunction *f = formulaFunction(id);
            const bool known = f != nullptr;
            qsizetype count = base == 0x22 ? quint8(rpn[at + 1]) & 0x7F : known ? f->arguments : -1;
            if (count < 0 || stack.size() < count)
                return Gives::Any;
            Gives gives = known ? f->gives : Gives::Any;
            if (id == kFormulaIf && base == 0x22 && (count == 2 || count == 3))
                gives = either(stack[stack.size() - count + 1], count == 3 ? stack.last() : Gives::Boolean);
            if (id == kFormulaChoose && base == 0x22 && count >= 2) {
                gives = stack[stack.size() - count + 1];
                for (qsizetype i = stack.size() - count + 2; i < stack.size(); ++i)
                    gives = either(gives, stack[i]);
            }
            take(count);
            stack.append(gives);
        } else if (base == 0x20 || base == 0x23 || base == 0x24 || base == 0x25 || base == 0x2A || base == 0x2B ||
                   base == 0x2C || base == 0x2D || (base >= 0x39 && base <= 0x3D)) { // an array, a name, a reference
            size = base == 0x20 ? 8
                   : base == 0x23 || base == 0x24 || base == 0x2A || base == 0x2C ? 5
                   : base == 0x25 || base == 0x2B || base == 0x2D ? 9
                   : base == 0x39 || base == 0x3A || base == 0x3C ? 7
                                                                 : 11;
            stack.append(Gives::Any);
        } else {
            return Gives::Any;
        }
        if (at + size > rpn.size())
            return Gives::Any;
        at += size;
    }
    return stack.size() == 1 ? stack.first() : Gives::Any;
}

class BiffReader {
public:
    BiffReader(const QString &path, const QByteArray &stream, Budget &budget)
        : path_(path), stream_(stream), budget_(budget), records_(stream, budget), cells_(path, budget_),
          sst_(path, QStringLiteral("tabel string bersama (SST)"), budget_)
    {
    }

    WorkbookRange read()
    {
        readGlobals();
        if (sheets_.isEmpty())
            refuse(path_, QStringLiteral("workbook tidak memiliki sheet"));
        // The sheet office software shows first: the active one unless it is hidden, else the
        // first that is not.
        int shown = active_ < quint32(sheets_.size()) ? int(active_) : 0;
        for (int i = 0; sheets_[shown].hidden && i < sheets_.size(); ++i)
            if (!sheets_[i].hidden)
                shown = i;
        const Sheet &sheet = sheets_[shown];
        if (sheet.kind != 0)
            refuse(path_, QStringLiteral("sheet aktif %1 bukan lembar kerja").arg(sheet.name));
        readSheet(sheet);
        WorkbookRange range = cells_.range(sheet.name);
        emptiesGivenOnce(range);
        return range;
    }

private:
    void readGlobals()
    {
        const Record bof = records_.at(0);
        if (bof.type != 0x0809 || bof.data.size() < 4 || le16(bof.data.data()) != 0x0600)
            damaged(QStringLiteral("bukan workbook BIFF8 (Excel 97-2003)"));
        bool sawWindow = false;
        FormatShows formats(path_, QStringLiteral("stream Workbook"), budget_);
        QList<int> xfFormats;
        for (qsizetype at = bof.next;;) {
            const Record r = records_.at(at);
            at = r.next;
            const char *d = r.data.data();
            const qsizetype n = r.data.size();
            switch (r.type) {
            case 0x000A: // EOF
                for (int f : budget_.paidEach(xfFormats)) // each charged as its XF was read
                    xfShows_.append(formats.shows(f));
                globalsEnd_ = at;
                return;
            case 0x0085: // BOUNDSHEET8
                if (n >= 8) {
                    // Each sheet is kept (its name shown in refusals), hidden ones too.
                    if (sheets_.size() == kMaxSheets)
                        refuseCount(path_, QStringLiteral("stream Workbook"), QStringLiteral("sheet"), kMaxSheets);
                    Pieces p(r.data.sliced(6));
                    const int count = p.byte();
                    const bool wide = p.byte() & 1;
                    sheets_.append({le32(d), quint8(d[5]), (d[4] & 3) != 0, p.chars(count, wide)});
                    budget_.charge(Budget::Work, kHeldWork, QStringLiteral("stream Workbook"));
                    budget_.charge(Budget::Characters, count, QStringLiteral("stream Workbook"));
                }
                break;
            case 0x01C1: // RECALCID: the workbook was calculated when it was saved
                calculated_ = true;
                break;
            case 0x0022: // DATEMODE
                if (n >= 2)
                    from1904_ = le16(d) == 1;
                break;
            case 0x003D: // WINDOW1: the active tab
                if (n >= 12 && !sawWindow)
                    active_ = le16(d + 10), sawWindow = true;
                break;
            case 0x00E0: // XF
                if (n >= 4) {
                    if (xfFormats.size() == kMaxStyles)
                        refuseCount(path_, QStringLiteral("stream Workbook"), QStringLiteral("gaya sel (XF)"),
                                    kMaxStyles);
                    xfFormats.append(le16(d + 2));
                    budget_.charge(Budget::Work, 1, QStringLiteral("stream Workbook"));
                }
                break;
            case 0x041E: // FORMAT
                if (n >= 5) {
                    Pieces p(r.data);
                    const int id = p.u16();
                    formats.define(id, p.string(false));
                }
                break;
            case 0x00FC: { // SST
                Pieces p(records_, r);
                p.u32();
                const quint32 unique = p.u32();
                // A count past what a statement holds is refused before any string is read;
                // else it is the file's claim: strings are read while there are bytes.
                sst_.expect(unique);
                for (quint32 i = 0; i < unique && !p.atEnd(); ++i) {
                    sst_.append(cellText(p.string(true)));
                    budget_.rowData(1);
                }
                at = p.end();
                break;
            }
            default:
                break;
            }
        }
    }

    QString numberText(double value, quint16 xf, int row, int col) const
    {
        QString text;
        if (!shownNumberText(value, xf < xfShows_.size() ? xfShows_[xf] : NumberShape(), from1904_, &text))
            refuse(path_, QStringLiteral("sel %1: tanggal di luar tahun 1900-9999").arg(cellName(row, col)));
        return text;
    }

    QString booleanText(quint8 value, int row, int col) const
    {
        if (value > 1)
            refuse(path_, QStringLiteral("sel %1: nilai boolean %2 bukan 0 atau 1").arg(cellName(row, col)).arg(value));
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }

    void readSheet(const Sheet &sheet)
    {
        // The sheet's records follow the workbook's globals: an offset into them (0 among
        // them) would read the globals as the sheet.
        if (qsizetype(sheet.offset) < globalsEnd_ || qsizetype(sheet.offset) >= stream_.size())
            refuse(path_, QStringLiteral("sheet %1: letak awalnya (byte %2) %3")
                              .arg(sheet.name)
                              .arg(sheet.offset)
                              .arg(qsizetype(sheet.offset) < globalsEnd_
                                       ? QStringLiteral("menunjuk ke bagian global workbook, bukan ke sheet")
                                       : QStringLiteral("di luar stream workbook")));
        const Record bof = records_.at(qsizetype(sheet.offset));
        if (bof.type != 0x0809)
            damaged(QStringLiteral("awal sheet %1 tidak ditemukan").arg(sheet.name));
        int depth = 0;
        int pendingRow = -1, pendingCol = -1; // a formula whose text follows
        // A formula of a text result is followed by that text: a formula saved without it
        // would read as an empty cell.
        const auto resultMissing = [&] {
            if (pendingRow >= 0)
                refuseFormulaWithoutResult(path_, pendingRow, pendingCol);
        };
        for (qsizetype at = bof.next;;) {
            const Record r = records_.at(at);
            at = r.next;
            const char *d = r.data.data();
            const qsizetype n = r.data.size();
            if (r.type == 0x0809) {
                ++depth;
                continue;
            }
            if (r.type == 0x000A) {
                if (depth-- == 0) {
                    resultMissing();
                    return;
                }
                continue;
            }
            if (depth > 0)
                continue;
            // A formula's text (of as few as three bytes: an empty one, a grade "A").
            if (r.type == 0x0207) {
                if (pendingRow >= 0) {
                    Pieces p(records_, r);
                    put(pendingRow, pendingCol, cellText(p.string(false)));
                    at = p.end();
                    pendingRow = -1;
                }
                continue;
            }
            // The range the sheet declares, before its cells: last row and column plus one.
            if (r.type == 0x0200 && n >= 12) {
                const quint32 firstRow = le32(d), endRow = le32(d + 4);
                const quint16 firstCol = le16(d + 8), endCol = le16(d + 10);
                if (endRow > firstRow && endCol > firstCol)
                    cells_.declare(sheet.name, firstRow, firstCol, qint64(endRow) - 1, qint64(endCol) - 1);
                continue;
            }
            if (n < 6)
                continue;
            const int row = le16(d), col = le16(d + 2);
            const quint16 xf = le16(d + 4);
            switch (r.type) {
            case 0x00FD: // LABELSST
            case 0x0204: // LABEL
            case 0x00D6: // RSTRING
            case 0x0203: // NUMBER
            case 0x027E: // RK
            case 0x00BD: // MULRK
            case 0x0205: // BOOLERR
            case 0x0006: // FORMULA
            case 0x0201: // BLANK
            case 0x00BE: // MULBLANK
                resultMissing();
                break;
            default: break;
            }
            switch (r.type) {
            case 0x00FD: // LABELSST
                if (n >= 10) {
                    const quint32 k = le32(d + 6);
                    put(row, col, sst_.at(k, row, col, QString::number(k)));
                }
                break;
            case 0x0204: // LABEL
            case 0x00D6: { // RSTRING
                Pieces p(r.data.sliced(6));
                put(row, col, cellText(p.string(false)));
                break;
            }
            case 0x0203: // NUMBER
                if (n >= 14) {
                    double v;
                    std::memcpy(&v, d + 6, sizeof v);
                    put(row, col, numberText(v, xf, row, col));
                }
                break;
            case 0x027E: // RK
                if (n >= 10)
                    put(row, col, numberText(rkValue(le32(d + 6)), xf, row, col));
                break;
            case 0x00BD: // MULRK: (xf, rk) pairs from the first column on
                for (qsizetype i = 0; 4 + 6 * i + 6 <= n - 2; ++i) {
                    const char *e = d + 4 + 6 * i;
                    put(row, col + int(i), numberText(rkValue(le32(e + 2)), le16(e), row, col + int(i)));
                }
                break;
            case 0x0205: // BOOLERR
                if (n >= 8)
                    put(row, col, d[7] ? errorText(quint8(d[6])) : booleanText(quint8(d[6]), row, col));
                break;
            case 0x0006: { // FORMULA: its last result
                if (n < 14)
                    break;
                // A result of a kind the formula cannot give is what a program left that did
                // not calculate it: an empty text for every formula (a workbook saved without
                // RECALCID was never calculated), or 0 for a text when a workbook it wrote
                // was saved again without being calculated.
                // A cell of a shared or an array formula holds only a reference to the formula's
                // first cell, one of a data table a reference to the table's: judged by what that
                // formula gives.
                const QByteArrayView tokens =
                    n >= 22 ? r.data.sliced(22, std::min<qsizetype>(le16(d + 20), n - 22)) : QByteArrayView();
                Gives gives = Gives::Any;
                if (tokens.size() >= 5 && quint8(tokens[0]) == 0x01)
                    gives = sharedGives(le16(tokens.data() + 1), le16(tokens.data() + 3), at, row, col);
                else if (tokens.size() >= 5 && quint8(tokens[0]) == 0x02)
                    gives = tableGives(le16(tokens.data() + 1), le16(tokens.data() + 3), at, row, col);
                else if (!tokens.isEmpty())
                    gives = judged(tokens, row, col);
                noteGives(row, col, gives);
                const bool number = le16(d + 12) != 0xFFFF;
                const quint8 kind = quint8(d[6]);
                const Gives stored = number ? Gives::Number
                                     : kind == 0 || kind == 3 ? Gives::Text
                                     : kind == 1 ? Gives::Boolean
                                                 : Gives::Any;
                if ((gives != Gives::Any && stored != Gives::Any && gives != stored) ||
                    (!number && kind == 3 && !calculated_))
                    refuseFormulaWithoutResult(path_, row, col);
                if (number) {
                    double v;
                    std::memcpy(&v, d + 6, sizeof v);
                    put(row, col, numberText(v, xf, row, col));
                } else if (kind == 0) {
                    pendingRow = row, pendingCol = col;
                } else if (kind == 1) {
                    put(row, col, booleanText(quint8(d[8]), row, col));
                } else if (kind == 2) {
                    put(row, col, errorText(quint8(d[8])));
                } else if (kind == 3) {
                    put(row, col, QString());
                }
                break;
            }
            default:
                break;
            }
        }
    }

    // What a formula of these tokens gives, in the cell at (row, col): each token walked is
    // charged to the workbook as it is judged.
    Gives judged(QByteArrayView tokens, int row, int col)
    {
        return formulaGives(tokens, budget_, [&] { return QStringLiteral("rumus sel %1").arg(cellName(row, col)); });
    }

    // What the shared or array formula whose first cell is at (firstRow, firstCol) gives, for
    // the cell at (row, col) that refers to it (its own tokens hold only that reference). The
    // formula's tokens are in the SHRFMLA or ARRAY record that follows the first cell's
    // FORMULA record (`next`, where the record after a FORMULA lies); they are judged there,
    // once, and every cell referring to the formula takes that verdict: a formula of
    // thousands of tokens over a million cells costs its tokens once. Any when there is none.
    Gives sharedGives(int firstRow, int firstCol, qsizetype next, int row, int col)
    {
        const quint32 key = quint32(firstRow) << 8 | quint32(firstCol & 0xFF);
        auto it = shared_.constFind(key);
        const quint16 type = next + 4 <= stream_.size() ? le16(stream_.constData() + next) : 0;
        if (it == shared_.cend() && (type == 0x04BC || type == 0x0221)) {
            const Record s = records_.at(next);
            // Their tokens follow the cells they cover: SHRFMLA's after a byte and a count of
            // the cells, ARRAY's after its options.
            const qsizetype at = type == 0x04BC ? 10 : 14;
            if (s.data.size() >= at && le16(s.data.data()) == firstRow && quint8(s.data[4]) == (firstCol & 0xFF))
                it = shared_.insert(
                    key,
                    judged(s.data.sliced(at, std::min<qsizetype>(le16(s.data.data() + at - 2), s.data.size() - at)),
                           row, col));
        }
        return it == shared_.cend() ? Gives::Any : *it;
    }

    // Every cell the sheet gives, empty ones too (a formula whose result is an empty text, a
    // text cell of none), counts against the cells a sheet may give and is found given twice;
    // the cells hold the ones with a text, an empty one is kept here by its place alone.
    void put(int row, int col, const QString &text)
    {
        if (++given_ > kMaxRangeCells)
            refuse(path_, QStringLiteral("sel %1 membuat sheet memuat lebih dari %2 sel (sel kosong termasuk)")
                                  .arg(cellName(row, col))
                                  .arg(kMaxRangeCells) +
                              splitAdvice());
        cells_.put(row, col, text);
        budget_.rowData(1);
        // In the sheet's own order a cell given twice follows itself; out of it, an empty one
        // is looked for among the others once all are in.
        if (row == lastRow_ && col == lastCol_)
            refuseTwice(row, col);
        if (row < lastRow_ || (row == lastRow_ && col < lastCol_))
            ordered_ = false;
        lastRow_ = row, lastCol_ = col;
        if (text.isEmpty()) {
            budget_.charge(Budget::Work, kHeldWork, [&] { return QStringLiteral("sel %1").arg(cellName(row, col)); });
            empties_.push_back(quint64(row) << 32 | quint32(col));
        }
    }
    [[noreturn]] void refuseTwice(int row, int col) const
    {
        refuse(path_, QStringLiteral("sel %1 tercatat lebih dari sekali").arg(cellName(row, col)));
    }
    // Refuses an empty cell given twice, or where a cell with a text is (the cells have found
    // those of a text given twice themselves).
    void emptiesGivenOnce(const WorkbookRange &range)
    {
        if (ordered_ || empties_.empty())
            return;
        std::sort(empties_.begin(), empties_.end());
        const auto twice = std::adjacent_find(empties_.cbegin(), empties_.cend());
        if (twice != empties_.cend())
            refuseTwice(int(*twice >> 32), int(*twice & 0xFFFFFFFFu));
        for (const quint64 e : budget_.paidEach(empties_)) {
            const int row = int(e >> 32) - range.firstRow, col = int(e & 0xFFFFFFFFu) - range.firstCol;
            if (row >= 0 && row < range.rows.size() && col >= 0 && col < range.columnCount() &&
                !range.rows[row][col].isEmpty())
                refuseTwice(int(e >> 32), int(e & 0xFFFFFFFFu));
        }
    }

    // What a cell of the data table whose first cell is at (tableRow, tableCol) gives: what the
    // formula it is calculated by gives, at the table's edge. The TABLE record follows the
    // first cell's FORMULA record (at `next`); a table of two inputs is calculated by the
    // formula at its corner, one of a row input by the formula left of the table in the
    // cell's row, one of a column input by the formula above the table in the cell's column.
    // The edge comes before the table's cells, in the row before or the same row.
    Gives tableGives(int tableRow, int tableCol, qsizetype next, int row, int col)
    {
        const quint32 key = quint32(tableRow) << 8 | quint32(tableCol & 0xFF);
        auto it = tables_.constFind(key);
        if (it == tables_.cend() && next + 4 <= stream_.size() && le16(stream_.constData() + next) == 0x0236) {
            const Record s = records_.at(next);
            const char *t = s.data.data();
            if (s.data.size() >= 16 && le16(t) == tableRow && quint8(t[4]) == (tableCol & 0xFF)) {
                Table table{quint8(t[4]), quint8(t[6]), {}};
                if (table.flags & 0x08)
                    table.edge.append(givesAt(tableRow - 1, table.firstCol - 1));
                else if (!(table.flags & 0x04))
                    for (int c = table.firstCol; c <= quint8(t[5]); ++c)
                        table.edge.append(givesAt(tableRow - 1, c));
                // Each column of the edge is looked at and kept.
                budget_.charge(Budget::Work, 1 + table.edge.size(),
                               [&] { return QStringLiteral("tabel data sel %1").arg(cellName(row, col)); });
                it = tables_.insert(key, table);
            }
        }
        if (it == tables_.cend())
            return Gives::Any;
        if (it->flags & 0x08)
            return it->edge.value(0);
        if (it->flags & 0x04)
            return givesAt(row, it->firstCol - 1);
        return it->edge.value(col - it->firstCol);
    }

    // What the formulas of the row being read, and of the row before it, give, by column: the
    // edges of a data table.
    void noteGives(int row, int col, Gives gives)
    {
        if (row != givesRow_) {
            givesBefore_ = row == givesRow_ + 1 ? givesInRow_ : std::array<Gives, 256>{};
            givesInRow_.fill(Gives::Any);
            givesRow_ = row;
        }
        givesInRow_[col & 0xFF] = gives;
    }
    Gives givesAt(int row, int col) const
    {
        if (col < 0 || col > 0xFF)
            return Gives::Any;
        return row == givesRow_ ? givesInRow_[col] : row == givesRow_ - 1 ? givesBefore_[col] : Gives::Any;
    }

    QString path_;
    const QByteArray &stream_;
    Budget &budget_;
    Records records_;
    Cells cells_;
    QHash<quint32, Gives> shared_; // what the shared and array formulas give, by their first cell
    qint64 given_ = 0;              // the cells the sheet gave, empty ones too
    int lastRow_ = -1, lastCol_ = -1;
    bool ordered_ = true;           // each cell given after the one before, in rows down and cells across
    std::vector<quint64> empties_;  // the empty cells' places: row << 32 | column
    struct Table {
        quint8 firstCol;
        quint8 flags;      // 0x04 a row input, 0x08 two inputs
        QList<Gives> edge; // what the formula at the corner, or above each column, gives
    };
    QHash<quint32, Table> tables_; // the data tables by their first cell
    int givesRow_ = -1;
    std::array<Gives, 256> givesInRow_{}, givesBefore_{};
    QList<Sheet> sheets_;
    SharedStrings sst_;
    QList<NumberShape> xfShows_;
    qsizetype globalsEnd_ = 0; // where the globals' EOF ends
    quint32 active_ = 0;
    bool from1904_ = false;
    bool calculated_ = false; // the globals hold RECALCID
};

} // namespace

WorkbookRange readBiff(const QByteArray &bytes, Budget &budget)
{
    const QString &path = budget.path();
    try {
        CompoundFile file(bytes, budget);
        QByteArray stream;
        if (!file.stream(QStringLiteral("Workbook"), &stream))
            refuse(path, file.stream(QStringLiteral("Book"), &stream)
                             ? QStringLiteral("format Excel 5.0/95 tidak didukung; buka file itu di LibreOffice "
                                              "Calc lalu simpan ulang sebagai Excel 2007-365 (.xlsx)")
                             : QStringLiteral("file rusak atau bukan format Excel 97-2003"));
        return BiffReader(path, stream, budget).read();
    } catch (const Damaged &d) {
        refuse(path, QStringLiteral("file rusak atau bukan format Excel 97-2003 (%1)").arg(d.why));
    }
}

} // namespace workbook
