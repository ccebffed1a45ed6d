#pragma once
// Cell kinds of the list grid beyond text and check boxes: a row of radio buttons that
// writes its choice into another column, the number editor with a hook over its values,
// and a date editor with a hook after a date is accepted; and the one way every editor of
// a grid has its edit decided (decideCellEdit).

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class TStringGrid;

// Decides over the edit of a grid cell that its editor commits: runs decide() and returns
// its answer, false for a refusal (an error it throws is shown in the default error box
// and refuses). A box shown while the cell's editor closes would hand the focus, when it
// closes, to whatever control comes next, maybe in another window; so the messages and
// error boxes shown meanwhile wait until the editor has closed (questions are asked at
// once). They are then shown for the window that holds the grid, and that window is in
// front again with the focus in the grid and, after a refusal, the refused cell current.
// Without an open editor at the cell (an edit committed by the program) they are shown
// at once. A commit that comes while one of the same grid is being decided (the editor
// losing the focus to a question) is left alone: false.
bool decideCellEdit(TStringGrid &grid, const QModelIndex &index, const std::function<bool()> &decide);

// Decides over a committed edit of cell (col, row) whose text changes to value: true lets
// the value into the cell, false undoes the edit (the cell keeps its text). The hook may
// store the value first; a hook that throws undoes the edit too, after the error box.
using CellValidate = std::function<bool(int col, int row, const QString &value)>;

// The radio buttons of one column, side by side in every data row. The cell shows the
// option whose value is the first character of valueColumn's text (none for an empty
// text or an unknown one); a click on an option writes its value into valueColumn and
// emits chosen. The values live only in valueColumn, so they follow the rows through a
// sort and a refill.
class RadioGroupCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    RadioGroupCells(TStringGrid &grid, int column, QStringList options, int valueColumn, QStringList values);

    int selected(int row) const; // the option shown in a data row, -1 for none
    void choose(int row, int option);
    // Where option n is painted in the cell's rectangle.
    QRect optionRect(const QRect &cell, int option) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void chosen(int row, int option);

private:
    TStringGrid &grid_;
    int column_;
    QStringList options_;
    int valueColumn_;
    QStringList values_;
};

RadioGroupCells *useRadioGroupCells(TStringGrid &grid, int column, const QStringList &options, int valueColumn,
                                    const QStringList &values);
// The number editor of a grid column, whole numbers of no sign, in one of two commit modes:
//  - ValidateFirst: the hook decides over a changed value before it enters the cell; false
//    or a throw (after the error box) keeps the old text. An unchanged value is not
//    committed and not validated.
//  - WriteThenSave (amounts that are stored as they are confirmed): a non-blank value is
//    written into the cell and then handed to the hook, which saves it; a blank one is
//    written and saves nothing; an error the hook throws reaches the error box and the
//    cell keeps the typed value. The hook's answer is not read.
// Typed as digits (at most maxDigits), or with `spin` stepped from min to max (an empty
// cell starting at min). A leading "-" stays in the editor: the commit refuses it naming
// the cell by its column's heading ("NILAI TIDAK BOLEH NEGATIF"), never keeping its
// digits as another number.
//
// An amount of whole rupiah (`amount` given) is typed whole: the editor cuts nothing and
// takes a leading "-" too, and the commit refuses, naming the cell, a sign (an amount here
// is never negative), more digits than the column holds (maxDigits, leading zeros aside)
// and more than `most` gives for the cell, in the words of countRefusal (columnchecks.h)
// that the fields typed whole use as well. A count that is no amount (a number of hours)
// is typed and refused the same way. A refused text enters neither the cell nor the hook,
// and the refusal is shown as decideCellEdit shows it.
struct AmountCell {
    std::function<QString(int col, int row)> name;                    // "TARIF SPP ANGKATAN 2026"
    std::function<std::optional<qint64>(int col, int row)> most = {}; // none: no bound but the column's
};
struct NumberCells {
    enum class Commit { ValidateFirst, WriteThenSave };
    Commit commit = Commit::ValidateFirst;
    int maxDigits = 9;
    bool spin = false;
    int min = 0;
    int max = 0;
    CellValidate validate = {};
    std::optional<AmountCell> amount = {};
};
void useNumberEditor(TStringGrid &grid, int column, NumberCells how);

// A date typed or stepped as "dd/MM/yyyy" (an empty cell starts on today). The accepted
// date is written as "dd/MM/yyyy", then `accepted` runs for the cell, also when the date
// did not change.
using CellAccepted = std::function<void(int col, int row)>;
void useDateEditor(TStringGrid &grid, int column, CellAccepted accepted = {});
