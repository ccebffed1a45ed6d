#pragma once
// Every message box, confirmation, input box and file dialog of the program goes through
// this one interface. The program installs the Qt implementation (platform/qtdialogs.h);
// tests install a scripted one that records what was shown and answers without blocking.

#include <QString>
#include <functional>
#include <optional>

enum class MessageIcon { None, Information, Warning, Error, Question };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with an OK button only.
    virtual void message(const QString &text, const QString &caption, MessageIcon icon) = 0;
    // OK/Cancel; true for OK.
    virtual bool confirm(const QString &text, const QString &caption) = 0;
    // Yes/No; true for Yes.
    virtual bool question(const QString &text, const QString &caption) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &initial, bool password = false) = 0;
    // File dialogs; empty text when cancelled. The filter is in Qt's form or in
    // "name|pattern" pairs (platform/qtdialogs.h converts them).
    virtual QString openFile(const QString &caption, const QString &dir, const QString &filter) = 0;
    virtual QString saveFile(const QString &caption, const QString &dir, const QString &filter) = 0;
    // The application's default error box, for an error no handler caught.
    virtual void errorBox(const QString &text) = 0;
    // A font dialog preset with `initial`; fonts travel as QFont::toString() text.
    // nullopt when cancelled, which is also the answer where no dialog can be shown.
    virtual std::optional<QString> chooseFont(const QString &initial) { (void)initial; return std::nullopt; }
};

// The installed implementation; without one, messages go to standard error and every
// question is answered with its negative.
Dialogs &dialogs();
// Installs an implementation (not owned); nullptr restores the fallback.
void setDialogs(Dialogs *d);

// The save dialog, for a file of one format: empty when cancelled (or given no name), and a
// bare name gets `extension` so the file opens in the program it is for.
QString saveFileWithExtension(const QString &caption, const QString &dir, const QString &filter,
                              const QString &extension);

class TarveloError;

// The default error box for an error: a refusal of the database in our words
// (DatabaseError::isRefusal) is shown as every refusal is, whichever side found it, in the
// "Warning" box of a field's refusal; anything else in the error box.
void showErrorBox(const TarveloError &e);

// The program's one policy for an error that escapes a handler: it is shown in the
// default error box (showErrorBox) and the program goes on; a window closed under its own
// long work (WindowClosed, database/errors.h) is told in the "Informasi" box, with how far
// the work came. The application's event delivery, the test runner's and every window
// handler (onSignal, platform/handlers.h) run through it. Returns what deliver returned,
// false after an error.
bool runGuarded(const std::function<bool()> &deliver);
// Runs `then` (through runGuarded) once the event delivered now and every handler it ran
// have returned, what they had to tell told and its boxes answered: when the outermost
// runGuarded returns; at once where none runs.
void afterHandlers(std::function<void()> then);
