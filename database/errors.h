#pragma once
// The error types of the data module. Every error that reaches the default error box
// is one of these; the box shows what() unchanged.

#include <QString>
#include <stdexcept>
#include <string>

class TarveloError : public std::runtime_error {
public:
    explicit TarveloError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// A refusal or failure reported by the database server or the driver.
class DatabaseError : public TarveloError {
public:
    DatabaseError(const QString &message, const QString &sqlState = QString(),
                  const QString &statement = QString(), const QString &origin = QString())
        : TarveloError(message), sqlState_(sqlState), statement_(statement), origin_(origin) {}
    const QString &sqlState() const { return sqlState_; }
    const QString &statement() const { return statement_; }
    const QString &origin() const { return origin_; } // component that sent it, e.g. "ZQueryRs"
    // A statement the database refused by a rule of ours, told in our words: a key or
    // constraint (class 23), a value or a call our functions refuse (classes 22 and P0),
    // its first line in capitals as every refusal of ours is written. A fault (a session
    // lost, a statement the server cannot run) and a refusal in the server's own words,
    // which no operator can act on, are none.
    bool isRefusal() const
    {
        const QStringView cls = QStringView(sqlState_).left(2);
        if (cls != u"23" && cls != u"22" && cls != u"P0")
            return false;
        const QString first = message().section(u'\n', 0, 0);
        bool letters = false;
        for (const QChar c : first) {
            if (c.isLower())
                return false;
            letters = letters || c.isLetter();
        }
        return letters;
    }

private:
    QString sqlState_;
    QString statement_;
    QString origin_;
};

// A text that is not a number, a date that is not a date.
class ConversionError : public TarveloError {
public:
    using TarveloError::TarveloError;
};

// Misuse of a dataset: unknown field, row out of range.
class DatasetError : public TarveloError {
public:
    using TarveloError::TarveloError;
};

// A snapshot file that cannot be read: missing, truncated, damaged or foreign.
class SnapshotError : public TarveloError {
public:
    using TarveloError::TarveloError;
};

// The window of a long piece of work (a walk over its list, platform/batchwalk.h) closed
// under it, between two rows: thrown from the work past every frame of the window, which is
// gone, to the handler that started it, where the program's one policy (runGuarded) tells the
// operator, as information, how far the work came. No TarveloError, so no window's own catch
// of its errors (which would show them in the window or reload its list) runs for a window
// that is gone.
class WindowClosed : public std::exception {
public:
    explicit WindowClosed(const QString &message) : message_(message), what_(message.toStdString()) {}
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};
