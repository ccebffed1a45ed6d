/*
 * Sorts the grid's record rows by one column, on a header click or on request. Each cell's text
 * becomes a SortKey once, and the rows are stable-sorted through an index permutation that the
 * model applies in one bulk reorder. Keys of different kinds never compare by value. The sort
 * column and direction are kept, so that a second click on the same header reverses the order.
 */
#include "platform/stringgrid.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace {

// Sort keys: numbers (thousands separators allowed) and dates "dd/MM/yyyy" compare by
// value, other text in natural order ("A2" before "A10"), empty cells first.
struct SortKey {
    // The enumerator order is the order between kinds, so a column that mixes kinds keeps each
    // kind together.
    enum Kind { Empty, Number, Date, Text } kind = Empty;
    double number = 0;
    qint64 date = 0;
    QString folded; // text keys, case-folded once rather than on every comparison
};

// Takes an optional leading sign, digits, at most one dot, and commas after a digit before the
// dot, which are dropped: "1,234.50" parses as 1234.5, while "1.2.3" or a comma after the dot
// fails.
bool parseNumber(QStringView s, double &out)
{
    QString buf;
    buf.reserve(s.size());
    bool digits = false, dot = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit()) {
            buf.append(c);
            digits = true;
        } else if (c == u',' && digits && !dot) {
            continue; // thousands separator of the program's amounts
        } else if (c == u'.' && !dot) {
            dot = true;
            buf.append(c);
        } else if ((c == u'-' || c == u'+') && i == 0) {
            buf.append(c);
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    bool ok = false;
    out = buf.toDouble(&ok);
    return ok;
}

int digitsAt(QStringView s, qsizetype at, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = s[at + i];
        if (!c.isDigit())
            return -1;
        v = v * 10 + c.digitValue();
    }
    return v;
}

bool parseDate(QStringView s, qint64 &out)
{
    if (s.size() < 10 || s[2] != u'/' || s[5] != u'/')
        return false;
    const int d = digitsAt(s, 0, 2), m = digitsAt(s, 3, 2), y = digitsAt(s, 6, 4);
    if (d < 0 || m < 0 || y < 0)
        return false;
    qint64 time = 0;
    if (s.size() > 10) {
        // "dd/MM/yyyy HH:mm" or "dd/MM/yyyy HH:mm:ss"
        if (s[10] != u' ' || (s.size() != 16 && s.size() != 19) || s[13] != u':')
            return false;
        const int hh = digitsAt(s, 11, 2), mm = digitsAt(s, 14, 2);
        // Seconds are read only in the 19-character form, whose separator must be ':'; the
        // 16-character form counts them as 0.
        const int ss = s.size() == 19 ? (s[16] == u':' ? digitsAt(s, 17, 2) : -1) : 0;
        if (hh < 0 || mm < 0 || ss < 0)
            return false;
        time = hh * 10000 + mm * 100 + ss;
    }
    // Packs the fields into one comparable integer, yyyyMMddHHmmss: "05/03/2024 14:30" gives
    // 20240305 * 1000000 + 143000 = 20240305143000, so a later moment is always greater.
    out = (qint64(y) * 10000 + m * 100 + d) * 1000000 + time;
    return true;
}

SortKey sortKey(QStringView text)
{
    SortKey k;
    const QStringView s = text.trimmed();
    if (s.isEmpty())
        return k;
    if (parseNumber(s, k.number))
        k.kind = SortKey::Number;
    else if (parseDate(s, k.date))
        k.kind = SortKey::Date;
    else {
        k.kind = SortKey::Text;
        k.folded = text.toString().toCaseFolded();
    }
    return k;
}

// Digit runs compare by value with leading zeros ignored: the shorter significant run comes first,
// then digit by digit, so "A2" < "A10". Other characters compare by code unit, and when one string
// runs out, the one with fewer characters left sorts first.
int naturalCompare(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype si = i, sj = j;
            while (si < a.size() && a[si] == u'0')
                ++si;
            while (sj < b.size() && b[sj] == u'0')
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    const qsizetype ra = a.size() - i, rb = b.size() - j;
    return ra == rb ? 0 : (ra < rb ? -1 : 1);
}

int compareKeys(const SortKey &ka, const SortKey &kb)
{
    if (ka.kind != kb.kind)
        return ka.kind < kb.kind ? -1 : 1;
    switch (ka.kind) {
    case SortKey::Empty:
        return 0;
    case SortKey::Number:
        return ka.number < kb.number ? -1 : (ka.number > kb.number ? 1 : 0);
    case SortKey::Date:
        return ka.date < kb.date ? -1 : (ka.date > kb.date ? 1 : 0);
    case SortKey::Text:
        break;
    }
    return naturalCompare(ka.folded, kb.folded);
}

} // namespace

void TStringGrid::onHeaderClicked(int section)
{
    if (!sortOnClick_)
        return;
    // A click on the column already sorted reverses its direction; any other column starts
    // ascending.
    const bool asc = section == sortCol_ ? !sortAscending_ : true;
    SortByColumn(section, asc);
}

void TStringGrid::SortByColumn(int col, bool ascending)
{
    if (col < 0 || col >= ColCount())
        return;
    sortCol_ = col;
    sortAscending_ = ascending;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (!IsEmptyList() && recordRows() > 1) {
        // An entry row stays last: only the records are sorted.
        const size_t n = size_t(recordRows());
        std::vector<SortKey> keys(n);
        QString scratch;
        for (size_t i = 0; i < n; ++i)
            keys[i] = sortKey(model_->cellView(col, int(i), scratch));
        // The permutation covers every model row, but only its first n entries, the records, are
        // sorted, so the rows after them keep their places.
        std::vector<int> order(size_t(model_->rowCount()));
        std::iota(order.begin(), order.end(), 0);
        // Stable sort keeps rows with equal keys in their previous order in both directions,
        // because descending flips the comparison instead of reversing the list.
        std::stable_sort(order.begin(), order.begin() + std::ptrdiff_t(n), [&](int a, int b) {
            const int r = compareKeys(keys[size_t(a)], keys[size_t(b)]);
            return ascending ? r < 0 : r > 0;
        });
        // The current cell is restored by row and column number, so it keeps its position on
        // screen, now on whichever record was moved there.
        const QModelIndex cur = currentIndex();
        model_->beginBulk();
        model_->reorder(order);
        model_->endBulk();
        if (cur.isValid())
            setCurrentIndex(model_->index(cur.row(), cur.column()));
    }
    if (renumberOnSort_)
        Renumber();
    Q_EMIT sorted(col);
}
