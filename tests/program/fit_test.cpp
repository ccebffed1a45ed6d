// Every command's window on the screen of a 1366×768 office laptop (the suite runs on an
// offscreen screen of that size): the main window fills the screen less a desktop panel,
// working windows are maximised MDI children in it, dialogs are centred on the screen.
// Every visible button and input lies where the operator can reach it, and no caption,
// label, field text or combo column is cut. A list window's "&Tambah" dialog, a window's
// other tab pages and the dialogs a command opens are checked too.
#include "app/commands.h"
#include "app/program/programwindows.h"
#include "app/unitUtama.h"
#include "platform/listwindow.h"
#include "platform/mdi.h"
#include "tests/program/fitcheck.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class WindowsFitTheLaptop : public ::testing::Test {
protected:
    // Selectors hold texts as long as the institution's own: a department and programme
    // with long names, the active periods.
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester) values ('A', '2024/2025', 1),"
            "  ('B', '2024/2025', 1) on conflict (f_programpendidikan) do nothing;"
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
        resetSession({.user = "admin", .computer = "test", .group = 3, .yearA = "2024/2025", .semesterA = 1,
                      .yearB = "2024/2025", .semesterB = 1});
        main->setGeometry(LaptopMainWindow);
        main->show();
        QApplication::processEvents();
        // Each dialog is shown where it would open, checked and closed.
        modals.onEvery([this](QWidget *w) {
            checkShown(w, LaptopScreen, QStringLiteral("dialog"));
            return 0;
        });
    }
    void TearDown() override
    {
        if (QMdiArea *area = mdiAreaOf(main.get()))
            area->closeAllSubWindows();
        QApplication::processEvents();
    }

    void checkShown(QWidget *w, const QRect &visible, const QString &what)
    {
        QPointer<QWidget> guard(w);
        if (w->isWindow() && !w->isVisible())
            w->show();
        QApplication::processEvents();
        if (!guard)
            return;
        check(w, visible, what);
        if (w->isWindow()) {
            // The window system's title bar shows the caption whole beside its buttons.
            QFont title = w->font();
            title.setBold(true);
            const int need = QFontMetrics(title).horizontalAdvance(w->windowTitle()) + 120;
            if (need > w->width())
                faults << command + QLatin1Char(' ') + what + QStringLiteral(": its title bar cuts \"%1\" (needs %2 px, has %3)")
                                                              .arg(w->windowTitle())
                                                              .arg(need)
                                                              .arg(w->width());
            w->close();
        }
    }

    // The window as it stands, then each other page of its tab widgets.
    void check(QWidget *w, const QRect &visible, const QString &what)
    {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        for (const QString &f : fitFaults(w, visible))
            faults << command + QLatin1Char(' ') + what + QLatin1Char(' ') + name + QStringLiteral(": ") + f;
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                for (const QString &f : fitFaults(w, visible))
                    faults << command + QLatin1Char(' ') + what + QLatin1Char(' ') + name + QStringLiteral(" page \"") +
                                  tabs->tabText(i) + QStringLiteral("\": ") + f;
            }
            tabs->setCurrentIndex(current);
        }
    }

    TempProgramFolder folder{{"library", "bitmap", "data", "cds", "foto", "export"}};
    std::unique_ptr<TfrmUtama> main;
    ModalScripts modals{ModalScripts::Unscripted::Close};
    QString command;
    QStringList faults;
};

TEST_F(WindowsFitTheLaptop, EveryCommandsWindowShowsItsControlsWholeOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), LaptopScreen)
        << "the suite runs on the offscreen screen of screen-1366x768.json";
    QMdiArea *area = mdiAreaOf(main.get());
    ASSERT_NE(area, nullptr);
    for (const Command &cmd : commandTable()) {
        if (cmd.kind == OpenKind::Action)
            continue;
        command = cmd.handler;
        testDialogs().reset();
        testDialogs().confirmAnswers.assign(8, false);
        QWidget *opened = nullptr;
        try {
            opened = main->dispatcher().run(cmd);
        } catch (const std::exception &e) {
            ADD_FAILURE() << cmd.handler.toStdString() << ": " << e.what();
        }
        QApplication::processEvents();
        if (cmd.kind == OpenKind::Mdi) {
            if (QMdiSubWindow *sub = area->activeSubWindow(); sub && sub->widget()) {
                QWidget *w = sub->widget();
                // A child that cannot be maximised shows its caption in its own title bar.
                if (!sub->isMaximized()) {
                    const int need = sub->fontMetrics().horizontalAdvance(sub->windowTitle()) + 90;
                    if (need > sub->width())
                        faults << command + QStringLiteral(" window: its title bar cuts \"%1\" (needs %2 px, has %3)")
                                                .arg(sub->windowTitle())
                                                .arg(need)
                                                .arg(sub->width());
                }
                const QRect viewport(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
                check(w, viewport, QStringLiteral("window"));
                // A list window's dialog of a new record.
                if (auto *list = qobject_cast<TListWindow *>(w); list && list->btnTambah && list->btnTambah->isEnabled()) {
                    command = cmd.handler + QStringLiteral(" &Tambah");
                    testDialogs().confirmAnswers.assign(8, false);
                    list->btnTambah->click();
                    QApplication::processEvents();
                }
            }
        } else if (cmd.kind == OpenKind::Modeless && opened) {
            checkShown(opened, LaptopScreen, QStringLiteral("window"));
        }
        area->closeAllSubWindows();
        QApplication::processEvents();
    }
    for (const QString &f : faults)
        ADD_FAILURE() << f.toStdString();
    std::printf("%lld faults\n", (long long)faults.size());
}

} // namespace
