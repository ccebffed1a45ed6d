#pragma once
// What a column takes, checked in the window before a save sends a field's text there:
// a text column at most its declared length, a number column a number that fits it. The
// operator gets the refusal in the system's words and the focus on the field, instead of
// the server's "value too long for type character varying(100)" or "invalid input syntax
// for type numeric" after the statement was sent. The declared types come from the
// database's catalogue, read once per table.
//
//   TColumnChecks checks;
//   checks.add(lblNilaiSTTB, QStringLiteral("Nilai STTB"), QStringLiteral("t_camaru"),
//              QStringLiteral("f_nilaisttb"));
//   if (!checks.pass())
//       return;
//
// A record dialog has them built in: TRecordDialog::checkColumn.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class QLineEdit;
class QObject;
class QValidator;
class QWidget;

// The declared type of a column, as far as the checks need it.
struct ColumnType {
    enum Kind { Other, Text, Integer, Decimal, Real };
    Kind kind = Other;
    int maxLength = -1; // a text column's declared length; -1 without one
    int precision = -1; // digits of a decimal column; -1 without a declared precision
    int scale = 0;      // of them after the point
    qint64 minimum = 0; // the range of an integer column
    qint64 maximum = 0;
};

// The column of that table (of the schemas on the search path); Other for a column the
// catalogue does not know.
ColumnType columnType(const QString &table, const QString &column);

// What is wrong with a text for that column, as the operator is told it (the field named
// by its caption); empty when the column takes it. An empty or blank text passes: what
// an empty field saves is the window's matter.
QString columnRefusal(const QString &caption, const QString &text, const ColumnType &type);

// What is wrong with the text a field holds for that column (columnRefusal), the field
// named by the caption or, without one, by its form label; empty when the column takes it.
QString fieldRefusal(QWidget *field, const QString &caption, const QString &table, const QString &column);

// What is wrong with the text a field holds as a whole number that no column holds (a
// stored function's integer argument): said as columnRefusal says it of an integer
// column, the field named by the caption or its form label. An empty text is no number
// either: the function would get none. Empty when the text is one.
QString wholeNumberRefusal(QWidget *field, const QString &caption = QString());
// Shows that refusal as a warning and puts the focus on the field (focusField); false
// then. Asked before any question about what the number does.
bool checkWholeNumber(QWidget *field, const QString &caption = QString());

// A whole number of no sign that the operator types whole into a field or a grid cell (an
// amount of whole rupiah, an order, a number of hours): nothing is cut or dropped as it is
// typed, and what it cannot take is refused at the commit, naming it, in the words every
// such field and cell uses. The text is trimmed; a blank one passes (what an empty field
// saves is the window's matter).
struct CountLimit {
    int maxDigits = 9;               // leading zeros aside
    std::optional<qint64> most = {}; // none: no bound but the digits
    bool amount = false;             // `most` said as an amount ("1,000,000")
};
// "<name> Tidak Boleh Negatif" for a leading "-", "<name> Harus Berupa Bilangan Bulat Tanpa
// Tanda" for a number with "+" or a fraction, "<name> Harus Berupa Angka" for any other
// text that is no string of digits, "<name> Terlalu Besar (Paling Banyak N Angka)" past the
// digits and "<name> Tidak Boleh Lebih Besar Dari M" above the most; empty when it fits.
QString countRefusal(const QString &name, const QString &text, const CountLimit &limit);
// That refusal of the text a field holds, the field named by the caption or its form label.
QString countRefusal(QWidget *field, const CountLimit &limit, const QString &caption = QString());
// That refusal shown as a warning with the focus put on the field; false then.
bool checkCount(QWidget *field, const CountLimit &limit, const QString &caption = QString());
// Makes a line edit take such a number typed whole: no length and no key filter cut it or
// drop a sign or a letter, so checkCount sees what the operator typed.
void typeCountWhole(QLineEdit *edit);
// The key filter of a field or cell that takes such a number: digits (at most maxDigits,
// -1 for any number of them) after an optional "-". A letter typed goes nowhere; the sign
// stays, so the check refuses the number naming the field instead of keeping its digits as
// another number.
QValidator *digitsKeepingSign(QObject *parent, int maxDigits = -1);

// The text a field holds: line edits, plain-text memos, editable combos.
QString fieldText(const QWidget *field);

// The caption of a field: the text of its label in a form layout, without mnemonic,
// colon and blanks.
QString fieldCaption(const QWidget *field);

// Puts the focus on a field, bringing the page it stands on (of a stacked or tab widget)
// to the front first: a field on a page out of view takes no focus.
void focusField(QWidget *field);
// Shows a refusal of what a field holds as a warning and puts the focus on the field: the
// one way every check of a field says it.
void showRefusal(const QString &why, QWidget *field);

class TColumnChecks {
public:
    // The caption names the field in the message; empty takes the field's form label.
    void add(QWidget *field, const QString &caption, const QString &table, const QString &column);
    // The first refusal, in the order the fields were added, and its field.
    QString refusal(QWidget **field = nullptr) const;
    // Shows the first refusal as a warning and puts the focus on its field (focusField);
    // false then.
    bool pass() const;

private:
    struct Check {
        QWidget *field;
        QString caption;
        QString table;
        QString column;
    };
    QList<Check> checks_;
};
