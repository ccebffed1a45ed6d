#pragma once
// Small builders for the controls every window makes: each control carries its name as
// objectName, which is how the program and the tests find it.

#include "database/statements.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QDate;
class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TRecordDialog;
class TStringGrid;
struct GridFill;

// A push button that never becomes the dialog's default, so Enter in an edit does not
// press it.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption);
// A label that tests and the window find by its name.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text);

// Names the working window, sets its caption and gives it a vertical layout. With
// `image`, the layout starts with the header picture "Image1" (the shell's banner).
QVBoxLayout *beginWorkingWindow(QWidget *w, const char *instance, const QString &caption,
                                QLabel **image = nullptr);

// Typing in the edit is turned into capitals as it is typed, the cursor staying put.
void makeUpperCase(QLineEdit *edit);
// Enter (or the keypad's Enter) in any of these fields moves the focus to the next
// control instead of reaching the dialog's buttons.
void enterMovesFocus(std::initializer_list<QWidget *> fields);
// The field turns yellow while it has the focus and white when it loses it.
void highlightWhileFocused(QWidget *field);
// The colour of a control's text (label or field), and the background of a field.
void setTextColour(QWidget *w, const QColor &colour);
void setFieldColour(QWidget *field, const QColor &colour);
// A named edit; maxLength 0 means no limit.
QLineEdit *makeEdit(QWidget *parent, const char *name, int maxLength = 0, bool upperCase = false);
// The most characters the edit takes; a field of a few characters (a column number, a
// year, an RT) is as wide as they are, never stretched over a form as wide as the window.
void setFieldLength(QLineEdit *edit, int maxLength);
// The same edit added as a labelled row of the form.
QLineEdit *addEdit(QFormLayout *form, QWidget *owner, const char *name, const QString &label,
                   int maxLength = 0, bool upperCase = false);

// A date picker (TDatePicker) that starts empty: it shows blank while it holds no date, and any
// date the operator picks (today included) is taken.
QDateEdit *makeOptionalDateEdit(QWidget *parent, const char *name);
// Its date; an invalid QDate while it is empty.
QDate optionalDate(const QDateEdit *edit);
// Shows the date, or blank for an invalid one.
void setOptionalDate(QDateEdit *edit, const QDate &date);

// The hint under the lists of the reference windows.
inline const QString ListHint = QStringLiteral("TEKAN ENTER UTK MERUBAH / DELETE UNTUK MENGHAPUS RECORD");

// The body of a list window: heading, Grid, the hint, "&Tambah" and "&Tutup".
struct ListFrame {
    QLabel *heading = nullptr;
    TStringGrid *Grid = nullptr;
    QLabel *hint = nullptr;
    QPushButton *btnTambah = nullptr;
    QPushButton *btnTutup = nullptr;
};
// The row under a list: the hint, "&Tambah" and "&Tutup"; "&Tutup" closes the window.
// An empty hint text shows no hint.
struct ListButtons {
    QHBoxLayout *row = nullptr;
    QLabel *hint = nullptr;
    QPushButton *btnTambah = nullptr;
    QPushButton *btnTutup = nullptr;
};
ListButtons addListButtons(QWidget *window, QVBoxLayout *layout, const QString &hint = ListHint);
// The end of a browse row: a stretch, "&Browse" (btnBrowse), the extra buttons asked for
// and "&Keluar" (btnKeluar), made in that order so that the focus moves through them as
// they stand. The row holds what the window puts before them (a hint, a filter); the
// window decides what "&Keluar" does.
struct ExtraButton {
    QPushButton **button;
    const char *name;
    QString caption;
};
void addBrowseButtons(QWidget *window, QHBoxLayout *row, QPushButton *&btnBrowse, QPushButton *&btnKeluar,
                      std::initializer_list<ExtraButton> extra = {});
// The bold heading over a list ("lblKeterangan").
QLabel *addHeading(QWidget *window, QVBoxLayout *layout, const QString &text);
// Adds the frame to layout; "&Tutup" closes window. An empty hint text shows no hint.
ListFrame addListFrame(QWidget *window, QVBoxLayout *layout, const QString &heading,
                       const QString &hint = ListHint);

// A list fill through the ODBC path: the grid is reset to its headers and, when the fetch
// succeeds, filled as `fill` says. A failed fetch was shown by OpenClientData and leaves
// the list empty; false then.
bool fillOdbc(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
              const GridFill &fill);
// The same on the native path. A database error leaves the list reset to its headers
// and is raised (the default error box).
void fillNative(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
                const GridFill &fill);
