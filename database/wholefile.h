#pragma once
// A file written whole or not at all: the bytes go into a new file beside it, in the same
// folder, which takes the name only once every byte is on disk. A write that fails leaves
// an earlier file of that name as it was and nothing beside it, and a link found at the
// name is replaced by the file, never followed. Every export, the grid's saves and the
// photo files are written so.

#include <QByteArray>
#include <QString>

enum class FileAccess {
    Kept,      // a new file as the user's file mask makes it; an earlier one keeps its permissions
    OwnerOnly, // readable and writable by the owner alone, an earlier file made so too
};

// Empty when the file was written; otherwise why it was not, in the operator's words
// (the cause named: "disk penuh", a folder that takes no new file, ...).
QString writeWholeFile(const QString &path, const QByteArray &bytes, FileAccess access = FileAccess::Kept);

// What a failed file operation's errno means, in the operator's words.
QString fileErrorText(int error);
