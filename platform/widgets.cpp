/*
 * Builds the named controls and layouts that windows share: buttons, labels, line edits, headings,
 * button rows and list frames, each given an objectName that the window and the tests look it up
 * by. Extra behaviour is added either by a signal connection or by one of two event filters; each
 * filter is a single static object that every field it watches shares. A list frame stacks a
 * heading, a TStringGrid that takes the spare height and a button row. fillOdbc and fillNative
 * reset a grid to its headers before filling it, from the data module's recordset or from
 * nativeRows. The optional-date helpers treat a TDatePicker specially and fall back to plain
 * QDateEdit behaviour otherwise.
 */
#include "platform/widgets.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "platform/datepicker.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QVBoxLayout *beginWorkingWindow(QWidget *w, const char *instance, const QString &caption, QLabel **image)
{
    w->setObjectName(QString::fromLatin1(instance));
    w->setWindowTitle(caption);
    auto *layout = new QVBoxLayout(w);
    // The header label is only made when the caller gives a place to return it. Without
    // mainShell() it is still added and returned, just with no picture.
    if (image) {
        auto *header = new QLabel(w);
        header->setObjectName(QStringLiteral("Image1"));
        if (mainShell())
            header->setPixmap(mainShell()->banner());
        layout->addWidget(header);
        *image = header;
    }
    return layout;
}

void makeUpperCase(QLineEdit *edit)
{
    // textEdited fires only for the operator's typing, not for setText, so the setText below does
    // not set the handler off again. The early return skips text that is already in capitals.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText moves the cursor to the end, so the position is saved first and restored after.
        // This keeps typing in the middle of the text in place.
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(pos);
    });
}

QLineEdit *makeEdit(QWidget *parent, const char *name, int maxLength, bool upperCase)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // A maxLength of zero or less leaves QLineEdit's own default limit untouched.
    if (maxLength > 0)
        setFieldLength(edit, maxLength);
    if (upperCase)
        makeUpperCase(edit);
    return edit;
}

void setFieldLength(QLineEdit *edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    // Only limits of 1 to 4 narrow the field. With maxLength 4, the width is five 'W' advances
    // plus 16 pixels, which leaves room for one extra character.
    if (maxLength > 0 && maxLength <= 4)
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(maxLength + 1, QLatin1Char('W'))) + 16);
}

QLineEdit *addEdit(QFormLayout *form, QWidget *owner, const char *name, const QString &label, int maxLength,
                   bool upperCase)
{
    QLineEdit *edit = makeEdit(owner, name, maxLength, upperCase);
    form->addRow(label, edit);
    return edit;
}

namespace {
// One filter serves every field: it only looks at the key and the field it came to.
class EnterMovesFocus : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Handed on as Tab, so the window's own focus order decides where it goes.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(watched, &tab);
                // Returning true swallows the original Enter, so no default button of the dialog
                // ever receives it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

namespace {
class FocusHighlight : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The cast holds because the filter is only installed through highlightWhileFocused,
            // which takes a QWidget.
            auto *w = static_cast<QWidget *>(watched);
            QPalette p = w->palette();
            // While the field has focus this overrides any colour set by setFieldColour. On focus
            // out the field goes white, not back to its earlier colour.
            p.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? QColor(Qt::yellow) : QColor(Qt::white));
            w->setPalette(p);
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void highlightWhileFocused(QWidget *field)
{
    // One filter lives until the program ends. Qt runs a filter installed twice on the same object
    // only once per event.
    static FocusHighlight filter;
    field->installEventFilter(&filter);
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    // Setting both WindowText and Text lets the same call colour a label or an edit.
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

void setFieldColour(QWidget *field, const QColor &colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    field->setPalette(p);
}

void enterMovesFocus(std::initializer_list<QWidget *> fields)
{
    static EnterMovesFocus filter;
    for (QWidget *w : fields)
        w->installEventFilter(&filter);
}

ListButtons addListButtons(QWidget *window, QVBoxLayout *layout, const QString &hint)
{
    ListButtons b;
    auto *row = b.row = new QHBoxLayout;
    // With an empty hint, b.hint stays null, so callers must check it before use.
    if (!hint.isEmpty()) {
        b.hint = new QLabel(hint, window);
        b.hint->setObjectName(QStringLiteral("lblHint"));
        row->addWidget(b.hint);
    }
    // The stretch pushes the buttons to the right-hand end of the row.
    row->addStretch();
    b.btnTambah = makeButton(window, "btnTambah", QStringLiteral("&Tambah"));
    b.btnTutup = makeButton(window, "btnTutup", QStringLiteral("&Tutup"));
    row->addWidget(b.btnTambah);
    row->addWidget(b.btnTutup);
    layout->addLayout(row);
    // Only "&Tutup" is wired here; what "&Tambah" does is left to the window.
    QObject::connect(b.btnTutup, &QPushButton::clicked, window, &QWidget::close);
    return b;
}

void addBrowseButtons(QWidget *window, QHBoxLayout *row, QPushButton *&btnBrowse, QPushButton *&btnKeluar,
                      std::initializer_list<ExtraButton> extra)
{
    row->addStretch();
    btnBrowse = makeButton(window, "btnBrowse", QStringLiteral("&Browse"));
    row->addWidget(btnBrowse);
    for (const ExtraButton &e : extra) {
        *e.button = makeButton(window, e.name, e.caption);
        row->addWidget(*e.button);
    }
    btnKeluar = makeButton(window, "btnKeluar", QStringLiteral("&Keluar"));
    row->addWidget(btnKeluar);
}

QLabel *addHeading(QWidget *window, QVBoxLayout *layout, const QString &text)
{
    auto *heading = new QLabel(text, window);
    heading->setObjectName(QStringLiteral("lblKeterangan"));
    QFont bold = heading->font();
    bold.setBold(true);
    // Scales the point size by 1.3, so a 10 pt font becomes 13 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    layout->addWidget(heading);
    return heading;
}

ListFrame addListFrame(QWidget *window, QVBoxLayout *layout, const QString &heading, const QString &hint)
{
    ListFrame f;
    f.heading = addHeading(window, layout, heading);

    f.Grid = new TStringGrid(window);
    // A stretch factor of 1 gives the grid whatever height the heading and the button row leave.
    layout->addWidget(f.Grid, 1);

    const ListButtons buttons = addListButtons(window, layout, hint);
    f.hint = buttons.hint;
    f.btnTambah = buttons.btnTambah;
    f.btnTutup = buttons.btnTutup;
    return f;
}

bool fillOdbc(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
              const GridFill &fill)
{
    // The grid is reset before the query runs, so a failed fetch leaves only the headers.
    grid->ResetGrid(headers);
    DM->dtsRs->setCommandText(sql);
    // Each parameter is bound by name to the command text just set.
    for (const auto &[name, value] : params)
        DM->dtsRs->ParamByName(name, value);
    OpenClientData(*DM->Rs);
    // Active() after OpenClientData tells whether the fetch worked. CloseAdoConnection runs in
    // either case.
    const bool ok = DM->Rs->Active();
    if (ok)
        grid->Fill(headers, *DM->Rs, fill);
    CloseAdoConnection();
    return ok;
}

void fillNative(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
                const GridFill &fill)
{
    grid->ResetGrid(headers);
    const Dataset rows = nativeRows(sql, params);
    grid->Fill(headers, rows, fill);
}

QDateEdit *makeOptionalDateEdit(QWidget *parent, const char *name)
{
    auto *edit = new TDatePicker(parent, QString::fromLatin1(name));
    // An invalid QDate stands for "no date", which makes the picker start blank.
    edit->setValue(QDate());
    return edit;
}

QDate optionalDate(const QDateEdit *edit)
{
    // A picker's value may be an invalid date; a plain QDateEdit always returns the date it shows.
    if (const auto *picker = qobject_cast<const TDatePicker *>(edit))
        return picker->value();
    return edit->date();
}

void setOptionalDate(QDateEdit *edit, const QDate &date)
{
    // On a plain QDateEdit an invalid date is ignored, and the previous date stays shown.
    if (auto *picker = qobject_cast<TDatePicker *>(edit))
        picker->setValue(date);
    else if (date.isValid())
        edit->setDate(date);
}
