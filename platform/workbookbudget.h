#pragma once
// What a workbook from outside may cost the reader, in one place: every cap the archive,
// the inflater, the look-over and the cell readers hold a workbook to.

#include "platform/readwatch.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <utility>

namespace workbook {

// A sheet holds at most 1,048,576 rows and 16,384 columns (A to XFD).
constexpr int kSheetRows = 1048576;
constexpr int kSheetCols = 16384;

// The envelope: the largest honest workbooks the program takes, as office software
// (LibreOffice, Gnumeric, Excel, XlsxWriter, openpyxl, xlwt) and the program's own exports
// write them. Each of them is read whole, and every cap below follows from them: a workbook
// past one costs more than the largest of them.
//
// A year's bank statement: 60,000 rows of twelve columns (date, number, name, programme,
// description, reference, debit, credit, balance, branch, teller, note).
constexpr qint64 kStatementRows = 60000;
constexpr qint64 kStatementCols = 12;
// The same year as twelve monthly sheets of 17,000 rows in one workbook: one sheet is read,
// but an .xlsx or .xls keeps one table of shared strings for all of them.
constexpr qint64 kMonthSheets = 12;
constexpr qint64 kMonthRows = 17000;
// The program's own exports at their largest: an .xls sheet's 65,536 rows of 16 columns,
// and the same grid saved as .xlsx (by libxlsxwriter, with shared strings).
constexpr qint64 kExportRows = 65536;
constexpr qint64 kExportCols = 16;
// Every cell of them may be a text of its own (a statement typed in from a bank's CSV file
// keeps its dates and amounts as text), of 20 characters on average: the columns above run
// from a date's 10 to a description's 40.
constexpr qint64 kCellChars = 20;

// What the sheet read may hold: the used range (rows x columns) of the largest of them, and
// the characters of its cells (a description may run to a cell's 32,767). A workbook needing
// more is refused before it is laid out.
constexpr qint64 kMaxRangeCells = std::max(kStatementRows * kStatementCols, kExportRows * kExportCols);
constexpr qint64 kMaxTextChars = 32 * 1024 * 1024;
// What a workbook's shared strings may hold: a text of its own for every cell of the twelve
// monthly sheets, or of the largest export.
constexpr qint64 kMaxSharedStrings =
    std::max({kMonthSheets * kMonthRows * kStatementCols, kMaxRangeCells, kStatementRows * kStatementCols});
constexpr qint64 kMaxStringChars = kMaxSharedStrings * kCellChars;
// The file itself, and each part of an .xlsx once inflated: the largest export as an .xls
// (a text of its own in every cell, in 16-bit characters in its shared strings, and the
// cells naming them) takes some 75 MB; the twelve monthly sheets' shared strings, as
// LibreOffice writes them (each text in "<si><t xml:space="preserve">"), some 140 MB.
constexpr qint64 kMaxFileBytes = 96 * 1024 * 1024;
constexpr qint64 kMaxPartBytes = 160 * 1024 * 1024;
// How deep the elements of an .xlsx part nest: the deepest part a workbook needs (styles
// and extensions) stays near ten levels, so a part nested deeper is no workbook's.
constexpr int kMaxXmlDepth = 64;
// How many attributes an element of an .xlsx part has: the most of any element a workbook
// holds stays under thirty (a custom view, sheet protection), namespace declarations
// included.
constexpr int kMaxXmlAttributes = 64;
// How many namespaces are declared around an element of an .xlsx part: a workbook declares
// a dozen or so on its parts' root elements and a few on its extensions.
constexpr int kMaxXmlNamespaces = 64;
// How many elements one cell of a sheet, or one string of the shared strings, holds: a text
// of rich runs, each with its formatting, stays far below.
constexpr int kMaxCellElements = 4096;
// How many characters a cell holds (office software keeps at most 32,767), and a string of
// the shared strings; as written, each of them takes at most seven (an escape "_xHHHH_"),
// so a text that grows past seven times as many is refused as it is read.
constexpr int kMaxCellChars = 32767;
constexpr qint64 kMaxCellWritten = 7 * qint64(kMaxCellChars);
// How long one piece of a part's markup runs without a "<": a text, a run of blanks, a tag
// with its attributes, a comment, a processing instruction, a CDATA section. A cell's
// longest text, written all in character references of up to ten bytes, takes a third of
// it. And what a part's comments and processing instructions (none of which says anything
// a workbook needs) hold together. The XML reader holds each piece whole, and reads a
// comment, an instruction or a CDATA section it has only in part again from its start
// at each piece it is given: it is given pieces of this size, so it reads one at most twice.
constexpr qint64 kMaxTokenBytes = 1024 * 1024;
// How many cell styles, and number formats, a workbook defines: office software keeps at
// most 64,000 of each (and a cell of an .xls names its style in 16 bits).
constexpr int kMaxStyles = 65536;
// How many sheets a workbook lists, hidden ones included: the envelope's holds twelve, one
// sheet for every working day of a decade some 2,500; each is kept, named, while the
// workbook is read.
constexpr int kMaxSheets = 4096;
// The characters the namespaces declared around an element of an .xlsx part hold together:
// a workbook's are addresses of a few dozen characters each. The reader keeps every one
// open around an element.
constexpr qint64 kMaxNamespaceChars = 64 * 1024;
// An .xlsx archive's directory, read from its end record before the archive is opened
// (the archive holds every entry of it, extra fields and all, from then on): a workbook
// holds a few parts for each sheet, each named in a few dozen bytes.
constexpr qint64 kMaxArchiveEntries = 10000;
constexpr qint64 kMaxDirectoryBytes = 1024 * 1024;

// What reading costs, in the work the budget counts: an element or an attribute of a part
// is one (what the XML reader spends on it), a cell or a shared string held kHeldWork (the
// text built and kept), a number format read kFormatWork (read for what it shows, at a
// hundred elements' cost). An attribute whose prefix the reader looks up among more
// namespaces than a workbook declares costs one more for every kNamespaceWork of them past
// kWorkbookNamespaces.
constexpr qint64 kHeldWork = 2;
constexpr qint64 kFormatWork = 64;
// The XML reader compares each attribute of an element with every one before it (to find
// one given twice): an element of n attributes costs it n(n-1)/2 comparisons more, each
// some 6 ns against the 150 ns of an element or attribute. One is charged for every
// kAttributeComparisons of them a part holds. The honest workbooks' cells (three
// attributes: three comparisons) and rows (seven at most: twenty-one) cost 200,000 of the
// export's and 60,000 of the twelve monthly sheets', within the twentieth kMaxWork allows.
constexpr qint64 kAttributeComparisons = 16;
constexpr int kWorkbookNamespaces = 16;
constexpr int kNamespaceWork = 4;
// The work of the largest honest workbooks: the export, as libxlsxwriter writes it (a row
// element with two attributes for each row; for each cell an element, its value and three
// attributes, and a shared string and its text), and the twelve monthly sheets as
// LibreOffice writes them (the sheet read so, each shared string two elements and an
// attribute; and each row's seven attributes more).
constexpr qint64 kExportWork =
    kExportRows * 3 + kExportRows * kExportCols * (2 + 3 + kHeldWork) + kExportRows * kExportCols * (2 + kHeldWork);
constexpr qint64 kMonthsWork = kMonthRows * 8 + kMonthRows * kStatementCols * (2 + 3 + kHeldWork) +
                               kMonthSheets * kMonthRows * kStatementCols * (2 + 1 + kHeldWork);
// A twentieth more for the writers that spend more on a cell or a row: no more, since
// empty elements, the cheapest work to make, cost the reader as much a piece as the largest
// honest workbook's, which with every text a string of its own is far from it already.
constexpr qint64 kMaxWork = std::max(kExportWork, kMonthsWork) * 21 / 20;
// No part holds more elements than a whole workbook's work.
constexpr qint64 kMaxPartElements = kMaxWork;
// The work of what holds no row data, counted in the work above and capped far below it: the
// formulas judged for what they give (each operand of an .xlsx array formula's text and
// each token of an .xls formula) and the empty records of an .xls. A statement may carry a
// running balance and a sum or two in each of its year's rows, four formulas of a dozen
// tokens a row, and a handful of empty records (each substream's end); a workbook whose
// formulas or empty records cost more is made to cost the reader, whatever its rows, and is
// refused at a fifth of what reading the largest honest workbook costs.
constexpr qint64 kStatementFormulas = 4;
constexpr qint64 kFormulaTokens = 12;
constexpr qint64 kMaxUnheldWork = kStatementRows * kStatementFormulas * kFormulaTokens;
// A cell or a string found costs the reader at least its element, its value and what is
// held of it (kHeldWork): the work of an honest workbook is nearly all that of its cells and
// strings. One whose work passes the cap while its cells and strings account for less than
// a quarter of it is made of something else (elements of nothing, sheets listed by the
// million), and is refused as not a statement workbook, not told to be split.
constexpr qint64 kRowDataWork = 2 + kHeldWork;

// What one workbook may cost as a whole, whatever each of its parts holds within the caps
// above, no more than the largest honest workbook of the envelope costs: the bytes its
// parts inflate to (every part read, together), the work of the elements, attributes,
// cells, shared strings and number formats it makes the readers do, the characters the
// readers build of its cells and strings, the characters of its number formats (each of
// which is read for what it shows at many times a cell's character's cost) and the
// character references ("&lt;") its parts make the XML reader expand. Each is charged before
// the work where it is counted before (a part's bytes, references, elements and attributes
// as the part is looked over, before the reader parses it; a table's strings and a sheet's
// cells as they are counted there), else as the reader builds it; past its cap it refuses
// the file naming the part that passed it, the limit in the operators' words and what to do.
//
// The budget is the reader's one meter: every step that consumes the file or builds what is
// read of it (a piece of bytes, a record, an XML token, a formula's operand, a cell) passes
// it, charged as it is taken or, where its cost was charged ahead (a part's tokens, charged
// as the part was looked over before it is parsed), counted as paid; and every charge and
// every paid step counts toward the next look at the read's watch. The reader's loops
// iterate through its stepping helpers (steps(), paid()), so none runs uncharged or
// unwatched: a cancel stops the read within a few thousand steps of any loop.
class Budget {
public:
    enum Item : quint8 { InflatedBytes, Work, Characters, FormatCharacters, References, Unheld };
    // The XML reader parses some 100 MB of markup a second: the bytes of the largest honest
    // workbook's parts (the twelve monthly sheets' strings and the sheet read) with a fifth
    // more.
    static constexpr qint64 kCaps[] = {kMaxPartBytes * 6 / 5, kMaxWork, kMaxStringChars + kMaxTextChars,
                                       1024 * 1024, 1000000, kMaxUnheldWork};
    static constexpr int kItems = int(std::size(kCaps));

    explicit Budget(QString path) : path_(std::move(path)) {}
    Budget(const Budget &) = delete;
    Budget &operator=(const Budget &) = delete;

    const QString &path() const { return path_; }

    // Charges `amount` of `item` to the workbook for `where` (a part, a table, a cell),
    // which names it only in a refusal.
    void charge(Item item, qint64 amount, const QString &where)
    {
        charge(item, amount, [&] { return where; });
    }
    template <typename Where>
    void charge(Item item, qint64 amount, Where where)
    {
        if (spent_[item] + amount > kCaps[item])
            refuseSpent(item, where());
        spent_[item] += amount;
        counted(amount + 1);
    }
    // Work that holds no row data (a formula judged, an empty record): charged to the work
    // and to the far smaller cap of such work, which refuses the file first.
    template <typename Where>
    void chargeUnheld(qint64 amount, Where where)
    {
        charge(Unheld, amount, where);
        charge(Work, amount, where);
    }
    // Cells or strings found (as a part is looked over or as they are read, each once): what
    // a refusal for the work spent weighs it against.
    void rowData(qint64 count) { rowData_ += count; }
    // A step whose cost was charged ahead of it, of `units` of the work charged: it charges
    // nothing more and counts toward the next look.
    void paid(qint64 units = 1) { counted(units); }
    // Refuses the file when `amount` more of `item` would pass its cap, charging nothing.
    void expect(Item item, qint64 amount, const QString &where) const
    {
        if (spent_[item] + amount > kCaps[item])
            refuseSpent(item, where);
    }
    qint64 spent(Item item) const { return spent_[item]; }

    // Refuses the file for passing the cap of `item` at `where`.
    [[noreturn]] void refuseSpent(Item item, const QString &where) const;

    // The steps 0 to count - 1 of a loop of the reader, each charged `unit` of `item` (for
    // `where`) as it is taken:  for (qint64 i : budget.steps(n, Budget::Work, 1, where)) …
    template <typename Where>
    class Steps {
    public:
        class iterator {
        public:
            qint64 operator*()
            {
                s_->budget_.charge(s_->item_, s_->unit_, s_->where_);
                return i_;
            }
            iterator &operator++()
            {
                ++i_;
                return *this;
            }
            bool operator!=(const iterator &other) const { return i_ != other.i_; }

        private:
            friend class Steps;
            iterator(Steps *s, qint64 i) : s_(s), i_(i) {}
            Steps *s_;
            qint64 i_;
        };
        iterator begin() { return iterator(this, 0); }
        iterator end() { return iterator(this, count_); }

    private:
        friend class Budget;
        Steps(Budget &budget, qint64 count, Item item, qint64 unit, Where where)
            : budget_(budget), count_(std::max<qint64>(count, 0)), item_(item), unit_(unit), where_(std::move(where))
        {
        }
        Budget &budget_;
        qint64 count_;
        Item item_;
        qint64 unit_;
        Where where_;
    };
    template <typename Where>
    Steps<Where> steps(qint64 count, Item item, qint64 unit, Where where)
    {
        return Steps<Where>(*this, count, item, unit, std::move(where));
    }

    // The elements of a container the reader walks whose cost was charged as they were
    // built (the cells, as they were put): each a paid step as it is taken.
    //   for (Cell &cell : budget.paidEach(cells)) …
    template <typename Container>
    class PaidEach {
    public:
        using Inner = decltype(std::begin(std::declval<Container &>()));
        class iterator {
        public:
            decltype(auto) operator*()
            {
                budget_->paid();
                return *it_;
            }
            iterator &operator++()
            {
                ++it_;
                return *this;
            }
            bool operator!=(const iterator &other) const { return it_ != other.it_; }

        private:
            friend class PaidEach;
            iterator(Budget *budget, Inner it) : budget_(budget), it_(it) {}
            Budget *budget_;
            Inner it_;
        };
        iterator begin() { return iterator(&budget_, std::begin(container_)); }
        iterator end() { return iterator(&budget_, std::end(container_)); }

    private:
        friend class Budget;
        PaidEach(Budget &budget, Container &container) : budget_(budget), container_(container) {}
        Budget &budget_;
        Container &container_;
    };
    template <typename Container>
    PaidEach<Container> paidEach(Container &container)
    {
        return PaidEach<Container>(*this, container);
    }

private:
    // A read watched from a window (platform/readwatch.h, in scope when the budget is
    // made) is looked at once its charges and paid steps pass kLookUnits since the last
    // look, the first one included: how far it came is the largest share of a cap spent,
    // and a cancelled read stops there with ReadCancelled.
    static constexpr qint64 kLookUnits = 4096;
    void counted(qint64 units)
    {
        if (watch_ && (untilLook_ -= units) <= 0)
            look();
    }
    void look()
    {
        untilLook_ = kLookUnits;
        qint64 permille = 0;
        for (int item = 0; item < kItems; ++item)
            permille = std::max(permille, spent_[item] * 1000 / kCaps[item]);
        watch_->look(int(permille));
    }

    QString path_;
    qint64 spent_[kItems] = {};
    qint64 rowData_ = 0;
    ReadWatch *watch_ = currentReadWatch();
    qint64 untilLook_ = 0;
};

// The bytes the number formats of a part may take as written: each character at most ten
// (a reference "&#x10FFFF;"), so a part whose formats take more holds more characters of
// them than the workbook's budget; the look-over refuses it before the reader reads one.
constexpr qint64 kMaxFormatsWritten = 10 * Budget::kCaps[Budget::FormatCharacters];

} // namespace workbook
