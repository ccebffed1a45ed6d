#pragma once
// What a workbook's formula gives whatever its cells hold, read from its tokens (.xls) or its
// text (.xlsx), and the array formulas of an .xlsx sheet: a result of a kind the formula
// cannot give is what a program left that did not calculate it.

#include <QStringView>
#include <QtGlobal>

#include <map>

namespace workbook {

// A number (arithmetic, a number, a function of numbers), a text (a text, "&", a text
// function), a truth value (a comparison, a logical function), or any of them (a reference,
// a function not known here, a choice between kinds, a formula that cannot be walked).
enum class Gives : quint8 { Any, Number, Text, Boolean };

inline Gives either(Gives a, Gives b)
{
    return a == b ? a : Gives::Any;
}

// A function whose result is of one kind whatever its arguments, with its number of
// arguments when it is called with a fixed count (-1: called with the count given).
struct FormulaFunction {
    int id; // in .xls tokens
    int arguments;
    Gives gives;
    const char *name;
};
// IF gives the kind its two branches share (FALSE for the one left out), CHOOSE the kind all
// its choices share.
constexpr int kFormulaIf = 1, kFormulaChoose = 100;
// The function of that id or name (either case), or none.
const FormulaFunction *formulaFunction(int id);
const FormulaFunction *formulaFunction(QStringView name);

class Budget;

// What an .xlsx formula's text gives ("IF(B2:B6>250,\"Y\",\"N\")", without "="), in the
// cell at (row, col) (0-based), named in a refusal: each operand read, with the characters
// up to it, is a step charged to the budget as it is read (kFormulaOperandWork for the
// operand, one more for every kFormulaCharacters characters), so the text is judged no
// faster than it is paid for, and a cancel stops it there. Judging an operand costs the
// reader a tenth of what an element of a part does; a long name or text read whole, far
// less again for each character.
constexpr qint64 kFormulaOperandWork = 1;
constexpr qint64 kFormulaCharacters = 16;
Gives formulaTextGives(QStringView formula, Budget &budget, int row, int col);

// The array formulas of a sheet (0-based ranges) whose result is of one kind, as the sheet
// gives them row by row: the cells each covers beyond its first hold its results without it.
// A sheet holds an array formula over its cells once; one laid over another's cells
// replaces it, so what is kept stays within the sheet's columns.
class ArrayFormulas {
public:
    void add(int firstRow, int firstCol, int lastRow, int lastCol, Gives gives);
    // What the array formula covering the cell gives; Any where none does.
    Gives covering(int row, int col);

private:
    struct Span {
        int firstRow, lastRow, lastCol;
        Gives gives;
    };
    std::map<int, Span> byFirstColumn_;
};

} // namespace workbook
