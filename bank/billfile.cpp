#include "bank/billfile.h"

#include "database/errors.h"
#include "platform/clock.h"
#include "platform/linefile.h"
#include "platform/stringgrid.h"
#include "platform/sysinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace {

LineFileFormat billFileFormat()
{
    LineFileFormat f = LineFileFormat::bankFile(u'|');
    // A field holding "|" or a line break goes between quotes, inner quotes as they are;
    // inside, CR LF becomes LF so one bill stays one line.
    f.doubleQuotes = false;
    f.onSeparator = LineFileFormat::Quote;
    f.onLineBreak = LineFileFormat::Quote;
    f.unmappable = '?';
    return f;
}

} // namespace

QString billItemSlot(int number, const BillItem &item)
{
    return QStringLiteral("%1\\%2\\%2\\%3").arg(number, 2, 10, QLatin1Char('0')).arg(item.code, item.amount);
}

QStringList billFields(const BillValues &bill)
{
    QStringList f;
    f.reserve(kBillFieldCount);
    f << bill.key << QString() << QString() << QStringLiteral("IDR") << bill.text1 << bill.text2 << bill.year;
    for (int k = 8; k <= 29; ++k)
        f << QString();
    f << bill.from.toString(QStringLiteral("yyyyMMdd")) << bill.to.toString(QStringLiteral("yyyyMMdd"));
    for (int slot = 1; slot <= kBillItemSlots; ++slot)
        f << (slot <= bill.items.size() ? billItemSlot(slot, bill.items[slot - 1]) : QStringLiteral("\\\\\\"));
    f << QStringLiteral("~");
    return f;
}

QStringList billGridHeaders()
{
    QStringList h{QStringLiteral("NO")};
    for (int c = 1; c <= kBillFieldCount; ++c)
        h << QStringLiteral("F_") + QString::number(c);
    return h;
}

void ResetBillFileGrid(TStringGrid *grid)
{
    // Column 1 is the billing key, shown like every other field.
    grid->setIdColumnHidden(false);
    grid->ResetGrid(billGridHeaders());
}

void putBillRow(TStringGrid *grid, int row, const QStringList &fields)
{
    if (grid->RowCount() <= row)
        grid->setRowCount(row + 1);
    grid->setRowHeight(row, grid->DefaultRowHeight());
    grid->setCell(0, row, QString::number(row));
    for (int c = 1; c <= kBillFieldCount; ++c)
        grid->setCell(c, row, c - 1 < fields.size() ? fields[c - 1] : QString());
}

namespace {

// One grid row's 57 fields as views; each column keeps its own scratch, so every view
// holds until the next row is read.
class BillRowReader {
public:
    explicit BillRowReader(const TStringGrid *grid) : grid_(grid), scratch_(kBillFieldCount), views_(kBillFieldCount) {}

    const QList<QStringView> &read(int row)
    {
        for (int c = 1; c <= kBillFieldCount; ++c)
            views_[c - 1] = grid_->CellView(c, row, scratch_[size_t(c - 1)]);
        return views_;
    }
    // A row with every field empty is no bill.
    bool isBill() const
    {
        return std::any_of(views_.cbegin(), views_.cend(), [](QStringView v) { return !v.isEmpty(); });
    }

private:
    const TStringGrid *grid_;
    std::vector<QString> scratch_;
    QList<QStringView> views_;
};

} // namespace

int billRowCount(const TStringGrid *grid)
{
    BillRowReader reader(grid);
    int n = 0;
    for (int r = 1; r < grid->RowCount(); ++r) {
        reader.read(r);
        n += reader.isBill() ? 1 : 0;
    }
    return n;
}

QByteArray billFileBytes(const TStringGrid *grid)
{
    LineFileWriter writer(billFileFormat());
    BillRowReader reader(grid);
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QList<QStringView> &fields = reader.read(r);
        if (reader.isBill())
            writer.addRecordViews(fields);
    }
    return writer.bytes();
}

QString billExportFolder()
{
    return ProgramFolder() + QStringLiteral("export/");
}

QString SaveBillUploadFile(const TStringGrid *grid, const QString &fileName)
{
    const QString path = billExportFolder() + fileName;
    const QString refusal = QStringLiteral("Cannot Create file ") + QDir::toNativeSeparators(path);
    if (!QFileInfo(billExportFolder()).isDir())
        throw TarveloError(refusal);
    const QByteArray bytes = billFileBytes(grid);
    // The whole file goes under a temporary name first, so a failed write leaves no half
    // file and the old file, if any, stays. Owner-only: it carries students' bills.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(bytes) != bytes.size() || !out.commit())
        throw TarveloError(refusal);
    return path;
}

QString billTimeStamp()
{
    return Now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}
