#include "platform/report/biffwriter.h"

#include "platform/report/reporterror.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace report {

namespace {

class Bytes {
public:
    QByteArray b;
    void u8(quint8 v) { b.append(char(v)); }
    void u16(quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); }
    void u32(quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); }
    void f64(double v) { quint64 x; std::memcpy(&x, &v, 8); char c[8]; qToLittleEndian(x, c); b.append(c, 8); }
    void utf16(const QString &s) { for (QChar ch : s) u16(ch.unicode()); }
};

void record(Bytes &out, quint16 id, const QByteArray &data)
{
    out.u16(id);
    out.u16(quint16(data.size()));
    out.b.append(data);
}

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
    d.u8(quint8(name.size())); d.u8(1); d.utf16(name);
    return d.b;
}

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
QByteArray compoundFile(const QString &streamName, QByteArray stream)
{
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    const quint32 size = quint32(stream.size());
    if (stream.size() % 512)
        stream.append(QByteArray(512 - stream.size() % 512, '\0'));
    const quint32 nStream = quint32(stream.size() / 512);
    quint32 nFat = 1;
    while (nFat * 128 < nStream + nFat + 1)
        ++nFat;
    if (nFat > 109)
        throw ReportError(QStringLiteral("Workbook too large for the .xls writer"));
    const quint32 dirSector = nStream + nFat;

    Bytes h;
    h.b.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.b.append(QByteArray(16, '\0'));
    h.u16(0x003E); h.u16(0x0003); h.u16(0xFFFE); h.u16(9); h.u16(6);
    h.b.append(QByteArray(6, '\0'));
    h.u32(0); h.u32(nFat); h.u32(dirSector); h.u32(0); h.u32(4096);
    h.u32(0xFFFFFFFE); h.u32(0); h.u32(0xFFFFFFFE); h.u32(0);
    for (quint32 i = 0; i < 109; ++i)
        h.u32(i < nFat ? nStream + i : 0xFFFFFFFF);

    Bytes fat;
    for (quint32 i = 0; i < nStream; ++i)
        fat.u32(i + 1 < nStream ? i + 1 : 0xFFFFFFFE);
    for (quint32 i = 0; i < nFat; ++i)
        fat.u32(0xFFFFFFFD);
    fat.u32(0xFFFFFFFE);
    while (fat.b.size() < qsizetype(nFat) * 512)
        fat.u32(0xFFFFFFFF);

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
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    dir += entry(streamName, 2, 0xFFFFFFFF, 0, size);
    dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);

    return h.b + stream + fat.b + dir;
}

} // namespace

void BiffWorkbook::setText(int row, int col, const QString &text) { cells_[{row, col}] = text; }
void BiffWorkbook::setNumber(int row, int col, double value) { cells_[{row, col}] = value; }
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
    const qsizetype boundSheetAt = g.b.size();
    QString name = sheet_.left(31);
    { Bytes d; d.u32(0); d.u8(0); d.u8(0); d.u8(quint8(name.size())); d.u8(1); d.utf16(name);
      record(g, 0x0085, d.b); }
    record(g, 0x000A, {});

    const quint32 sheetAt = quint32(g.b.size());
    qToLittleEndian(sheetAt, g.b.data() + boundSheetAt + 4);

    Bytes s;
    record(s, 0x0809, bof(0x0010));
    int lastRow = -1, lastCol = -1;
    for (const auto &[pos, v] : cells_) {
        lastRow = std::max(lastRow, pos.first);
        lastCol = std::max(lastCol, pos.second);
    }
    { Bytes d; d.u32(0); d.u32(quint32(lastRow + 1)); d.u16(0); d.u16(quint16(lastCol + 1)); d.u16(0);
      record(s, 0x0200, d.b); }                                       // DIMENSIONS
    for (const auto &[col, w] : widths_) {
        Bytes d; d.u16(quint16(col)); d.u16(quint16(col)); d.u16(quint16(std::min(255.0, w) * 256));
        d.u16(15); d.u16(0); d.u16(0); record(s, 0x007D, d.b);        // COLINFO
    }
    for (const auto &[pos, v] : cells_) {
        Bytes d;
        d.u16(quint16(pos.first)); d.u16(quint16(pos.second)); d.u16(15);
        if (v.typeId() == QMetaType::Double) {
            d.f64(v.toDouble());
            record(s, 0x0203, d.b);                                   // NUMBER
        } else {
            // A LABEL holds at most 255 characters in Excel 97.
            const QString t = v.toString().left(255);
            d.u16(quint16(t.size())); d.u8(1); d.utf16(t);
            record(s, 0x0204, d.b);                                   // LABEL
        }
    }
    { Bytes d; d.u16(0x06B6); d.u16(0); d.u16(0); d.u16(64); d.u16(0); d.u16(0); d.u16(0); d.u32(0);
      record(s, 0x023E, d.b); }                                       // WINDOW2
    record(s, 0x000A, {});
    return compoundFile(QStringLiteral("Workbook"), g.b + s.b);
}

void BiffWorkbook::save(const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(toBytes()) < 0)
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, f.errorString()));
}

} // namespace report
