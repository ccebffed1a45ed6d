/*
 * Parses an XML report template into a TemplateSpec and holds the helpers that edit and search
 * prepared report pages. A one-shot Loader walks a QXmlStreamReader top-down: run checks the root,
 * readReport reads page and font attributes, readBand reads each <band>, and readObject reads each
 * object inside it. All of them build one shared spec, so bands see the page size, margins and
 * font already read from <report>. Each level rejects attributes it does not know, and every error
 * throws a ReportError that carries the file, line and column. loadTemplate reads a file and
 * passes its folder on as the base for picture files.
 */
#include "platform/report/reporterror.h"
#include "platform/report/reportmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>

namespace report {

// Function-local static, built on the first call; readReport uses it as the lookup table for
// paper="…", matching names case-insensitively.
const QList<PaperName> &knownPapers()
{
    static const QList<PaperName> papers = {{"A4", {210, 297}},         {"A5", {148, 210}},
                                            {"A3", {297, 420}},         {"Letter", {215.9, 279.4}},
                                            {"Legal", {215.9, 355.6}},  {"F4", {215, 330}}};
    return papers;
}

namespace {

// Used once per template. `t_` grows while the reader moves forward, so attributes of <report>
// must be read before any band uses them.
class Loader {
public:
    Loader(const QByteArray &xml, const QString &file, const QString &baseDir)
        : r_(xml), file_(file), base_(baseDir) {}

    // readNextStartElement answers false both on empty input and on malformed XML, so the reader's
    // error decides which message is shown.
    TemplateSpec run()
    {
        t_.file = file_;
        if (!r_.readNextStartElement())
            fail(r_.hasError() ? r_.errorString() : QStringLiteral("the file is empty"));
        if (r_.name() != u"report")
            fail(QStringLiteral("the root element must be <report>, not <%1>").arg(r_.name()));
        readReport();
        // The element loops stop quietly on a reader error, so the error is checked once more
        // after the whole tree has been read.
        if (r_.hasError())
            fail(r_.errorString());
        return t_;
    }

private:
    // The position is the reader's current one, so a message points at the element just read.
    [[noreturn]] void fail(const QString &what)
    {
        throw ReportError::at(file_, r_.lineNumber(), r_.columnNumber(), what);
    }
    // Gives "file:line:column", for example "a.xml:12:5", and stores it on bands and objects for
    // later messages.
    QString origin() const
    {
        return QStringLiteral("%1:%2:%3").arg(file_).arg(r_.lineNumber()).arg(r_.columnNumber());
    }
    QString attr(const char *name) const { return r_.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char *name) const { return r_.attributes().hasAttribute(QLatin1String(name)); }
    // A missing attribute gives `fallback`, and one that is present but not a number fails. The
    // value is trimmed first, so size=" 9 " reads as 9, while size="9pt" fails.
    double num(const char *name, double fallback)
    {
        if (!has(name))
            return fallback;
        bool ok = false;
        const double v = attr(name).trimmed().toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("attribute %1=\"%2\" is not a number").arg(QLatin1String(name), attr(name)));
        return v;
    }
    // The value is trimmed and lowercased, then matched against four true words and four false
    // words; anything else, including an empty value, fails.
    bool flag(const char *name, bool fallback)
    {
        if (!has(name))
            return fallback;
        const QString v = attr(name).trimmed().toLower();
        if (v == u"1" || v == u"yes" || v == u"true" || v == u"ya")
            return true;
        if (v == u"0" || v == u"no" || v == u"false" || v == u"tidak")
            return false;
        fail(QStringLiteral("attribute %1=\"%2\" must be yes or no").arg(QLatin1String(name), v));
    }
    // Names must match an allowed one exactly, case included, so a misspelt attribute fails
    // instead of being ignored.
    void checkAttributes(std::initializer_list<const char *> allowed)
    {
        for (const auto &a : r_.attributes()) {
            const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char *n) {
                return a.name() == QLatin1String(n);
            });
            if (!known)
                fail(QStringLiteral("<%1> has no attribute \"%2\"").arg(r_.name(), a.name()));
        }
    }
    // Only the attributes that are present override the inherited spec. The chain runs report
    // font, then band font, then object font, then run font.
    FontSpec font(FontSpec f)
    {
        if (has("font"))
            f.family = attr("font");
        f.size = num("size", f.size);
        f.bold = flag("bold", f.bold);
        f.italic = flag("italic", f.italic);
        f.underline = flag("underline", f.underline);
        return f;
    }
    // QColor::fromString takes colour names and "#rrggbb" forms; an unparsable value fails rather
    // than falling back.
    QColor color(const char *name, QColor fallback)
    {
        if (!has(name))
            return fallback;
        QColor c = QColor::fromString(attr(name));
        if (!c.isValid())
            fail(QStringLiteral("attribute %1=\"%2\" is not a colour").arg(QLatin1String(name), attr(name)));
        return c;
    }
    // `where` is the origin string of the element. A ReportError from the parser is thrown again
    // as a new ReportError built from its message.
    TextTemplate text(const QString &s, const QString &where)
    {
        try {
            return parseTextTemplate(s, where);
        } catch (const ReportError &e) {
            throw ReportError(e.message());
        }
    }
    // Element text: each line trimmed, so templates can be indented freely.
    static QString tidy(const QString &raw)
    {
        // For example, "\n   Total: [x]\n  \n" becomes "Total: [x]". Empty lines between text
        // lines are kept.
        QStringList lines = raw.split(u'\n');
        for (QString &l : lines)
            l = l.trimmed();
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines.join(u'\n');
    }

    void readReport()
    {
        checkAttributes({"title", "paper", "width", "height", "orientation", "margins", "font",
                         "size", "bold", "italic", "underline"});
        t_.title = attr("title");
        if (has("paper")) {
            QString p = attr("paper");
            // FOLIO is taken as another name for F4 before the table lookup.
            if (p.compare(u"FOLIO", Qt::CaseInsensitive) == 0)
                p = QStringLiteral("F4");
            const QList<PaperName> &papers = knownPapers();
            auto it = std::find_if(papers.begin(), papers.end(), [&](const PaperName &n) {
                return p.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0;
            });
            if (it == papers.end())
                fail(QStringLiteral("unknown paper \"%1\" (A4, A5, A3, Letter, Legal, F4, or width and height)").arg(attr("paper")));
            t_.page.paper = it->size;
        }
        // width and height default to the current paper size, so paper="A4" width="200" gives 200
        // by 297. Without paper, the spec's default size is the starting point.
        t_.page.paper = QSizeF(num("width", t_.page.paper.width()), num("height", t_.page.paper.height()));
        if (has("orientation")) {
            const QString o = attr("orientation").toLower();
            if (o != u"portrait" && o != u"landscape")
                fail(QStringLiteral("orientation must be portrait or landscape"));
            t_.page.landscape = o == u"landscape";
        }
        if (has("margins")) {
            QList<double> m;
            // The numbers are separated by spaces. "10" becomes 10 on all four sides, while "10 5"
            // fails because only one or four numbers are accepted.
            for (const QString &part : attr("margins").split(u' ', Qt::SkipEmptyParts)) {
                bool ok = false;
                m << part.toDouble(&ok);
                if (!ok)
                    fail(QStringLiteral("margins must be one number or four (left top right bottom)"));
            }
            if (m.size() == 1)
                m = {m[0], m[0], m[0], m[0]};
            if (m.size() != 4)
                fail(QStringLiteral("margins must be one number or four (left top right bottom)"));
            t_.page.margins = QMarginsF(m[0], m[1], m[2], m[3]);
        }
        // The report font is read here so that each band can start from it.
        t_.font = font(t_.font);
        while (r_.readNextStartElement()) {
            if (r_.name() != u"band")
                fail(QStringLiteral("<report> holds <band> elements, not <%1>").arg(r_.name()));
            readBand();
        }
    }

    // "data" is another name for a master band. A missing type attribute reads as an empty string
    // and fails as an unknown type.
    void readBand()
    {
        checkAttributes({"type", "height", "dataset", "group", "newpage", "link", "font", "size",
                         "bold", "italic", "underline", "printifempty"});
        static const QList<std::pair<QString, BandSpec::Kind>> kinds = {
            {QStringLiteral("title"), BandSpec::Title}, {QStringLiteral("pageheader"), BandSpec::PageHeader},
            {QStringLiteral("pagefooter"), BandSpec::PageFooter}, {QStringLiteral("overlay"), BandSpec::Overlay},
            {QStringLiteral("groupheader"), BandSpec::GroupHeader}, {QStringLiteral("groupfooter"), BandSpec::GroupFooter},
            {QStringLiteral("master"), BandSpec::Master}, {QStringLiteral("data"), BandSpec::Master},
            {QStringLiteral("detail"), BandSpec::Detail}, {QStringLiteral("detailheader"), BandSpec::DetailHeader},
            {QStringLiteral("detailfooter"), BandSpec::DetailFooter}, {QStringLiteral("summary"), BandSpec::Summary}};
        BandSpec b;
        b.origin = origin();
        const QString type = attr("type").toLower();
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto &k) { return k.first == type; });
        if (it == kinds.end())
            fail(QStringLiteral("unknown band type \"%1\"").arg(attr("type")));
        b.kind = it->second;
        // An overlay defaults to the full page height; any other band defaults to 5.
        b.height = num("height", b.kind == BandSpec::Overlay ? t_.pageSize().height() : 5);
        b.dataset = attr("dataset");
        b.newPage = flag("newpage", false);
        b.printIfEmpty = flag("printifempty", true);
        if (has("link")) {
            // The value is split at every "=", so "a=b=c" gives three parts and fails. Blanks
            // around each field name are trimmed.
            const QStringList l = attr("link").split(u'=');
            if (l.size() != 2 || l[0].trimmed().isEmpty() || l[1].trimmed().isEmpty())
                fail(QStringLiteral("link must read \"detail_field=master_field\""));
            b.linkDetail = l[0].trimmed();
            b.linkMaster = l[1].trimmed();
        }
        // A group header must have group; a group footer may have it. Surrounding brackets are
        // stripped before parsing, so "[kode]" is parsed as kode, while conditionText keeps the
        // text as written.
        if (b.kind == BandSpec::GroupHeader || b.kind == BandSpec::GroupFooter) {
            if (b.kind == BandSpec::GroupHeader && !has("group"))
                fail(QStringLiteral("a group header needs group=\"[field]\""));
            if (has("group")) {
                b.conditionText = attr("group");
                QString inner = b.conditionText.trimmed();
                if (inner.startsWith(u'[') && inner.endsWith(u']'))
                    inner = inner.mid(1, inner.size() - 2);
                try {
                    b.condition = std::make_shared<Expr>(parseExpression(inner));
                } catch (const ReportError &e) {
                    fail(QStringLiteral("group=\"%1\": %2").arg(b.conditionText, e.message()));
                }
            }
        }
        const FontSpec bandFont = font(t_.font);
        // Objects default to the width between the left and right margins, or to the full page
        // width in an overlay band.
        const double bandWidth = t_.pageSize().width() - t_.page.margins.left() - t_.page.margins.right();
        while (r_.readNextStartElement())
            b.objects << readObject(bandFont, b.kind == BandSpec::Overlay ? t_.pageSize().width() : bandWidth, b.height);
        t_.bands << b;
    }

    // A <line> is handled first because it places itself with x1..y2 rather than x/y/w/h.
    ObjectSpec readObject(const FontSpec &bandFont, double bandWidth, double bandHeight)
    {
        ObjectSpec o;
        o.origin = origin();
        const auto name = r_.name();
        o.name = attr("name");
        if (name == u"line") {
            checkAttributes({"name", "x1", "y1", "x2", "y2", "width", "color"});
            o.kind = ObjectSpec::Line;
            o.rect = QRectF(QPointF(num("x1", 0), num("y1", 0)), QPointF(num("x2", 0), num("y2", 0)));
            o.lineWidth = num("width", 0.2);
            o.color = color("color", Qt::black);
            r_.skipCurrentElement();
            return o;
        }
        const double x = num("x", 0), y = num("y", 0);
        // A missing w or h reaches the band's far edge. For example, with x=20 in a band 190 wide,
        // w becomes 170; with y=1 in a band 5 high, h becomes 4.
        o.rect = QRectF(x, y, num("w", bandWidth - x), num("h", bandHeight - y));
        o.font = font(bandFont);
        o.color = color("color", Qt::black);
        // When fill is absent, the result is an invalid QColor.
        o.fill = color("fill", QColor());
        if (name == u"rect") {
            // The shared attributes above were already read, but this check still rejects any of
            // them that a rect does not allow, such as font.
            checkAttributes({"name", "x", "y", "w", "h", "width", "color", "fill"});
            o.kind = ObjectSpec::Rect;
            o.lineWidth = num("width", 0.2);
            r_.skipCurrentElement();
            return o;
        }
        if (name == u"picture") {
            checkAttributes({"name", "x", "y", "w", "h", "file", "field", "keepratio"});
            o.kind = ObjectSpec::Picture;
            o.file = attr("file");
            o.field = attr("field");
            o.keepRatio = flag("keepratio", true);
            // Exactly one of file and field must be given: both empty fails, and so do both set.
            if (o.file.isEmpty() == o.field.isEmpty())
                fail(QStringLiteral("a picture needs either file=\"…\" or field=\"…\""));
            if (!o.file.isEmpty()) {
                // A relative file is resolved against the template's folder. The image is loaded
                // now, so a missing file fails while the template is loaded.
                const QString path = QDir(base_).filePath(o.file);
                if (!o.image.load(path))
                    fail(QStringLiteral("picture file \"%1\" cannot be read").arg(path));
            }
            r_.skipCurrentElement();
            return o;
        }
        if (name != u"text" && name != u"rich")
            fail(QStringLiteral("unknown object <%1> (text, rich, line, rect, picture)").arg(name));
        checkAttributes({"name", "x", "y", "w", "h", "font", "size", "bold", "italic", "underline",
                         "align", "valign", "frame", "framewidth", "wrap", "stretch", "format",
                         "hidezero", "color", "fill"});
        static const QList<std::pair<QString, HAlign>> aligns = {
            {QStringLiteral("left"), HAlign::Left}, {QStringLiteral("center"), HAlign::Center},
            {QStringLiteral("right"), HAlign::Right}, {QStringLiteral("justify"), HAlign::Justify}};
        if (has("align")) {
            auto a = std::find_if(aligns.begin(), aligns.end(), [&](const auto &p) { return p.first == attr("align").toLower(); });
            if (a == aligns.end())
                fail(QStringLiteral("align must be left, center, right or justify"));
            o.align = a->second;
        }
        if (has("valign")) {
            const QString v = attr("valign").toLower();
            if (v == u"top") o.valign = VAlign::Top;
            else if (v == u"center" || v == u"middle") o.valign = VAlign::Center;
            else if (v == u"bottom") o.valign = VAlign::Bottom;
            else fail(QStringLiteral("valign must be top, center or bottom"));
        }
        // frame="all" sets every side; otherwise letters such as "lb" choose sides. A repeated
        // letter does no harm, and an empty value sets no side.
        if (has("frame")) {
            const QString f = attr("frame").toLower();
            if (f == u"all") {
                o.frame.left = o.frame.top = o.frame.right = o.frame.bottom = true;
            } else {
                for (QChar c : f) {
                    if (c == u'l') o.frame.left = true;
                    else if (c == u't') o.frame.top = true;
                    else if (c == u'r') o.frame.right = true;
                    else if (c == u'b') o.frame.bottom = true;
                    else fail(QStringLiteral("frame takes \"all\" or letters of l, t, r, b"));
                }
            }
        }
        o.frame.width = num("framewidth", 0.2);
        o.wrap = flag("wrap", true);
        o.stretch = flag("stretch", false);
        o.hideZero = flag("hidezero", false);
        o.format = attr("format");
        if (name == u"text") {
            o.kind = ObjectSpec::Text;
            const QString where = o.origin;
            // ErrorOnUnexpectedElement turns a child element inside <text> into a reader error,
            // which is checked next. The origin is taken before reading, because reading moves the
            // reader to the end tag.
            o.text = text(tidy(r_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement)), where);
            if (r_.hasError())
                fail(r_.errorString());
            return o;
        }
        o.kind = ObjectSpec::Rich;
        if (o.name.isEmpty())
            fail(QStringLiteral("a rich memo needs a name, for the program finds it by name"));
        // Each run starts from the object's font, and its rise defaults to 0.
        while (r_.readNextStartElement()) {
            if (r_.name() != u"run")
                fail(QStringLiteral("<rich> holds <run> elements, not <%1>").arg(r_.name()));
            checkAttributes({"font", "size", "bold", "italic", "underline", "rise"});
            RunSpec run;
            run.font = font(o.font);
            run.rise = num("rise", 0);
            // The position is taken before readElementText moves past the run.
            const QString where = origin();
            // A run keeps its blanks: "th " ends with one.
            run.text = text(r_.readElementText(), where);
            o.runs << run;
        }
        return o;
    }

    QXmlStreamReader r_;
    QString file_;
    QString base_;
    TemplateSpec t_;
};

} // namespace

// fileName appears only in messages; baseDir resolves picture files.
TemplateSpec parseTemplate(const QByteArray &xml, const QString &fileName, const QString &baseDir)
{
    return Loader(xml, fileName, baseDir).run();
}

// A missing folder and an unreadable file give different messages. The parser gets only the file
// name for its messages and the absolute folder as the base.
TemplateSpec loadTemplate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw ReportError(QStringLiteral("Folder laporan tidak ditemukan: %1").arg(info.dir().path()));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("File laporan tidak ditemukan: %1").arg(path));
    return parseTemplate(f.readAll(), info.fileName(), info.absolutePath());
}

// ----- prepared pages ----------------------------------------------------------------

QString PageItem::text() const
{
    // The item's text is its runs joined together, with no separator.
    QString s;
    for (const TextRun &r : runs)
        s += r.text;
    return s;
}

// page and item are not checked. All runs are replaced by a single run, which keeps the first
// run's other members, or is a default TextRun when the item had none.
void PreparedReport::setItemText(int page, int item, const QString &text)
{
    PageItem &it = pages[page].items[item];
    if (it.runs.isEmpty())
        it.runs << TextRun{};
    it.runs[0].text = text;
    it.runs.resize(1);
}

// Without a valid size, the page copies the size of the page before `at`, clamped to the list. For
// example, with 3 pages and at=10, the page goes at index 3 with the size of page 2. In an empty
// report the page keeps Page's default size.
void PreparedReport::insertBlankPage(int at, QSizeF size)
{
    Page p;
    if (size.isValid())
        p.size = size;
    else if (!pages.isEmpty())
        p.size = pages[std::clamp(at - 1, 0, int(pages.size()) - 1)].size;
    pages.insert(std::clamp(at, 0, int(pages.size())), p);
}

// An index outside the list is ignored.
void PreparedReport::removePage(int at)
{
    if (at >= 0 && at < pages.size())
        pages.removeAt(at);
}

// The search starts just after `after`; a negative page starts it from the first item. With
// after={2,4}, it tries page 2 from item 5, then page 3 from item 0. Only Text items count, and
// matching is a case-insensitive substring search. {-1,-1} means no match.
PreparedReport::Hit PreparedReport::find(const QString &text, Hit after) const
{
    int p = std::max(after.page, 0);
    int i = after.page < 0 ? 0 : after.item + 1;
    for (; p < pages.size(); ++p, i = 0) {
        for (; i < pages[p].items.size(); ++i) {
            if (pages[p].items[i].kind == PageItem::Text
                && pages[p].items[i].text().contains(text, Qt::CaseInsensitive))
                return {p, int(i)};
        }
    }
    return {-1, -1};
}

QString PreparedReport::pageText(int page) const
{
    QList<const PageItem *> items;
    for (const PageItem &it : pages[page].items)
        if (it.kind == PageItem::Text)
            items << &it;
    // Items whose tops lie within 0.5 of each other count as one line and are ordered by left
    // edge. The stable sort keeps their document order when both tests tie.
    std::stable_sort(items.begin(), items.end(), [](const PageItem *a, const PageItem *b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QString out;
    // The separator goes only between pieces: a space within a line, a newline when the top moves
    // by more than 0.5.
    double lastTop = -1000;
    for (const PageItem *it : items) {
        if (!out.isEmpty())
            out += std::abs(it->rect.top() - lastTop) > 0.5 ? u'\n' : u' ';
        out += it->text();
        lastTop = it->rect.top();
    }
    return out;
}

} // namespace report
