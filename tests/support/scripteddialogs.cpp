#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

void ScriptedDialogs::message(const QString &text, const QString &caption, MessageIcon)
{
    shown.append({QStringLiteral("message"), text, caption});
}

bool ScriptedDialogs::confirm(const QString &text, const QString &caption)
{
    shown.append({QStringLiteral("confirm"), text, caption});
    if (confirmAnswers.empty()) {
        ADD_FAILURE() << "unexpected confirmation: " << text.toStdString();
        return false;
    }
    const bool a = confirmAnswers.front();
    confirmAnswers.pop_front();
    return a;
}

bool ScriptedDialogs::question(const QString &text, const QString &caption)
{
    shown.append({QStringLiteral("question"), text, caption});
    if (confirmAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool a = confirmAnswers.front();
    confirmAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::input(const QString &caption, const QString &prompt,
                                              const QString &, bool)
{
    shown.append({QStringLiteral("input"), prompt, caption});
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    const bool answered = inputAnswers.front().has_value();
    const QString text = answered ? *inputAnswers.front() : QString();
    inputAnswers.pop_front();
    if (!answered)
        return std::nullopt;
    return text;
}

QString ScriptedDialogs::openFile(const QString &caption, const QString &dir, const QString &)
{
    shown.append({QStringLiteral("open"), QString(), caption});
    fileFolders.append(dir);
    if (fileAnswers.empty())
        return QString();
    const QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

QString ScriptedDialogs::saveFile(const QString &caption, const QString &dir, const QString &)
{
    shown.append({QStringLiteral("save"), QString(), caption});
    fileFolders.append(dir);
    if (fileAnswers.empty())
        return QString();
    const QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

void ScriptedDialogs::errorBox(const QString &text)
{
    shown.append({QStringLiteral("error"), text, QString()});
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const ShownMessage &m : shown)
        out << m.text;
    return out;
}

void ScriptedDialogs::reset()
{
    confirmAnswers.clear();
    inputAnswers.clear();
    fileAnswers.clear();
    shown.clear();
    fileFolders.clear();
}

ScriptedDialogs &testDialogs()
{
    static ScriptedDialogs d;
    return d;
}
