#include "platform/inifile.h"

#include "database/wholefile.h"

#include <QFile>
#include <QFileInfo>

IniFile::IniFile(const QString &path)
{
    load(path);
}

bool IniFile::load(const QString &path)
{
    path_ = path;
    existed_ = false;
    problem_.clear();
    preamble_.clear();
    sections_.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    existed_ = true;
    if (info.isDir()) {
        problem_ = QStringLiteral("is a folder, not a file");
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        problem_ = f.errorString();
        return false;
    }
    const QByteArray bytes = f.read(maxSize + 1);
    if (f.error() != QFileDevice::NoError) {
        problem_ = f.errorString();
        return false;
    }
    if (bytes.size() > maxSize) {
        // Read in part it would lose whatever lies beyond the cut.
        problem_ = QStringLiteral("is larger than %1 bytes").arg(maxSize);
        return false;
    }
    loadFromText(QString::fromUtf8(bytes));
    return true;
}

void IniFile::loadFromText(const QString &text)
{
    preamble_.clear();
    sections_.clear();
    QString t = text;
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    QStringList lines = t.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Section *current = nullptr;
    bool discarding = false; // inside a block whose header is damaged
    for (QString raw : lines) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        if (raw.contains(QChar(0)))
            continue; // binary garbage
        const QString s = raw.trimmed();
        const QString headerName = s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'))
            ? s.mid(1, s.size() - 2).trimmed() : QString();
        if (!headerName.isEmpty()) {
            const QString &name = headerName;
            current = find(name);
            if (!current) {
                sections_.append(Section{name, {}});
                current = &sections_.last();
            }
            discarding = false;
            continue;
        }
        if (s.startsWith(QLatin1Char('['))) {
            // A damaged header: its keys belong to no section we know, least of all to
            // the one before it.
            discarding = true;
            continue;
        }
        if (discarding)
            continue;
        QList<Line> &target = current ? current->lines : preamble_;
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        const bool comment = s.isEmpty() || s.startsWith(QLatin1Char(';')) || s.startsWith(QLatin1Char('#'));
        if (comment || eq <= 0 || !current) {
            if (comment)
                target.append(Line{QString(), QString(), raw});
            continue; // a line that is neither comment nor key is dropped
        }
        const QString key = s.left(eq).trimmed();
        const QString value = s.mid(eq + 1).trimmed();
        // The first occurrence of a key wins; a repeated key is ignored.
        if (!findKey(*current, key))
            current->lines.append(Line{key, value, QString()});
    }
    // Trailing blank lines of a section belong to the layout, not to the section.
    for (Section &sec : sections_)
        while (!sec.lines.isEmpty() && sec.lines.last().key.isEmpty() && sec.lines.last().raw.trimmed().isEmpty())
            sec.lines.removeLast();
}

QString IniFile::toText() const
{
    QString out;
    for (const Line &l : preamble_)
        out += l.raw + QLatin1String("\r\n");
    bool first = true;
    for (const Section &sec : sections_) {
        if (!first)
            out += QLatin1String("\r\n");
        first = false;
        out += QLatin1Char('[') + sec.name + QLatin1String("]\r\n");
        for (const Line &l : sec.lines)
            out += (l.key.isEmpty() ? l.raw : l.key + QLatin1Char('=') + l.value) + QLatin1String("\r\n");
    }
    return out;
}

bool IniFile::UpdateFile(const QString &path, QString *error) const
{
    // Written whole (writeWholeFile): a short write (a full disk) leaves the earlier file
    // as it was, with its permissions, and names its cause.
    const QString refused = writeWholeFile(path.isEmpty() ? path_ : path, toText().toUtf8());
    if (error)
        *error = refused;
    return refused.isEmpty();
}

IniFile::Section *IniFile::find(const QString &name)
{
    for (Section &s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::find(const QString &name) const
{
    return const_cast<IniFile *>(this)->find(name);
}

const IniFile::Line *IniFile::findKey(const Section &s, const QString &key)
{
    for (const Line &l : s.lines)
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    for (const Section &s : sections_)
        names << s.name;
    return names;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    if (const Section *s = find(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                keys << l.key;
    return keys;
}

bool IniFile::SectionExists(const QString &section) const
{
    return find(section) != nullptr;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    return s && findKey(*s, key);
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const Section *s = find(section);
    const Line *l = s ? findKey(*s, key) : nullptr;
    return l ? l->value : def;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s) {
        sections_.append(Section{section, {}});
        s = &sections_.last();
    }
    // A value keeps to one line: a line break would start a line of its own on reading.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (Line &l : s->lines)
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            l.value = v.trimmed();
            return;
        }
    s->lines.append(Line{key, v.trimmed(), QString()});
}

void IniFile::EraseSection(const QString &section)
{
    for (qsizetype i = 0; i < sections_.size(); ++i)
        if (sections_[i].name.compare(section, Qt::CaseInsensitive) == 0) {
            sections_.removeAt(i);
            return;
        }
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    if (Section *s = find(section))
        for (qsizetype i = 0; i < s->lines.size(); ++i)
            if (!s->lines[i].key.isEmpty() && s->lines[i].key.compare(key, Qt::CaseInsensitive) == 0) {
                s->lines.removeAt(i);
                return;
            }
}
