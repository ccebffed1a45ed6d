#pragma once
// One part of an .xlsx read as XML while it inflates, a piece at a time, after the
// look-over has measured it whole against the caps.

#include "platform/workbookinflate.h"
#include "platform/workbookmarkup.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace workbook {

// An element nested deeper than a workbook needs is refused where it opens, before the
// reader has spent more on the part than an ordinary one costs.
//
// Two costs of the XML reader grow faster than the part, so the part is refused before the
// reader meets them: a DTD, whose entities expand each reference to kilobytes of text or
// markup, within the DTD itself too (no workbook part has one: the format forbids it), and
// an element of very many attributes, each of which the reader compares with every one
// before it. And a part of empty elements by the million (a few kilobytes once deflated)
// costs the reader seconds before anything it reads is wrong. So the part is looked at
// whole, inflated a piece at a time, before the reader parses any of it: a DTD, too many
// attributes, elements nested too deep, too many elements (or, for the shared strings,
// strings) refuse it then, at a small part of the reader's cost (its markup looked at in
// the part's own bytes when they are UTF-8 or Latin-1, else in UTF-8 decoded from them),
// and so does a part that is not what the archive records of it (its checksum and length).
// It is then inflated again for the reader, which parses exactly what was looked at: a part
// in UTF-8, its bytes checked as text as they are looked over, as it stands (the reader
// decodes it once), a part in any other encoding decoded for it.
class XmlPart {
public:
    // `counted`: the elements of that name (whatever their prefix) counted as the part is
    // looked at, and given to `count` after each piece, to refuse as many as the workbook
    // cannot hold before the rest is looked at. `head`: given the part's first piece before
    // anything else is looked at, to refuse what the part declares of itself before its
    // whole is.
    XmlPart(const XlsxArchive &zip, const QString &name, QLatin1StringView counted = {},
            const std::function<void(QStringView)> &head = {}, const std::function<void(qint64)> &count = {});
    XmlPart(const XmlPart &) = delete;
    XmlPart &operator=(const XmlPart &) = delete;

    // The next token, a step of the workbook's budget (the loops over a part's tokens go
    // through it); false at the end of the part, whose errors refuse the file.
    bool next();
    // Whether the token starts or ends an element of that name (whatever its prefix).
    bool isStart(QLatin1StringView name) const { return token_ == QXmlStreamReader::StartElement && same(element_, name); }
    bool isEnd(QLatin1StringView name) const { return token_ == QXmlStreamReader::EndElement && same(element_, name); }
    QStringView attribute(QLatin1StringView name) const { return valueOf(x.attributes(), name); }
    // The value of the attribute of that name among those given; empty when none is.
    static QStringView valueOf(const QXmlStreamAttributes &attributes, QLatin1StringView name)
    {
        for (const QXmlStreamAttribute &a : attributes)
            if (same(a.qualifiedName(), name))
                return a.value();
        return {};
    }
    // Whether a name the reader gives is that one: names of a few letters by the million,
    // compared here rather than through a library call each.
    static bool same(QStringView given, QLatin1StringView name)
    {
        if (given.size() != name.size())
            return false;
        for (qsizetype i = 0; i < given.size(); ++i)
            if (given[i].unicode() != name[i].unicode())
                return false;
        return true;
    }

    // How many elements of the counted name the part holds.
    qint64 counted() const { return markup_.counted(); }

    QXmlStreamReader x;

private:
    // The pieces the part is looked over in, and those the reader is given: none of the
    // pieces of markup it reads again from their start when it has them only in part
    // (kMaxTokenBytes) is longer, so it reads each at most twice.
    static constexpr qsizetype kLookedPiece = 64 * 1024;
    static constexpr qsizetype kReadPiece = kMaxTokenBytes;

    void lookOver(const std::function<void(QStringView)> &head, const std::function<void(qint64)> &count);
    // Runs `f`, whose refusals say what the part costs: millions of things or bytes, which
    // garbled bytes do not make, so such a refusal stands without the part read to its end.
    template <typename F>
    void costing(F f);
    [[noreturn]] void refuseUnread() const;
    [[noreturn]] void refusePast(const QString &holds, qint64 line, bool deeper = false) const;
    [[noreturn]] void refuseNamespaceChars(qint64 line) const;
    [[noreturn]] void refuseCompared() const;
    bool feed();
    void choose(const QByteArray &first);
    QString decode(const QByteArray &bytes);
    void lookAt(QByteArrayView bytes);

    QString path_;
    QString name_;
    Budget &budget_;
    std::unique_ptr<PartBytes> bytes_;
    int depth_ = 0;
    int declared_[kMaxXmlDepth + 1] = {};          // the namespaces each open element declares
    int namespaces_ = 0;                           // and all of them together
    qint64 namespaceChars_[kMaxXmlDepth + 1] = {}; // the characters of those of each open element
    qint64 namespacesChars_ = 0;                   // and of all of them together
    QStringDecoder decoder_;
    // The token read last, and the name of the element it starts or ends (the reader's own,
    // until the next token).
    QXmlStreamReader::TokenType token_ = QXmlStreamReader::NoToken;
    QStringView element_;
    bool utf8_ = false;      // the part is UTF-8, checked as it is looked over and read as it stands
    bool afterHigh_ = false; // the piece looked over before ended in a byte past ASCII
    Markup markup_;
    bool costRefused_ = false;
    qint64 work_ = 0; // the elements, attributes and comparisons looked at, charged to the budget
};

} // namespace workbook
