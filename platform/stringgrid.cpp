#include "platform/stringgrid.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

const QColor kCream(255, 251, 240);
const QColor kWhite(255, 255, 255);

// Draws check-box cells with the box centred and toggles them on a click anywhere in
// the cell; every other cell is painted as usual.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *w = opt.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

        QStyleOptionViewItem box = opt;
        box.rect = indicatorRect(opt, style, w);
        box.state &= ~QStyle::State_HasFocus;
        box.state |= check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, w);
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        bool toggle = false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            toggle = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && option.rect.contains(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Select;
            break;
        }
        default:
            break;
        }
        if (!toggle)
            return false;
        const bool now = check.toInt() != Qt::Checked;
        return model->setData(index, now ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

private:
    static QRect indicatorRect(const QStyleOptionViewItem &opt, QStyle *style, const QWidget *w)
    {
        const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, w);
        const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, w);
        return QStyle::alignedRect(opt.direction, Qt::AlignCenter, QSize(iw, ih), opt.rect);
    }
};

// Sort keys: numbers (thousands separators allowed) and dates "dd/MM/yyyy" compare by
// value, other text in natural order ("A2" before "A10"), empty cells first.
struct SortKey {
    enum Kind { Empty, Number, Date, Text } kind = Empty;
    double number = 0;
    qint64 date = 0;
    QString folded; // text keys, case-folded once rather than on every comparison
};

bool parseNumber(QStringView s, double &out)
{
    QString buf;
    buf.reserve(s.size());
    bool digits = false, dot = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit()) {
            buf.append(c);
            digits = true;
        } else if (c == u',' && digits && !dot) {
            continue; // thousands separator of the program's amounts
        } else if (c == u'.' && !dot) {
            dot = true;
            buf.append(c);
        } else if ((c == u'-' || c == u'+') && i == 0) {
            buf.append(c);
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    bool ok = false;
    out = buf.toDouble(&ok);
    return ok;
}

int digitsAt(QStringView s, qsizetype at, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = s[at + i];
        if (!c.isDigit())
            return -1;
        v = v * 10 + c.digitValue();
    }
    return v;
}

bool parseDate(QStringView s, qint64 &out)
{
    if (s.size() < 10 || s[2] != u'/' || s[5] != u'/')
        return false;
    const int d = digitsAt(s, 0, 2), m = digitsAt(s, 3, 2), y = digitsAt(s, 6, 4);
    if (d < 0 || m < 0 || y < 0)
        return false;
    qint64 time = 0;
    if (s.size() > 10) {
        // "dd/MM/yyyy HH:mm" or "dd/MM/yyyy HH:mm:ss"
        if (s[10] != u' ' || (s.size() != 16 && s.size() != 19) || s[13] != u':')
            return false;
        const int hh = digitsAt(s, 11, 2), mm = digitsAt(s, 14, 2);
        const int ss = s.size() == 19 ? (s[16] == u':' ? digitsAt(s, 17, 2) : -1) : 0;
        if (hh < 0 || mm < 0 || ss < 0)
            return false;
        time = hh * 10000 + mm * 100 + ss;
    }
    out = (qint64(y) * 10000 + m * 100 + d) * 1000000 + time;
    return true;
}

SortKey sortKey(QStringView text)
{
    SortKey k;
    const QStringView s = text.trimmed();
    if (s.isEmpty())
        return k;
    if (parseNumber(s, k.number))
        k.kind = SortKey::Number;
    else if (parseDate(s, k.date))
        k.kind = SortKey::Date;
    else {
        k.kind = SortKey::Text;
        k.folded = text.toString().toCaseFolded();
    }
    return k;
}

int naturalCompare(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype si = i, sj = j;
            while (si < a.size() && a[si] == u'0')
                ++si;
            while (sj < b.size() && b[sj] == u'0')
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    const qsizetype ra = a.size() - i, rb = b.size() - j;
    return ra == rb ? 0 : (ra < rb ? -1 : 1);
}

int compareKeys(const SortKey &ka, const SortKey &kb)
{
    if (ka.kind != kb.kind)
        return ka.kind < kb.kind ? -1 : 1;
    switch (ka.kind) {
    case SortKey::Empty:
        return 0;
    case SortKey::Number:
        return ka.number < kb.number ? -1 : (ka.number > kb.number ? 1 : 0);
    case SortKey::Date:
        return ka.date < kb.date ? -1 : (ka.date > kb.date ? 1 : 0);
    case SortKey::Text:
        break;
    }
    return naturalCompare(ka.folded, kb.folded);
}

QString csvField(const QString &s, QChar delimiter)
{
    if (!s.contains(delimiter) && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
        return s;
    QString q = s;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QList<QStringList> parseCsv(const QString &text, QChar delimiter)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == delimiter) {
            row.append(field);
            field.clear();
            any = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            any = false;
        } else {
            field.append(c);
            any = true;
        }
    }
    if (any || !field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

} // namespace

// StringGridModel -----------------------------------------------------------------------

void StringGridModel::Row::setCell(int col, QStringView value)
{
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
        text.truncate(cols > 0 ? ends[cols - 1] : 0);
        ends.resize(cols);
        if (checks.size() > cols)
            checks.resize(cols);
        if (colors.size() > size_t(cols))
            colors.resize(size_t(cols));
    } else if (cols > old) {
        const quint32 last = old > 0 ? ends[old - 1] : 0;
        ends.resize(cols);
        for (int c = old; c < cols; ++c)
            ends[c] = last;
    }
}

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
    const Row &r = rows_[size_t(index.row())];
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return r.cell(c).toString();
    case Qt::CheckStateRole:
        if (r.hasCheck(c))
            return r.checks[c] == 2 ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole: {
        const int a = size_t(c) < align_.size() && align_[size_t(c)] != 0 ? align_[size_t(c)] : int(Qt::AlignHCenter);
        return QVariant::fromValue(Qt::Alignment(a) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
        if (size_t(c) < r.colors.size() && r.colors[size_t(c)].isValid())
            return r.colors[size_t(c)];
        if (colorHook) {
            const QColor h = colorHook(c, index.row() + 1, r.cell(c).toString());
            if (h.isValid())
                return h;
        }
        if (r.color.isValid())
            return r.color;
        if (c < fixedCols_)
            return QApplication::palette().color(QPalette::Button);
        if (banding_)
            return index.row() % 2 == 0 ? kCream : kWhite;
        return QVariant();
    }
    case Qt::ForegroundRole:
        if (fontColorHook) {
            const QColor h = fontColorHook(c, index.row() + 1, r.cell(c).toString());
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
    const Row &r = rows_[size_t(index.row())];
    const int c = index.column();
    if (r.hasCheck(c))
        f |= Qt::ItemIsUserCheckable;
    else if (colEditable(c))
        f |= Qt::ItemIsEditable;
    return f;
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    Row &r = rows_[size_t(index.row())];
    const int c = index.column();
    if (role == Qt::CheckStateRole) {
        if (!r.hasCheck(c))
            return false;
        const bool on = value.toInt() == Qt::Checked;
        r.checks[c] = on ? 2 : 1;
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
        Q_EMIT checkBoxClicked(c, index.row() + 1, on);
        return true;
    }
    if (role == Qt::EditRole && colEditable(c)) {
        r.setCell(c, value.toString());
        Q_EMIT dataChanged(index, index);
        Q_EMIT cellEdited(c, index.row() + 1);
        return true;
    }
    return false;
}

void StringGridModel::beginBulk()
{
    if (bulk_++ == 0)
        beginResetModel();
}

void StringGridModel::endBulk()
{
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
        for (int i = old; i < n; ++i)
            rows_[size_t(i)].setColumnCount(cols_);
        if (!inBulk())
            endInsertRows();
    } else {
        if (!inBulk())
            beginRemoveRows(QModelIndex(), n, old - 1);
        rows_.resize(size_t(n));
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
    for (Row &r : rows_)
        r.setColumnCount(n);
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
    at = std::clamp(at, 0, int(rows_.size()));
    if (!inBulk())
        beginInsertRows(QModelIndex(), at, at + count - 1);
    Row blank;
    blank.setColumnCount(cols_);
    rows_.insert(rows_.begin() + at, size_t(count), blank);
    if (!inBulk())
        endInsertRows();
}

void StringGridModel::removeDataRows(int at, int count)
{
    if (at < 0 || count <= 0 || at >= int(rows_.size()))
        return;
    count = std::min(count, int(rows_.size()) - at);
    if (!inBulk())
        beginRemoveRows(QModelIndex(), at, at + count - 1);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    if (!inBulk())
        endRemoveRows();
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

QString StringGridModel::cell(int col, int dataRow) const
{
    if (col < 0 || col >= cols_ || dataRow < 0 || dataRow >= int(rows_.size()))
        return QString();
    return rows_[size_t(dataRow)].cell(col).toString();
}

void StringGridModel::setCell(int col, int dataRow, const QString &text)
{
    if (col < 0 || col >= cols_ || dataRow < 0 || dataRow >= int(rows_.size()))
        return;
    rows_[size_t(dataRow)].setCell(col, text);
    if (!inBulk()) {
        const QModelIndex i = index(dataRow, col);
        Q_EMIT dataChanged(i, i);
    }
}

void StringGridModel::cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol)
{
    if (inBulk() || rows_.empty() || cols_ == 0)
        return;
    Q_EMIT dataChanged(index(std::max(firstRow, 0), std::max(firstCol, 0)),
                       index(std::min(lastRow, int(rows_.size()) - 1), std::min(lastCol, cols_ - 1)));
}

void StringGridModel::setColAlignment(int col, Qt::Alignment a)
{
    if (col < 0)
        return;
    if (align_.size() <= size_t(col))
        align_.resize(size_t(col) + 1, 0);
    align_[size_t(col)] = int(a & Qt::AlignHorizontal_Mask);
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
    return col >= 0 && size_t(col) < editable_.size() && editable_[size_t(col)];
}

// TStringGrid ---------------------------------------------------------------------------

TStringGrid::TStringGrid(QWidget *parent, const QString &name)
    : QTableView(parent), model_(new StringGridModel(this)), deleteText_(DeleteConfirmation)
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(headerHeight_);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TStringGrid::onHeaderClicked);
    connect(model_, &QAbstractItemModel::modelReset, this, &TStringGrid::applyGeometry);
    connect(model_, &StringGridModel::checkBoxClicked, this, &TStringGrid::checkBoxClicked);
    connect(model_, &StringGridModel::cellEdited, this, &TStringGrid::cellEdited);

    // A new grid is an empty list of two columns.
    ResetGrid({QString(), QString()});
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::RowCount() const
{
    return model_->rowCount() + 1;
}

void TStringGrid::setRowCount(int rows)
{
    model_->setDataRowCount(std::max(rows, 2) - 1);
}

int TStringGrid::ColCount() const
{
    return model_->columnCount();
}

void TStringGrid::setColCount(int cols)
{
    cols = std::max(cols, 1);
    const int old = ColCount();
    model_->setColumnCount(cols);
    colWidths_.resize(size_t(cols), -1);
    if (!model_->inBulk())
        for (int c = old; c < cols; ++c)
            setColumnHidden(c, false);
}

void TStringGrid::setFixedCols(int n)
{
    model_->setFixedCols(std::clamp(n, 0, 1));
    viewport()->update();
}

QString TStringGrid::Cells(int col, int row) const
{
    return row == 0 ? model_->header(col) : model_->cell(col, row - 1);
}

void TStringGrid::setCell(int col, int row, const QString &text)
{
    if (row == 0)
        model_->setHeader(col, text);
    else
        model_->setCell(col, row - 1, text);
}

QStringList TStringGrid::Rows(int row) const
{
    QStringList out;
    for (int c = 0; c < ColCount(); ++c)
        out.append(Cells(c, row));
    return out;
}

int TStringGrid::ColWidths(int col) const
{
    if (col < 0 || col >= ColCount())
        return 0;
    const int w = colWidths_[size_t(col)];
    if (w == 0)
        return 0;
    if (!model_->inBulk())
        return columnWidth(col);
    return w < 0 ? defaultColWidth_ : w;
}

void TStringGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    width = std::max(width, 0);
    colWidths_[size_t(col)] = width;
    if (model_->inBulk())
        return;
    setColumnHidden(col, width == 0);
    if (width > 0)
        horizontalHeader()->resizeSection(col, width);
}

int TStringGrid::RowHeights(int row) const
{
    if (row == 0)
        return headerHeight_;
    if (row < 1 || row >= RowCount())
        return 0;
    const int h = model_->row(row - 1).height;
    return h < 0 ? defaultRowHeight_ : h;
}

void TStringGrid::setRowHeight(int row, int height)
{
    height = std::max(height, 0);
    if (row == 0) {
        headerHeight_ = height;
        horizontalHeader()->setVisible(height > 0);
        horizontalHeader()->setFixedHeight(height);
        return;
    }
    if (row < 1 || row >= RowCount())
        return;
    model_->row(row - 1).height = height;
    if (model_->inBulk())
        return;
    setRowHidden(row - 1, height == 0);
    if (height > 0)
        verticalHeader()->resizeSection(row - 1, height);
}

void TStringGrid::setDefaultRowHeight(int h)
{
    defaultRowHeight_ = std::max(h, 1);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    applyGeometry();
}

void TStringGrid::applyGeometry()
{
    horizontalHeader()->setFixedHeight(headerHeight_);
    for (int c = 0; c < ColCount(); ++c) {
        const int w = colWidths_[size_t(c)];
        setColumnHidden(c, w == 0);
        horizontalHeader()->resizeSection(c, w < 0 ? defaultColWidth_ : (w == 0 ? defaultColWidth_ : w));
    }
    // The header keeps hidden sections across a model reset, so the empty list's hidden
    // row would stay hidden after a fill unless it is shown here.
    const auto &rows = model_->rows();
    const bool anyHidden = verticalHeader()->hiddenSectionCount() > 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int h = rows[i].height;
        if (h == 0) {
            setRowHidden(int(i), true);
            continue;
        }
        if (anyHidden)
            setRowHidden(int(i), false);
        if (h > 0 && h != defaultRowHeight_)
            verticalHeader()->resizeSection(int(i), h);
    }
}

void TStringGrid::setColAlignment(int col, Qt::Alignment align)
{
    model_->setColAlignment(col, align);
}

void TStringGrid::setColEditable(int col, bool editable)
{
    model_->setColEditable(col, editable);
}

void TStringGrid::setRowSelect(bool wholeRow)
{
    setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TStringGrid::setBanding(bool on)
{
    model_->setBanding(on);
    viewport()->update();
}

void TStringGrid::setRowColor(int row, const QColor &c)
{
    if (row < 1 || row >= RowCount())
        return;
    model_->row(row - 1).color = c;
    model_->cellsChanged(row - 1, row - 1, 0, ColCount() - 1);
}

void TStringGrid::setCellColor(int col, int row, const QColor &c)
{
    if (row < 1 || row >= RowCount() || col < 0 || col >= ColCount())
        return;
    auto &colors = model_->row(row - 1).colors;
    if (colors.size() < size_t(ColCount()))
        colors.resize(size_t(ColCount()));
    colors[size_t(col)] = c;
    model_->cellsChanged(row - 1, row - 1, col, col);
}

QColor TStringGrid::CellColor(int col, int row) const
{
    if (row == 0)
        return palette().color(QPalette::Button);
    const QVariant v = model_->data(model_->index(row - 1, col), Qt::BackgroundRole);
    return v.isValid() ? v.value<QColor>() : palette().color(QPalette::Base);
}

void TStringGrid::setColorHook(std::function<QColor(int, int, const QString &)> hook)
{
    model_->colorHook = std::move(hook);
    viewport()->update();
}

void TStringGrid::setFontColorHook(std::function<QColor(int, int, const QString &)> hook)
{
    model_->fontColorHook = std::move(hook);
    viewport()->update();
}

int TStringGrid::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

int TStringGrid::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : std::min(FixedCols(), ColCount() - 1);
}

void TStringGrid::setCurrentCell(int col, int row)
{
    const QModelIndex i = model_->index(row - 1, col);
    if (i.isValid()) {
        setCurrentIndex(i);
        scrollTo(i);
    }
}

// Check boxes ---------------------------------------------------------------------------

void TStringGrid::AddCheckBox(int col, int row, bool state)
{
    if (row < 1 || row >= RowCount() || col < 0 || col >= ColCount())
        return;
    auto &checks = model_->row(row - 1).checks;
    if (checks.size() < ColCount()) {
        const qsizetype old = checks.size();
        checks.resize(ColCount());
        std::fill(checks.begin() + old, checks.end(), quint8(0));
    }
    checks[col] = state ? 2 : 1;
    model_->cellsChanged(row - 1, row - 1, col, col);
}

void TStringGrid::RemoveCheckBox(int col, int row)
{
    if (!HasCheckBox(col, row))
        return;
    model_->row(row - 1).checks[col] = 0;
    model_->cellsChanged(row - 1, row - 1, col, col);
}

bool TStringGrid::HasCheckBox(int col, int row) const
{
    if (row < 1 || row >= RowCount() || col < 0)
        return false;
    return model_->row(row - 1).hasCheck(col);
}

bool TStringGrid::GetCheckBoxState(int col, int row) const
{
    return HasCheckBox(col, row) && model_->row(row - 1).checks[col] == 2;
}

void TStringGrid::SetCheckBoxState(int col, int row, bool state)
{
    if (!HasCheckBox(col, row))
        return;
    model_->row(row - 1).checks[col] = state ? 2 : 1;
    model_->cellsChanged(row - 1, row - 1, col, col);
}

void TStringGrid::SetAllCheckBoxes(int col, bool state)
{
    if (col < 0 || col >= ColCount())
        return;
    for (auto &r : model_->rows())
        if (r.hasCheck(col))
            r.checks[col] = state ? 2 : 1;
    model_->cellsChanged(0, RowCount() - 2, col, col);
}

QList<int> TStringGrid::CheckedRows(int col) const
{
    QList<int> out;
    for (int r = 1; r < RowCount(); ++r)
        if (GetCheckBoxState(col, r))
            out.append(r);
    return out;
}

// Rows ----------------------------------------------------------------------------------

void TStringGrid::InsertRows(int row, int count)
{
    model_->insertDataRows(row - 1, count);
}

void TStringGrid::RemoveRows(int row, int count)
{
    if (row < 1 || count <= 0 || row >= RowCount())
        return;
    if (row == 1 && count >= RowCount() - 1) {
        // Removing every data row leaves the empty list rather than a grid without rows.
        model_->beginBulk();
        model_->setDataRowCount(0);
        model_->setDataRowCount(1);
        model_->row(0).height = 0;
        model_->endBulk();
        return;
    }
    model_->removeDataRows(row - 1, count);
}

bool TStringGrid::IsEmptyList() const
{
    if (RowCount() != 2)
        return false;
    const auto &r = model_->row(0);
    // Column 0 holds no record data (the row number), every other cell must be empty.
    return r.ends.isEmpty() || r.text.size() == qsizetype(r.ends[0]);
}

void TStringGrid::BeginUpdate()
{
    model_->beginBulk();
}

void TStringGrid::EndUpdate()
{
    model_->endBulk();
}

// Fill ----------------------------------------------------------------------------------

void TStringGrid::ResetGrid(const QStringList &headers)
{
    model_->beginBulk();
    model_->setDataRowCount(0);
    setColCount(int(headers.size()));
    std::fill(colWidths_.begin(), colWidths_.end(), -1);
    for (int c = 0; c < int(headers.size()); ++c)
        model_->setHeader(c, headers[c]);
    model_->setDataRowCount(1);
    model_->row(0).height = 0;
    headerHeight_ = 30;
    sortCol_ = -1;
    model_->endBulk();
    horizontalHeader()->setVisible(true);
    horizontalHeader()->setSortIndicatorShown(false);
    AutoSizeColumns(10);
    if (idHidden_ && ColCount() > 1)
        setColWidth(1, 0);
}

void TStringGrid::AppendRows(const Dataset &ds, const GridFill &fill)
{
    auto fieldIndex = [&ds](const QString &name) {
        const int i = ds.fieldIndex(name);
        if (i < 0)
            throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
        return i;
    };
    auto checkColumn = [this](int col) {
        if (col < 0 || col >= ColCount())
            throw TarveloError(QStringLiteral("Grid column %1 out of range").arg(col));
    };
    const int idIndex = fill.idField.isEmpty() ? -1 : fieldIndex(fill.idField);
    if (idIndex >= 0)
        checkColumn(1);
    std::vector<std::pair<int, int>> map; // field index, grid column
    for (const FieldColumn &fc : fill.fields) {
        checkColumn(fc.column);
        map.emplace_back(fieldIndex(fc.field), fc.column);
    }
    const int checkedIndex = fill.checkField.isEmpty() ? -1 : fieldIndex(fill.checkField);
    if (fill.checkColumn >= 0)
        checkColumn(fill.checkColumn);
    if (fill.flagColumn >= 0)
        checkColumn(fill.flagColumn);

    const int n = ds.RecordCount();
    const int cols = ColCount();
    const auto &fields = ds.fields();

    // What each grid column is written from: a field (the id included), the flag, or nothing.
    constexpr int kNothing = -1, kFlag = -2;
    std::vector<int> source(size_t(cols), kNothing);
    if (idIndex >= 0)
        source[1] = idIndex;
    for (const auto &[f, column] : map)
        source[size_t(column)] = f;
    if (fill.flagColumn >= 0)
        source[size_t(fill.flagColumn)] = kFlag;

    // Appends the display text of one cell to the row's text, without a string of its own
    // where the stored bytes are already the display text.
    auto append = [&](QString &out, int r, int f, int column) {
        if (fill.format) {
            const QString s = fill.format(column, ds.cell(r, f));
            if (!s.isNull()) {
                out.append(s);
                return;
            }
        }
        int len = 0;
        const char *p = ds.rawData(r, f, &len);
        if (len <= 0)
            return;
        const FieldType type = fields[f].type;
        switch (type) {
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Integer:
        case FieldType::LargeInt: {
            bool ascii = true;
            for (int i = 0; i < len && ascii; ++i)
                ascii = static_cast<unsigned char>(p[i]) < 0x80;
            if (ascii) {
                out.append(QLatin1StringView(p, len));
                return;
            }
            break;
        }
        default:
            break;
        }
        out.append(displayText(type, p, len));
    };

    if (n > 0) {
        model_->beginBulk();
        auto &rows = model_->rows();
        if (IsEmptyList())
            rows.clear();
        rows.reserve(rows.size() + size_t(n));
        for (int r = 0; r < n; ++r) {
            StringGridModel::Row row;
            qsizetype bytes = 8; // room for the row number written afterwards
            for (int f : source)
                if (f >= 0) {
                    int len = 0;
                    ds.rawData(r, f, &len);
                    bytes += std::max(len, 0);
                }
            row.text.reserve(bytes);
            row.ends.resize(cols);
            for (int c = 0; c < cols; ++c) {
                const int f = source[size_t(c)];
                if (f >= 0)
                    append(row.text, r, f, c);
                else if (f == kFlag)
                    row.text.append(fill.flagValue);
                row.ends[c] = quint32(row.text.size());
            }
            if (fill.checkColumn >= 0) {
                row.checks.resize(cols);
                std::fill(row.checks.begin(), row.checks.end(), quint8(0));
                bool on = false;
                if (checkedIndex >= 0) {
                    QString v;
                    append(v, r, checkedIndex, fill.checkColumn);
                    v = v.trimmed();
                    on = !v.isEmpty() && v != u"0";
                }
                row.checks[fill.checkColumn] = on ? 2 : 1;
            }
            rows.push_back(std::move(row));
        }
        model_->endBulk();
    }
    if (fill.flagColumn >= 0)
        setColWidth(fill.flagColumn, 0);
    AutoSizeColumns(fill.margin);
    if (idHidden_ && cols > 1)
        setColWidth(1, 0);
    Renumber();
}

void TStringGrid::Fill(const QStringList &headers, const Dataset &ds, const GridFill &fill)
{
    // Check the field names before the grid is touched, so a wrong name leaves the old list.
    for (const FieldColumn &fc : fill.fields)
        if (ds.fieldIndex(fc.field) < 0)
            throw DatasetError(QStringLiteral("Field '%1' not found").arg(fc.field));
    ResetGrid(headers);
    AppendRows(ds, fill);
}

void TStringGrid::prepareWidths(const QFontMetrics &fm) const
{
    // Per-character advances from a table: measuring every cell of a large list with the
    // shaper would cost more than the fill itself. Kerning is covered by the margin.
    const QString key = font().key();
    if (!latinWidths_.empty() && widthsFontKey_ == key)
        return;
    latinWidths_.assign(256, 0);
    maxAdvance_ = 1;
    for (int c = 32; c < 256; ++c) {
        latinWidths_[size_t(c)] = quint16(fm.horizontalAdvance(QChar(c)));
        maxAdvance_ = std::max(maxAdvance_, int(latinWidths_[size_t(c)]));
    }
    widthsFontKey_ = key;
}

int TStringGrid::textWidth(QStringView s, const QFontMetrics &fm) const
{
    int w = 0;
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        w += u < 256 ? latinWidths_[u] : fm.horizontalAdvance(ch);
    }
    return w;
}

void TStringGrid::AutoSizeColumns(int margin)
{
    const QFontMetrics fm(font());
    const QFontMetrics hfm(horizontalHeader()->font());
    prepareWidths(fm);
    const auto &rows = model_->rows();
    const bool empty = IsEmptyList();
    for (int c = 0; c < ColCount(); ++c) {
        if (colWidths_[size_t(c)] == 0)
            continue;
        int w = hfm.horizontalAdvance(model_->header(c));
        if (!empty)
            for (const auto &r : rows) {
                const QStringView s = r.cell(c);
                // A text that cannot be wider than the widest so far is not measured.
                if (s.size() * maxAdvance_ > w)
                    w = std::max(w, textWidth(s, fm));
            }
        setColWidth(c, w + margin);
    }
}

void TStringGrid::Renumber()
{
    auto &rows = model_->rows();
    if (ColCount() == 0 || rows.empty())
        return;
    if (IsEmptyList()) {
        rows[0].setCell(0, QStringView());
    } else {
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].setCell(0, QString::number(i + 1));
    }
    model_->cellsChanged(0, int(rows.size()) - 1, 0, 0);
}

// Sorting -------------------------------------------------------------------------------

void TStringGrid::onHeaderClicked(int section)
{
    if (!sortOnClick_)
        return;
    const bool asc = section == sortCol_ ? !sortAscending_ : true;
    SortByColumn(section, asc);
}

void TStringGrid::SortByColumn(int col, bool ascending)
{
    if (col < 0 || col >= ColCount())
        return;
    sortCol_ = col;
    sortAscending_ = ascending;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (!IsEmptyList() && RowCount() > 2) {
        auto &rows = model_->rows();
        const size_t n = rows.size();
        std::vector<SortKey> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = sortKey(rows[i].cell(col));
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int r = compareKeys(keys[size_t(a)], keys[size_t(b)]);
            return ascending ? r < 0 : r > 0;
        });
        const QModelIndex cur = currentIndex();
        model_->beginBulk();
        std::vector<StringGridModel::Row> sortedRows;
        sortedRows.reserve(n);
        for (int i : order)
            sortedRows.push_back(std::move(rows[size_t(i)]));
        rows.swap(sortedRows);
        model_->endBulk();
        if (cur.isValid())
            setCurrentIndex(model_->index(cur.row(), cur.column()));
    }
    if (renumberOnSort_)
        Renumber();
    Q_EMIT sorted(col);
}

// Keys and mouse ------------------------------------------------------------------------

bool TStringGrid::rowHasId(int row) const
{
    return row >= 1 && row < RowCount() && ColCount() > 1 && !Cells(1, row).isEmpty();
}

void TStringGrid::keyPressEvent(QKeyEvent *e)
{
    if (state() != QAbstractItemView::EditingState) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (rowHasId(Row()))
                Q_EMIT enterKey(Row());
            e->accept();
            return;
        case Qt::Key_Delete: {
            const int row = Row();
            // Only ask when the screen deletes anything at all.
            if (rowHasId(row) && isSignalConnected(QMetaMethod::fromSignal(&TStringGrid::deleteConfirmed))
                && Confirm(deleteText_))
                Q_EMIT deleteConfirmed(row);
            e->accept();
            return;
        }
        default:
            break;
        }
    }
    QTableView::keyPressEvent(e);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (i.isValid() && !isRowHidden(i.row()) && rowHasId(i.row() + 1))
        Q_EMIT dblClickRow(i.row() + 1);
}

// Find ----------------------------------------------------------------------------------

bool TStringGrid::FindNext(const QString &text, const GridFindOptions &options)
{
    if (text.isEmpty() || IsEmptyList())
        return false;
    const Qt::CaseSensitivity cs = options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto matches = [&](const QString &cell) {
        return options.wholeCell ? cell.compare(text, cs) == 0 : cell.contains(text, cs);
    };
    const QModelIndex cur = currentIndex();
    int row = cur.isValid() ? cur.row() + 1 : 1;
    int col = cur.isValid() ? cur.column() + 1 : 0;
    for (; row < RowCount(); ++row, col = 0) {
        if (isRowHidden(row - 1))
            continue;
        for (; col < ColCount(); ++col) {
            if (options.column >= 0 ? col != options.column : isColumnHidden(col))
                continue;
            if (matches(Cells(col, row))) {
                setCurrentCell(col, row);
                return true;
            }
        }
    }
    return false;
}

void TStringGrid::ShowFindDialog()
{
    if (!findDialog_) {
        auto *dlg = new QDialog(this);
        dlg->setObjectName(QStringLiteral("AdvGridFindDialog1"));
        dlg->setWindowTitle(QStringLiteral("Cari Data"));
        auto *edit = new QLineEdit(dlg);
        edit->setObjectName(QStringLiteral("edtCari"));
        auto *caseBox = new QCheckBox(QStringLiteral("Huruf besar/kecil dibedakan"), dlg);
        caseBox->setObjectName(QStringLiteral("cekCase"));
        auto *wholeBox = new QCheckBox(QStringLiteral("Seluruh isi sel"), dlg);
        wholeBox->setObjectName(QStringLiteral("cekSeluruh"));
        auto *find = new QPushButton(QStringLiteral("&Cari"), dlg);
        find->setObjectName(QStringLiteral("btnCari"));
        find->setDefault(true);
        auto *close = new QPushButton(QStringLiteral("&Tutup"), dlg);
        close->setObjectName(QStringLiteral("btnTutup"));

        auto *layout = new QVBoxLayout(dlg);
        layout->addWidget(new QLabel(QStringLiteral("Teks yang dicari :"), dlg));
        layout->addWidget(edit);
        layout->addWidget(caseBox);
        layout->addWidget(wholeBox);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(find);
        buttons->addWidget(close);
        layout->addLayout(buttons);

        connect(find, &QPushButton::clicked, this, [this, edit, caseBox, wholeBox] {
            GridFindOptions o;
            o.caseSensitive = caseBox->isChecked();
            o.wholeCell = wholeBox->isChecked();
            if (!FindNext(edit->text(), o))
                ShowMsg(QStringLiteral("Data tidak ditemukan"), 1);
        });
        connect(close, &QPushButton::clicked, dlg, &QDialog::close);
        findDialog_ = dlg;
    }
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

// Text files ----------------------------------------------------------------------------

void TStringGrid::SaveToCSV(const QString &path, QChar delimiter) const
{
    QString out;
    for (int r = 0; r < RowCount(); ++r) {
        if (r == 1 && IsEmptyList())
            break;
        for (int c = 0; c < ColCount(); ++c) {
            if (c > 0)
                out.append(delimiter);
            out.append(csvField(Cells(c, r), delimiter));
        }
        out.append(QStringLiteral("\r\n"));
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TarveloError(QStringLiteral("Cannot create file %1: %2").arg(path, f.errorString()));
    const QByteArray bytes = out.toUtf8();
    if (f.write(bytes) != bytes.size())
        throw TarveloError(QStringLiteral("Cannot write file %1: %2").arg(path, f.errorString()));
}

void TStringGrid::LoadFromCSV(const QString &path, QChar delimiter)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TarveloError(QStringLiteral("Cannot open file %1: %2").arg(path, f.errorString()));
    const QList<QStringList> lines = parseCsv(QString::fromUtf8(f.readAll()), delimiter);
    int cols = 1;
    for (const QStringList &l : lines)
        cols = std::max(cols, int(l.size()));

    model_->beginBulk();
    model_->setDataRowCount(0);
    setColCount(cols);
    model_->setDataRowCount(std::max(int(lines.size()) - 1, 1));
    for (int c = 0; c < cols; ++c)
        model_->setHeader(c, lines.isEmpty() ? QString() : lines[0].value(c));
    for (int r = 1; r < int(lines.size()); ++r)
        for (int c = 0; c < int(lines[r].size()); ++c)
            model_->setCell(c, r - 1, lines[r][c]);
    if (lines.size() <= 1)
        model_->row(0).height = 0;
    model_->endBulk();
}
