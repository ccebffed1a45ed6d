#pragma once
// The grid of the mark-entry windows: a list grid whose mark cells are typed or chosen in
// place and saved one by one as the operator leaves them.
//
// - Editors: digits only (any other key is refused with a beep), or a fixed drop-down list
//   of choices (nothing else can be typed).
// - Validate: runs when the operator leaves an edited cell whose text differs from the text
//   it had when editing began. The cell already holds the new text, so the hook reads the
//   whole row as it now stands; a refusal (false, or an error thrown, shown in the default
//   error box) puts the old text back. The same text committed again in the same edit is
//   not validated a second time. The edit is decided as every grid cell's is
//   (decideCellEdit): its messages come once the editor has closed, and after a refusal
//   the grid's window keeps the focus on the refused cell.
// - Enter confirming an edit moves the cursor after an accepted or unchanged value: down
//   the column, or along the row from the last entry column to the first one of the next
//   row; never past the last row. A refused value keeps the cursor where it is.
// - A saved row is painted lime while its flag column holds "1"; a reload clears it.
// - Headers may have two lines ("UTS\n30 %"); FitHeaderRow makes the header row tall enough.

#include "platform/stringgrid.h"

#include <functional>
#include <optional>

class TMarkEntryGrid : public TStringGrid {
    Q_OBJECT
public:
    using Validate = std::function<bool(int col, int row, const QString &oldText, const QString &newText)>;

    explicit TMarkEntryGrid(QWidget *parent = nullptr, const QString &name = QStringLiteral("Grid"));

    void setValidate(Validate validate) { validate_ = std::move(validate); }
    // The column becomes editable with that editor.
    void setDigitsEditor(int col);
    void setChoiceEditor(int col, const QStringList &choices);

    // Where Enter takes the cursor; with moveAfterEnter false it stays on the cell.
    void setEnterMove(bool moveAfterEnter, int firstCol, int lastCol);
    void setEnterByColumn(bool byColumn) { byColumn_ = byColumn; }
    bool enterByColumn() const { return byColumn_; }

    // The hidden column whose "1" paints the row lime (or the colour given).
    void setSavedFlagColumn(int col, const QColor &colour = savedColor());
    void MarkRowSaved(int row);
    static QColor savedColor();

    void FitHeaderRow();

    // The edit path of the editors: the text the cell had when editing began, and the
    // commit of a new text (validated as described above); true when the cell holds it.
    void beginCellEdit(const QModelIndex &index);
    bool commitCellEdit(const QModelIndex &index, const QString &text);
    void noteEnter() { enterPending_ = true; }

Q_SIGNALS:
    // A key the digits editor refused (it beeped).
    void keyRefused();

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void moveAfterEnter();

    Validate validate_;
    QString oldText_;
    bool enterPending_ = false;
    bool lastAccepted_ = false;
    bool moveAfterEnter_ = true;
    bool byColumn_ = true;
    int firstCol_ = 0;
    int lastCol_ = 0;
    int flagCol_ = -1;
    std::optional<QString> refused_; // the text refused in the current edit
};
