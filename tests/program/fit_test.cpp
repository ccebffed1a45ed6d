// Every window an operator can open, on the screen of a 1366×768 office laptop (the suite
// runs on an offscreen screen of the room its desktop leaves to windows): the main window
// fills that room under its title bar, working windows are maximised MDI children in it,
// and every dialog fits the same room. Each command's window is opened on the demo rows,
// a student is looked up where the window takes a student number, and every dialog that
// a button, a double-click on a grid row or a lookup opens is opened too, and so on from
// those dialogs. In each window and on each of its tab pages every visible button, input
// and label lies where the operator can reach it, none lies on another, and no caption,
// label, field text, combo column, grid header or cell, or tab text is cut.
//
// One case per command; ctest runs the cases in several shards side by side. Each case
// lists what it could not open and why (a button that is disabled, a grid without a row,
// a refusal). Prints go to the test process's folder; a dialog of the platform that waits
// for an answer (the print dialog) is closed at once and is a fault of the step.
#include "app/commands.h"
#include "app/program/programwindows.h"
#include "app/unitUtama.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "reference/searchdialog.h"
#include "tests/program/fitcheck.h"
#include "tests/program/waitingwindows.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The demo student a lookup by number loads: he has bills, payments and a photo.
const QString DemoStudentNumber = QStringLiteral("2501011001");

// The selectors set on the demo's first department with a programme, curriculum and
// courses, before a window's lists are loaded: by the key (column 0) or the text of an
// item; in every window, or in the one named.
struct Choice {
    const char *name;
    const char *key;
    const char *where = nullptr;
};
const Choice DemoChoices[] = {
    {"cmbJurusan", "1"},
    {"cmbProgdi", "1"},
    {"cmbKurikulum", "2008"},
    // Most of the demo's written-test applicants choose this programme first.
    {"cmbProgdi", "3", "TfrmEditCamaru"},
    // The demo student's bills and instalments lie in the year before the active one.
    {"cmbThakad", "2025/2026", "TfrmKeuanganMhsCetak"},
    {"cmbThakad", "2025/2026", "TfrmKeuanganMhsCicilan"},
    {"cmbThakad", "2025/2026", "TfrmRegistrasiMhsCicil"},
    // Package registration lists the active students of a cohort and class: the demo's
    // 2026 cohort follows the 2022 curriculum of the second programme.
    {"cmbProgdi", "2", "TfrmKRSPaket"},
    {"cmbKurikulum", "2022", "TfrmKRSPaket"},
    {"cmbAngkatan", "2026", "TfrmKRSPaket"},
};

// Dialogs the walk must reach from a command's window: each lies behind a selection the
// walk has to make first, so a walk that skips it silently fails here.
struct Reach {
    const char *handler;
    const char *window;
};
const Reach MustReach[] = {
    {"MN5_2_1Click", "TfrmKRSMhs"}, // "Detail KRS Mahasiswa", a double-click on a student
};

// What the operator types to look up a demo row, by window or by the command that opens it
// (a desk opened on another study group): the field, then Enter.
struct Lookup {
    const char *where;
    const char *field;
    const char *text;
};
const Lookup Lookups[] = {
    {"TfrmDaftarUlang", "edtNomor", "000001"}, // an accepted applicant's test number
    // an accepted applicant of each other track and study group
    {"MN1_11_3Click", "edtNomor", "000101"},
    {"MN1_11_4Click", "edtNomor", "000101"},
    {"MN1_11_5Click", "edtNomor", "000103"},
    {"MN1_11_6Click", "edtNomor", "000104"},
    {"MN1_11_7Click", "edtNomor", "000105"},
    {"MN1_11_8Click", "edtNomor", "000105"},
    {"TfrmEditKerjasama", "edtNomor", "000004"}, // an applicant with cooperation choices
    {"TfrmCetakKartuUJianPMB", "edtNomor", "100003"},
    {"MN1_3_1Click", "edtNomor", "100003"}, // a sold form of each study group
    {"MN1_3_2Click", "edtNomor", "100027"},
    {"MN1_3_3Click", "edtNomor", "100039"}, // a sold form of the JSP track in each study group
    {"MN1_3_4Click", "edtNomor", "100030"},
    {"TfrmInformasiRODAR", "edtNoUjian", "000001"},  // an applicant's result
    {"TfrmPAMahasiswaCetak", "edtNIP", "132101001"}, // a lecturer who advises students
};

// How deep the walk follows dialogs opened from dialogs.
constexpr int MaxDepth = 3;

QString plainCaption(const QAbstractButton *b)
{
    QString text = b->text();
    text.remove(QLatin1Char('&'));
    return text.simplified().toUpper();
}

// Buttons the walk leaves alone: they close the window, or save or delete what it shows,
// and open no window of their own (a question at most, which the walk answers Cancel).
bool closesSavesOrDeletes(const QAbstractButton *b)
{
    const QString text = plainCaption(b);
    static const QStringList exact = {QStringLiteral("KELUAR"), QStringLiteral("TUTUP"), QStringLiteral("CLOSE"),
                                      QStringLiteral("EXIT"),   QStringLiteral("BATAL"), QStringLiteral("CANCEL"),
                                      QStringLiteral("OK"),     QStringLiteral("SAVE")};
    static const QStringList starts = {QStringLiteral("SIMPAN"), QStringLiteral("HAPUS"), QStringLiteral("DELETE")};
    if (exact.contains(text))
        return true;
    for (const QString &s : starts)
        if (text.startsWith(s))
            return true;
    static const QStringList names = {QStringLiteral("btnKeluar"), QStringLiteral("btnTutup"),
                                      QStringLiteral("btnClose"),  QStringLiteral("btnBatal"),
                                      QStringLiteral("btnCancel"), QStringLiteral("btnSimpan"),
                                      QStringLiteral("btnHapus")};
    return names.contains(b->objectName());
}

// Buttons that fill the window's lists: they go first, so the grids have rows to open.
bool loadsTheList(const QAbstractButton *b)
{
    const QString text = plainCaption(b);
    return text.contains(QLatin1String("BROWSE")) || text.startsWith(QLatin1String("TAMPIL")) ||
           text.startsWith(QLatin1String("REFRESH")) || text == QLatin1String("SEARCH");
}

// A part of a compound control (a spin box's arrows, a tab bar's scroll buttons).
bool partOfCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QTabBar *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QCalendarWidget *>(p) ||
            qobject_cast<const QToolBar *>(p) || qobject_cast<const QComboBox *>(p))
            return true;
    return false;
}

// A window by its class, and by its name where the class is Qt's own (a preview window,
// a grid's find dialog).
QString windowName(const QWidget *w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls.startsWith(QLatin1Char('Q')) && !w->objectName().isEmpty() ? cls + QLatin1Char(' ') + w->objectName()
                                                                          : cls;
}

QString describe(const QAbstractButton *b)
{
    const QString text = b->text().isEmpty() ? b->toolTip() : b->text();
    return b->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(text)
                                     : QStringLiteral("\"%1\" (%2)").arg(text, b->objectName());
}

// Each command with a window of its own; actions of the main window open none.
std::vector<int> windowCommands()
{
    std::vector<int> out;
    const QList<Command> &table = commandTable();
    for (int i = 0; i < table.size(); ++i)
        if (table[i].kind != OpenKind::Action)
            out.push_back(i);
    return out;
}

class EveryWindowFitsTheLaptop : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // The demo rows, so lists have rows to open and lookups find a student: the demo's
        // files over the schema in one session (a psql started per file costs more than
        // the rows).
        QStringList args = {QStringLiteral("-X"),
                            QStringLiteral("-q"),
                            QStringLiteral("-v"),
                            QStringLiteral("ON_ERROR_STOP=1"),
                            QStringLiteral("--single-transaction"),
                            QStringLiteral("-d"),
                            testdb::database()};
        const QDir demo(QStringLiteral(TARVELO_SQL_DIR "/demo"));
        for (const QString &file : demo.entryList({QStringLiteral("[0-9][0-9]_*.sql")}, QDir::Files, QDir::Name))
            args << QStringLiteral("-f") << demo.filePath(file);
        QProcess load;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), testdb::host());
        env.insert(QStringLiteral("PGPORT"), QString::number(testdb::port()));
        env.insert(QStringLiteral("PGUSER"), testdb::adminUser());
        env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c client_min_messages=warning"));
        load.setProcessEnvironment(env);
        load.setStandardOutputFile(QProcess::nullDevice());
        load.start(QStringLiteral("psql"), args);
        ASSERT_TRUE(load.waitForFinished(120000));
        ASSERT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();
        // Selectors hold texts as long as the institution's own: a department and
        // programme with long names.
        testdb::exec(QStringLiteral(
            "insert into t_fakultas (f_fakultas_id, f_kodefakultas, f_namafakultas) values"
            "  (871, 'FL', 'FAKULTAS TEKNOLOGI INFORMASI') on conflict do nothing;"
            "insert into t_jurusan (f_jurusan_id, f_fakultas_id, f_kodejurusan, f_namajurusan, f_programpendidikan)"
            "  values (871, 871, '71', 'TEKNIK ELEKTRO TELEKOMUNIKASI', 'A') on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
            "  (871, 'TN', 'TEKNIK TELEKOMUNIKASI NAVIGASI', 871) on conflict do nothing;"));
    }

    void SetUp() override
    {
        registerProgramWindows();
        main = makeMainWindow();
        testdb::connectDataModule();
        // Prints show their preview with the shipped templates.
        PathFastReport = QStringLiteral(TARVELO_SOURCE_DIR "/report/fastreport/");
        PathRepMand = QStringLiteral(TARVELO_SOURCE_DIR "/report/repmand/");
        // The demo's administrator, in the lecturers' group so the lecturer-only commands
        // open too; the demo's periods.
        const auto period = [](const char *programme) {
            return testdb::value(QStringLiteral("select f_thakad || '|' || f_semester from t_periodeaktif "
                                                "where f_programpendidikan = '%1'")
                                     .arg(QLatin1String(programme)))
                .split(QLatin1Char('|'));
        };
        const QStringList a = period("A"), b = period("B");
        resetSession({.user = "admin",
                      .userId = "1",
                      .computer = "test",
                      .group = 3,
                      .yearA = a.value(0),
                      .semesterA = a.value(1).toInt(),
                      .yearB = b.value(0),
                      .semesterB = b.value(1).toInt()});
        main->setGeometry(LaptopMainWindow);
        main->show();
        QApplication::processEvents();
        modals.onEvery([this](QWidget *w) {
            dialogShown(w);
            return 0;
        });
    }

    void TearDown() override
    {
        if (QMdiArea *area = mdiAreaOf(main.get()))
            area->closeAllSubWindows();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != main.get() && w->isVisible())
                w->close();
        QApplication::processEvents();
    }

    // Before each step: every question is answered Cancel, every input box cancelled.
    void answerCancel()
    {
        testDialogs().confirmAnswers.assign(16, false);
        testDialogs().inputAnswers.assign(8, std::nullopt);
    }

    // A window shown for the walk: placed as the window system places it, checked with
    // each tab page, its dialogs walked, then closed.
    void dialogShown(QWidget *w)
    {
        closer.runByTheWalk(w);
        ++opened;
        const QString cls = windowName(w);
        const QString path = step + QStringLiteral(" > ") + cls;
        reached << path;
        QPointer<QWidget> guard(w);
        if (!w->isVisible())
            w->show();
        QApplication::processEvents();
        if (!guard)
            return;
        // A maximised window takes the room, its title bar included, and has no frame of
        // its own to place.
        const bool maximised = w->windowState() & Qt::WindowMaximized;
        if (maximised) {
            w->setWindowState(Qt::WindowNoState);
            const QRect room(LaptopWorkArea.topLeft(), LaptopMainWindow.size());
            w->setGeometry(room);
            QApplication::processEvents();
            // The offscreen screen places the frame there; the room is the client's.
            if (w->geometry() != room) {
                w->setGeometry(room.translated(room.topLeft() - w->geometry().topLeft()));
                QApplication::processEvents();
            }
        }
        if (!maximised)
            for (const QString &f : placeFaults(w))
                faults << path + QStringLiteral(": ") + f;
        titleBar(w, path);
        check(w, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), path);
        open << w;
        if (depth < MaxDepth && !walked.contains(cls)) {
            walked.insert(cls);
            ++depth;
            walk(w, path, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
            --depth;
        }
        open.removeAll(w);
        if (guard)
            w->close();
    }

    // The window system's title bar shows the caption whole beside its buttons.
    void titleBar(QWidget *w, const QString &path)
    {
        QFont title = w->font();
        title.setBold(true);
        const int need = QFontMetrics(title).horizontalAdvance(w->windowTitle()) + 120;
        if (need > w->width())
            faults << path + QStringLiteral(": its title bar cuts \"%1\" (needs %2 px, has %3)")
                                 .arg(w->windowTitle())
                                 .arg(need)
                                 .arg(w->width());
    }

    // The window as it stands, then each other page of its tab widgets.
    void check(QWidget *w, const QRect &visible, const QString &path)
    {
        for (const QString &f : fitFaults(w, visible))
            faults << path + QStringLiteral(": ") + f;
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible() || tabs->window() != w->window())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                for (const QString &f : fitFaults(w, visible))
                    faults << path + QStringLiteral(" page \"") + tabs->tabText(i) + QStringLiteral("\": ") + f;
            }
            tabs->setCurrentIndex(current);
        }
    }

    // Runs one step of the walk; the windows it opens are checked and walked. What the
    // step showed instead of a window says why it opened none.
    // Says whether the step opened a window or said something.
    bool act(const QString &what, const std::function<void()> &action, bool opensAWindow = false)
    {
        const QString before = step;
        step = what;
        answerCancel();
        testDialogs().shown.clear();
        const int openedBefore = opened;
        QSet<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
        QMdiArea *area = mdiAreaOf(main.get());
        const QList<QMdiSubWindow *> children = area->subWindowList();
        action();
        QApplication::processEvents();
        // Working windows a button opens beside its own.
        for (QMdiSubWindow *sub : area->subWindowList()) {
            QWidget *w = sub->widget();
            const QString cls = w ? windowName(w) : QString();
            if (children.contains(sub) || !w || depth >= MaxDepth || walked.contains(cls))
                continue;
            ++opened;
            walked.insert(cls);
            const QString path = what + QStringLiteral(" > ") + cls;
            reached << path;
            // A child that cannot be maximised shows its caption in its own title bar.
            if (!sub->isMaximized()) {
                const int need = sub->fontMetrics().horizontalAdvance(sub->windowTitle()) + 90;
                if (need > sub->width())
                    faults << path + QStringLiteral(": its title bar cuts \"%1\" (needs %2 px, has %3)")
                                         .arg(sub->windowTitle())
                                         .arg(need)
                                         .arg(sub->width());
            }
            const QRect viewport(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
            check(w, viewport, path);
            ++depth;
            walk(w, path, viewport);
            --depth;
        }
        // Windows shown without waiting: previews, find dialogs, screens of their own.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !shown.contains(w) && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip && w != main.get())
                dialogShown(w);
        // A refusal or an error says why the step opened nothing.
        if (opened == openedBefore)
            for (const ShownMessage &m : testDialogs().shown)
                if (m.kind == QLatin1String("error") || m.caption == QLatin1String("Warning"))
                    unreached << what + QStringLiteral(": ") + m.text.simplified();
        // A button or a double-click that opened nothing and said nothing is listed too, so
        // no dialog is skipped in silence.
        const bool answered = opened != openedBefore || !testDialogs().shown.isEmpty();
        if (opensAWindow && !answered)
            unreached << what + QStringLiteral(": opened nothing and said nothing");
        step = before;
        return answered;
    }

    // The lookups, buttons and grid rows of the window, each step on what the one
    // before left.
    void walk(QWidget *w, const QString &path, const QRect &visible)
    {
        QPointer<QWidget> guard(w);
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        for (const auto &[name, key, where] : DemoChoices)
            for (QComboBox *combo : w->findChildren<QComboBox *>(QString::fromLatin1(name))) {
                if (where && cls != QLatin1String(where))
                    continue;
                if (!guard)
                    return;
                if (!combo->isVisible() || !combo->isEnabled() || combo->window() != w->window())
                    continue;
                auto *columns = qobject_cast<TColumnComboBox *>(combo);
                int item = combo->findText(QString::fromLatin1(key));
                for (int i = 0; columns && item < 0 && i < columns->count(); ++i)
                    if (columns->columnText(i, 0) == QLatin1String(key))
                        item = i;
                // A choice made for one window is made even where the box already shows
                // it: the window may fill what depends on it only when it is chosen.
                if (item < 0 || (item == combo->currentIndex() && !where))
                    continue;
                act(path + QStringLiteral(" > ") + QString::fromLatin1(name) + QLatin1Char(' ') +
                        QString::fromLatin1(key),
                    [combo, item] {
                        combo->setCurrentIndex(item);
                        Q_EMIT combo->activated(item);
                    });
            }
        QList<std::pair<QLineEdit *, QString>> typed;
        for (QLineEdit *nim : w->findChildren<QLineEdit *>(QStringLiteral("edtNIM")))
            typed.append({nim, DemoStudentNumber});
        for (const Lookup &l : Lookups)
            if (cls == QLatin1String(l.where) || path.startsWith(QLatin1String(l.where) + QLatin1Char(' ')))
                for (QLineEdit *e : w->findChildren<QLineEdit *>(QString::fromLatin1(l.field)))
                    typed.append({e, QString::fromLatin1(l.text)});
        // A lookup dialog searches for the demo student's number, or for a letter most
        // names hold.
        if (auto *search = qobject_cast<TSearchDialog *>(w))
            typed.append({search->searchEdit(),
                          search->kind() == LookupDialog::Mahasiswa ? DemoStudentNumber.left(4) : QStringLiteral("A")});
        for (const auto &[edit, text] : typed) {
            if (!guard)
                return;
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || edit->window() != w->window())
                continue;
            act(path + QStringLiteral(" > ") + edit->objectName() + QLatin1Char(' ') + text, [edit, text] {
                edit->setText(text);
                pressEnter(edit);
            });
        }
        if (!guard)
            return;
        QList<QPointer<QAbstractButton>> first, rest;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->window() != w->window() || partOfCompound(b, w) || b->isCheckable() || closesSavesOrDeletes(b))
                continue;
            if (!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b))
                continue;
            if (auto *p = qobject_cast<QPushButton *>(b); p && p->menu())
                continue;
            (loadsTheList(b) ? first : rest) << b;
        }
        const auto press = [&](const QPointer<QAbstractButton> &b) {
            if (!guard || !b)
                return;
            if (!b->isVisible())
                return;
            if (!b->isEnabled()) {
                unreached << path + QStringLiteral(" > ") + describe(b) + QStringLiteral(": disabled");
                return;
            }
            act(
                path + QStringLiteral(" > ") + describe(b),
                [b] {
                    if (b)
                        b->click();
                },
                !loadsTheList(b));
        };
        for (const auto &b : first)
            press(b);
        if (!guard)
            return;
        // Again with the student and the lists loaded.
        check(w, visible, path);
        for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>()) {
            if (!guard)
                return;
            if (!view->isVisible() || view->window() != w->window() || partOfCompound(view, w))
                continue;
            doubleClickRows(view, path);
        }
        for (const auto &b : rest)
            press(b);
        // Again with what the buttons showed.
        if (guard && w->isVisible())
            check(w, visible, path);
    }

    // A double-click on each column of the first row that holds a record, and on the row
    // for a new record at a list's end: windows open a dialog by the column clicked.
    void doubleClickRows(QAbstractItemView *view, const QString &path)
    {
        const QString name = view->objectName().isEmpty() ? QString::fromLatin1(view->metaObject()->className())
                                                          : view->objectName();
        QAbstractItemModel *model = view->model();
        const int rows = model ? model->rowCount() : 0;
        const auto shown = [view, model](int row, int col) {
            const QRect r = view->visualRect(model->index(row, col));
            return r.width() > 0 && r.height() > 0;
        };
        const auto filled = [model](int row) {
            for (int col = 0; col < model->columnCount(); ++col)
                if (!model->data(model->index(row, col), Qt::DisplayRole).toString().isEmpty())
                    return true;
            return false;
        };
        QList<QModelIndex> targets;
        for (int row = 0; row < rows && targets.isEmpty(); ++row)
            if (filled(row))
                for (int col = 0; col < model->columnCount(); ++col)
                    if (shown(row, col))
                        targets << model->index(row, col);
        if (rows > 1 && !filled(rows - 1))
            for (int col = 0; col < model->columnCount(); ++col)
                if (shown(rows - 1, col)) {
                    targets << model->index(rows - 1, col);
                    break;
                }
        if (targets.isEmpty()) {
            unreached << path + QStringLiteral(" > ") + name + QStringLiteral(": no row to double-click");
            return;
        }
        QPointer<QAbstractItemView> guard(view);
        bool answered = false;
        for (const QModelIndex &target : targets) {
            if (!guard)
                return;
            answered |= act(path + QStringLiteral(" > double-click on %1 row %2 column %3")
                           .arg(name)
                           .arg(target.row() + 1)
                           .arg(target.column()),
                [guard, target] {
                    if (!guard || !target.isValid())
                        return;
                    guard->setCurrentIndex(target);
                    const QPoint at = guard->visualRect(target).center();
                    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                        if (!guard)
                            return;
                        QWidget *port = guard->viewport();
                        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease
                                                          ? Qt::NoButton
                                                          : Qt::MouseButtons(Qt::LeftButton);
                        QMouseEvent e(type, at, port->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                        QApplication::sendEvent(port, &e);
                    }
                });
        }
        if (!answered)
            unreached << path + QStringLiteral(" > double-click on ") + name + QStringLiteral(": opened nothing and said nothing");
    }

    TempProgramFolder folder{{"library", "bitmap", "data", "cds", "foto/camaru", "export"}};
    std::unique_ptr<TfrmUtama> main;
    ModalScripts modals{ModalScripts::Unscripted::Close};
    // A dialog that waits in a loop of its own (the platform's print dialog) would wait
    // for no one: it is closed, and named as a fault of the step that opened it.
    WaitingWindowCloser closer{[this](const QString &dialog) {
        faults << step + QStringLiteral(" > ") + dialog +
                      QStringLiteral(": a dialog of the platform waited for an answer; the walk closed it");
    }};
    QString step;
    int opened = 0;
    int depth = 0;
    QList<QWidget *> open;
    QSet<QString> walked;
    QStringList faults;
    QStringList reached;
    QStringList unreached;
};

TEST_P(EveryWindowFitsTheLaptop, ShowsItsControlsWholeWithEveryDialogItOpens)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), LaptopWorkArea)
        << "the suite runs on the offscreen screen of screen-1366x768.json";
    const Command &cmd = commandTable().at(GetParam());
    QMdiArea *area = mdiAreaOf(main.get());
    ASSERT_NE(area, nullptr);
    act(cmd.handler, [&] {
        try {
            main->dispatcher().run(cmd);
        } catch (const std::exception &e) {
            ADD_FAILURE() << cmd.handler.toStdString() << ": " << e.what();
        }
    });
    if (opened == 0)
        unreached << cmd.handler + QStringLiteral(": opened no window");

    for (const Reach &r : MustReach)
        if (cmd.handler == QLatin1String(r.handler)) {
            const QString window = QStringLiteral(" > ") + QString::fromLatin1(r.window);
            const bool reachedIt = std::any_of(reached.cbegin(), reached.cend(), [&](const QString &path) {
                return path.contains(window + QStringLiteral(" >")) || path.endsWith(window);
            });
            EXPECT_TRUE(reachedIt) << "the walk never opened " << r.window;
        }
    faults.removeDuplicates();
    for (const QString &r : reached)
        std::printf("opened: %s\n", qPrintable(r));
    for (const QString &u : unreached)
        std::printf("not opened: %s\n", qPrintable(u));
    for (const QString &f : faults)
        ADD_FAILURE() << f.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, EveryWindowFitsTheLaptop, ::testing::ValuesIn(windowCommands()),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return commandTable().at(info.param).handler.toStdString();
                         });

} // namespace
