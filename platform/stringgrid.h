#pragma once
// The list grid of the working windows: a table of text cells with one fixed header row
// (row 0) and, usually, one fixed number column (column 0, "NO"). Addressing follows the
// screens: Cells(col, row), row 0 being the header. Column 1 normally holds the record id
// and is hidden; Enter, double-click and Delete act only on a row whose column 1 is filled.
//
// The cells live in a model of our own (no widget per cell). A list filled from a dataset
// reads its cells from the dataset's storage, which the grid shares: a fill of 50,000 rows
// copies no text and is shown with one model reset. A row gets texts of its own only when
// one of its cells, colours or check boxes is written.

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVarLengthArray>

#include "database/dataset.h"

#include <functional>
#include <memory>
#include <vector>

class Field;
class QDialog;

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The cells of one data row that holds texts of its own. The cells are kept back to
    // back in one string, so a row costs one allocation however many columns it has.
    struct Row {
        QString text;                        // every cell, in column order
        QVarLengthArray<quint32, 16> ends;   // where each cell ends in text
        QVarLengthArray<quint8, 16> checks;  // per column: 0 no box, 1 cleared, 2 checked
        std::vector<QColor> colors;          // per column background; empty when none
        QColor color;                        // whole-row background, invalid for banding

        QStringView cell(int col) const
        {
            if (col >= ends.size())
                return {};
            const quint32 begin = col > 0 ? ends[col - 1] : 0;
            return QStringView(text).mid(begin, ends[col] - begin);
        }
        void setCell(int col, QStringView value);
        void setColumnCount(int cols);
        bool hasCheck(int col) const { return col < checks.size() && checks[col] != 0; }
    };

    // Rows shown straight from a dataset: a plain fill copies no text. The dataset shares
    // its storage with the one filled from; per grid column the field shown there.
    struct Source {
        static constexpr int kNothing = -1, kFlag = -2;
        Dataset rows;
        std::vector<int> fieldOf; // per grid column: a field index, kFlag or kNothing
        QString flag;
    };

    explicit StringGridModel(QObject *parent = nullptr);
    ~StringGridModel() override;

    // The display text of a dataset cell into out (replacing it): NULL is empty text.
    static void datasetText(const Dataset &ds, int row, int field, QString &out);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Structure; data rows are counted without the header row.
    void setDataRowCount(int rows);
    void setColumnCount(int cols);
    void insertDataRows(int at, int count);
    void removeDataRows(int at, int count);
    // Appends the rows of a dataset shown through the source; own rows with their texts.
    void appendSourceRows(std::shared_ptr<const Source> source);
    void appendRow(Row &&row);
    // Puts the rows in this order (old row indexes).
    void reorder(const std::vector<int> &order);

    // Bulk changes: between beginBulk and endBulk no per-cell signal is sent; endBulk
    // sends one reset. Nested calls are counted.
    void beginBulk();
    void endBulk();
    bool inBulk() const { return bulk_ > 0; }

    QString header(int col) const;
    void setHeader(int col, const QString &text);
    QString cell(int col, int dataRow) const;
    // The cell's text as a view: into the row's own text, or into scratch for a row shown
    // from a dataset (scratch is reused, so a loop over many rows allocates nothing).
    QStringView cellView(int col, int dataRow, QString &scratch) const;
    // The stored bytes of a cell shown from a dataset field of text or whole numbers,
    // whose display text is those bytes when they are plain ASCII; false for any other
    // cell. A loop over many cells reads them without making their texts.
    bool cellStoredText(int col, int dataRow, QByteArrayView &bytes) const;
    void setCell(int col, int dataRow, const QString &text);
    // Column 0 of a row: its number in the list.
    void setNumber(int dataRow, int number);
    // The row's own cells for writing; a row shown from a dataset gets them here.
    Row &row(int dataRow);
    // The row's own cells, or null while it shows a dataset row or nothing.
    const Row *ownRow(int dataRow) const;
    int rowHeight(int dataRow) const; // -1: the grid's default data row height
    void setRowHeight(int dataRow, int height);
    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol);

    // Display settings read by data().
    void setFixedCols(int n) { fixedCols_ = n; }
    int fixedCols() const { return fixedCols_; }
    void setBanding(bool on) { banding_ = on; }
    void setColAlignment(int col, Qt::Alignment a);
    void setColEditable(int col, bool on);
    bool colEditable(int col) const;
    std::function<QColor(int col, int row, const QString &text)> colorHook;
    std::function<QColor(int col, int row, const QString &text)> fontColorHook;
    // A row for which it answers true keeps every cell as it is: no editor opens and its
    // check boxes do not toggle (grid row numbers, as Cells counts them).
    std::function<bool(int row)> rowLockHook;

Q_SIGNALS:
    // A check box toggled by the operator (not by SetCheckBoxState).
    void checkBoxClicked(int col, int row, bool state);
    // A cell text changed through its editor.
    void cellEdited(int col, int row);

private:
    struct Slot {
        std::unique_ptr<Row> own;  // null: the cells come from the source row, or are empty
        qint32 sourceRow = -1;
        qint32 number = -1;        // column 0 of a row without own cells once numbered
        qint32 height = -1;
        quint32 source = 0;        // index into sources_
    };

    std::vector<Slot> rows_;
    std::vector<std::shared_ptr<const Source>> sources_;
    std::vector<QString> headers_;
    std::vector<int> align_;       // per column; 0 = centred
    std::vector<bool> editable_;
    int cols_ = 0;
    int fixedCols_ = 1;
    int bulk_ = 0;
    bool banding_ = true;
};

// One dataset field written into one grid column.
struct FieldColumn {
    QString field;
    int column;
};

// What a list fill writes. Unknown field names throw DatasetError before the grid changes.
struct GridFill {
    QString idField;                 // into column 1
    QList<FieldColumn> fields;       // display columns
    int checkColumn = -1;            // a check box per row, cleared unless checkField says
    QString checkField;              // checked when this field is filled and not "0"
    int flagColumn = -1;             // hidden column set to flagValue on every row
    QString flagValue = QStringLiteral("0");
    int margin = 30;                 // auto-size margin after the fill
    // Text of a cell other than the field's display text; a null QString keeps the default.
    std::function<QString(int column, const Field &field)> format;
};

struct GridFindOptions {
    bool caseSensitive = false;
    bool wholeCell = false;
    int column = -1; // -1: every visible column
};

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget *parent = nullptr, const QString &name = QStringLiteral("Grid"));
    ~TStringGrid() override;

    StringGridModel *gridModel() const { return model_; }

    // Size. RowCount includes the header row and is at least 2; new rows are empty.
    int RowCount() const;
    void setRowCount(int rows);
    int ColCount() const;
    void setColCount(int cols);
    int FixedCols() const { return model_->fixedCols(); }
    void setFixedCols(int n); // more than one: those columns stay in place when scrolling sideways

    QString Cells(int col, int row) const;
    // A cell without a copy, for loops over many cells: the view holds until `scratch` or
    // the grid changes.
    QStringView CellView(int col, int row, QString &scratch) const;
    void setCell(int col, int row, const QString &text);
    QStringList Rows(int row) const; // every cell of one row

    // Width 0 hides the column.
    int ColWidths(int col) const;
    void setColWidth(int col, int width);
    // Row 0 is the header row; height 0 hides a data row.
    int RowHeights(int row) const;
    void setRowHeight(int row, int height);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);

    void setColAlignment(int col, Qt::Alignment align);
    void setColEditable(int col, bool editable);
    void setRowSelect(bool wholeRow);
    // Cream and white banding of data rows (on by default).
    void setBanding(bool on);
    void setRowColor(int row, const QColor &c);
    void setCellColor(int col, int row, const QColor &c);
    QColor CellColor(int col, int row) const; // the background as painted
    // Colours decided by the text of a cell (status codes and the like); they follow
    // the rows through sorting because they are computed when painting.
    void setColorHook(std::function<QColor(int col, int row, const QString &text)> hook);
    void setFontColorHook(std::function<QColor(int col, int row, const QString &text)> hook);
    // Rows the operator may not change, decided by their cells (a lock flag in a hidden
    // column, say): they follow the rows through sorting. The program still writes them.
    void setRowLockHook(std::function<bool(int row)> hook);
    bool RowLocked(int row) const;

    // Current cell.
    int Row() const;
    int Col() const;
    void setCurrentCell(int col, int row);

    // Check boxes.
    void AddCheckBox(int col, int row, bool state);
    void RemoveCheckBox(int col, int row);
    bool HasCheckBox(int col, int row) const;
    bool GetCheckBoxState(int col, int row) const; // false without a box
    void SetCheckBoxState(int col, int row, bool state); // no effect without a box
    void SetAllCheckBoxes(int col, bool state);         // every data row that has a box there
    QList<int> CheckedRows(int col) const;

    // Rows.
    void InsertRows(int row, int count);
    // Removes data rows; removing the last one leaves the empty list (one row of height 0).
    void RemoveRows(int row, int count);
    // True while the list shows nothing: one data row, all of whose cells are empty.
    bool IsEmptyList() const;

    // Bulk writing: no repaint or signal per cell; one reset at the end.
    void BeginUpdate();
    void EndUpdate();

    // Back to an empty list with these headers: row count 2, row 1 height 0, header row
    // 30 high (higher for headers of several lines split by "\n", to show every line), columns auto-sized with a margin of 10, column 1 hidden when it holds an id.
    void ResetGrid(const QStringList &headers);
    // Adds the dataset's rows after the rows already filled (replacing the empty row),
    // then auto-sizes with the fill's margin, hides column 1 and numbers column 0.
    void AppendRows(const Dataset &ds, const GridFill &fill);
    // The whole list fill: ResetGrid, then AppendRows.
    void Fill(const QStringList &headers, const Dataset &ds, const GridFill &fill);
    // Whether column 1 holds an internal id and stays hidden (default true).
    void setIdColumnHidden(bool hidden) { idHidden_ = hidden; }

    // A list whose records are entered from its last row keeps one empty row below them:
    // the reset grid shows it (at the default row height), every fill adds it again after
    // the records, sorting leaves it last and numbering skips it.
    void setEmptyLastRow(bool on);
    bool emptyLastRow() const { return emptyLastRow_; }
    // Whether the row is the empty entry row of such a list.
    bool IsEntryRow(int row) const;

    // Multi-line cells (lines split by "\n"): each shown data row grows to its tallest
    // cell, its lines times the line height plus the margin; no row shrinks.
    void AutoSizeRows(int margin);

    // The code editor of one column, which becomes editable: a drop-down of the codes
    // followed by an empty entry (choosing it empties the cell). The number and date
    // editors are in platform/gridcells.h.
    void setCodeEditor(int col, const QStringList &codes);

    // Every column as wide as its widest text plus the margin, header and fixed column
    // included; a hidden column stays hidden.
    void AutoSizeColumns(int margin);
    // Column 0 := 1, 2, 3 ... from the top; nothing while the list is empty.
    void Renumber();

    // Sorting: a header click sorts by that column (again: the other direction) and
    // renumbers column 0 unless told not to.
    void SortByColumn(int col, bool ascending);
    void setSortOnClick(bool on) { sortOnClick_ = on; }
    void setRenumberOnSort(bool on) { renumberOnSort_ = on; }
    int SortColumn() const { return sortCol_; }

    // Finds the next cell after the current one (row by row) holding the text and makes
    // it current; false when none.
    bool FindNext(const QString &text, const GridFindOptions &options);
    // The "Cari Data" dialog over this grid (one per grid, not modal).
    void ShowFindDialog();

    // Text files. The header row is written too; fields holding the delimiter, a quote or
    // a line break are quoted. Loading replaces every cell. Errors throw TarveloError.
    void SaveToCSV(const QString &path, QChar delimiter = u';') const;
    void LoadFromCSV(const QString &path, QChar delimiter = u';');
    // A real Excel 97 workbook (.xls) of the shown columns: hidden ones (the id) are left
    // out. The header row comes first; plain decimal numbers become number cells, every
    // other text (codes with leading zeros included) a text cell. Errors throw TarveloError.
    // A grid larger than an .xls sheet is refused, offering the .xlsx workbook: a name
    // ending in ".xlsx" is saved as one, of the same cells.
    void SaveToXLS(const QString &path) const;

    // The selected cells as text, rows by line breaks and cells by tabs (what a
    // spreadsheet pastes as cells), into the clipboard. Hidden columns are left out.
    QString SelectedCellsText() const;
    void CopySelectionToClipboard() const;
    // A block of cells may be selected, and a click on a data cell copies the selection to
    // the clipboard.
    void setCopyOnClick(bool on);
    // The delete confirmation; a screen may change it.
    void setDeleteConfirmation(const QString &text) { deleteText_ = text; }

Q_SIGNALS:
    // Each with the grid row of a record: column 1 of that row is filled.
    void enterKey(int row);
    void dblClickRow(int row);
    // Any double-click on a shown data cell, with or without a record in the row.
    void dblClickCell(int col, int row);
    // Delete was pressed and the confirmation answered OK.
    void deleteConfirmed(int row);
    void checkBoxClicked(int col, int row, bool state);
    void cellEdited(int col, int row);
    void sorted(int col);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void applyGeometry();
    void onHeaderClicked(int section);
    void prepareWidths(const QFontMetrics &fm) const;
    int textWidth(QStringView s, const QFontMetrics &fm) const;
    // The same for plain ASCII bytes; -1 when a byte is not ASCII.
    int asciiTextWidth(QByteArrayView s) const;
    bool rowHasId(int row) const;
    bool dataRowBlank(int dataRow) const;
    // Data rows that hold records: every row but a trailing entry row.
    int recordRows() const;

    StringGridModel *model_;
    std::vector<int> colWidths_; // -1 default, 0 hidden
    int defaultRowHeight_ = 25;
    int headerHeight_ = 30;
    int defaultColWidth_ = 64;
    int sortCol_ = -1;
    bool sortAscending_ = true;
    bool sortOnClick_ = true;
    bool renumberOnSort_ = true;
    bool idHidden_ = true;
    bool emptyLastRow_ = false;
    QMetaObject::Connection copyOnClick_;
    QString deleteText_;
    QPointer<QDialog> findDialog_;
    mutable std::vector<quint16> latinWidths_;
    mutable QString widthsFontKey_;
    mutable int maxAdvance_ = 1;
};
