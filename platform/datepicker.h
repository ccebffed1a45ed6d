#pragma once
// The date field of every window. It can also stand on no date: a record whose date is
// unknown shows an empty picker and keeps it unknown when saved unchanged. Stepping,
// picking from the calendar or typing a whole date leaves the empty state.
//
// Typing: digits fill the sections in the order the display format reads them, whatever
// section the cursor stood on: for "dd/MM/yyyy" the day, then the month, then the year
// ("05092023" is 5 September 2023). A section moves on by itself when it is full or can
// take no further digit ("5" is the 5th day); a separator moves on after a short section
// ("5/9/2023"). The typed digits show over "_" placeholders; the date changes only when
// the last section is typed and the date exists. A date typed incomplete is refused: the
// picker keeps the focus and says so when the operator leaves it (Tab, Enter, a click
// elsewhere in the window, a shortcut); Escape drops the typing and shows the date held
// before. After that refusal the operator may complete the date shown or type the whole
// date again: keys that would complete it into no day, into a year a century or more away,
// or a separator after digits of its last section, are read as the whole date typed again
// ("15" refused, then "15122026", is 15 December 2026).

#include <QDateEdit>
#include <QStringList>

class TDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatePicker(QWidget *parent = nullptr, const QString &name = QString(),
                         const QString &displayFormat = QStringLiteral("dd/MM/yyyy"));

    // An invalid date empties the picker. Drops a date being typed.
    void setValue(const QDate &date);
    bool isEmpty() const { return date() == minimumDate(); }
    // The chosen date; invalid when empty.
    QDate value() const { return isEmpty() ? QDate() : date(); }

    // A date is being typed and has not got all its sections yet (or names no day).
    bool isIncomplete() const { return typing_; }
    // Says that the typed date is incomplete and puts the focus back on the picker.
    void refuseIncomplete();
    // What refuseIncomplete says: a date typed whole that names no day ("31/02/2026")
    // and nothing typed since is told as that, else the typing is incomplete, naming the
    // display format as one word that a message box never wraps inside.
    QString incompleteMessage() const;
    // An owner that refuses the incomplete date itself when the typing is left (the
    // editor of a grid cell, whose commit does): the picker then says nothing, not even
    // of a day that does not exist, and a click elsewhere is not held back.
    void setRefusedByOwner(bool on) { refusedByOwner_ = on; }

    // Wide enough for any date of its display format, and never squeezed below that.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Section {
        QChar letter;    // 'd', 'M' or 'y'
        int digits;      // the section's width in digits
        QString literal; // the text that follows it in the format
    };
    void readFormat();
    void startTyping();
    void stopTyping();
    void cancelTyping();
    void typeDigit(QChar digit);
    void typeSeparator();
    void nextSection();
    void retypeWhole();
    void backspace();
    void showTyped();
    int fittingWidth() const;

    QList<Section> sections_; // empty when the format has sections typing does not handle
    QString leading_;         // the format's text before its first section
    QStringList typed_;       // the digits typed per section
    int current_ = 0;
    bool typing_ = false;
    bool refusing_ = false;
    bool refusedByOwner_ = false;
    bool retyping_ = false; // refused incomplete, nothing corrected since
    QString sinceRefusal_;  // the digits and separators typed since that refusal
    QString noSuchDay_; // the day typed whole that does not exist, until a digit follows
    QDate before_;
};
