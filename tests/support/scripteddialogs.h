#pragma once
// The dialogs interface for tests: records every box shown and answers from queues,
// so windows under test never block. An unexpected question fails the test.

#include "database/dialogs.h"

#include <QList>
#include <QWidget>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

struct ShownMessage {
    QString kind;    // "message", "confirm", "question", "input", "open", "save", "error"
    QString text;
    QString caption;
};

class ScriptedDialogs : public Dialogs {
public:
    void message(const QString &text, const QString &caption, MessageIcon icon) override;
    bool confirm(const QString &text, const QString &caption) override;
    bool question(const QString &text, const QString &caption) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial, bool password) override;
    QString openFile(const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &dir, const QString &filter) override;
    void errorBox(const QString &text) override;
    std::optional<QString> chooseFont(const QString &initial) override;

    // Answers, taken in order. A question with no queued answer fails the running test.
    std::deque<bool> confirmAnswers;   // confirm() and question()
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileAnswers;   // openFile() and saveFile()
    std::deque<std::optional<QString>> fontAnswers; // chooseFont(); none queued cancels

    QList<ShownMessage> shown;
    QStringList fileFolders;           // the folder each file dialog starts in, in order
    QStringList texts() const;         // the text of every box shown, in order
    void reset();

private:
    bool answer(const QString &kind, const QString &text, const QString &caption);
    QString fileAnswer(const QString &kind, const QString &caption, const QString &dir);
};

// The instance that tests_support's main() installs.
ScriptedDialogs &testDialogs();

// Every modal window opened from now on runs a script instead of being shown: the script
// of its class name ("TfrmPegawai1") when one is set, else the next queued step, else the
// script for every window; the result of a step or of that script is the dialog's. A window
// with none fails the test, or, made with Unscripted::Close, is closed at once with 0. The
// runner is removed when the object goes, and modal windows are shown for real again.
class ModalScripts {
public:
    enum class Unscripted { Fail, Close };
    explicit ModalScripts(Unscripted unscripted = Unscripted::Fail);
    ~ModalScripts();
    ModalScripts(const ModalScripts &) = delete;
    ModalScripts &operator=(const ModalScripts &) = delete;

    void on(const QString &className, std::function<void(QWidget *)> script);
    template <class T>
    void on(const QString &className, std::function<void(T &)> script)
    {
        on(className, [script](QWidget *w) { script(*qobject_cast<T *>(w)); });
    }

    // Replaces the script that runs for any window no class script or step takes.
    void onEvery(std::function<int(QWidget *)> script) { every_ = std::move(script); }

    std::deque<std::function<int(QWidget *)>> steps;
    QStringList opened; // class names, in order

private:
    QList<std::pair<QString, std::function<void(QWidget *)>>> scripts_;
    std::function<int(QWidget *)> every_;
};
