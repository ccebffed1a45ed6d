#pragma once
// INI-style settings files, kept in memory in file order: sections and keys come back in
// the order the file has them, and writing the file back keeps that order (new sections
// and keys go last) together with its comment lines. Names of sections and keys are
// compared without regard to case, as the workstation's settings API did; values are
// trimmed. Reading never raises: a missing file reads as empty; a file that exists but
// cannot be read whole (a folder, no permission, larger than maxSize) also reads as empty
// and says why in problem(), so its caller can report it instead of going on in silence.
// Lines that do not parse are dropped.

#include <QString>
#include <QStringList>
#include <QList>

class IniFile {
public:
    IniFile() = default;
    // Reads the file when it exists; fileExists() tells whether it did.
    explicit IniFile(const QString &path);

    // Settings files are small; a larger one is damage, not settings.
    static constexpr qint64 maxSize = 4 * 1024 * 1024;

    // Replaces the contents with the file's. False when the file is missing or unreadable.
    bool load(const QString &path);
    // Why a file that exists was not read ("" when it was read or is missing).
    const QString &problem() const { return problem_; }
    // Parses text as if it were the file's contents.
    void loadFromText(const QString &text);
    // Writes to the path given at load (or to path). False when the file cannot be written;
    // the previous file is then left as it was and error (when given) says why.
    bool UpdateFile(const QString &path = QString(), QString *error = nullptr) const;
    QString toText() const;

    const QString &fileName() const { return path_; }
    bool fileExists() const { return existed_; }

    QStringList ReadSections() const;
    QStringList ReadSection(const QString &section) const; // the keys, in file order
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &key);

private:
    struct Line {
        QString key;   // empty for a comment or blank line
        QString value;
        QString raw;   // the line as read, written back for comments
    };
    struct Section {
        QString name;
        QList<Line> lines;
    };
    Section *find(const QString &name);
    const Section *find(const QString &name) const;
    static const Line *findKey(const Section &s, const QString &key);

    QString path_;
    QString problem_;
    bool existed_ = false;
    QList<Line> preamble_; // comment lines before the first section
    QList<Section> sections_;
};
