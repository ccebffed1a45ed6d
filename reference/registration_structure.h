#pragma once
// Makes the institution-structure windows known by class name (platform/mdi.h): the
// code-table editor, faculties, departments, study programmes, curricula, graduate
// predicates and the legal body. Also the few steps these windows share beyond the
// common patterns (statements on the ODBC path, the list frame, labelled edits).

#include "platform/widgets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TRecordDialog;
class TStringGrid;
struct GridFill;

void registerStructureWindows();

namespace structure {

using Params = QList<std::pair<QString, QVariant>>;

// The hint under every list of these windows.
inline const QString ListHint = QStringLiteral("TEKAN ENTER UTK MERUBAH / DELETE UNTUK MENGHAPUS RECORD");

// One statement through DM->ExecRs; the ODBC connection is released afterwards, also
// when the database refuses the statement (the error is rethrown).
void execOdbc(const QString &sql, const Params &params = {});
// A list fill through the ODBC path: the grid is reset to its headers and, when the fetch
// succeeds, filled as `fill` says. A failed fetch was shown by OpenClientData and leaves
// the list empty; false then.
bool fillOdbc(TStringGrid *grid, const QStringList &headers, const QString &sql, const Params &params,
              const GridFill &fill);
// The first row of a select through the ODBC path into DM->Rs (left open for reading);
// false when there is no row or the fetch failed.
bool readOdbcRow(const QString &sql, const Params &params);
// The first column of the first row of a select on the native path (ZQueryRe), with bound
// parameters; empty text when there is no row.
QString nativeValue(const QString &sql, const Params &params);
// One statement through DM->ZQueryRs on the native path; returns the rows affected.
int execNative(const QString &sql, const Params &params);
// The name of a member of staff (fn_namapegawai) for the id text a hint holds.
QString staffName(const QString &staffId);

// Runs fn; a database refusal or conversion failure goes to the default error box, as
// an error no handler caught does in the running program.
void guarded(const std::function<void()> &fn);

// Typing in the edit is turned into capitals as it is typed.
void makeUpperCase(QLineEdit *edit);
using ::makeButton;
// A labelled edit added as a row of the form; maxLength 0 means no limit.
QLineEdit *addEdit(QFormLayout *form, QWidget *owner, const char *name, const QString &label,
                   int maxLength = 0, bool upperCase = false);

// A read-only staff name with its ".." button, which opens the staff lookup with the
// caller code; the lookup writes the staff id into the field's hint and the name into it.
QLineEdit *addStaffField(QFormLayout *form, QWidget *owner, const char *name, const char *button,
                         const QString &label, quint8 callerCode, QToolButton **btn);

// The national programme code: edtKodeDikti, its lookup button SpeedButton1 (the lookup
// with the caller code) and the name in txtKodeDikti, which follows every change of the code.
struct DiktiField {
    QLineEdit *edtKodeDikti = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *txtKodeDikti = nullptr;
};
DiktiField addDiktiField(QFormLayout *form, QWidget *owner, quint8 callerCode);

// The body of a list window: heading, Grid, the hint, "&Tambah" and "&Tutup".
struct ListFrame {
    QLabel *heading = nullptr;
    TStringGrid *Grid = nullptr;
    QLabel *hint = nullptr;
    QPushButton *btnTambah = nullptr;
    QPushButton *btnTutup = nullptr;
};
// Adds the frame to layout; "&Tutup" closes window. An empty hint text shows no hint.
ListFrame addListFrame(QWidget *window, QVBoxLayout *layout, const QString &heading,
                       const QString &hint = ListHint);

// Shows a record dialog modally, centred, after it has read its row; the opener's list is
// reloaded by `reload` after a save. The dialog is freed afterwards.
int runRecordDialog(TRecordDialog *dialog, std::function<void()> reload);

} // namespace structure
