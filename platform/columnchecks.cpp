/*
 * Checks a field's text against the declared type of the database column it will be saved to, and
 * shows the first refusal with the focus on its field. Column types are read from
 * information_schema once per table and cached for the run. columnRefusal turns a type and a text
 * into a message, while fieldText and fieldCaption supply the widget's text and name.
 * TColumnChecks, checkCount and checkWholeNumber all end in passOrShow, so showRefusal reports
 * every refusal the same way.
 */
#include "platform/columnchecks.h"

#include "database/dataset.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/statements.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace {

// Maps an information_schema data_type name to a ColumnType; any other name stays Other, which
// columnRefusal lets through. The integer kinds fill the aggregate in member order: kind, no
// length, no precision, scale 0, then the range of that width.
ColumnType declaredType(const QString &dataType, const Field &length, const Field &precision, const Field &scale)
{
    ColumnType t;
    if (dataType == u"character varying" || dataType == u"character") {
        t.kind = ColumnType::Text;
        t.maxLength = length.isNull() ? -1 : int(length.asInteger());
    } else if (dataType == u"text") {
        t.kind = ColumnType::Text;
    } else if (dataType == u"smallint") {
        t = {ColumnType::Integer, -1, -1, 0, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    } else if (dataType == u"integer") {
        t = {ColumnType::Integer, -1, -1, 0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    } else if (dataType == u"bigint") {
        t = {ColumnType::Integer, -1, -1, 0, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    } else if (dataType == u"numeric") {
        t.kind = ColumnType::Decimal;
        t.precision = precision.isNull() ? -1 : int(precision.asInteger());
        // A numeric with no declared precision keeps -1, so the digit check in columnRefusal is
        // skipped for it.
        t.scale = scale.isNull() ? 0 : int(scale.asInteger());
    } else if (dataType == u"real" || dataType == u"double precision") {
        t.kind = ColumnType::Real;
    }
    return t;
}

// The columns do not change while the program runs: each table is read once.
const QHash<QString, ColumnType> &catalogueColumns(const QString &table)
{
    // Cache keyed by table name; a table the catalogue does not know is stored as an empty hash,
    // so it is not queried again and all its columns read as Other.
    static QHash<QString, QHash<QString, ColumnType>> tables;
    const auto known = tables.constFind(table);
    if (known != tables.constEnd())
        return *known;
    const Dataset rows = nativeRows(QStringLiteral(
                                        "select column_name::text as column_name, data_type::text as data_type, "
                                        "character_maximum_length::int as panjang, numeric_precision::int as presisi, "
                                        "numeric_scale::int as skala from information_schema.columns "
                                        "where table_name = :tabel and table_schema = any (current_schemas(false))"),
                                    {{QStringLiteral("tabel"), table}});
    QHash<QString, ColumnType> columns;
    for (int r = 0; r < rows.RecordCount(); ++r)
        columns.insert(rows.cell(r, 0).asString(),
                       declaredType(rows.cell(r, 1).asString(), rows.cell(r, 2), rows.cell(r, 3), rows.cell(r, 4)));
    return *tables.insert(table, columns);
}

// A number as the server reads one: blanks around it, a sign, digits with one point.
bool isServerNumber(const QString &text, bool integer)
{
    // Accepts forms such as " 12 ", "-3.", "+.5" and "1.25"; an exponent like "1e5" or a comma
    // separator does not match, so such text is refused as no number.
    static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return (integer ? whole : decimal).match(text).hasMatch();
}

} // namespace

ColumnType columnType(const QString &table, const QString &column)
{
    return catalogueColumns(table).value(column);
}

QString columnRefusal(const QString &caption, const QString &text, const ColumnType &type)
{
    if (text.trimmed().isEmpty())
        return QString();
    switch (type.kind) {
    case ColumnType::Text: {
        // Counted in characters, as the server counts them; blanks beyond the length are
        // cut by the server, not refused.
        const QList<uint> chars = text.toUcs4();
        // Example with maxLength 3: "abc  " passes because only blanks follow the third character,
        // while "abcd" is refused.
        if (type.maxLength >= 0 && chars.size() > type.maxLength &&
            std::any_of(chars.begin() + type.maxLength, chars.end(), [](uint c) { return c != u' '; }))
            return caption + QStringLiteral(" Terlalu Panjang (Paling Banyak %1 Karakter)").arg(type.maxLength);
        return QString();
    }
    case ColumnType::Integer: {
        if (!isServerNumber(text, true))
            return caption + QStringLiteral(" Harus Berupa Angka");
        bool ok = false;
        // A value beyond the 64-bit range fails the conversion and is reported as too big, like
        // one outside the column's own minimum and maximum.
        const qint64 n = text.trimmed().toLongLong(&ok);
        if (!ok || n < type.minimum || n > type.maximum)
            return caption + QStringLiteral(" Terlalu Besar");
        return QString();
    }
    case ColumnType::Decimal:
    case ColumnType::Real: {
        if (!isServerNumber(text, false))
            return caption + QStringLiteral(" Harus Berupa Angka");
        // Only the digits before the point are counted against precision minus scale; digits after
        // the point are not checked. Example numeric(5,2): "-0012.345" becomes "12", 2 of the 3
        // allowed, and passes; "1234.5" has 4 and is refused.
        if (type.kind == ColumnType::Decimal && type.precision > 0) {
            QString whole = text.trimmed();
            if (whole.startsWith(u'+') || whole.startsWith(u'-'))
                whole.remove(0, 1);
            whole = whole.section(u'.', 0, 0);
            while (whole.startsWith(u'0'))
                whole.remove(0, 1);
            if (whole.size() > type.precision - type.scale)
                return caption + QStringLiteral(" Terlalu Besar");
        }
        return QString();
    }
    case ColumnType::Other: break;
    }
    return QString();
}

QString fieldText(const QWidget *field)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(field))
        return e->text();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(field))
        return m->toPlainText();
    if (const auto *t = qobject_cast<const QTextEdit *>(field))
        return t->toPlainText();
    if (const auto *c = qobject_cast<const QComboBox *>(field))
        return c->currentText();
    return QString();
}

namespace {

// Looks for the field's label in this layout and, depth first, in every nested layout, since a
// form layout may sit inside another layout.
const QLabel *formLabelOf(QLayout *layout, QWidget *field)
{
    if (!layout)
        return nullptr;
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        if (auto *label = qobject_cast<const QLabel *>(form->labelForField(field)))
            return label;
    for (int i = 0; i < layout->count(); ++i)
        if (const QLabel *label = formLabelOf(layout->itemAt(i)->layout(), field))
            return label;
    return nullptr;
}

} // namespace

QString fieldCaption(const QWidget *field)
{
    auto *f = const_cast<QWidget *>(field);
    // Walks the ancestors from the parent up to and including the window, asking each one's layout
    // for the field's form label; the first one found gives the caption. Example: "&Nama Siswa :"
    // becomes "Nama Siswa".
    for (const QWidget *w = f ? f->parentWidget() : nullptr; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QLabel *label = formLabelOf(w->layout(), f);
        if (!label)
            continue;
        QString text = label->text();
        text.remove(u'&');
        text = text.trimmed();
        if (text.endsWith(u':'))
            text.chop(1);
        return text.trimmed();
    }
    return QString();
}

void focusField(QWidget *field)
{
    if (!field)
        return;
    // Every stacked widget between the field and its window is switched to the page holding the
    // field, innermost first, so nested pages all come to the front before the focus is set.
    for (QWidget *w = field; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        if (!stack)
            continue;
        // A tab widget's pages stand in a stack of its own; the tab bar follows only the
        // tab widget.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()); tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
    field->setFocus();
}

void showRefusal(const QString &why, QWidget *field)
{
    ShowMsg(why, 0);
    focusField(field);
}

namespace {

// True where there is no refusal; else it is shown and false.
bool passOrShow(const QString &why, QWidget *field)
{
    if (why.isEmpty())
        return true;
    showRefusal(why, field);
    return false;
}

} // namespace

void TColumnChecks::add(QWidget *field, const QString &caption, const QString &table, const QString &column)
{
    checks_.append({field, caption, table, column});
}

QString fieldRefusal(QWidget *field, const QString &caption, const QString &table, const QString &column)
{
    return columnRefusal(caption.isEmpty() ? fieldCaption(field) : caption, fieldText(field),
                         columnType(table, column));
}

QString wholeNumberRefusal(QWidget *field, const QString &caption)
{
    const QString name = caption.isEmpty() ? fieldCaption(field) : caption;
    const QString text = fieldText(field);
    // Unlike columnRefusal, blank text is refused here, with the same words as a text that is no
    // number.
    if (text.trimmed().isEmpty())
        return name + QStringLiteral(" Harus Berupa Angka");
    ColumnType integer;
    integer.kind = ColumnType::Integer;
    integer.minimum = std::numeric_limits<qint32>::min();
    integer.maximum = std::numeric_limits<qint32>::max();
    return columnRefusal(name, text, integer);
}

QString countRefusal(const QString &name, const QString &text, const CountLimit &limit)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return QString();
    // The sign is tested first, so "-1.5" is refused as negative rather than as a fraction.
    if (typed.startsWith(u'-'))
        return name + QStringLiteral(" Tidak Boleh Negatif");
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression signedOrFraction(QStringLiteral("^\\+?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    // Text that is not plain digits is refused; a plus sign or a point gets the
    // unsigned-whole-number message, anything else the not-a-number one.
    if (!digitsOnly.match(typed).hasMatch())
        return signedOrFraction.match(typed).hasMatch()
                   ? name + QStringLiteral(" Harus Berupa Bilangan Bulat Tanpa Tanda")
                   : name + QStringLiteral(" Harus Berupa Angka");
    QString digits = typed;
    // Leading zeros do not count toward maxDigits, but one zero is kept: "000123" counts 3 digits,
    // and "0000" becomes "0".
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > limit.maxDigits)
        return name + QStringLiteral(" Terlalu Besar (Paling Banyak %1 Angka)").arg(limit.maxDigits);
    bool inRange = false;
    const qint64 n = digits.toLongLong(&inRange);
    // A digit string too long for 64 bits fails the conversion and is then treated as above the
    // most; with no most set, only the digit count bounds the number.
    if (limit.most && (!inRange || n > *limit.most))
        return name + QStringLiteral(" Tidak Boleh Lebih Besar Dari ") +
               (limit.amount ? Money::fromRupiah(*limit.most).format() : QString::number(*limit.most));
    return QString();
}

QString countRefusal(QWidget *field, const CountLimit &limit, const QString &caption)
{
    return countRefusal(caption.isEmpty() ? fieldCaption(field) : caption, fieldText(field), limit);
}

bool checkCount(QWidget *field, const CountLimit &limit, const QString &caption)
{
    return passOrShow(countRefusal(field, limit, caption), field);
}

void typeCountWhole(QLineEdit *edit)
{
    // Drops any key filter and restores QLineEdit's default maximum length of 32767, so checkCount
    // sees everything typed.
    edit->setValidator(nullptr);
    edit->setMaxLength(32767);
}

QValidator *digitsKeepingSign(QObject *parent, int maxDigits)
{
    // Example: maxDigits 5 gives the pattern "-?[0-9]{0,5}", and -1 gives "-?[0-9]*"; the
    // validator is owned by parent.
    const QString digits = maxDigits < 0 ? QStringLiteral("*") : QStringLiteral("{0,%1}").arg(maxDigits);
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]") + digits), parent);
}

bool checkWholeNumber(QWidget *field, const QString &caption)
{
    return passOrShow(wholeNumberRefusal(field, caption), field);
}

QString TColumnChecks::refusal(QWidget **field) const
{
    // Checks run in the order they were added and stop at the first refusal; the field pointer is
    // set only then, so callers should initialise it.
    for (const Check &c : checks_) {
        const QString why = fieldRefusal(c.field, c.caption, c.table, c.column);
        if (why.isEmpty())
            continue;
        if (field)
            *field = c.field;
        return why;
    }
    return QString();
}

bool TColumnChecks::pass() const
{
    QWidget *field = nullptr;
    // With no refusal the field stays null, and passOrShow returns true before it would use the
    // field.
    const QString why = refusal(&field);
    return passOrShow(why, field);
}
