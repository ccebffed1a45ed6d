#pragma once
// A file written whole or not at all: the bytes go into a new file beside it, in the same
// folder, which takes the name only once every byte is on disk. A write that fails leaves
// an earlier file of that name as it was and nothing beside it, and a link found at the
// name is replaced by the file, never followed. Every export, the grid's saves, the bank
// files, the saved lists and snapshots and the photo files are written so.

#include <QByteArray>
#include <QString>

enum class FileAccess {
    Kept,      // a new file as the user's file mask makes it; an earlier one keeps its permissions
    OwnerOnly, // readable and writable by the owner alone, an earlier file made so too
};

// Empty when the file was written; otherwise why it was not, in the operator's words
// (the cause named: "disk penuh", a folder that takes no new file, ...).
QString writeWholeFile(const QString &path, const QByteArray &bytes, FileAccess access = FileAccess::Kept);

// The same for a file handed over in pieces, so a large file is never held twice: made
// beside its name at once, written as the pieces come, and given the name by commit().
// A writer that is never committed, or whose write failed, leaves nothing beside.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &path, FileAccess access = FileAccess::Kept);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Appends; after a failure the rest is dropped and commit() names the cause.
    void write(const char *data, qsizetype size);
    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    // Empty when the file took its name; otherwise why not, as writeWholeFile says it.
    QString commit();

private:
    void flush();
    void fail(const QString &why);

    QByteArray target_;
    QString folder_;
    QByteArray beside_;
    int fd_ = -1;
    QString refused_;
    QByteArray buffer_;
};

// "File tidak dapat ditulis: <path> (<why>)", the one wording of a file not written.
QString fileNotWrittenText(const QString &path, const QString &why);

// What a failed file operation's errno means, in the operator's words.
QString fileErrorText(int error);
// Why `path` cannot be opened to be read (with `write`, also written), in the operator's
// words; empty when it can.
QString whyNotOpened(const QString &path, bool write = false);

// A write past the file-size limit (RLIMIT_FSIZE) would end the program by SIGXFSZ in the
// middle of a file, leaving it beside its name. The program ignores that signal from its
// start (main() calls this first), so such a write fails (EFBIG) and is refused, named,
// as a full disk is.
void ignoreFileSizeSignal();
