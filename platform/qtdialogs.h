#pragma once
// The program's message boxes, input box and file dialogs, shown with Qt. Each box is
// owned by the application and centred on the active window, or shown for the window a
// BoxOwner names.

#include "database/dialogs.h"

class QtDialogs : public Dialogs {
public:
    void message(const QString &text, const QString &caption, MessageIcon icon) override;
    bool confirm(const QString &text, const QString &caption) override;
    bool question(const QString &text, const QString &caption) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial, bool password = false) override;
    QString openFile(const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &dir, const QString &filter) override;
    // Captioned with the application's name, as an uncaught error is.
    void errorBox(const QString &text) override;
    std::optional<QString> chooseFont(const QString &initial) override;
};

class QWidget;

// While it lives, the program's boxes are shown for that window (parented to it) instead
// of the active one: a refusal about a working window's control belongs to that window,
// whichever window the focus had passed to when it is shown. Scopes nest.
class BoxOwner {
public:
    explicit BoxOwner(QWidget *window);
    ~BoxOwner();
    BoxOwner(const BoxOwner &) = delete;
    BoxOwner &operator=(const BoxOwner &) = delete;
};

// A file dialog's filter in Qt's form ("CSV Files (*.csv);;All Files (*)"). The windows
// may also pass "name|pattern" pairs ("XLS Files|*.xls;*.xlsx", "CSV Files|*.csv|All
// Files|*.*"): each pair becomes "name (patterns)", ";" between patterns a blank, and "*.*"
// every file, as it means there. A filter in Qt's form is returned as it stands.
QString qtFileFilter(const QString &filter);
