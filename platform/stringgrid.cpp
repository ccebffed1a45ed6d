/*
 * Implements TStringGrid, a QTableView over a StringGridModel, where grid row 0 is the header and
 * grid row r is the model's data row r-1; every method converts between the two. Width and height
 * setters store their value first and touch the view only outside bulk writing. applyGeometry runs
 * on each model reset, including the one endBulk sends, and reapplies the stored widths, the
 * header height and the hidden rows. A private delegate draws check-box cells and toggles them
 * through the model's setData. Key and mouse overrides turn Enter, Delete and double-clicks into
 * the grid's signals, and the copy helpers read the selection row by row.
 */
#include "platform/stringgrid.h"

#include "platform/frozencolumns.h"

#include "database/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws check-box cells with the box centred and toggles them on a click anywhere in
// the cell; every other cell is painted as usual.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A cell without a check state is painted as usual. A check cell is drawn in two passes: first
    // the item background with no text and no indicator of the style's own, then one box centred
    // in the whole cell.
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
        // Without clearing this flag the style would draw its own box at the cell's left edge,
        // giving a second box.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

        QStyleOptionViewItem box = opt;
        box.rect = indicatorRect(opt, style, w);
        // The focus frame belongs to the cell drawn above, so the box is drawn without it.
        box.state &= ~QStyle::State_HasFocus;
        box.state |= check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, w);
    }

    // Cells with no check state, or not user-checkable, go to the base delegate. A check cell
    // toggles on a left-button release inside the cell or on Space or Select; other events return
    // false and are left to the view.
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
            // Consuming the double-click means the DoubleClicked edit trigger opens no editor on a
            // check cell.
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
        // Any state other than Checked (unchecked or partial) becomes Checked. The model's answer
        // is returned, so a refused setData leaves the event unhandled.
        const bool now = check.toInt() != Qt::Checked;
        return model->setData(index, now ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

private:
    // The indicator's size comes from the style and is centred in the full cell rect, following
    // the layout direction.
    static QRect indicatorRect(const QStyleOptionViewItem &opt, QStyle *style, const QWidget *w)
    {
        const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, w);
        const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, w);
        return QStyle::alignedRect(opt.direction, Qt::AlignCenter, QSize(iw, ih), opt.rect);
    }
};

} // namespace

// TStringGrid ---------------------------------------------------------------------------

TStringGrid::TStringGrid(QWidget *parent, const QString &name)
    : QTableView(parent), model_(new StringGridModel(this)), deleteText_(DeleteConfirmation)
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editable cells open an editor on a double-click, the platform edit key, or any typed key
    // that starts an edit.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    verticalHeader()->hide();
    // Minimum section sizes of 0 let the header take any small height or width the screens set,
    // instead of raising it to the style's minimum.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Clickable sections make sectionClicked reach onHeaderClicked.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(headerHeight_);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TStringGrid::onHeaderClicked);
    // Each reset, and so each endBulk, reapplies the stored geometry to the fresh sections.
    connect(model_, &QAbstractItemModel::modelReset, this, &TStringGrid::applyGeometry);
    connect(model_, &StringGridModel::checkBoxClicked, this, &TStringGrid::checkBoxClicked);
    connect(model_, &StringGridModel::cellEdited, this, &TStringGrid::cellEdited);

    // A new grid is an empty list of two columns.
    ResetGrid({QString(), QString()});
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::RowCount() const
{
    // Adds the header row: the empty list, one data row, gives 2.
    return model_->rowCount() + 1;
}

void TStringGrid::setRowCount(int rows)
{
    // At least one data row is kept, so setRowCount(0) or setRowCount(1) both leave RowCount 2.
    model_->setDataRowCount(std::max(rows, 2) - 1);
}

int TStringGrid::ColCount() const
{
    return model_->columnCount();
}

void TStringGrid::setColCount(int cols)
{
    // At least one column. Columns beyond the old count get width -1 (the default); columns
    // dropped lose their stored width.
    cols = std::max(cols, 1);
    const int old = ColCount();
    model_->setColumnCount(cols);
    colWidths_.resize(size_t(cols), -1);
    // In bulk, new columns are shown by applyGeometry at the reset instead.
    if (!model_->inBulk())
        for (int c = old; c < cols; ++c)
            setColumnHidden(c, false);
}

void TStringGrid::setFixedCols(int n)
{
    // More than one fixed column stays in place when the grid scrolls sideways.
    n = std::clamp(n, 0, std::max(ColCount(), 1));
    // n is clamped to 0..ColCount, and never above 1 on an empty column set.
    model_->setFixedCols(n);
    freezeLeadingColumns(this, n);
    viewport()->update();
}

QString TStringGrid::Cells(int col, int row) const
{
    return row == 0 ? model_->header(col) : model_->cell(col, row - 1);
}

QStringView TStringGrid::CellView(int col, int row, QString &scratch) const
{
    // The header text is copied into scratch, so the returned view points at storage the caller
    // owns.
    if (row == 0) {
        scratch = model_->header(col);
        return scratch;
    }
    return model_->cellView(col, row - 1, scratch);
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
    // Out-of-range columns and hidden ones (stored 0) answer 0. Outside bulk the view's live width
    // is returned, which auto-sizing or a drag may have changed; in bulk it is the stored width,
    // with -1 read as the default of 64.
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
    // Stored before the bulk check, so the reset after endBulk applies it.
    colWidths_[size_t(col)] = width;
    if (model_->inBulk())
        return;
    // Width 0 hides the column rather than sizing its section to nothing.
    setColumnHidden(col, width == 0);
    if (width > 0)
        horizontalHeader()->resizeSection(col, width);
}

int TStringGrid::RowHeights(int row) const
{
    // Row 0 is the header height. Rows outside the data range answer 0, and a model height of -1
    // is read as the default.
    if (row == 0)
        return headerHeight_;
    if (row < 1 || row >= RowCount())
        return 0;
    const int h = model_->rowHeight(row - 1);
    return h < 0 ? defaultRowHeight_ : h;
}

void TStringGrid::setRowHeight(int row, int height)
{
    height = std::max(height, 0);
    // Header height 0 hides the header row.
    if (row == 0) {
        headerHeight_ = height;
        horizontalHeader()->setVisible(height > 0);
        horizontalHeader()->setFixedHeight(height);
        return;
    }
    if (row < 1 || row >= RowCount())
        return;
    model_->setRowHeight(row - 1, height);
    if (model_->inBulk())
        return;
    // Height 0 hides the data row; its section size is left as it was.
    setRowHidden(row - 1, height == 0);
    if (height > 0)
        verticalHeader()->resizeSection(row - 1, height);
}

void TStringGrid::setDefaultRowHeight(int h)
{
    // At least 1, and applyGeometry re-sizes the rows whose stored height differs from the new
    // default.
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
        // A hidden column (0) and a default one (-1) both get the default section width.
        horizontalHeader()->resizeSection(c, w < 0 ? defaultColWidth_ : (w == 0 ? defaultColWidth_ : w));
    }
    // The header keeps hidden sections across a model reset, so the empty list's hidden
    // row would stay hidden after a fill unless it is shown here.
    const int rows = model_->rowCount();
    // Counted once before the loop. Rows are unhidden only when some section is hidden, so a large
    // fill with nothing hidden makes no setRowHidden call per row.
    const bool anyHidden = verticalHeader()->hiddenSectionCount() > 0;
    for (int i = 0; i < rows; ++i) {
        const int h = model_->rowHeight(i);
        if (h == 0) {
            setRowHidden(i, true);
            continue;
        }
        if (anyHidden)
            setRowHidden(i, false);
        // Rows at the default height already have it from setDefaultSectionSize; only other
        // heights are resized.
        if (h > 0 && h != defaultRowHeight_)
            verticalHeader()->resizeSection(i, h);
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
    // row() gives the data row cells of its own, then the whole row is repainted.
    model_->row(row - 1).color = c;
    model_->cellsChanged(row - 1, row - 1, 0, ColCount() - 1);
}

void TStringGrid::setCellColor(int col, int row, const QColor &c)
{
    if (row < 1 || row >= RowCount() || col < 0 || col >= ColCount())
        return;
    auto &colors = model_->row(row - 1).colors;
    // The colour list grows on demand; the added entries are invalid colours, meaning no colour of
    // their own.
    if (colors.size() < size_t(ColCount()))
        colors.resize(size_t(ColCount()));
    colors[size_t(col)] = c;
    model_->cellsChanged(row - 1, row - 1, col, col);
}

QColor TStringGrid::CellColor(int col, int row) const
{
    // The header row reports the button colour. A data cell with no background reports the
    // palette's base colour.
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

void TStringGrid::setRowLockHook(std::function<bool(int row)> hook)
{
    model_->rowLockHook = std::move(hook);
}

bool TStringGrid::RowLocked(int row) const
{
    // The header row is never locked, and without a hook no row is.
    return row >= 1 && model_->rowLockHook && model_->rowLockHook(row);
}

int TStringGrid::Row() const
{
    const QModelIndex i = currentIndex();
    // Without a current cell, the first data row.
    return i.isValid() ? i.row() + 1 : 1;
}

int TStringGrid::Col() const
{
    const QModelIndex i = currentIndex();
    // Without a current cell, the first column after the fixed ones, capped at the last column:
    // FixedCols 1 and ColCount 5 give 1.
    return i.isValid() ? i.column() : std::min(FixedCols(), ColCount() - 1);
}

void TStringGrid::setCurrentCell(int col, int row)
{
    // Row 0 or a row out of range gives an invalid index and nothing happens.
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
    // Writing a box gives the row cells of its own. Columns added to the list are filled with 0,
    // so they gain no box; then 2 is checked and 1 cleared.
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
    // Only a row with cells of its own can hold boxes; reading never creates them.
    const StringGridModel::Row *own = model_->ownRow(row - 1);
    return own && own->hasCheck(col);
}

bool TStringGrid::GetCheckBoxState(int col, int row) const
{
    return HasCheckBox(col, row) && model_->ownRow(row - 1)->checks[col] == 2;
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
    // Rows without a box in that column are left alone.
    for (int r = 0; r < model_->rowCount(); ++r)
        if (const StringGridModel::Row *own = model_->ownRow(r); own && own->hasCheck(col))
            model_->row(r).checks[col] = state ? 2 : 1;
    // One change notice for the whole column: RowCount()-2 is the last data row index.
    model_->cellsChanged(0, RowCount() - 2, col, col);
}

QList<int> TStringGrid::CheckedRows(int col) const
{
    QList<int> out;
    // Grid row numbers, starting at 1.
    for (int r = 1; r < RowCount(); ++r)
        if (GetCheckBoxState(col, r))
            out.append(r);
    return out;
}

// Rows ----------------------------------------------------------------------------------

void TStringGrid::InsertRows(int row, int count)
{
    // Grid row 1 is data row 0.
    model_->insertDataRows(row - 1, count);
}

void TStringGrid::RemoveRows(int row, int count)
{
    if (row < 1 || count <= 0 || row >= RowCount())
        return;
    // RowCount 5 with RemoveRows(1, 4) removes every data row. Clearing to 0 and growing to 1
    // inside one bulk leaves a fresh empty row and sends a single reset. The row is shown at the
    // default height for an entry-row list, hidden otherwise.
    if (row == 1 && count >= RowCount() - 1) {
        // Removing every data row leaves the empty list rather than a grid without rows.
        model_->beginBulk();
        model_->setDataRowCount(0);
        model_->setDataRowCount(1);
        model_->setRowHeight(0, emptyLastRow_ ? -1 : 0);
        model_->endBulk();
        return;
    }
    model_->removeDataRows(row - 1, count);
}

bool TStringGrid::IsEmptyList() const
{
    // Column 0 (the number) is ignored, so a numbered but otherwise empty row still counts as
    // empty.
    return RowCount() == 2 && dataRowBlank(0);
}

// Column 0 holds no record data (the row number), every other cell must be empty.
bool TStringGrid::dataRowBlank(int dataRow) const
{
    QString scratch;
    for (int c = 1; c < ColCount(); ++c)
        if (!model_->cellView(c, dataRow, scratch).isEmpty())
            return false;
    return true;
}

int TStringGrid::recordRows() const
{
    const int rows = model_->rowCount();
    // Ten data rows whose last is blank give 9, but only for an entry-row list; otherwise a blank
    // last row is counted.
    return emptyLastRow_ && rows > 0 && dataRowBlank(rows - 1) ? rows - 1 : rows;
}

bool TStringGrid::IsEntryRow(int row) const
{
    return emptyLastRow_ && row >= 1 && row == RowCount() - 1 && dataRowBlank(row - 1);
}

void TStringGrid::setEmptyLastRow(bool on)
{
    emptyLastRow_ = on;
    // Only the empty list's single row changes: shown at the default height or hidden.
    if (IsEmptyList())
        setRowHeight(1, on ? defaultRowHeight_ : 0);
}

void TStringGrid::BeginUpdate()
{
    model_->beginBulk();
}

void TStringGrid::EndUpdate()
{
    model_->endBulk();
}

// Keys and mouse ------------------------------------------------------------------------

bool TStringGrid::rowHasId(int row) const
{
    // A row counts as a record only when the grid has a column 1 and that cell is filled.
    return row >= 1 && row < RowCount() && ColCount() > 1 && !Cells(1, row).isEmpty();
}

void TStringGrid::keyPressEvent(QKeyEvent *e)
{
    // Enter and Delete are handled here only while no editor is open. Both are accepted whether or
    // not the row holds a record, so the base view never receives them.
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
    // The index is taken before the base handler runs. Hidden rows raise no signal.
    const QModelIndex i = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (!i.isValid() || isRowHidden(i.row()))
        return;
    // The row is current before any receiver reads it.
    if (currentIndex() != i)
        setCurrentIndex(i);
    // dblClickCell goes out for any shown data cell; dblClickRow only for a row with an id.
    Q_EMIT dblClickCell(i.column(), i.row() + 1);
    if (rowHasId(i.row() + 1))
        Q_EMIT dblClickRow(i.row() + 1);
}

QString TStringGrid::SelectedCellsText() const
{
    // Without a selection, the current cell alone is copied.
    QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    // Sorted row by row, then by column, so the text follows the grid's layout.
    std::sort(cells.begin(), cells.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    QString out;
    int row = -1;
    for (const QModelIndex &i : cells) {
        if (isColumnHidden(i.column()))
            continue;
        // A tab separates cells of one row and a line break separates rows: cells (2,2), (2,3) and
        // (3,2) give "a\tb\nc".
        if (row >= 0)
            out += i.row() == row ? u'\t' : u'\n';
        row = i.row();
        out += model_->cell(i.column(), i.row());
    }
    return out;
}

void TStringGrid::CopySelectionToClipboard() const
{
    QApplication::clipboard()->setText(SelectedCellsText());
}

void TStringGrid::setCopyOnClick(bool on)
{
    // The previous click connection is dropped first, so turning the option on twice copies once
    // per click.
    disconnect(copyOnClick_);
    // The operator selects a block of cells to copy; other grids select one cell.
    setSelectionMode(on ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
    if (on)
        copyOnClick_ = connect(this, &QAbstractItemView::clicked, this, [this] { CopySelectionToClipboard(); });
}
