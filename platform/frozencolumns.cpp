/*
 * Keeps a grid's leading columns fixed by laying a second, borderless table view over the grid's
 * left edge. It shares the grid's model, selection model and delegate, so selection and painting
 * match. It copies widths, row heights, hidden rows and header height in sync(), and the two
 * vertical scroll bars drive each other. The overlay is found again by its object name, so each
 * grid has at most one, and freezeLeadingColumns creates, updates or deletes it.
 */
#include "platform/frozencolumns.h"

#include "platform/stringgrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace {

// The object name by which freezeLeadingColumns finds an existing overlay among the grid's direct
// children.
const char *const kFrozenName = "FrozenColumns";

class FrozenColumnsView : public QTableView {
public:
    // No focus and no edit triggers, so keys and editing stay with the grid underneath while the
    // overlay only shows and forwards clicks.
    FrozenColumnsView(TStringGrid *grid, int count) : QTableView(grid), grid_(grid), count_(count)
    {
        setObjectName(QString::fromLatin1(kFrozenName));
        setModel(grid->model());
        setSelectionModel(grid->selectionModel());
        setItemDelegate(grid->itemDelegate());
        setFocusPolicy(Qt::NoFocus);
        setFont(grid->font());
        setSelectionBehavior(grid->selectionBehavior());
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(0);
        horizontalHeader()->setMinimumSectionSize(0);
        horizontalHeader()->setDefaultAlignment(grid->horizontalHeader()->defaultAlignment());
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(grid->verticalScrollMode());
        setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        viewport()->installEventFilter(this);
        // The grid's viewport goes below the overlay in stacking order, so the frozen columns
        // paint over the grid's own copy of them.
        grid->viewport()->stackUnder(this);

        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { sync(); });
        connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int row, int, int size) { verticalHeader()->resizeSection(row, size); });
        // Scrolling either view scrolls the other; setValue with an unchanged value emits no
        // valueChanged, so the pair settles instead of looping.
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(), &QScrollBar::setValue);
        connect(grid->model(), &QAbstractItemModel::modelReset, this, [this] { sync(); });
        connect(grid->model(), &QAbstractItemModel::layoutChanged, this, [this] { sync(); });
        connect(grid->model(), &QAbstractItemModel::columnsInserted, this, [this] { sync(); });
        connect(horizontalHeader(), &QHeaderView::sectionClicked, grid->horizontalHeader(),
                &QHeaderView::sectionClicked);
        grid->installEventFilter(this);
        sync();
        show();
    }

    void setCount(int count)
    {
        count_ = count;
        sync();
    }

    // Columns, widths, rows and the place over the grid, as the grid has them now.
    void sync()
    {
        // Columns from count_ on, and any the grid hides, are hidden here; the summed widths of
        // the shown ones become the overlay's width, e.g. widths 40 and 60 with count_ 2 give a
        // 100-pixel-wide overlay.
        const int cols = model() ? model()->columnCount() : 0;
        int width = 0;
        for (int c = 0; c < cols; ++c) {
            const bool shown = c < count_ && !grid_->isColumnHidden(c);
            setColumnHidden(c, !shown);
            if (shown) {
                setColumnWidth(c, grid_->columnWidth(c));
                width += grid_->columnWidth(c);
            }
        }
        const int rows = model() ? model()->rowCount() : 0;
        for (int r = 0; r < rows; ++r) {
            setRowHidden(r, grid_->isRowHidden(r));
            if (!grid_->isRowHidden(r))
                setRowHeight(r, grid_->rowHeight(r));
        }
        horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
        horizontalHeader()->setVisible(grid_->horizontalHeader()->isVisible());
        // Placed inside the grid's frame and tall enough to cover both the header and the
        // viewport.
        setGeometry(grid_->frameWidth(), grid_->frameWidth(), width,
                    grid_->viewport()->height() + grid_->horizontalHeader()->height());
        verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The grid's own resize or show changes the viewport height the overlay must match.
        if (watched == grid_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
            sync();
        // Row i of the model is grid row i + 1, under the header row, so the signals carry the
        // grid's numbering; dblClickRow fires only when that row's column 1 cell holds text. Every
        // double-click is consumed, so the overlay's own view never acts on it.
        if (watched == viewport() && e->type() == QEvent::MouseButtonDblClick) {
            const QModelIndex i = indexAt(static_cast<QMouseEvent *>(e)->position().toPoint());
            if (i.isValid() && !isRowHidden(i.row())) {
                grid_->setCurrentIndex(i);
                Q_EMIT grid_->dblClickCell(i.column(), i.row() + 1);
                if (!grid_->Cells(1, i.row() + 1).isEmpty())
                    Q_EMIT grid_->dblClickRow(i.row() + 1);
            }
            return true;
        }
        return QTableView::eventFilter(watched, e);
    }

private:
    TStringGrid *grid_;
    int count_;
};

} // namespace

void freezeLeadingColumns(TStringGrid *grid, int count)
{
    // A direct child with the overlay's name is taken as the overlay; when none exists the pointer
    // is null.
    auto *view = static_cast<FrozenColumnsView *>(grid->findChild<QTableView *>(QString::fromLatin1(kFrozenName),
                                                                                 Qt::FindDirectChildrenOnly));
    // Deleting a null pointer does nothing, so a grid without an overlay passes through unchanged.
    if (count < 2) {
        delete view;
        return;
    }
    if (view)
        view->setCount(count);
    else
        new FrozenColumnsView(grid, count);
}
