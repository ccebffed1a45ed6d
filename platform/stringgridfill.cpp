#include "platform/stringgrid.h"

#include "database/dataset.h"
#include "database/errors.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

void TStringGrid::ResetGrid(const QStringList &headers)
{
    model_->beginBulk();
    model_->setDataRowCount(0);
    setColCount(int(headers.size()));
    std::fill(colWidths_.begin(), colWidths_.end(), -1);
    for (int c = 0; c < int(headers.size()); ++c)
        model_->setHeader(c, headers[c]);
    model_->setDataRowCount(1);
    // The entry row of a list entered from its last row is shown; any other empty list
    // shows no data row.
    model_->setRowHeight(0, emptyLastRow_ ? -1 : 0);
    // A header of several lines gets room for each of them.
    qsizetype headerLines = 1;
    for (const QString &h : headers)
        headerLines = std::max(headerLines, h.count(u'\n') + 1);
    headerHeight_ = headerLines > 1
                        ? std::max(30, int(headerLines) * QFontMetrics(horizontalHeader()->font()).lineSpacing() + 10)
                        : 30;
    sortCol_ = -1;
    model_->endBulk();
    horizontalHeader()->setVisible(true);
    horizontalHeader()->setSortIndicatorShown(false);
    AutoSizeColumns(10);
    if (idHidden_ && ColCount() > 1)
        setColWidth(1, 0);
}

void TStringGrid::AppendRows(const Dataset &ds, const GridFill &fill)
{
    auto fieldIndex = [&ds](const QString &name) {
        const int i = ds.fieldIndex(name);
        if (i < 0)
            throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
        return i;
    };
    auto checkColumn = [this](int col) {
        if (col < 0 || col >= ColCount())
            throw TarveloError(QStringLiteral("Grid column %1 out of range").arg(col));
    };
    const int idIndex = fill.idField.isEmpty() ? -1 : fieldIndex(fill.idField);
    if (idIndex >= 0)
        checkColumn(1);
    std::vector<std::pair<int, int>> map; // field index, grid column
    for (const FieldColumn &fc : fill.fields) {
        checkColumn(fc.column);
        map.emplace_back(fieldIndex(fc.field), fc.column);
    }
    const int checkedIndex = fill.checkField.isEmpty() ? -1 : fieldIndex(fill.checkField);
    if (fill.checkColumn >= 0)
        checkColumn(fill.checkColumn);
    if (fill.flagColumn >= 0)
        checkColumn(fill.flagColumn);

    const int n = ds.RecordCount();
    const int cols = ColCount();

    // What each grid column is written from: a field (the id included), the flag, or nothing.
    constexpr int kNothing = -1, kFlag = -2;
    std::vector<int> source(size_t(cols), kNothing);
    if (idIndex >= 0)
        source[1] = idIndex;
    for (const auto &[f, column] : map)
        source[size_t(column)] = f;
    if (fill.flagColumn >= 0)
        source[size_t(fill.flagColumn)] = kFlag;

    // Appends the display text of one cell (or what the format hook makes of it).
    QString scratch;
    auto append = [&](QString &out, int r, int f, int column) {
        if (fill.format) {
            const QString s = fill.format(column, ds.cell(r, f));
            if (!s.isNull()) {
                out.append(s);
                return;
            }
        }
        StringGridModel::datasetText(ds, r, f, scratch);
        out.append(scratch);
    };

    if (n > 0) {
        model_->beginBulk();
        if (IsEmptyList())
            model_->setDataRowCount(0);
        else if (recordRows() < model_->rowCount())
            model_->setDataRowCount(recordRows()); // the entry row follows the new rows
        if (!fill.format && fill.checkColumn < 0) {
            // A plain fill shows the dataset's rows as they are stored: no text is copied.
            auto src = std::make_shared<StringGridModel::Source>();
            src->rows = ds;
            src->fieldOf.assign(source.begin(), source.end());
            for (int &f : src->fieldOf)
                if (f == kFlag)
                    f = StringGridModel::Source::kFlag;
                else if (f < 0)
                    f = StringGridModel::Source::kNothing;
            src->flag = fill.flagValue;
            model_->appendSourceRows(std::move(src));
        } else {
            for (int r = 0; r < n; ++r) {
                StringGridModel::Row row;
                row.ends.resize(cols);
                for (int c = 0; c < cols; ++c) {
                    const int f = source[size_t(c)];
                    if (f >= 0)
                        append(row.text, r, f, c);
                    else if (f == kFlag)
                        row.text.append(fill.flagValue);
                    row.ends[c] = quint32(row.text.size());
                }
                if (fill.checkColumn >= 0) {
                    row.checks.resize(cols);
                    std::fill(row.checks.begin(), row.checks.end(), quint8(0));
                    bool on = false;
                    if (checkedIndex >= 0) {
                        QString v;
                        append(v, r, checkedIndex, fill.checkColumn);
                        v = v.trimmed();
                        on = !v.isEmpty() && v != u"0";
                    }
                    row.checks[fill.checkColumn] = on ? 2 : 1;
                }
                model_->appendRow(std::move(row));
            }
        }
        if (emptyLastRow_)
            model_->setDataRowCount(model_->rowCount() + 1);
        model_->endBulk();
    }
    if (fill.flagColumn >= 0)
        setColWidth(fill.flagColumn, 0);
    AutoSizeColumns(fill.margin);
    if (idHidden_ && cols > 1)
        setColWidth(1, 0);
    Renumber();
}

void TStringGrid::Fill(const QStringList &headers, const Dataset &ds, const GridFill &fill)
{
    // Check the field names before the grid is touched, so a wrong name leaves the old list.
    for (const FieldColumn &fc : fill.fields)
        if (ds.fieldIndex(fc.field) < 0)
            throw DatasetError(QStringLiteral("Field '%1' not found").arg(fc.field));
    ResetGrid(headers);
    AppendRows(ds, fill);
}

void TStringGrid::prepareWidths(const QFontMetrics &fm) const
{
    // Per-character advances from a table: measuring every cell of a large list with the
    // shaper would cost more than the fill itself. Kerning is covered by the margin.
    const QString key = font().key();
    if (!latinWidths_.empty() && widthsFontKey_ == key)
        return;
    latinWidths_.assign(256, 0);
    maxAdvance_ = 1;
    for (int c = 32; c < 256; ++c) {
        latinWidths_[size_t(c)] = quint16(fm.horizontalAdvance(QChar(c)));
        maxAdvance_ = std::max(maxAdvance_, int(latinWidths_[size_t(c)]));
    }
    widthsFontKey_ = key;
}

namespace {
char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(char c) { return static_cast<unsigned char>(c); }

// The widest line of a text, each character as wide as `width` says; -1 when it refuses
// one.
template <class Text, class Width>
int widestLine(const Text &text, const Width &width)
{
    int widest = 0;
    int w = 0;
    for (const auto ch : text) {
        if (unitOf(ch) == u'\n') {
            widest = std::max(widest, w);
            w = 0;
            continue;
        }
        const int advance = width(ch);
        if (advance < 0)
            return -1;
        w += advance;
    }
    return std::max(widest, w);
}
} // namespace

// The widest line of the text.
int TStringGrid::textWidth(QStringView s, const QFontMetrics &fm) const
{
    return widestLine(s, [&](QChar ch) {
        const char16_t u = ch.unicode();
        return u < 256 ? int(latinWidths_[u]) : fm.horizontalAdvance(ch);
    });
}

int TStringGrid::asciiTextWidth(QByteArrayView s) const
{
    return widestLine(s, [&](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x80 ? int(latinWidths_[u]) : -1;
    });
}

void TStringGrid::AutoSizeColumns(int margin)
{
    const QFontMetrics fm(font());
    const QFontMetrics hfm(horizontalHeader()->font());
    prepareWidths(fm);
    const int rows = model_->rowCount();
    const bool empty = IsEmptyList();
    QString scratch;
    for (int c = 0; c < ColCount(); ++c) {
        if (colWidths_[size_t(c)] == 0)
            continue;
        int w = 0;
        for (const QString &line : model_->header(c).split(u'\n'))
            w = std::max(w, hfm.horizontalAdvance(line));
        if (!empty)
            for (int r = 0; r < rows; ++r) {
                // A dataset's plain ASCII text is measured from its bytes. Its characters
                // are no more than its bytes, so bytes that cannot be wider are skipped.
                QByteArrayView bytes;
                if (model_->cellStoredText(c, r, bytes)) {
                    if (bytes.size() * maxAdvance_ <= w)
                        continue;
                    const int bw = asciiTextWidth(bytes);
                    if (bw >= 0) {
                        w = std::max(w, bw);
                        continue;
                    }
                }
                const QStringView s = model_->cellView(c, r, scratch);
                // A text that cannot be wider than the widest so far is not measured.
                if (s.size() * maxAdvance_ > w)
                    w = std::max(w, textWidth(s, fm));
            }
        setColWidth(c, w + margin);
    }
}

void TStringGrid::Renumber()
{
    const int rows = model_->rowCount();
    if (ColCount() == 0 || rows == 0)
        return;
    if (IsEmptyList()) {
        model_->row(0).setCell(0, QStringView());
    } else {
        const int records = recordRows();
        for (int i = 0; i < records; ++i)
            model_->setNumber(i, i + 1);
        if (records < rows)
            model_->row(rows - 1).setCell(0, QStringView());
    }
    model_->cellsChanged(0, rows - 1, 0, 0);
}
