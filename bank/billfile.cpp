#include "bank/billfile.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/wholefile.h"
#include "platform/clock.h"
#include "platform/linefile.h"
#include "platform/stringgrid.h"
#include "platform/sysinfo.h"

#include <QDir>
#include <QFileInfo>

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

// One grid row's 57 fields as views, or one dataset row's, as the grid shows them; each
// column keeps its own scratch, so every view holds until the next row is read.
class BillRowReader {
public:
    explicit BillRowReader(const TStringGrid *grid) : grid_(grid), scratch_(kBillFieldCount), views_(kBillFieldCount) {}
    // Fields 1 to 57 from the columns f_1 to f_57.
    explicit BillRowReader(const Dataset *rows)
        : rows_(rows), scratch_(kBillFieldCount), views_(kBillFieldCount), bytes_(kBillFieldCount)
    {
        for (int c = 1; c <= kBillFieldCount; ++c) {
            const QString name = QStringLiteral("f_") + QString::number(c);
            const int f = rows->fieldIndex(name);
            if (f < 0)
                throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
            fields_.push_back(f);
            storedAsShown_ = storedAsShown_ && Dataset::shownAsStored(rows->fields()[f].type);
        }
    }

    // A dataset row's fields as their stored bytes (NULL as empty), when every column
    // shows its plain ASCII bytes as they are; null otherwise.
    const QList<QByteArrayView> *readBytes(int row)
    {
        if (!rows_ || !storedAsShown_)
            return nullptr;
        for (int c = 0; c < kBillFieldCount; ++c) {
            int length = 0;
            const char *p = rows_->rawData(row, fields_[size_t(c)], &length);
            bytes_[c] = length > 0 ? QByteArrayView(p, length) : QByteArrayView();
        }
        return &bytes_;
    }
    bool isBillBytes() const
    {
        return std::any_of(bytes_.cbegin(), bytes_.cend(), [](QByteArrayView v) { return !v.isEmpty(); });
    }

    const QList<QStringView> &read(int row)
    {
        for (int c = 1; c <= kBillFieldCount; ++c) {
            QString &scratch = scratch_[size_t(c - 1)];
            if (rows_) {
                StringGridModel::datasetText(*rows_, row, fields_[size_t(c - 1)], scratch);
                views_[c - 1] = scratch;
            } else {
                views_[c - 1] = grid_->CellView(c, row, scratch);
            }
        }
        return views_;
    }
    // A row with every field empty is no bill.
    bool isBill() const
    {
        return std::any_of(views_.cbegin(), views_.cend(), [](QStringView v) { return !v.isEmpty(); });
    }

private:
    const TStringGrid *grid_ = nullptr;
    const Dataset *rows_ = nullptr;
    std::vector<int> fields_;
    std::vector<QString> scratch_;
    QList<QStringView> views_;
    QList<QByteArrayView> bytes_;
    bool storedAsShown_ = true;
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

QByteArray billFileBytes(const Dataset &rows)
{
    LineFileWriter writer(billFileFormat());
    BillRowReader reader(&rows);
    for (int r = 0; r < rows.RecordCount(); ++r) {
        // Most bills are plain ASCII and go in as their bytes; any other goes as its text.
        if (const QList<QByteArrayView> *bytes = reader.readBytes(r))
            if (!reader.isBillBytes() || writer.addPlainRecord(*bytes))
                continue;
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

namespace {

// The full path of a bill file in the export folder; throws the refusal when the folder is
// missing.
QString billFilePath(const QString &fileName)
{
    const QString path = billExportFolder() + fileName;
    if (!QFileInfo(billExportFolder()).isDir())
        throw TarveloError(QStringLiteral("Cannot Create file ") + QDir::toNativeSeparators(path));
    return path;
}

// Written whole (writeWholeFile): a failed write leaves no half file, the old file, if
// any, stays, and the refusal names the cause. Owner-only: it carries students' bills.
void writeBillFile(const QString &path, const QByteArray &bytes)
{
    const QString refused = writeWholeFile(path, bytes, FileAccess::OwnerOnly);
    if (!refused.isEmpty())
        throw TarveloError(QStringLiteral("Cannot Create file ") + QDir::toNativeSeparators(path) +
                           QStringLiteral(" (") + refused + u')');
}

} // namespace

QString SaveBillUploadFile(const TStringGrid *grid, const QString &fileName)
{
    const QString path = billFilePath(fileName);
    writeBillFile(path, billFileBytes(grid));
    return path;
}

BillFileQueue::~BillFileQueue()
{
    if (pending_.valid())
        pending_.wait();
}

QString BillFileQueue::add(const Dataset &rows, const QString &fileName)
{
    finish();
    const QString path = billFilePath(fileName);
    // The thread holds its own copy of the rows (their storage is shared, never changed).
    pending_ = std::async(std::launch::async, [path, rows] { writeBillFile(path, billFileBytes(rows)); });
    return path;
}

void BillFileQueue::finish()
{
    if (pending_.valid())
        pending_.get();
}

QString billTimeStamp()
{
    return Now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}
