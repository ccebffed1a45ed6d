/*
 * Works out from a formula's text alone what kind of value it gives: a number, a text, a boolean,
 * or Any when that cannot be told. It reads the text top-down with one method per precedence
 * level, from comparison down to a single operand. Each operand, and each group of characters
 * read, is charged to the workbook's budget, and nesting deeper than kMaxDepth stops the reading.
 * Functions are found in one fixed table by id or by name; IF and CHOOSE are found by name alone
 * and take the kinds of their branches. ArrayFormulas keeps the spans of multi-cell array formulas
 * by first column, to be asked about row after row.
 */
#include "platform/workbookformula.h"

#include "platform/workbookbudget.h"
#include "platform/workbookcells.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <iterator>

namespace workbook {

namespace {

// Functions whose kind is fixed, each entry pairing its id and its name with what it gives; both
// formulaFunction overloads search it in order.
constexpr FormulaFunction kFormulaFunctions[] = {
    {0, -1, Gives::Number, "COUNT"},
    {2, 1, Gives::Boolean, "ISNA"},
    {3, 1, Gives::Boolean, "ISERROR"},
    {4, -1, Gives::Number, "SUM"},
    {5, -1, Gives::Number, "AVERAGE"},
    {6, -1, Gives::Number, "MIN"},
    {7, -1, Gives::Number, "MAX"},
    {13, -1, Gives::Text, "DOLLAR"},
    {14, -1, Gives::Text, "FIXED"},
    {20, 1, Gives::Number, "SQRT"},
    {24, 1, Gives::Number, "ABS"},
    {25, 1, Gives::Number, "INT"},
    {27, 2, Gives::Number, "ROUND"},
    {30, 2, Gives::Text, "REPT"},
    {31, 3, Gives::Text, "MID"},
    {32, 1, Gives::Number, "LEN"},
    {33, 1, Gives::Number, "VALUE"},
    {34, 0, Gives::Boolean, "TRUE"},
    {35, 0, Gives::Boolean, "FALSE"},
    {36, -1, Gives::Boolean, "AND"},
    {37, -1, Gives::Boolean, "OR"},
    {38, 1, Gives::Boolean, "NOT"},
    {39, 2, Gives::Number, "MOD"},
    {48, 2, Gives::Text, "TEXT"},
    {65, 3, Gives::Number, "DATE"},
    {67, 1, Gives::Number, "DAY"},
    {68, 1, Gives::Number, "MONTH"},
    {69, 1, Gives::Number, "YEAR"},
    {112, 1, Gives::Text, "LOWER"},
    {113, 1, Gives::Text, "UPPER"},
    {114, 1, Gives::Text, "PROPER"},
    {115, -1, Gives::Text, "LEFT"},
    {116, -1, Gives::Text, "RIGHT"},
    {118, 1, Gives::Text, "TRIM"},
    {120, -1, Gives::Text, "SUBSTITUTE"},
    {169, -1, Gives::Number, "COUNTA"},
    {212, 2, Gives::Number, "ROUNDUP"},
    {213, 2, Gives::Number, "ROUNDDOWN"},
    {221, 0, Gives::Number, "TODAY"},
    {228, -1, Gives::Number, "SUMPRODUCT"},
    {336, -1, Gives::Text, "CONCATENATE"},
    {345, -1, Gives::Number, "SUMIF"},
    {346, 2, Gives::Number, "COUNTIF"},
};

// A formula's text read as Excel reads it, each operand's kind taken up the way its operators
// and functions take it; anything not read here (a name, a reference, an array of values, a
// function not known) gives Any, and so does a formula that cannot be read to its end.
class FormulaText {
public:
    // The view does not own the text, so the text must outlive the reader; row and column only
    // name the cell in the budget's charge.
    FormulaText(QStringView text, Budget &budget, int row, int col)
        : text_(text), budget_(budget), row_(row), col_(col)
    {
    }

    Gives gives()
    {
        // Reads the whole formula as its lowest-precedence level. Anything left after trailing
        // blanks, or any failure, turns the result into Any: "1+2)" reads 1+2 as Number, stops at
        // ")", and so gives Any.
        const Gives g = comparison();
        blanks();
        charge(1); // the characters left, and the end
        return ok_ && at_ == text_.size() ? g : Gives::Any;
    }

private:
    // As deep as Excel nests a formula's functions, and more.
    static constexpr int kMaxDepth = 100;

    QStringView text_;
    Budget &budget_;
    int row_, col_;
    qsizetype at_ = 0;
    qsizetype charged_ = 0; // the characters charged
    int depth_ = 0;
    bool ok_ = true;

    // Charges the characters read since the last charge (those of them short of
    // kFormulaCharacters left for the next), and `work` more.
    void charge(qint64 work)
    {
        // Only whole groups of kFormulaCharacters are charged; a shorter remainder waits for the
        // next call. Long literals thus cost in proportion to their length without a charge for
        // each character.
        const qint64 characters = (at_ - charged_) / kFormulaCharacters;
        budget_.chargeUnheld(work + characters,
                             [this] { return QStringLiteral("rumus sel %1").arg(cellName(row_, col_)); });
        charged_ += characters * kFormulaCharacters;
    }

    Gives fail()
    {
        // ok_ is never set back, so whatever the other levels go on to return, gives() ends in
        // Any.
        ok_ = false;
        return Gives::Any;
    }
    void blanks()
    {
        // Only space, LF and CR are blanks; a tab ends the reading short, and the formula gives
        // Any.
        while (at_ < text_.size() && (text_[at_] == u' ' || text_[at_] == u'\n' || text_[at_] == u'\r'))
            ++at_;
    }
    // Skips blanks, then matches op exactly; on no match at_ has moved past the blanks alone,
    // which the next take would skip anyway.
    bool take(QStringView op)
    {
        blanks();
        if (text_.size() - at_ < op.size())
            return false;
        for (qsizetype i = 0; i < op.size(); ++i)
            if (text_[at_ + i] != op[i])
                return false;
        at_ += op.size();
        return true;
    }

    Gives comparison()
    {
        Gives g = concatenation();
        for (;;) {
            // Two-character operators are tried before their one-character prefixes: with "<"
            // first, "a<=b" would take "<" and then find no operand at "=". Any comparison gives
            // Boolean, whatever its sides give.
            if (take(u"<=") || take(u">=") || take(u"<>") || take(u"=") || take(u"<") || take(u">")) {
                concatenation();
                g = Gives::Boolean;
            } else {
                return g;
            }
        }
    }
    Gives concatenation()
    {
        Gives g = sum();
        // Joining with "&" gives Text even for numbers: "1&2" is Text.
        while (take(u"&")) {
            sum();
            g = Gives::Text;
        }
        return g;
    }
    Gives sum()
    {
        Gives g = product();
        while (take(u"+") || take(u"-")) {
            product();
            g = Gives::Number;
        }
        return g;
    }
    Gives product()
    {
        Gives g = power();
        while (take(u"*") || take(u"/")) {
            power();
            g = Gives::Number;
        }
        return g;
    }
    Gives power()
    {
        Gives g = unary();
        while (take(u"^")) {
            unary();
            g = Gives::Number;
        }
        return g;
    }
    Gives unary()
    {
        // A leading minus gives Number whatever follows, while a leading plus keeps its operand's
        // kind. Each sign goes one level deeper, so a long run of signs fails at kMaxDepth; a
        // trailing "%" gives Number.
        if (take(u"-")) {
            nested([this] { return unary(); });
            return Gives::Number;
        }
        if (take(u"+"))
            return nested([this] { return unary(); });
        Gives g = operand();
        while (take(u"%"))
            g = Gives::Number;
        return g;
    }
    template <typename Read>
    Gives nested(Read read)
    {
        // Bounds the recursion of parentheses, signs and calls, so a formula nested past kMaxDepth
        // gives Any rather than recursing on.
        if (++depth_ > kMaxDepth)
            return fail();
        const Gives g = read();
        --depth_;
        return g;
    }

    Gives operand()
    {
        // Each operand costs kFormulaOperandWork before it is read, so a formula of many short
        // operands is paid for even when its characters are few.
        charge(kFormulaOperandWork);
        blanks();
        if (at_ >= text_.size())
            return fail();
        const QChar c = text_[at_];
        if (c == u'(') {
            ++at_;
            // A parenthesised group gives what its inside gives; a missing ")" fails.
            const Gives g = nested([this] { return comparison(); });
            return take(u")") ? g : fail();
        }
        if (c == u'"') {
            // A doubled quote stands for one quote inside the text. In "a""b" the first of the
            // pair is stepped over, then the pair's second, and only the quote after b closes it.
            for (++at_; at_ < text_.size(); ++at_)
                if (text_[at_] == u'"' && !(at_ + 1 < text_.size() && text_[at_ + 1] == u'"')) {
                    ++at_;
                    return Gives::Text;
                } else if (text_[at_] == u'"') {
                    ++at_; // a quote written twice
                }
            return fail();
        }
        if (c == u'{') { // an array of values
            // Skips to the first "}" outside quotes without reading the values.
            for (bool quoted = false; ++at_ < text_.size();)
                if (text_[at_] == u'"')
                    quoted = !quoted;
                else if (!quoted && text_[at_] == u'}') {
                    ++at_;
                    return Gives::Any;
                }
            return fail();
        }
        // ".5" starts a number but "." alone does not. Digits and dots are taken together, the
        // exponent's sign is optional, and a letter or ":" straight after the digits fails the
        // formula.
        if (c.isDigit() || (c == u'.' && at_ + 1 < text_.size() && text_[at_ + 1].isDigit())) {
            while (at_ < text_.size() && (text_[at_].isDigit() || text_[at_] == u'.'))
                ++at_;
            if (at_ < text_.size() && (text_[at_] == u'E' || text_[at_] == u'e')) {
                ++at_;
                if (at_ < text_.size() && (text_[at_] == u'+' || text_[at_] == u'-'))
                    ++at_;
                while (at_ < text_.size() && text_[at_].isDigit())
                    ++at_;
            }
            // A whole row's reference ("1:3") is no number.
            return at_ < text_.size() && (text_[at_] == u':' || text_[at_].isLetter()) ? fail() : Gives::Number;
        }
        // Reads an error such as #N/A or #DIV/0! up to the first character outside its set.
        if (c == u'#') { // an error, or a reference to one
            while (++at_ < text_.size() && (text_[at_].isLetterOrNumber() || text_[at_] == u'/' ||
                                             text_[at_] == u'!' || text_[at_] == u'?' || text_[at_] == u'_'))
                ;
            return Gives::Any;
        }
        // A name, a reference (of another sheet, quoted or of another workbook) or a function.
        const qsizetype start = at_;
        // Reads one word across quoted sheet names (where '' stands for one quote), a bracketed
        // workbook name and the characters of names and references, so 'My Sheet'!A1:B2 is a
        // single word.
        while (at_ < text_.size()) {
            const QChar d = text_[at_];
            if (d == u'\'') {
                while (++at_ < text_.size() && !(text_[at_] == u'\'' && !(at_ + 1 < text_.size() &&
                                                                          text_[at_ + 1] == u'\'')))
                    if (text_[at_] == u'\'')
                        ++at_;
                if (at_ >= text_.size())
                    return fail();
                ++at_;
            } else if (d == u'[') {
                while (at_ < text_.size() && text_[at_] != u']')
                    ++at_;
                if (at_ >= text_.size())
                    return fail();
                ++at_;
            } else if (d.isLetterOrNumber() || d == u'_' || d == u'.' || d == u'$' || d == u':' || d == u'!' ||
                       d == u'\\') {
                ++at_;
            } else {
                break;
            }
        }
        // Nothing read, as at ")" where an operand must stand, fails the formula.
        if (at_ == start)
            return fail();
        QStringView word = text_.sliced(start, at_ - start);
        // Without "(" the word is a name or a reference, giving Any, unless it is TRUE or FALSE in
        // any case.
        if (!take(u"("))
            return word.compare(u"TRUE", Qt::CaseInsensitive) == 0 || word.compare(u"FALSE", Qt::CaseInsensitive) == 0
                       ? Gives::Boolean
                       : Gives::Any;
        // The prefixes are dropped so a function stored with them is found by its plain name; each
        // is tried in turn.
        for (const QStringView prefix : {QStringView(u"_xlfn."), QStringView(u"_xlws.")})
            if (word.startsWith(prefix, Qt::CaseInsensitive))
                word = word.sliced(prefix.size());
        return nested([&] { return call(word); });
    }

    // A function's arguments up to its ")" and what it gives.
    Gives call(QStringView name)
    {
        // Every argument is read, known function or not, so at_ ends past the closing ")". An
        // argument left out, as in ROUND(A1,), counts as Any.
        QList<Gives> arguments;
        if (!take(u")")) {
            for (;;) {
                blanks();
                // An argument left out.
                if (at_ < text_.size() && (text_[at_] == u',' || text_[at_] == u')'))
                    arguments.append(Gives::Any);
                else
                    arguments.append(comparison());
                // A failed argument stops the call; ok_ already carries the failure to gives().
                if (!ok_)
                    return Gives::Any;
                if (take(u")"))
                    break;
                if (!take(u","))
                    return fail();
            }
        }
        const FormulaFunction *f = formulaFunction(name);
        if (!f)
            return Gives::Any;
        // IF gives what either branch gives, a missing third branch being Boolean. With any other
        // count of arguments it falls through to its own entry's Any.
        if (f->id == kFormulaIf && (arguments.size() == 2 || arguments.size() == 3))
            return either(arguments[1], arguments.size() == 3 ? arguments[2] : Gives::Boolean);
        // CHOOSE's first argument is the index, so only the choices from the second on are
        // combined by either.
        if (f->id == kFormulaChoose && arguments.size() >= 2) {
            Gives g = arguments[1];
            for (qsizetype i = 2; i < arguments.size(); ++i)
                g = either(g, arguments[i]);
            return g;
        }
        return f->gives;
    }
};

} // namespace

// Searches only the fixed table, so IF and CHOOSE are never found by id.
const FormulaFunction *formulaFunction(int id)
{
    const auto f = std::find_if(std::begin(kFormulaFunctions), std::end(kFormulaFunctions),
                                [id](const FormulaFunction &g) { return g.id == id; });
    return f == std::end(kFormulaFunctions) ? nullptr : f;
}

const FormulaFunction *formulaFunction(QStringView name)
{
    // IF and CHOOSE are tried first, by name in any case. Their entries give Any, the kind they
    // get only from their arguments in call().
    static constexpr FormulaFunction kIf{kFormulaIf, -1, Gives::Any, "IF"}, kChoose{kFormulaChoose, -1, Gives::Any,
                                                                                   "CHOOSE"};
    for (const FormulaFunction *f : {&kIf, &kChoose})
        if (name.compare(QLatin1StringView(f->name), Qt::CaseInsensitive) == 0)
            return f;
    const auto f = std::find_if(std::begin(kFormulaFunctions), std::end(kFormulaFunctions), [name](const auto &g) {
        return name.compare(QLatin1StringView(g.name), Qt::CaseInsensitive) == 0;
    });
    return f == std::end(kFormulaFunctions) ? nullptr : f;
}

Gives formulaTextGives(QStringView formula, Budget &budget, int row, int col)
{
    // A fresh reader for each formula, since its position, depth and failure belong to one
    // reading.
    return FormulaText(formula, budget, row, col).gives();
}

// Spans are keyed by first column. A new span first erases every held span whose columns meet its
// own, whatever their rows: with columns 2 to 5 held, adding 4 to 6 steps back to key 2, which
// reaches column 4, and erases it along with any span keyed 3 to 6.
void ArrayFormulas::add(int firstRow, int firstCol, int lastRow, int lastCol, Gives gives)
{
    // What this one lies over goes: a sheet holds one formula in a cell.
    auto it = byFirstColumn_.upper_bound(firstCol);
    if (it != byFirstColumn_.begin() && std::prev(it)->second.lastCol >= firstCol)
        --it;
    while (it != byFirstColumn_.end() && it->first <= lastCol)
        it = byFirstColumn_.erase(it);
    // Only a span of more than one cell with a known kind is kept; a single cell, or a span giving
    // Any, only clears what it lay over.
    if (gives != Gives::Any && (lastRow > firstRow || lastCol > firstCol))
        byFirstColumn_.emplace(firstCol, Span{firstRow, lastRow, lastCol, gives});
}

Gives ArrayFormulas::covering(int row, int col)
{
    // Cells must be asked about in rows that never go back: the span keyed at or left of col is
    // erased once row is past its last row. Only that one span is checked.
    auto it = byFirstColumn_.upper_bound(col);
    if (it == byFirstColumn_.begin())
        return Gives::Any;
    --it;
    if (it->second.lastRow < row) { // its rows are behind the sheet's
        byFirstColumn_.erase(it);
        return Gives::Any;
    }
    // The cell is covered only if col is within the span's last column and row has reached its
    // first row.
    return col <= it->second.lastCol && row >= it->second.firstRow ? it->second.gives : Gives::Any;
}

} // namespace workbook
