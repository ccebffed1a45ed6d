/*
 * Parses and evaluates the report language of brackets and expressions. parseTextTemplate splits a
 * text into literal runs and bracketed expressions, each parsed by a recursive-descent Parser into
 * an Expr tree. evaluate walks a tree against an EvalContext that resolves names and aggregates,
 * and evaluateText formats each result with formatValue and joins the parts. Parse errors are
 * ReportError, and parseExpression also reports how far the parser got.
 */
#include "platform/report/reportexpr.h"

#include "platform/report/reporterror.h"
#include "platform/report/reportformat.h"

#include <algorithm>
#include <cmath>

namespace report {

// A literal keeps the text it was written with: the number 1.50 shows "1.50" while holding 1.5.
// Without a text, up to 15 significant digits are shown.
Value Value::number(double v, const QString &text)
{
    Value r;
    r.kind = Number;
    r.num = v;
    r.text = text.isEmpty() ? QString::number(v, 'g', 15) : text;
    return r;
}

Value Value::dateTime(const QDateTime &d)
{
    Value r;
    // An invalid date becomes Null with an empty text. A time of midnight shows as the date alone.
    r.kind = d.isValid() ? Date : Null;
    r.date = d;
    if (d.isValid())
        r.text = d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                         : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return r;
}

QString Value::toString() const { return text; }

// Text is trimmed and parsed; anything that is not a number gives 0: " 12 " gives 12 and "abc"
// gives 0.
double Value::toNumber() const
{
    if (kind == Number)
        return num;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Only an empty text, "0" and "false" in any case are false; "0.0" and "no" are true.
bool Value::truthy() const
{
    if (kind == Number)
        return num != 0;
    return !text.isEmpty() && text != u"0" && text.compare(u"false", Qt::CaseInsensitive) != 0;
}

namespace {

// Precedence from low to high: one comparison, then + and -, then * and /, then unary minus, then
// primary terms. Binary operators group from the left: 10-3-2 is (10-3)-2, which is 5.
class Parser {
public:
    explicit Parser(const QString &s) : s_(s) {}

    Expr parseAll()
    {
        Expr e = comparison();
        skip();
        // Whatever the grammar did not use is an error: "a = b = c" stops before the second "=".
        if (pos_ < s_.size())
            fail(QStringLiteral("unexpected \"%1\"").arg(s_.mid(pos_, 10)));
        return e;
    }
    // Public so that parseExpression can report where the parse stopped.
    int pos_ = 0;

private:
    [[noreturn]] void fail(const QString &what) { throw ReportError(what); }
    // Counts the parser's own recursion; a tree's height is checked where a node is made.
    struct Nest {
        Parser &p;
        explicit Nest(Parser &parser) : p(parser)
        {
            if (++p.nesting_ > maxExprDepth)
                p.tooDeep();
        }
        ~Nest() { --p.nesting_; }
    };
    [[noreturn]] void tooDeep() { fail(QStringLiteral("nested deeper than %1 levels").arg(maxExprDepth)); }
    // A node's height is one more than its tallest argument; a leaf stays at the height it was
    // made with.
    Expr node(Expr e)
    {
        for (const Expr &a : e.args)
            e.height = std::max(e.height, a.height + 1);
        if (e.height > maxExprDepth)
            tooDeep();
        return e;
    }
    int nesting_ = 0;
    void skip() { while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_; }
    // Skips blanks first; the token must then match exactly, without regard to what follows.
    bool eat(const QString &tok)
    {
        skip();
        if (s_.mid(pos_, tok.size()) == tok) {
            pos_ += tok.size();
            return true;
        }
        return false;
    }
    Expr binary(const QString &op, Expr a, Expr b)
    {
        Expr e;
        e.op = Expr::Binary;
        e.name = op;
        e.args.push_back(std::move(a));
        e.args.push_back(std::move(b));
        return node(std::move(e));
    }
    Expr comparison()
    {
        Nest nest(*this);
        Expr left = additive();
        // Two-character operators are tried first, or "<=" would be read as "<" followed by "=".
        for (const char *op : {"<>", "<=", ">=", "=", "<", ">"}) {
            if (eat(QString::fromLatin1(op)))
                return binary(QString::fromLatin1(op), std::move(left), additive());
        }
        return left;
    }
    // Not guarded by Nest itself: every path back into comparison passes through its own Nest.
    Expr additive()
    {
        Expr left = multiplicative();
        for (;;) {
            if (eat(QStringLiteral("+")))
                left = binary(QStringLiteral("+"), std::move(left), multiplicative());
            else if (eat(QStringLiteral("-")))
                left = binary(QStringLiteral("-"), std::move(left), multiplicative());
            else
                return left;
        }
    }
    Expr multiplicative()
    {
        Expr left = unary();
        for (;;) {
            if (eat(QStringLiteral("*")))
                left = binary(QStringLiteral("*"), std::move(left), unary());
            else if (eat(QStringLiteral("/")))
                left = binary(QStringLiteral("/"), std::move(left), unary());
            else
                return left;
        }
    }
    // Each minus adds a nesting level, so a long run of minus signs fails at the depth limit
    // instead of exhausting the stack.
    Expr unary()
    {
        if (eat(QStringLiteral("-"))) {
            Nest nest(*this);
            Expr e;
            e.op = Expr::Negate;
            e.args.push_back(unary());
            return node(std::move(e));
        }
        return primary();
    }
    // Dots and "#" belong to names, so qualified names such as "cds.f_nama" stay one name.
    static bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'.'; }
    Expr primary()
    {
        skip();
        if (pos_ >= s_.size())
            fail(QStringLiteral("expression ends too early"));
        const QChar c = s_[pos_];
        if (c == u'\'') {
            QString out;
            ++pos_;
            for (;;) {
                if (pos_ >= s_.size())
                    fail(QStringLiteral("text literal without its closing quote"));
                // A doubled quote inside a literal stands for one quote: 'it''s' gives it's.
                if (s_[pos_] == u'\'') {
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == u'\'') {
                        out += u'\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                out += s_[pos_++];
            }
            Expr e;
            e.literal = Value::string(out);
            return e;
        }
        if (c.isDigit()) {
            const int start = pos_;
            // Only digits and dots are read: "1.2.3" fails as a bad number, and a name cannot
            // start with a digit.
            while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == u'.'))
                ++pos_;
            const QString t = s_.mid(start, pos_ - start);
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("bad number \"%1\"").arg(t));
            Expr e;
            e.literal = Value::number(v, t);
            return e;
        }
        // Parentheses and brackets both group; the inner expression is a full comparison.
        if (c == u'(') {
            ++pos_;
            Expr e = comparison();
            if (!eat(QStringLiteral(")")))
                fail(QStringLiteral("missing \")\""));
            return e;
        }
        if (c == u'[') {
            ++pos_;
            Expr e = comparison();
            if (!eat(QStringLiteral("]")))
                fail(QStringLiteral("missing \"]\""));
            return e;
        }
        if (c == u'"') { // a quoted name, for fields whose names hold blanks
            // A quoted name has no escape: it ends at the next double quote.
            const int end = s_.indexOf(u'"', pos_ + 1);
            if (end < 0)
                fail(QStringLiteral("name without its closing \""));
            Expr e;
            e.op = Expr::Name;
            e.name = s_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return e;
        }
        if (nameChar(c)) {
            const int start = pos_;
            while (pos_ < s_.size() && (nameChar(s_[pos_]) || s_[pos_] == u' ')) {
                // a blank belongs to the name only when more name follows before an operator
                if (s_[pos_] == u' ') {
                    int k = pos_;
                    while (k < s_.size() && s_[k] == u' ')
                        ++k;
                    // A blank and what follows belong to the name only when the rest of the whole
                    // expression is names and blanks: "Tanggal Cetak" is one name, but in "Tanggal
                    // Cetak = 1" the name stops at "Tanggal" and "Cetak" is unexpected.
                    if (k >= s_.size() || !nameChar(s_[k]) || !looksLikeNameContinuation(start))
                        break;
                }
                ++pos_;
            }
            const QString name = s_.mid(start, pos_ - start).trimmed();
            // A name followed by "(" is a call; its name is upper-cased, so function names match
            // in any case. "F()" has no arguments.
            if (eat(QStringLiteral("("))) {
                Expr e;
                e.op = Expr::Call;
                e.name = name.toUpper();
                if (!eat(QStringLiteral(")"))) {
                    do
                        e.args.push_back(comparison());
                    while (eat(QStringLiteral(",")));
                    if (!eat(QStringLiteral(")")))
                        fail(QStringLiteral("missing \")\" after the arguments of %1").arg(name));
                }
                return node(std::move(e));
            }
            Expr e;
            e.op = Expr::Name;
            e.name = name;
            return e;
        }
        fail(QStringLiteral("unexpected \"%1\"").arg(c));
    }
    // Names with blanks are only allowed when the whole bracket is that name ("[Tanggal Cetak]").
    bool looksLikeNameContinuation(int start) const
    {
        // Scans from the name's start to the end of the expression, not just to the next blank.
        for (int k = start; k < s_.size(); ++k) {
            const QChar ch = s_[k];
            if (!(nameChar(ch) || ch == u' '))
                return false;
        }
        return true;
    }

    // A reference: the parser must not outlive the text it reads.
    const QString &s_;
};

// A result within 1e-9 of a whole number below 1e15 shows as an integer: 2.9999999999 shows "3".
// Other results show 15 significant digits, so 0.1+0.2 shows "0.3".
QString numberText(double v)
{
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15)
        return QString::number(qint64(std::llround(v)));
    return QString::number(v, 'g', 15);
}

} // namespace

// On failure the offset reached is stored before the error goes on; a successful parse leaves
// errorOffset as it was.
Expr parseExpression(const QString &text, int *errorOffset)
{
    Parser p(text);
    try {
        return p.parseAll();
    } catch (const ReportError &) {
        if (errorOffset)
            *errorOffset = p.pos_;
        throw;
    }
}

// "No [f_no] of [TOTALPAGES]" gives the literal "No ", an expression, the literal " of " and an
// expression, and sets usesTotalPages.
TextTemplate parseTextTemplate(const QString &text, const QString &origin)
{
    TextTemplate t;
    QString literal;
    int i = 0;
    while (i < text.size()) {
        if (text[i] != u'[') {
            literal += text[i++];
            continue;
        }
        // find the matching bracket, skipping quoted literals and nested brackets
        int depth = 0, j = i;
        bool quoted = false;
        // A quote toggles quoting, so brackets inside a text literal do not count, and nested
        // brackets close in order: in "[a[1]]" the match is the last bracket.
        for (; j < text.size(); ++j) {
            const QChar c = text[j];
            if (c == u'\'')
                quoted = !quoted;
            else if (!quoted && c == u'[')
                ++depth;
            else if (!quoted && c == u']' && --depth == 0)
                break;
        }
        if (j >= text.size())
            throw ReportError(QStringLiteral("%1: \"[\" without its \"]\" in \"%2\"").arg(origin, text));
        const QString inner = text.mid(i + 1, j - i - 1);
        // The literal run so far is flushed first, keeping the parts in the text's order.
        if (!literal.isEmpty()) {
            t.parts.push_back({literal, nullptr});
            literal.clear();
        }
        try {
            auto e = std::make_shared<Expr>(parseExpression(inner));
            t.parts.push_back({QString(), e});
        } catch (const ReportError &err) {
            // A hostile or runaway bracket is named by its start, not pasted whole.
            const QString shown = inner.size() > 60 ? inner.left(60) + QStringLiteral("…") : inner;
            throw ReportError(QStringLiteral("%1: in [%2]: %3").arg(origin, shown, err.message()));
        }
        // A plain substring test: the word anywhere in the bracket, even inside a quoted literal,
        // sets the flag.
        if (inner.contains(QStringLiteral("TOTALPAGES"), Qt::CaseInsensitive))
            t.usesTotalPages = true;
        i = j + 1;
    }
    // An empty text still yields one empty literal part, so parts is never empty.
    if (!literal.isEmpty() || t.parts.empty())
        t.parts.push_back({literal, nullptr});
    return t;
}

Value evaluate(const Expr &e, EvalContext &ctx)
{
    switch (e.op) {
    case Expr::Literal:
        return e.literal;
    case Expr::Name:
        return ctx.name(e.name);
    case Expr::Negate:
        return Value::number(-evaluate(e.args[0], ctx).toNumber());
    case Expr::Binary: {
        const Value a = evaluate(e.args[0], ctx);
        const Value b = evaluate(e.args[1], ctx);
        const QString &op = e.name;
        if (op == u"+") {
            // The sum is numeric only when both sides are numbers; otherwise "+" joins texts: 'A'
            // + 1 gives "A1", and '2' + 3 gives "23".
            if (a.kind == Value::Number && b.kind == Value::Number)
                return Value::number(a.num + b.num, numberText(a.num + b.num));
            return Value::string(a.toString() + b.toString());
        }
        if (op == u"-" || op == u"*" || op == u"/") {
            const double x = a.toNumber(), y = b.toNumber();
            // Dividing by zero gives 0 rather than infinity.
            const double r = op == u"-" ? x - y : op == u"*" ? x * y : (y == 0 ? 0 : x / y);
            return Value::number(r, numberText(r));
        }
        int cmp;
        // If either side is a number both compare as numbers, so '10' > 9 is true; two texts
        // compare case-sensitively by code, so '10' < '9' is true. The result is the number 1 or
        // 0.
        if (a.kind == Value::Number || b.kind == Value::Number)
            cmp = a.toNumber() < b.toNumber() ? -1 : a.toNumber() > b.toNumber() ? 1 : 0;
        else if (a.kind == Value::Date && b.kind == Value::Date)
            cmp = a.date < b.date ? -1 : a.date > b.date ? 1 : 0;
        else
            cmp = QString::compare(a.toString(), b.toString());
        const bool r = op == u"=" ? cmp == 0 : op == u"<>" ? cmp != 0 : op == u"<" ? cmp < 0
                     : op == u">" ? cmp > 0 : op == u"<=" ? cmp <= 0 : cmp >= 0;
        return Value::number(r ? 1 : 0);
    }
    case Expr::Call: {
        const QString &f = e.name;
        // An aggregate is handed to the context unevaluated, with its first argument or null.
        if (f == u"SUM" || f == u"COUNT" || f == u"AVG" || f == u"MIN" || f == u"MAX")
            return ctx.aggregate(f, e.args.empty() ? nullptr : &e.args[0]);
        // Arguments are evaluated only when asked for, so IIF evaluates just the branch it
        // returns.
        auto arg = [&](size_t k) {
            if (k >= e.args.size())
                throw ReportError(QStringLiteral("%1 needs %2 arguments").arg(f).arg(k + 1));
            return evaluate(e.args[k], ctx);
        };
        if (f == u"IIF")
            return arg(0).truthy() ? arg(1) : arg(2);
        if (f == u"UPPERCASE" || f == u"UPPER")
            return Value::string(arg(0).toString().toUpper());
        if (f == u"LOWERCASE" || f == u"LOWER")
            return Value::string(arg(0).toString().toLower());
        if (f == u"TRIM")
            return Value::string(arg(0).toString().trimmed());
        if (f == u"FORMATFLOAT")
            return Value::string(formatNumber(arg(0).toString(), arg(1).toNumber()));
        // The date comes from the second argument's date member; a value that is not a date
        // carries a default date.
        if (f == u"FORMATDATETIME")
            return Value::string(formatDate(arg(0).toString(), arg(1).date));
        if (f == u"COPY") { // Copy(text, from 1, count)
            const QString s = arg(0).toString();
            // A number far beyond any text is clamped before it becomes an index: the
            // conversion would overflow otherwise.
            const auto index = [](double v) {
                constexpr double limit = 1 << 30;
                return std::isnan(v) ? qsizetype(0) : qsizetype(std::clamp(v, -limit, limit));
            };
            // The start counts from 1: Copy('ABCDE', 2, 3) gives "BCD".
            return Value::string(s.mid(index(arg(1).toNumber()) - 1, index(arg(2).toNumber())));
        }
        // Any other name fails only when it is evaluated, not when it is parsed.
        throw ReportError(QStringLiteral("unknown function %1").arg(f));
    }
    }
    return {};
}

// A Number keeps its own text for formatNumber. A text that parses as a number is formatted as
// one, and any other text passes through unchanged.
QString formatValue(const Value &v, const QString &format)
{
    if (format.isEmpty() || v.kind == Value::Null)
        return v.toString();
    if (v.kind == Value::Date)
        return formatDate(format, v.date);
    if (v.kind == Value::Number)
        return formatNumber(format, v.num, v.text);
    bool ok = false;
    const double n = v.text.trimmed().toDouble(&ok);
    return ok ? formatNumber(format, n) : v.text;
}

// Literal parts are copied as they are, and every expression part is formatted with the same
// format.
QString evaluateText(const TextTemplate &t, EvalContext &ctx, const QString &format)
{
    QString out;
    for (const auto &p : t.parts)
        out += p.expr ? formatValue(evaluate(*p.expr, ctx), format) : p.literal;
    return out;
}

} // namespace report
