/*
 * Runs a loaded template against the datasets the caller names, producing the prepared pages.
 * Report holds the template, the datasets in the order they were given, and the variables.
 * PrepareReport creates a Render for a single run. Render sorts the bands by kind, binds the
 * master and detail datasets, and walks the master rows, opening and closing groups where their
 * keys change and placing the detail rows under each master row. It ends with the summary, and
 * starts a new page whenever a band does not fit. Expressions call back into Render for names and
 * aggregates, and the current row range decides which rows an aggregate covers.
 */
#include "platform/report/report.h"

#include "database/money.h"

#include "platform/report/reporterror.h"
#include "platform/report/reportpaint.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <unordered_map>

namespace report {

// A memo that found no object holds null, and then Clear does nothing.
void RichMemo::Clear()
{
    if (o_)
        o_->runs.clear();
}

void RichMemo::append(const QString &text, const QString &family, double size, bool italic,
                      double rise, bool bold)
{
    if (!o_)
        return;
    RunSpec r;
    // Program text is literal: brackets in a name must not be read as expressions.
    r.text.parts.push_back({text, nullptr});
    // The run starts from the object's own font, so font attributes that are not passed here keep
    // the object's values.
    r.font = o_->font;
    r.font.family = family;
    r.font.size = size;
    r.font.italic = italic;
    r.font.bold = bold;
    r.rise = rise;
    o_->runs << r;
}

// A memo that found no object reports 0 runs.
int RichMemo::runCount() const { return o_ ? int(o_->runs.size()) : 0; }

// The prepared pages are dropped so that no preview or print shows pages of the previous template.
// Variables, globals and datasets are kept.
void Report::LoadFromFile(const QString &path)
{
    spec_ = loadTemplate(path);
    path_ = path;
    loaded_ = true;
    pages_ = PreparedReport();
}

void Report::loadFromXml(const QByteArray &xml, const QString &fileName, const QString &baseDir)
{
    spec_ = parseTemplate(xml, fileName, baseDir);
    path_ = fileName;
    loaded_ = true;
    pages_ = PreparedReport();
}

// Names match without regard to case. Giving a known name replaces its dataset in the same
// position, and null removes it. Null for an unknown name does nothing. Order matters, because the
// first dataset is the default master.
void Report::setDataset(const QString &name, const Dataset *ds)
{
    for (int i = 0; i < datasets_.size(); ++i) {
        if (datasets_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            if (ds)
                datasets_[i].second = ds;
            else
                datasets_.removeAt(i);
            return;
        }
    }
    if (ds)
        datasets_.append({name, ds});
}

// The first Rich object with that name, in band order, is returned. The memo points into the
// loaded template, so its edits apply to every later PrepareReport until a template is loaded
// again.
RichMemo Report::FindRichMemo(const QString &name)
{
    for (BandSpec &b : spec_.bands)
        for (ObjectSpec &o : b.objects)
            if (o.kind == ObjectSpec::Rich && o.name.compare(name, Qt::CaseInsensitive) == 0)
                return RichMemo(&o);
    return RichMemo();
}

PageSetup Report::pageSetup() const { return spec_.page; }
void Report::setPageSetup(const PageSetup &setup) { spec_.page = setup; }

// The template and the datasets stay, so the same report can be filled again with new variables.
void Report::Clear()
{
    pages_ = PreparedReport();
    Variables.clear();
    Globals.clear();
}

namespace {

// Control characters keep the mark apart from any printed text. The mark is replaced once the page
// count is known.
const QString kTotalPagesMark = QStringLiteral("\x01TOTALPAGES\x01");

// A dataset with the row that field lookups read. line counts the rows printed since the current
// group began.
struct Binding {
    const Dataset *ds = nullptr;
    QString name;
    int row = 0;
    int line = 0; // LINE#
};

// Does one preparation. It holds references to the report, the template and the output, so it must
// not outlive them.
class Render : public EvalContext {
public:
    Render(const Report &r, const TemplateSpec &t, PreparedReport &out) : r_(r), t_(t), out_(out) {}

    void run()
    {
        prepareVariables();
        out_.pages.clear();
        const BandSpec *master = nullptr;
        // For single bands the last one of each kind wins, except Master, where the first wins.
        // Overlays and group bands keep template order, and the group headers' order is their
        // nesting, outermost first.
        for (const BandSpec &b : t_.bands) {
            switch (b.kind) {
            case BandSpec::Title: title_ = &b; break;
            case BandSpec::PageHeader: pageHeader_ = &b; break;
            case BandSpec::PageFooter: pageFooter_ = &b; break;
            case BandSpec::Overlay: overlays_ << &b; break;
            case BandSpec::GroupHeader: groupHeaders_ << &b; break;
            case BandSpec::GroupFooter: groupFooters_ << &b; break;
            case BandSpec::Master: if (!master) master = &b; break;
            case BandSpec::Detail: detail_ = &b; break;
            case BandSpec::DetailHeader: detailHeader_ = &b; break;
            case BandSpec::DetailFooter: detailFooter_ = &b; break;
            case BandSpec::Summary: summary_ = &b; break;
            }
        }
        pairGroupFooters();

        if (master || !groupHeaders_.isEmpty()) {
            const BandSpec &any = master ? *master : *groupHeaders_.first();
            master_.ds = findDataset(master ? master->dataset : QString(), any, true);
            master_.name = master ? master->dataset : QString();
        } else if (!r_.datasets().isEmpty()) {
            master_.ds = r_.datasets().first().second; // title-only templates read fields too
        }
        // A master band with no dataset at all prints once (n = 1). Without a master band, and
        // with no groups or datasets, n is 0 and walk places nothing.
        const int n = master_.ds ? master_.ds->RecordCount() : (master ? 1 : 0);
        allBegin_ = 0;
        allEnd_ = n;
        if (detail_) {
            detailBinding_.ds = findDataset(detail_->dataset, *detail_, false);
            detailBinding_.name = detail_->dataset;
            if (!detail_->linkDetail.isEmpty())
                indexDetail();
        }

        // The title and page header, placed by the first newPage, aggregate over all n rows.
        setRange(0, n);
        master_.row = 0;
        newPage();
        walk(master, n);
        // The summary aggregates over every row and reads its fields from the last master row.
        // With n = 0 it reads row 0, which fieldValue turns into nulls.
        setRange(0, n);
        master_.row = n > 0 ? n - 1 : 0;
        if (summary_)
            place(*summary_);
        // Earlier pages got their footer in newPage, so only the last page needs it here.
        finishPage();

        const QString total = QString::number(out_.pages.size());
        if (totalPagesUsed_) {
            for (Page &p : out_.pages)
                for (PageItem &it : p.items)
                    for (TextRun &run : it.runs)
                        run.text.replace(kTotalPagesMark, total);
        }
    }

    // ---- EvalContext ----
    Value name(const QString &nm) override
    {
        // Names are tried in this order: the built-in names, the variables, the globals, then the
        // fields. PAGE# is the number of pages made so far, which is the current page's number.
        const QString up = nm.toUpper();
        if (up == u"PAGE#")
            return Value::number(out_.pages.size());
        if (up == u"TOTALPAGES") {
            // The total is unknown until the last page exists, so the mark stands in until run
            // replaces it.
            totalPagesUsed_ = true;
            return Value::string(kTotalPagesMark);
        }
        if (up == u"LINE#")
            return Value::number(inDetail_ ? detailBinding_.line : master_.line);
        if (up == u"DATE")
            return Value::dateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        if (up == u"TIME")
            return Value::string(QTime::currentTime().toString(QStringLiteral("HH:mm")));
        const QString key = nm.toLower();
        auto v = variables_.find(key);
        if (v != variables_.end()) {
            // A variable whose expression reaches itself would recurse without end. More than 16
            // nested levels raise an error instead.
            if (depth_ > 16)
                throw ReportError(QStringLiteral("%1: variable %2 refers to itself").arg(origin_, nm));
            ++depth_;
            Value out = v->second.expr ? evaluate(*v->second.expr, *this) : v->second.plain;
            --depth_;
            return out;
        }
        auto g = globals_.find(key);
        // Globals are plain text and are never evaluated.
        if (g != globals_.end())
            return Value::string(g->second);
        Value out;
        if (field(nm, &out))
            return out;
        throw ReportError(QStringLiteral("%1: [%2] is no variable and no field of the report's datasets").arg(origin_, nm));
    }

    Value aggregate(const QString &f, const Expr *arg) override
    {
        // A detail field summed outside the detail bands (a group footer, the summary)
        // runs over the detail rows of every master row in the range.
        std::vector<int> detailRows;
        // The range state is saved and restored, so an aggregate inside an expression does not
        // change the range of the band being laid out.
        const std::vector<int> *savedList = aggList_;
        const bool savedAggDetail = aggDetail_, savedInDetail = inDetail_;
        // In the detail bands aggDetail_ is already set and the list holds this master row's
        // detail rows. Example: a group footer over master rows 2 to 4 sums the detail rows of
        // rows 2, 3 and 4, joined in that order.
        if (!aggDetail_ && arg && detail_ && detailBinding_.ds && refersToDetail(*arg)) {
            const int n = aggList_ ? int(aggList_->size()) : aggEnd_ - aggBegin_;
            for (int k = 0; k < n; ++k) {
                const auto rows = detailRowsOf(aggList_ ? (*aggList_)[k] : aggBegin_ + k);
                detailRows.insert(detailRows.end(), rows.begin(), rows.end());
            }
            aggList_ = &detailRows;
            aggDetail_ = inDetail_ = true;
        }
        Value out = aggregateRange(f, arg);
        aggList_ = savedList;
        aggDetail_ = savedAggDetail;
        inDetail_ = savedInDetail;
        return out;
    }

    // A qualified name belongs to the detail only when its prefix is the detail dataset's name. A
    // bare name belongs to it only when the detail has that column and the master does not, so a
    // column both share counts as the master's.
    bool refersToDetail(const Expr &e)
    {
        if (e.op == Expr::Name) {
            const int dot = e.name.indexOf(u'.');
            if (dot > 0)
                return e.name.left(dot).compare(detailBinding_.name, Qt::CaseInsensitive) == 0;
            return columnOf(detailBinding_.ds, e.name) >= 0 && (!master_.ds || columnOf(master_.ds, e.name) < 0);
        }
        for (const Expr &a : e.args)
            if (refersToDetail(a))
                return true;
        return false;
    }

    // A linked detail gives the rows whose link field text equals the master row's link field
    // text, in dataset order, or none when no row matches.
    std::vector<int> detailRowsOf(int masterRow)
    {
        if (detail_->linkDetail.isEmpty()) {
            std::vector<int> all(detailBinding_.ds->RecordCount());
            for (int i = 0; i < int(all.size()); ++i)
                all[i] = i;
            return all;
        }
        const QString key = master_.ds->cell(masterRow, master_.ds->fieldIndex(detail_->linkMaster)).asString();
        auto it = detailIndex_.find(key);
        return it == detailIndex_.end() ? std::vector<int>() : it.value();
    }

    Value aggregateRange(const QString &f, const Expr *arg)
    {
        // The bound row steps through each row of the range and is put back afterwards, so the
        // band's own fields still read its row.
        Binding &b = aggDetail_ ? detailBinding_ : master_;
        const int saved = b.row;
        double sum = 0, best = 0;
        int count = 0;
        // Whole amounts add up exactly, so a printed total is the sum of its printed lines
        // however many there are; a value with a fraction sums as a number.
        Money exact;
        bool whole = f == u"SUM";
        const int size = aggList_ ? int(aggList_->size()) : aggEnd_ - aggBegin_;
        for (int k = 0; k < size; ++k) {
            b.row = aggList_ ? (*aggList_)[k] : aggBegin_ + k;
            // COUNT without an argument counts rows. With an argument it counts only the non-null
            // values.
            if (!arg) {
                ++count;
                continue;
            }
            const Value v = evaluate(*arg, *this);
            if (v.kind == Value::Null)
                continue;
            const double x = v.toNumber();
            // The first counted value sets best, and later values keep the smaller for MIN and the
            // larger for any other name.
            best = count == 0 ? x : (f == u"MIN" ? std::min(best, x) : std::max(best, x));
            sum += x;
            ++count;
            if (whole) {
                const std::optional<Money> m = Money::wholeFromNumeric(v.toString());
                // Once a value fails wholeFromNumeric or tryAdd, whole stays false and SUM returns
                // the double sum.
                whole = m && exact.tryAdd(*m);
            }
        }
        b.row = saved;
        if (f == u"COUNT")
            return Value::number(count);
        if (f == u"SUM")
            return whole ? Value::number(double(exact.rupiah()), exact.digits()) : Value::number(sum);
        if (f == u"AVG")
            return Value::number(count ? sum / count : 0);
        // MIN and MAX over no non-null value give a null value.
        return count ? Value::number(best) : Value();
    }

private:
    // A parsed expression is evaluated at each use, so its fields follow the current row. A plain
    // value is fixed.
    struct Var { std::shared_ptr<Expr> expr; Value plain; };

    // A value like "-12.50" becomes a number that keeps its text. A value beginning with a quote
    // or a bracket is parsed as an expression. Anything else is text.
    void prepareVariables()
    {
        static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        for (auto it = r_.Variables.begin(); it != r_.Variables.end(); ++it) {
            const QString v = it.value().trimmed();
            Var var;
            if (number.match(v).hasMatch()) {
                var.plain = Value::number(v.toDouble(), v);
            } else if (v.startsWith(u'\'') || v.startsWith(u'[')) {
                try {
                    var.expr = std::make_shared<Expr>(parseExpression(v));
                } catch (const ReportError &e) {
                    // A caller that pasted a name with an apostrophe between quotes
                    // ("'" + "JUM'AT" + "'") gets the text as typed, not a broken print;
                    // a bare text that merely begins with a bracket ("[DRAFT] catatan")
                    // is no expression and prints as it stands.
                    if (v.startsWith(u'\'') && v.endsWith(u'\'') && v.size() >= 2)
                        var.plain = Value::string(v.mid(1, v.size() - 2));
                    else if (v.startsWith(u'['))
                        var.plain = Value::string(it.value());
                    else
                        throw ReportError(QStringLiteral("%1: variable %2 = %3: %4").arg(t_.file, it.key(), v, e.message()));
                }
            } else {
                var.plain = Value::string(it.value()); // a bare text prints as it stands
            }
            // Keys are lowercased so lookups ignore case. Two names that differ only in case leave
            // the value seen last.
            variables_[it.key().toLower()] = var;
        }
        for (auto it = r_.Globals.begin(); it != r_.Globals.end(); ++it)
            globals_[it.key().toLower()] = it.value();
    }

    // An empty name gives the master the first dataset given, or null when there is none.
    const Dataset *findDataset(const QString &name, const BandSpec &band, bool master)
    {
        if (name.isEmpty()) {
            if (r_.datasets().isEmpty())
                return nullptr;
            if (master)
                return r_.datasets().first().second;
            throw ReportError(QStringLiteral("%1: a detail band needs dataset=\"…\"").arg(band.origin));
        }
        for (const auto &d : r_.datasets())
            if (d.first.compare(name, Qt::CaseInsensitive) == 0)
                return d.second;
        throw ReportError(QStringLiteral("%1: dataset \"%2\" was not given to the report").arg(band.origin, name));
    }

    // "ds.field" reads the named dataset, and the field part may be in double quotes
    // ("cds.\"Nama\""). A dataset that is neither master nor detail is read at its own RecNo. A
    // bare name tries the detail while in a detail band, then the master, then the detail, then
    // the first dataset that has the column.
    bool field(const QString &nm, Value *out)
    {
        const Binding *b = nullptr;
        int col = -1;
        QString fieldName = nm;
        const int dot = nm.indexOf(u'.');
        if (dot > 0) {
            const QString dsName = nm.left(dot);
            fieldName = nm.mid(dot + 1);
            if (fieldName.startsWith(u'"') && fieldName.endsWith(u'"'))
                fieldName = fieldName.mid(1, fieldName.size() - 2);
            // Detail is checked first and master second, so when both carry the name the master
            // wins.
            for (const Binding *c : {&detailBinding_, &master_})
                if (c->ds && c->name.compare(dsName, Qt::CaseInsensitive) == 0)
                    b = c;
            if (!b) {
                for (const auto &d : r_.datasets()) {
                    if (d.first.compare(dsName, Qt::CaseInsensitive) == 0) {
                        other_.ds = d.second;
                        other_.row = d.second->RecNo();
                        b = &other_;
                    }
                }
            }
            if (!b)
                return false;
            col = columnOf(b->ds, fieldName);
        } else {
            if (inDetail_ && detailBinding_.ds && (col = columnOf(detailBinding_.ds, nm)) >= 0)
                b = &detailBinding_;
            else if (master_.ds && (col = columnOf(master_.ds, nm)) >= 0)
                b = &master_;
            else if (detailBinding_.ds && (col = columnOf(detailBinding_.ds, nm)) >= 0)
                b = &detailBinding_;
            else {
                for (const auto &d : r_.datasets()) {
                    if ((col = columnOf(d.second, nm)) >= 0) {
                        other_.ds = d.second;
                        other_.row = d.second->RecNo();
                        b = &other_;
                        break;
                    }
                }
            }
        }
        if (!b || col < 0)
            return false;
        *out = fieldValue(*b->ds, b->row, col);
        return true;
    }

    // Lookups are cached per dataset and exact name, -1 included. "nama" and "NAMA" are cached
    // separately.
    int columnOf(const Dataset *ds, const QString &name)
    {
        const auto key = std::make_pair(ds, name);
        auto it = columns_.find(key);
        if (it != columns_.end())
            return it.value();
        const int c = ds->fieldIndex(name);
        columns_.insert(key, c);
        return c;
    }

    static Value fieldValue(const Dataset &ds, int row, int col)
    {
        // Row -1, which details sets when a master row has no detail rows, reads as null like a
        // null cell.
        if (row < 0 || row >= ds.RecordCount() || ds.isNull(row, col))
            return Value();
        const Field f = ds.cell(row, col);
        switch (f.type()) {
        case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Numeric: {
            const QString text = f.asString();
            // Numbers keep the field's text alongside their value.
            return Value::number(text.toDouble(), text);
        }
        case FieldType::Date: case FieldType::DateTime: {
            // A date of 1899 is the empty date older rows and the zero date carry: it
            // prints as no date, never as "30 Desember 1899".
            if (f.asDateTime().date().year() == 1899)
                return Value();
            Value v = Value::dateTime(f.asDateTime());
            v.text = f.asString();
            return v;
        }
        // A picture column prints as no text.
        case FieldType::Blob:
            return Value::string(QString());
        default:
            return Value::string(f.asString());
        }
    }

    // Maps each link field text to its detail rows in dataset order. It fails early when either
    // side lacks its link field.
    void indexDetail()
    {
        const Dataset *d = detailBinding_.ds;
        const int col = d->fieldIndex(detail_->linkDetail);
        if (col < 0)
            throw ReportError(QStringLiteral("%1: link names \"%2\", which the detail dataset lacks").arg(detail_->origin, detail_->linkDetail));
        if (!master_.ds || master_.ds->fieldIndex(detail_->linkMaster) < 0)
            throw ReportError(QStringLiteral("%1: link names \"%2\", which the master dataset lacks").arg(detail_->origin, detail_->linkMaster));
        for (int r = 0; r < d->RecordCount(); ++r)
            detailIndex_[d->cell(r, col).asString()].push_back(r);
    }

    // A footer naming a group goes to each header whose condition matches it with whitespace
    // simplified. Example: with headers A, B, C, a footer naming B and two unnamed footers, the
    // unnamed ones go to C and then to A.
    void pairGroupFooters()
    {
        footerOf_.assign(groupHeaders_.size(), nullptr);
        QList<const BandSpec *> unnamed;
        for (const BandSpec *f : groupFooters_) {
            bool matched = false;
            if (!f->conditionText.isEmpty()) {
                for (int l = 0; l < groupHeaders_.size(); ++l) {
                    if (groupHeaders_[l]->conditionText.simplified() == f->conditionText.simplified()) {
                        footerOf_[l] = f;
                        matched = true;
                    }
                }
                if (!matched)
                    throw ReportError(QStringLiteral("%1: no group header has group=\"%2\"").arg(f->origin, f->conditionText));
            } else {
                unnamed << f;
            }
        }
        // Footers without a group close the groups from the innermost outwards.
        int l = int(groupHeaders_.size()) - 1;
        for (const BandSpec *f : unnamed) {
            while (l >= 0 && footerOf_[l])
                --l;
            if (l < 0)
                throw ReportError(QStringLiteral("%1: a group footer without a group header").arg(f->origin));
            footerOf_[l--] = f;
        }
    }

    // origin_ is set so that an error in the condition names the group header.
    QString groupKey(int level, int row)
    {
        master_.row = row;
        origin_ = groupHeaders_[level]->origin;
        return evaluate(*groupHeaders_[level]->condition, *this).toString();
    }

    void walk(const BandSpec *master, int n)
    {
        const int levels = int(groupHeaders_.size());
        // All keys are computed before any band is placed, levels × n evaluations.
        std::vector<std::vector<QString>> keys(levels, std::vector<QString>(n));
        for (int l = 0; l < levels; ++l)
            for (int r = 0; r < n; ++r)
                keys[l][r] = groupKey(l, r);
        std::vector<int> start(levels, 0), end(levels, 0);
        for (int r = 0; r < n; ++r) {
            int changed = levels;
            for (int l = 0; l < levels; ++l) {
                // changed is the outermost level whose key differs from the previous row. That
                // level and every inner one open a group.
                if (r == 0 || keys[l][r] != keys[l][r - 1]) {
                    changed = l;
                    break;
                }
            }
            for (int l = changed; l < levels; ++l) {
                start[l] = r;
                int e = r + 1;
                // A group runs while every key up to its level stays equal, so only adjacent rows
                // group. A key that comes back later opens a new group. Example: keys X X Y give
                // groups of rows 0–1 and 2.
                while (e < n && [&] { for (int k = 0; k <= l; ++k) if (keys[k][e] != keys[k][r]) return false; return true; }())
                    ++e;
                end[l] = e;
                master_.row = r;
                setRange(r, e);
                // The first group never forces a page, so the title's page is not left empty.
                if (groupHeaders_[l]->newPage && r > 0)
                    newPage();
                place(*groupHeaders_[l]);
            }
            // With no groups only row 0 resets it, so LINE# counts through all rows.
            if (changed < levels || r == 0)
                master_.line = 0;
            master_.row = r;
            ++master_.line;
            setRange(r, r + 1);
            if (master)
                place(*master);
            if (detail_)
                details(r);
            // Groups close from the innermost level, stopping at the first level that does not end
            // at this row. Each footer aggregates over its whole group, start[l] to r.
            for (int l = levels - 1; l >= 0; --l) {
                if (end[l] != r + 1)
                    break;
                master_.row = r;
                setRange(start[l], r + 1);
                if (footerOf_[l])
                    place(*footerOf_[l]);
            }
        }
    }

    void details(int masterRow)
    {
        const std::vector<int> list = detailBinding_.ds ? detailRowsOf(masterRow) : std::vector<int>();
        const std::vector<int> *rows = &list;
        // The detail header and footer appear only when there are rows or the band prints even
        // when empty.
        const bool show = !rows->empty() || detail_->printIfEmpty;
        inDetail_ = true;
        aggDetail_ = true;
        aggList_ = rows;
        detailBinding_.row = rows->empty() ? -1 : rows->front();
        if (detailHeader_ && show)
            place(*detailHeader_);
        detailBinding_.line = 0;
        for (int r : *rows) {
            detailBinding_.row = r;
            ++detailBinding_.line;
            place(*detail_);
        }
        if (!rows->empty())
            detailBinding_.row = rows->back();
        if (detailFooter_ && show)
            place(*detailFooter_);
        inDetail_ = false;
        aggDetail_ = false;
        aggList_ = nullptr;
    }

    // Aggregates run over master rows begin to end−1, not over a detail list.
    void setRange(int begin, int end)
    {
        aggBegin_ = begin;
        aggEnd_ = end;
        aggList_ = nullptr;
        aggDetail_ = false;
    }

    // ---- layout ----
    double contentBottom() const
    {
        // Space for the page footer is kept free at the bottom of every page.
        return page().size.height() - t_.page.margins.bottom() - (pageFooter_ ? pageFooter_->height : 0);
    }
    Page &page() { return out_.pages.last(); }
    const Page &page() const { return out_.pages.last(); }

    void newPage()
    {
        // The page that is ending gets its footer first.
        if (!out_.pages.isEmpty())
            finishPage();
        Page p;
        p.size = t_.pageSize();
        out_.pages << p;
        y_ = t_.page.margins.top();
        // Page furniture sees the whole report, not the group being printed.
        const auto saved = std::tuple(aggBegin_, aggEnd_, aggList_, aggDetail_, inDetail_);
        setRange(allBegin_, allEnd_);
        inDetail_ = false;
        for (const BandSpec *o : overlays_) {
            auto items = layout(*o);
            // Overlays use page coordinates, with no margin offset.
            emit(*o, items, 0, 0);
        }
        if (out_.pages.size() == 1 && title_)
            placeAt(*title_);
        if (pageHeader_)
            placeAt(*pageHeader_);
        std::tie(aggBegin_, aggEnd_, aggList_, aggDetail_, inDetail_) = saved;
        // freshTop_ marks where content starts, so place never breaks a page that has no content
        // yet.
        freshTop_ = y_;
    }

    void finishPage()
    {
        if (!pageFooter_)
            return;
        const auto saved = std::tuple(aggBegin_, aggEnd_, aggList_, aggDetail_, inDetail_);
        setRange(allBegin_, allEnd_);
        inDetail_ = false;
        auto items = layout(*pageFooter_);
        // The page footer sits at a fixed place above the bottom margin, whatever height the
        // content reached.
        emit(*pageFooter_, items, t_.page.margins.left(), page().size.height() - t_.page.margins.bottom() - pageFooter_->height);
        std::tie(aggBegin_, aggEnd_, aggList_, aggDetail_, inDetail_) = saved;
    }

    // Title and page header are placed without a fit check.
    void placeAt(const BandSpec &b)
    {
        double h = 0;
        auto items = layout(b, &h);
        emit(b, items, t_.page.margins.left(), y_);
        y_ += h;
    }

    void place(const BandSpec &b)
    {
        double h = 0;
        auto items = layout(b, &h);
        // The band moves to a new page only when it does not fit and the page already holds
        // content. A band taller than a fresh page is placed anyway. Example: contentBottom 800,
        // y_ 780, h 40 breaks the page.
        if (y_ + h > contentBottom() + 0.001 && y_ > freshTop_ + 0.001) {
            newPage();
            // PAGE# of a band moved to a new page must name that page
            items = layout(b, &h);
        }
        emit(b, items, t_.page.margins.left(), y_);
        y_ += h;
    }

    void emit(const BandSpec &, QList<PageItem> &items, double x, double y)
    {
        for (PageItem &it : items) {
            // Object rectangles are relative to the band, and this shifts them to their place on
            // the page.
            it.rect.translate(x, y);
            page().items << std::move(it);
        }
    }

    QList<PageItem> layout(const BandSpec &b, double *height = nullptr)
    {
        QList<PageItem> items;
        items.reserve(b.objects.size());
        // The band's height grows to the bottom of its tallest stretched text and never shrinks.
        double h = b.height;
        for (const ObjectSpec &o : b.objects) {
            origin_ = o.origin;
            PageItem it;
            it.name = o.name;
            it.rect = o.rect;
            it.color = o.color;
            it.fill = o.fill;
            switch (o.kind) {
            case ObjectSpec::Text: {
                it.kind = PageItem::Text;
                QString s;
                if (o.hideZero && o.text.parts.size() == 1 && o.text.parts[0].expr) {
                    const Value v = evaluate(*o.text.parts[0].expr, *this);
                    // With hideZero, a numeric zero prints as empty text. Other values are
                    // formatted as usual.
                    s = (v.kind == Value::Number && v.num == 0) ? QString() : formatValue(v, o.format);
                } else {
                    s = evaluateText(o.text, *this, o.format);
                }
                it.runs << TextRun{s, o.font, 0};
                it.align = o.align;
                it.valign = o.valign;
                it.wrap = o.wrap;
                it.frame = o.frame;
                if (o.stretch && !s.isEmpty()) {
                    const double need =
                        textHeight(s, o.font, o.rect.width() - 2 * kTextInsetX, o.wrap) + 2 * kTextInsetY;
                    // Stretching only adds height. A text that needs less than the template gives
                    // it keeps its rectangle.
                    if (need > it.rect.height())
                        it.rect.setHeight(need);
                    h = std::max(h, it.rect.bottom());
                }
                break;
            }
            case ObjectSpec::Rich:
                it.kind = PageItem::Text;
                it.align = o.align;
                it.valign = o.valign;
                it.wrap = false;
                it.frame = o.frame;
                for (const RunSpec &r : o.runs)
                    it.runs << TextRun{evaluateText(r.text, *this), r.font, r.rise};
                break;
            case ObjectSpec::Line:
                it.kind = PageItem::Line;
                it.lineWidth = o.lineWidth;
                break;
            case ObjectSpec::Rect:
                it.kind = PageItem::Rect;
                it.lineWidth = o.lineWidth;
                break;
            case ObjectSpec::Picture:
                it.kind = PageItem::Picture;
                it.keepRatio = o.keepRatio;
                if (!o.file.isEmpty()) {
                    it.image = o.image;
                } else {
                    const Binding *bd = nullptr;
                    int col = -1;
                    if (inDetail_ && detailBinding_.ds && (col = columnOf(detailBinding_.ds, o.field)) >= 0)
                        bd = &detailBinding_;
                    else if (master_.ds && (col = columnOf(master_.ds, o.field)) >= 0)
                        bd = &master_;
                    // A picture without a file needs its field in the detail (inside a detail
                    // band) or the master. A null cell or an out-of-range row leaves the image
                    // empty.
                    if (!bd)
                        throw ReportError(QStringLiteral("%1: picture field \"%2\" is not in the band's dataset").arg(o.origin, o.field));
                    if (bd->row >= 0 && bd->row < bd->ds->RecordCount() && !bd->ds->isNull(bd->row, col))
                        it.image = QImage::fromData(bd->ds->raw(bd->row, col));
                }
                break;
            }
            items << std::move(it);
        }
        // The framed cells that reach the band's bottom in the template close the row
        // together: they follow the tallest stretched cell down, a cell that stretched
        // less than it (fewer lines) as much as one that did not stretch.
        if (h > b.height + 0.001)
            for (qsizetype i = 0; i < items.size() && i < b.objects.size(); ++i) {
                PageItem &it = items[i];
                if (it.kind == PageItem::Text && it.frame.any() && std::abs(b.objects[i].rect.bottom() - b.height) < 0.01)
                    it.rect.setBottom(h);
            }
        if (height)
            *height = h;
        return items;
    }

    const Report &r_;
    const TemplateSpec &t_;
    PreparedReport &out_;
    std::unordered_map<QString, Var> variables_;
    std::unordered_map<QString, QString> globals_;
    QHash<std::pair<const Dataset *, QString>, int> columns_;
    QHash<QString, std::vector<int>> detailIndex_;

    const BandSpec *title_ = nullptr, *pageHeader_ = nullptr, *pageFooter_ = nullptr;
    const BandSpec *detail_ = nullptr, *detailHeader_ = nullptr, *detailFooter_ = nullptr;
    const BandSpec *summary_ = nullptr;
    QList<const BandSpec *> overlays_, groupHeaders_, groupFooters_;
    std::vector<const BandSpec *> footerOf_;

    Binding master_, detailBinding_, other_;
    bool inDetail_ = false;
    bool aggDetail_ = false;
    int aggBegin_ = 0, aggEnd_ = 0, allBegin_ = 0, allEnd_ = 0;
    const std::vector<int> *aggList_ = nullptr;
    double y_ = 0, freshTop_ = 0;
    bool totalPagesUsed_ = false;
    int depth_ = 0;
    QString origin_;
};

} // namespace

// The pages are built in a local object and kept only when the run finishes. A ReportError leaves
// the previous prepared pages in place.
void Report::PrepareReport()
{
    if (!loaded_)
        throw ReportError(QStringLiteral("No report template is loaded"));
    PreparedReport out;
    Render(*this, spec_, out).run();
    pages_ = std::move(out);
}

} // namespace report
