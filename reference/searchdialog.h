#pragma once
// The SearchDialog family: a modal dialog with a search edit, "&Search", a result grid
// and "&Batal". Enter or a double-click on a row whose key (column 1) is filled writes
// the row into the opener named by CallerCode (PickByCallerCode) and closes.
//
// Most members of the family close at once, writing nothing, on any other key pressed
// on the grid (so they are navigated with the mouse) and also on Enter over an empty
// row; the student dialog keeps the arrow keys and stays open there.

#include "reference/lookupwriteback.h"

#include <QDialog>
#include <QStringList>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TStringGrid;

class TSearchDialog : public QDialog {
    Q_OBJECT
public:
    TSearchDialog(LookupDialog kind, const QString &instance, const QString &caption,
                  const QString &searchLabel, const QString &editName, QWidget *parent = nullptr);

    LookupDialog kind() const { return kind_; }
    QLineEdit *searchEdit() const { return edit_; }
    TStringGrid *grid() const { return Grid; }

    // "&Search" and Enter in the search edit.
    virtual void runSearch() = 0;
    virtual void searchByEnter() { runSearch(); }

    // Writes the grid row through CallerCode and closes; nothing when its key is empty.
    void choose(int row);

    QPushButton *btnSearch;
    QPushButton *btnBatal;
    TStringGrid *Grid;

protected:
    // The grid back to its headers and the empty first row.
    void resetGrid();
    // A list of codes: the code shows in column 1 and the text columns align left.
    void showCodeList(QStringList headers);
    // Grid fill of the fetched rows: key in column 1, the other fields from column 2 on.
    void fillGrid(const class Dataset &rows, const QString &keyField, const QStringList &fields);
    // The same through the ODBC path: a fetch error is shown there and leaves the grid empty.
    // A table of codes and names searched by name or code containing the typed text
    // (the whole table, ordered by `emptyOrder`, for an empty text); the table name comes
    // from the program, never from the operator.
    void searchCodeTable(const QString &text, const char *table, const char *emptyOrder);
    void fillGridOdbc(const QString &sql, const QList<std::pair<QString, QString>> &params,
                      const QString &keyField, const QStringList &fields);

    // Where the dialogs put their own selectors, beside the search edit.
    QGridLayout *topLayout() const { return top_; }
    void addTopRow(const QString &label, QWidget *control);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QStringList headers_;
    bool keyCloses_ = true;        // other keys on the grid close the dialog
    bool emptyEnterCloses_ = true; // Enter over an empty row closes it

private:
    LookupDialog kind_;
    QLineEdit *edit_;
    QGridLayout *top_;
};
