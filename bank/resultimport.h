#pragma once
// The import of a bank's result file, shared by the result windows: the operator picks
// the file, its lines are listed over the window's grid, and every line, first to last,
// is shown in a red progress line and sent whole as :data to the window's stored function
// (the header line and empty lines too; the database alone knows the bank's layout).
// Events are processed between lines, so the screen follows the run.
//
// A refused file (unreadable, not text) stops before anything is sent. A line the
// database refuses stops the run with the default error box: the lines before it stay
// recorded and the lists stay shown. After a whole run the lists are emptied and hidden.

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

class TResultFileImport {
public:
    // The lists go into the layout, hidden; `covered` is hidden while they are shown.
    TResultFileImport(QWidget *window, QVBoxLayout *layout, QWidget *covered);

    // The open dialog's filters.
    static QString fileFilter();
    // Asks for a file and imports it with `statement` (one ":data" parameter); false when
    // the operator chose none.
    bool importChosenFile(const QString &statement);
    // Returns the lines sent.
    int importFile(const QString &path, const QString &statement);

    QPlainTextEdit *memo;
    QLineEdit *memoProses;

private:
    void showLists(bool on);
    QWidget *covered_;
};
