#pragma once
// The report language: what stands between square brackets in a text object.
//   [f_nama]  [judul]  [SUM([f_sks])]  [COUNT()]  ['Rp ' + [uang]]  [IIF([f_sks] > 2, 'A', 'B')]
// A name is a report variable, a global value, a field of the band's dataset, or one of
// PAGE#, TOTALPAGES, LINE#, DATE, TIME. Literals are 'single quoted' ('' inside one is an
// apostrophe) or bare numbers.

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace report {

struct Value {
    enum Kind { Null, Number, Text, Date } kind = Null;
    double num = 0;
    QString text;   // display text; for numbers the text as stored, when there is one
    QDateTime date;

    static Value number(double v, const QString &text = QString());
    static Value string(const QString &s) { Value v; v.kind = Text; v.text = s; return v; }
    static Value dateTime(const QDateTime &d);
    QString toString() const;
    double toNumber() const; // text that is no number counts as 0
    bool truthy() const;
};

struct Expr {
    enum Op { Literal, Name, Call, Binary, Negate } op = Literal;
    Value literal;
    QString name;                 // Name, Call (upper-cased function name), Binary operator
    std::vector<Expr> args;
    int height = 1;               // levels of this tree: the parser caps it (see maxExprDepth)
};

// Evaluation and clean-up walk an expression recursively, so the parser refuses trees
// (and bracket nesting) deeper than this instead of letting a hostile template exhaust the stack.
constexpr int maxExprDepth = 100;

// Parses one expression; throws ReportError with the offset of the fault in `where`.
Expr parseExpression(const QString &text, int *errorOffset = nullptr);

// A text with bracketed expressions, parsed once when the template loads.
struct TextTemplate {
    struct Part { QString literal; std::shared_ptr<Expr> expr; };
    std::vector<Part> parts;
    bool usesTotalPages = false;
    bool isConstant() const { return parts.size() <= 1 && (parts.empty() || !parts[0].expr); }
};
// Throws ReportError naming `origin` (file:line:column of the object) on a fault.
TextTemplate parseTextTemplate(const QString &text, const QString &origin);

// What the evaluator asks of the render: names and aggregates.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual Value name(const QString &name) = 0;
    // SUM, COUNT, AVG, MIN, MAX over the rows of the band's range; the context moves its
    // row through the range and calls back `each` for the argument.
    virtual Value aggregate(const QString &function, const Expr *argument) = 0;
};

Value evaluate(const Expr &e, EvalContext &ctx);
QString evaluateText(const TextTemplate &t, EvalContext &ctx, const QString &format = QString());
// A value as shown with a display format (number or date pattern; empty: as stored).
QString formatValue(const Value &v, const QString &format);

} // namespace report
