/*
 * Table model behind the string grid. Each data row is a slot that either shows a record of a
 * shared dataset through a column-to-field map, or holds texts of its own. A slot becomes an own
 * row on its first write. An own row keeps all its cells in one string, with the end offset of
 * each column. Model row i is grid row i + 1, so hooks and signals receive index.row() + 1.
 * Changes made between beginBulk and endBulk reach the view as one model reset; outside such a
 * block, the row and column methods send their own insert and remove signals.
 */
#include "platform/stringgrid.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace {

// Fill colours for alternating rows when banding is on.
const QColor kCream(255, 251, 240);
const QColor kWhite(255, 255, 255);

} // namespace

// Plain ASCII text and integers are their own display text and are widened without a
// parse; out keeps its buffer, so a loop over many cells allocates nothing.
void StringGridModel::datasetText(const Dataset &ds, int row, int field, QString &out)
{
    int len = 0;
    const char *p = ds.rawData(row, field, &len);
    // An empty or missing value gives an empty text; resize(0) keeps the buffer's capacity.
    if (len <= 0) {
        out.resize(0);
        return;
    }
    const FieldType type = ds.fields()[field].type;
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        bool ascii = true;
        for (int i = 0; i < len && ascii; ++i)
            ascii = static_cast<unsigned char>(p[i]) < 0x80;
        // When every byte is below 0x80, widening each byte gives the final text. Other types, and
        // non-ASCII bytes, go through displayText.
        if (ascii) {
            out.resize(len);
            QChar *d = out.data();
            for (int i = 0; i < len; ++i)
                d[i] = QLatin1Char(p[i]);
            return;
        }
        break;
    }
    default:
        break;
    }
    out = displayText(type, p, len);
}

void StringGridModel::Row::setCell(int col, QStringView value)
{
    // Column col spans from the end of the previous column up to ends[col]. For example, with text
    // "abcde" and ends {2,5}, setCell(0, "xyz") replaces [0,2), giving "xyzcde", a delta of 1 and
    // ends {3,6}.
    const quint32 begin = col > 0 ? ends[col - 1] : 0;
    const quint32 end = ends[col];
    if (value == QStringView(text).mid(begin, end - begin))
        return;
    const QString copy = value.toString(); // the value may be a view into this row
    text.replace(begin, end - begin, copy);
    const qsizetype delta = copy.size() - qsizetype(end - begin);
    for (qsizetype c = col; c < ends.size(); ++c)
        ends[c] = quint32(qsizetype(ends[c]) + delta);
}

void StringGridModel::Row::setColumnCount(int cols)
{
    const int old = int(ends.size());
    if (cols < old) {
        // Shrinking cuts the text at the end of the last column kept.
        text.truncate(cols > 0 ? ends[cols - 1] : 0);
        ends.resize(cols);
        if (checks.size() > cols)
            checks.resize(cols);
        if (colors.size() > size_t(cols))
            colors.resize(size_t(cols));
    } else if (cols > old) {
        // New columns start empty: each one ends where the old last column ended.
        const quint32 last = old > 0 ? ends[old - 1] : 0;
        ends.resize(cols);
        for (int c = old; c < cols; ++c)
            ends[c] = last;
    }
}

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) {}

StringGridModel::~StringGridModel() = default;

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()) || index.column() >= cols_)
        return QVariant();
    // ownRow is null for rows still backed by a dataset; such rows have no check boxes and no
    // colours.
    const Row *r = ownRow(index.row());
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(c, index.row());
    case Qt::CheckStateRole:
        if (r && r->hasCheck(c))
            return r->checks[c] == 2 ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole: {
        // An alignment that was never set, or is 0, centres the text horizontally. The text is
        // always centred vertically.
        const int a = size_t(c) < align_.size() && align_[size_t(c)] != 0 ? align_[size_t(c)] : int(Qt::AlignHCenter);
        return QVariant::fromValue(Qt::Alignment(a) | Qt::AlignVCenter);
    }
    // The first rule that applies sets the colour: cell colour, then colorHook, then row colour,
    // then the button colour for fixed columns, then banding.
    case Qt::BackgroundRole: {
        if (r && size_t(c) < r->colors.size() && r->colors[size_t(c)].isValid())
            return r->colors[size_t(c)];
        if (colorHook) {
            const QColor h = colorHook(c, index.row() + 1, cell(c, index.row()));
            if (h.isValid())
                return h;
        }
        if (r && r->color.isValid())
            return r->color;
        if (c < fixedCols_)
            return QApplication::palette().color(QPalette::Button);
        if (banding_)
            return index.row() % 2 == 0 ? kCream : kWhite;
        return QVariant();
    }
    case Qt::ForegroundRole:
        if (fontColorHook) {
            const QColor h = fontColorHook(c, index.row() + 1, cell(c, index.row()));
            if (h.isValid())
                return h;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant StringGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    // The vertical header shows 1-based row numbers.
    if (o == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (role == Qt::DisplayRole)
        return header(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QVariant();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A locked row stays selectable but can be neither checked nor edited; setData refuses it too.
    if (rowLockHook && rowLockHook(index.row() + 1))
        return f;
    const Row *r = ownRow(index.row());
    const int c = index.column();
    // A cell with a check box is never also editable as text.
    if (r && r->hasCheck(c))
        f |= Qt::ItemIsUserCheckable;
    else if (colEditable(c))
        f |= Qt::ItemIsEditable;
    return f;
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const int c = index.column();
    if (rowLockHook && rowLockHook(index.row() + 1))
        return false;
    if (role == Qt::CheckStateRole) {
        const Row *own = ownRow(index.row());
        if (!own || !own->hasCheck(c))
            return false;
        const bool on = value.toInt() == Qt::Checked;
        // The value is stored as 2 or 1, matching what data() reads back.
        row(index.row()).checks[c] = on ? 2 : 1;
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
        Q_EMIT checkBoxClicked(c, index.row() + 1, on);
        return true;
    }
    if (role == Qt::EditRole && colEditable(c)) {
        // row() copies a dataset-backed row into texts of its own before the write.
        row(index.row()).setCell(c, value.toString());
        Q_EMIT dataChanged(index, index);
        Q_EMIT cellEdited(c, index.row() + 1);
        return true;
    }
    return false;
}

void StringGridModel::beginBulk()
{
    // Blocks can nest, and only the outermost begin and end reset the model. Two beginBulk calls
    // followed by one endBulk leave the model still in bulk.
    if (bulk_++ == 0)
        beginResetModel();
}

void StringGridModel::endBulk()
{
    // An endBulk without a matching beginBulk is ignored.
    if (bulk_ > 0 && --bulk_ == 0)
        endResetModel();
}

void StringGridModel::setDataRowCount(int n)
{
    n = std::max(n, 0);
    const int old = int(rows_.size());
    if (n == old)
        return;
    if (n > old) {
        if (!inBulk())
            beginInsertRows(QModelIndex(), old, n - 1);
        rows_.resize(size_t(n));
        if (!inBulk())
            endInsertRows();
    } else {
        if (!inBulk())
            beginRemoveRows(QModelIndex(), n, old - 1);
        rows_.resize(size_t(n));
        // Once no rows are left, no slot refers to a source, so the shared sources are released.
        if (rows_.empty())
            sources_.clear();
        if (!inBulk())
            endRemoveRows();
    }
}

void StringGridModel::setColumnCount(int n)
{
    n = std::max(n, 0);
    if (n == cols_)
        return;
    const bool grow = n > cols_;
    if (!inBulk()) {
        if (grow)
            beginInsertColumns(QModelIndex(), cols_, n - 1);
        else
            beginRemoveColumns(QModelIndex(), n, cols_ - 1);
    }
    cols_ = n;
    headers_.resize(size_t(n));
    // Only own rows are resized. Dataset rows map columns through fieldOf, and columns beyond that
    // map read as empty.
    for (Slot &s : rows_)
        if (s.own)
            s.own->setColumnCount(n);
    if (!inBulk()) {
        if (grow)
            endInsertColumns();
        else
            endRemoveColumns();
    }
}

void StringGridModel::insertDataRows(int at, int count)
{
    if (count <= 0)
        return;
    // An out-of-range position inserts at the start or at the end.
    at = std::clamp(at, 0, int(rows_.size()));
    if (!inBulk())
        beginInsertRows(QModelIndex(), at, at + count - 1);
    std::vector<Slot> blank(static_cast<size_t>(count));
    rows_.insert(rows_.begin() + at, std::make_move_iterator(blank.begin()), std::make_move_iterator(blank.end()));
    if (!inBulk())
        endInsertRows();
}

void StringGridModel::removeDataRows(int at, int count)
{
    if (at < 0 || count <= 0 || at >= int(rows_.size()))
        return;
    // The count is cut to the rows that exist after at.
    count = std::min(count, int(rows_.size()) - at);
    if (!inBulk())
        beginRemoveRows(QModelIndex(), at, at + count - 1);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    if (rows_.empty())
        sources_.clear();
    if (!inBulk())
        endRemoveRows();
}

void StringGridModel::appendSourceRows(std::shared_ptr<const Source> source)
{
    const int n = source->rows.RecordCount();
    if (n <= 0)
        return;
    const int first = int(rows_.size());
    if (!inBulk())
        beginInsertRows(QModelIndex(), first, first + n - 1);
    // Each new slot points to record i of the source stored at this index.
    const auto index = quint32(sources_.size());
    sources_.push_back(std::move(source));
    rows_.resize(rows_.size() + size_t(n));
    for (int i = 0; i < n; ++i) {
        Slot &s = rows_[size_t(first + i)];
        s.sourceRow = i;
        s.source = index;
    }
    if (!inBulk())
        endInsertRows();
}

void StringGridModel::appendRow(Row &&row)
{
    const int at = int(rows_.size());
    if (!inBulk())
        beginInsertRows(QModelIndex(), at, at);
    Slot s;
    s.own = std::make_unique<Row>(std::move(row));
    // The row is padded or cut to the model's current column count.
    s.own->setColumnCount(cols_);
    rows_.push_back(std::move(s));
    if (!inBulk())
        endInsertRows();
}

void StringGridModel::reorder(const std::vector<int> &order)
{
    // order lists old row indexes in their new order. Slots left out of it are dropped, and no
    // model signal is sent.
    std::vector<Slot> sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.push_back(std::move(rows_[size_t(i)]));
    rows_.swap(sorted);
}

QString StringGridModel::header(int col) const
{
    return col >= 0 && col < cols_ ? headers_[size_t(col)] : QString();
}

void StringGridModel::setHeader(int col, const QString &text)
{
    if (col < 0 || col >= cols_)
        return;
    headers_[size_t(col)] = text;
    if (!inBulk())
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
}

// The view may point into an own row, into scratch or into a source's flag text. It is only valid
// until that storage changes.
QStringView StringGridModel::cellView(int col, int dataRow, QString &scratch) const
{
    if (col < 0 || col >= cols_ || dataRow < 0 || dataRow >= int(rows_.size()))
        return {};
    const Slot &s = rows_[size_t(dataRow)];
    if (s.own)
        return s.own->cell(col);
    // Column 0 of a dataset row shows the number set by setNumber.
    if (col == 0 && s.number >= 0) {
        scratch.setNum(s.number);
        return scratch;
    }
    if (s.sourceRow < 0)
        return {};
    const Source &src = *sources_[s.source];
    const int f = size_t(col) < src.fieldOf.size() ? src.fieldOf[size_t(col)] : Source::kNothing;
    if (f == Source::kFlag)
        return src.flag;
    if (f < 0)
        return {};
    datasetText(src.rows, s.sourceRow, f, scratch);
    return scratch;
}

bool StringGridModel::cellStoredText(int col, int dataRow, QByteArrayView &bytes) const
{
    if (col < 0 || col >= cols_ || dataRow < 0 || dataRow >= int(rows_.size()))
        return false;
    const Slot &s = rows_[size_t(dataRow)];
    // Returns false unless the cell is dataset bytes shown as stored. Own rows, numbered cells,
    // unmapped columns and types that need conversion all return false.
    if (s.own || (col == 0 && s.number >= 0) || s.sourceRow < 0)
        return false;
    const Source &src = *sources_[s.source];
    const int f = size_t(col) < src.fieldOf.size() ? src.fieldOf[size_t(col)] : Source::kNothing;
    if (f < 0)
        return false;
    if (!Dataset::shownAsStored(src.rows.fields()[f].type))
        return false;
    int len = 0;
    const char *p = src.rows.rawData(s.sourceRow, f, &len);
    // An empty value still returns true, with an empty view.
    bytes = len > 0 ? QByteArrayView(p, len) : QByteArrayView();
    return true;
}

QString StringGridModel::cell(int col, int dataRow) const
{
    QString scratch;
    const QStringView v = cellView(col, dataRow, scratch);
    // When the view is scratch itself, scratch is returned as it is; any other view is copied into
    // a new string.
    return v.data() == scratch.constData() && v.size() == scratch.size() ? scratch : v.toString();
}

void StringGridModel::setCell(int col, int dataRow, const QString &text)
{
    if (col < 0 || col >= cols_ || dataRow < 0 || dataRow >= int(rows_.size()))
        return;
    row(dataRow).setCell(col, text);
    if (!inBulk()) {
        const QModelIndex i = index(dataRow, col);
        Q_EMIT dataChanged(i, i);
    }
}

void StringGridModel::setNumber(int dataRow, int number)
{
    Slot &s = rows_[size_t(dataRow)];
    if (s.own)
        s.own->setCell(0, QString::number(number));
    else
        s.number = number;
}

StringGridModel::Row &StringGridModel::row(int dataRow)
{
    Slot &s = rows_[size_t(dataRow)];
    if (!s.own) {
        // The row takes texts of its own: those it shows now, then the write.
        auto own = std::make_unique<Row>();
        own->ends.resize(cols_);
        QString scratch;
        for (int c = 0; c < cols_; ++c) {
            own->text.append(cellView(c, dataRow, scratch));
            own->ends[c] = quint32(own->text.size());
        }
        s.own = std::move(own);
        // Clearing the source link and the number makes later reads use only the own texts.
        s.sourceRow = -1;
        s.number = -1;
    }
    return *s.own;
}

const StringGridModel::Row *StringGridModel::ownRow(int dataRow) const
{
    return rows_[size_t(dataRow)].own.get();
}

int StringGridModel::rowHeight(int dataRow) const
{
    return rows_[size_t(dataRow)].height;
}

void StringGridModel::setRowHeight(int dataRow, int height)
{
    rows_[size_t(dataRow)].height = height;
}

void StringGridModel::cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol)
{
    if (inBulk() || rows_.empty() || cols_ == 0)
        return;
    // The range is clamped to the rows and columns that exist.
    Q_EMIT dataChanged(index(std::max(firstRow, 0), std::max(firstCol, 0)),
                       index(std::min(lastRow, int(rows_.size()) - 1), std::min(lastCol, cols_ - 1)));
}

void StringGridModel::setColAlignment(int col, Qt::Alignment a)
{
    if (col < 0)
        return;
    if (align_.size() <= size_t(col))
        align_.resize(size_t(col) + 1, 0);
    // Only the horizontal bits are kept; data() adds vertical centring.
    align_[size_t(col)] = int(a & Qt::AlignHorizontal_Mask);
    // Columns added by the resize hold 0, which data() shows as centred.
    cellsChanged(0, int(rows_.size()) - 1, col, col);
}

void StringGridModel::setColEditable(int col, bool on)
{
    if (col < 0)
        return;
    if (editable_.size() <= size_t(col))
        editable_.resize(size_t(col) + 1, false);
    editable_[size_t(col)] = on;
}

bool StringGridModel::colEditable(int col) const
{
    // Columns that were never set are not editable.
    return col >= 0 && size_t(col) < editable_.size() && editable_[size_t(col)];
}
