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

    // Answers, taken in order. A question with no queued answer fails the running test.
    std::deque<bool> confirmAnswers;   // confirm() and question()
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileAnswers;   // openFile() and saveFile()

    QList<ShownMessage> shown;
    QStringList fileFolders;           // the folder each file dialog starts in, in order
    QStringList texts() const;         // the text of every box shown, in order
    void reset();
};

// The instance that tests_support's main() installs.
ScriptedDialogs &testDialogs();

// Every modal window opened from now on is handed to the script of its class name
// ("TfrmPegawai1") instead of being shown; a window without a script fails the test.
// The runner is removed when the object goes.
class ModalScripts {
public:
    ModalScripts();
    ~ModalScripts();
    void on(const QString &className, std::function<void(QWidget *)> script);
    QStringList opened; // class names, in order

    template <class T>
    void on(const QString &className, std::function<void(T &)> script)
    {
        on(className, [script](QWidget *w) { script(*qobject_cast<T *>(w)); });
    }

private:
    QList<std::pair<QString, std::function<void(QWidget *)>>> scripts_;
};
