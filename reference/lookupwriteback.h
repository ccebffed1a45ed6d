#pragma once
// How a lookup dialog hands the chosen row back (PickByCallerCode): the opener writes its
// number into CallerCode, and the dialog looks that number up in one fixed table that
// names the opener's instance (its objectName, "frmKeuanganMhs") and the controls to
// write. The opener is found among the open MDI children and the top-level windows, so
// a window that is not built yet is reached by its name alone.
//
// A control's hint (the hidden key holder of the staff fields) is its tool tip.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

enum class LookupDialog { Mahasiswa, Pegawai, Wilayah, SMU, PTI, ProgdiDikti };

struct LookupWrite {
    enum Slot { Text, Hint };
    QString control; // objectName inside the opener
    Slot slot = Text;
    int column = 1;  // grid column of the chosen row
};

struct LookupTarget {
    LookupDialog dialog;
    int code;
    QString instance;
    QList<LookupWrite> writes; // in the order they are written
};

// Every caller code of every lookup dialog.
const QList<LookupTarget> &lookupTargets();
const LookupTarget *findLookupTarget(LookupDialog dialog, int code);

// The open window of that instance name: an MDI child of the main window first (the last
// opened first), then a visible top-level window, then a hidden one.
QWidget *findOpener(const QString &instance);

// Text of an edit, a label (static text), a button or any widget with a "text" property.
void setControlText(QWidget *control, const QString &text);
QString controlText(const QWidget *control);
void setControlHint(QWidget *control, const QString &hint);
QString controlHint(const QWidget *control);

// Why the chosen row cannot be written into the code's opener: a value longer than the
// edit it goes into takes (its MaxLength) would be cut there, and a cut student number can
// be another student's. Empty when every value fits, or when nothing would be written.
QString PickRefusal(LookupDialog dialog, int code, const QStringList &row);

// Writes the chosen row (grid cells by column) into the target of the code. A code
// without a row in the table, an opener that is not open or a control it lacks writes
// nothing there; a row that PickRefusal refuses writes nothing at all. Returns the number
// of controls written.
int PickByCallerCode(LookupDialog dialog, int code, const QStringList &row);
