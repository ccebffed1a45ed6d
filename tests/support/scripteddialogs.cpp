/*
 * Implements the Dialogs interface for tests. Every box is appended to shown before any answer is
 * chosen, and each answer is taken from the front of a queue the test fills beforehand. confirm
 * and question share one queue through answer; openFile and saveFile share another through
 * fileAnswer, which also records each starting folder. An empty confirm or input queue fails the
 * test and answers negatively, while an empty file or font queue cancels without failing.
 * testDialogs holds the one instance, and reset empties it between cases.
 */
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

void ScriptedDialogs::message(const QString &text, const QString &caption, MessageIcon)
{
    shown.append({QStringLiteral("message"), text, caption});
}

bool ScriptedDialogs::answer(const QString &kind, const QString &text, const QString &caption)
{
    shown.append({kind, text, caption});
    if (confirmAnswers.empty()) {
        // ADD_FAILURE is non-fatal, so the window under test goes on with a "no" and later checks
        // still run.
        ADD_FAILURE() << "unexpected " << kind.toStdString() << ": " << text.toStdString();
        return false;
    }
    const bool a = confirmAnswers.front();
    confirmAnswers.pop_front();
    return a;
}

bool ScriptedDialogs::confirm(const QString &text, const QString &caption)
{
    return answer(QStringLiteral("confirm"), text, caption);
}

bool ScriptedDialogs::question(const QString &text, const QString &caption)
{
    return answer(QStringLiteral("question"), text, caption);
}

std::optional<QString> ScriptedDialogs::input(const QString &caption, const QString &prompt,
                                              const QString &, bool)
{
    shown.append({QStringLiteral("input"), prompt, caption});
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    // A queued nullopt is a cancelled box: the entry is used up and nullopt returned without
    // failing, unlike an empty queue.
    const bool answered = inputAnswers.front().has_value();
    const QString text = answered ? *inputAnswers.front() : QString();
    inputAnswers.pop_front();
    if (!answered)
        return std::nullopt;
    return text;
}

QString ScriptedDialogs::fileAnswer(const QString &kind, const QString &caption, const QString &dir)
{
    shown.append({kind, QString(), caption});
    // The starting folder is recorded even when no answer is queued, so fileFolders keeps one
    // entry per file box in shown.
    fileFolders.append(dir);
    if (fileAnswers.empty())
        return QString();
    const QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

QString ScriptedDialogs::openFile(const QString &caption, const QString &dir, const QString &)
{
    return fileAnswer(QStringLiteral("open"), caption, dir);
}

QString ScriptedDialogs::saveFile(const QString &caption, const QString &dir, const QString &)
{
    return fileAnswer(QStringLiteral("save"), caption, dir);
}

void ScriptedDialogs::errorBox(const QString &text)
{
    shown.append({QStringLiteral("error"), text, QString()});
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    // Error and file boxes are included; file boxes give empty text.
    for (const ShownMessage &m : shown)
        out << m.text;
    return out;
}

void ScriptedDialogs::reset()
{
    // Answers and records are cleared together so an answer queued in one case cannot answer a box
    // in the next.
    confirmAnswers.clear();
    inputAnswers.clear();
    fileAnswers.clear();
    fontAnswers.clear();
    shown.clear();
    fileFolders.clear();
}

ScriptedDialogs &testDialogs()
{
    // A function-local static, made on the first call and shared by every case in the process.
    static ScriptedDialogs d;
    return d;
}

std::optional<QString> ScriptedDialogs::chooseFont(const QString &initial)
{
    // The initial font is kept as the record's text.
    shown.append({QStringLiteral("font"), initial, QString()});
    if (fontAnswers.empty())
        return std::nullopt;
    const std::optional<QString> a = fontAnswers.front();
    fontAnswers.pop_front();
    return a;
}
