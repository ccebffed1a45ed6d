// The weekly lecture calendar and the week's compensation browse, detail and print on
// the real database.

#include "tests/dailyattendance/fixture.h"

#include "app/commands.h"
#include "app/unitUtama.h"
#include "finance/registration.h"
#include "platform/clock.h"
#include "platform/mdi.h"
#include "platform/datepicker.h"
#include "platform/stringgrid.h"
#include "students/unitDetailAbsensi.h"
#include "students/unitKompensasi.h"
#include "students/unitKompensasiCetak.h"
#include "students/registration.h"
#include "students/unitMingguan.h"
#include "tests/support/answeredboxes.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/pdftext.h"
#include "tests/support/programfolder.h"
#include "tests/support/windowsystem.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void chooseWeek(TCompensationWeekWindow &w, int week)
{
    w.cmbMinggu->setCurrentIndex(week - 1);
    Q_EMIT w.cmbMinggu->activated(week - 1);
}

TEST_F(Attendance, TheCalendarIsDatedNineteenWeeksAtOnceOrOneStartAtATime)
{
    testdb::exec("insert into t_mingguperkuliahan (f_jurusan_id, f_thakad, f_semester, f_minggu_ke, f_tglawal,"
                 " f_tglakhir) values (901, '2025/2026', 1, 20, '2026-02-02', '2026-02-08')");
    TfrmMingguan w;
    Q_EMIT w.Chain->cmbJurusan->chosen(w.Chain->cmbJurusan->selectByKey(QStringLiteral("901")));
    w.Chain->cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
    Q_EMIT w.Chain->cmbThakad->activated(w.Chain->cmbThakad->currentIndex());
    // The missing weeks 3 to 19 were made, undated.
    ASSERT_EQ(w.Grid->RowCount() - 1, 20);
    EXPECT_EQ(gridRows(w.Grid, 1, 3).mid(0, 3), QStringList({"1|01/09/2025|07/09/2025", "2|08/09/2025|14/09/2025", "3||"}));

    w.edtTanggal->setDate(QDate(2011, 9, 5));
    w.btnAplly->click();
    const struct {
        int week;
        const char *start, *end;
    } applied[] = {{1, "05/09/2011", "11/09/2011"}, {2, "12/09/2011", "18/09/2011"},
                   {19, "09/01/2012", "15/01/2012"}, {20, "02/02/2026", "08/02/2026"}};
    for (const auto &c : applied)
        EXPECT_EQ(w.Grid->Rows(c.week).mid(2, 2), QStringList({c.start, c.end})) << c.week;

    // Week 3 starts on a Wednesday: it ends on Tuesday, week 4 keeps its dates.
    QDateEdit editor;
    editor.setDate(QDate(2011, 9, 21));
    w.Grid->itemDelegateForColumn(TfrmMingguan::ColAwal)
        ->setModelData(&editor, w.Grid->model(), w.Grid->model()->index(2, TfrmMingguan::ColAwal));
    EXPECT_EQ(w.Grid->Rows(3).mid(2, 2), QStringList({"21/09/2011", "27/09/2011"}));
    EXPECT_EQ(w.Grid->Rows(4).mid(2, 2), QStringList({"26/09/2011", "02/10/2011"}));

    // An emptied date is stored as no date.
    w.Grid->setCell(TfrmMingguan::ColAwal, 2, QString());
    w.Grid->setCell(TfrmMingguan::ColAkhir, 2, QString());
    w.btnSimpan->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{"DATA TELAH DISIMPAN"});
    EXPECT_EQ(testdb::rows("select f_minggu_ke, coalesce(f_tglawal::text, 'NULL'), coalesce(f_tglakhir::text, 'NULL') "
                           "from t_mingguperkuliahan where f_minggu_ke in (1, 2, 3, 19, 20) order by 1"),
              QStringList({"1|2011-09-05|2011-09-11", "2|NULL|NULL", "3|2011-09-21|2011-09-27",
                           "19|2012-01-09|2012-01-15", "20|2026-02-02|2026-02-08"}));
    EXPECT_EQ(testdb::value("select fn_mingguperkuliahan(901, '2025/2026', 1::smallint, '22/09/2011')"), "3");
}

TEST_F(Attendance, TheCompensationWindowsListTheYearsFrom2005OnceStandingOnTheFirst)
{
    TfrmKompensasi browse;
    TfrmKompensasiCetak print;
    for (QComboBox *years : {browse.Chain->cmbThakad, print.Chain->cmbThakad}) {
        QStringList expected;
        for (int y = 2005; y <= Now().date().year(); ++y)
            expected << QStringLiteral("%1/%2").arg(y).arg(y + 1);
        QStringList items;
        for (int i = 0; i < years->count(); ++i)
            items << years->itemText(i);
        EXPECT_EQ(items, expected);
        EXPECT_EQ(years->currentText(), QStringLiteral("2005/2006"));
    }
}

TEST_F(Attendance, TheWeekIsBrowsedByNimAndPrintedByNameWithOnlyStudentsWhoHaveDaysInIt)
{
    storeDay(9501, "2025-09-01", 1, "HHITTHH", 10); // ZAKI
    storeDay(9501, "2025-09-02", 1, "HHHHS", 5);
    storeDay(9502, "2025-09-01", 1, "IIHHHHH");     // BUDI
    storeDay(9503, "2025-09-08", 2, "TTTTTTT");     // CAKRA, only in week 2
    storeDay(9501, "2025-09-08", 2, "TTHHHHH");

    TfrmKompensasi w;
    chooseClass(*w.Chain);
    chooseWeek(w, 1);
    EXPECT_EQ(w.edtTanggal_1->date(), QDate(2025, 9, 1));
    EXPECT_EQ(w.edtTanggal_2->date(), QDate(2025, 9, 7));
    w.btnBrowse->click();
    EXPECT_EQ(gridRows(w.Grid, 2, 9), QStringList({"N01|ZAKI|1|1|2|15|1|4", "N02|BUDI|2|0|0|0|2|0"}));

    ModalScripts modal;
    modal.on<TfrmDetailAbsensi>("TfrmDetailAbsensi", [](TfrmDetailAbsensi &d) {
        EXPECT_EQ(d.GridAbsen->ColCount(), 17);
        EXPECT_EQ(gridRows(d.GridAbsen, 1, 16),
                  QStringList({"01/09/2025|H|H|I|T|T|H|H|||1|0|2|10|1|4", "02/09/2025|H|H|H|H|S|||||0|1|0|5|0|0"}));
    });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(modal.opened, QStringList{"TfrmDetailAbsensi"});

    // A week the calendar lacks: the warning, today's dates, an emptied list.
    testDialogs().reset();
    chooseWeek(w, 20);
    EXPECT_EQ(testDialogs().texts(), QStringList{"JADWAL MINGGU PERKULIAHAN BELUM ADA, SILAHKAN DI UBAH TERLEBIH DAHULU"});
    EXPECT_EQ(w.edtTanggal_1->date(), Now().date());
    EXPECT_TRUE(w.Grid->IsEmptyList());

    TfrmKompensasiCetak p;
    chooseClass(*p.Chain);
    chooseWeek(p, 1);
    const QString pdf = testdb::tempDir() + QStringLiteral("kompensasi.pdf");
    ASSERT_TRUE(p.Cetak(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("01 Sept 2025 s.d 07 Sept 2025")) << text.toStdString();
    EXPECT_TRUE(text.contains("SIPIL UJI")) << text.toStdString();
    EXPECT_TRUE(text.contains("GEDUNG UJI")) << text.toStdString();
    EXPECT_LT(text.indexOf("BUDI"), text.indexOf("ZAKI")) << text.toStdString();
    EXPECT_FALSE(text.contains("CAKRA")) << text.toStdString();

    // Week 2 counts week 1 as before it: ZAKI's absence of week 1, then this week's.
    chooseWeek(p, 2);
    EXPECT_EQ(testdb::rows("select fn_alpasemester_minggulalu(9501, '2025/2026', 1::smallint, 1::smallint, 2::smallint),"
                           " fn_kompensasi_minggulalu(9501, '2025/2026', 1::smallint, 1::smallint, 2::smallint),"
                           " fn_kompensasi_mingguini(9501, '2025/2026', 1::smallint, 1::smallint, 2::smallint),"
                           " fn_totaltidakhadir_mingguini(9501, '2025/2026', 1::smallint, 1::smallint, 2::smallint),"
                           " fn_izinsemester_minggu(9501, '2025/2026', 1::smallint, 1::smallint, 1::smallint)"),
              QStringList{"2|5|4|2|1"});
}

} // namespace

namespace {

// With the registration desk and the compensation browse open behind it, a start date
// typed incomplete in the calendar is refused over the calendar, which stays in front
// afterwards with the refused cell current and its date kept, instead of handing the
// operator's next keystroke to a field of the desk.
TEST_F(Attendance, AnIncompleteStartDateKeepsTheCalendarInFrontOnItsCell)
{
    TempProgramFolder folder;
    registerFinanceWindows();
    registerAttendanceWindows();
    auto main = makeMainWindow();
    testdb::connectDataModule();
    main->resize(1000, 700);
    showActive(main.get());
    for (const char *command : {"MN3_2_1Click", "MN5_6_1Click", "MN5_8_3Click"})
        main->dispatcher().run(QLatin1String(command));
    auto *w = qobject_cast<TfrmMingguan *>(findMDIChild(main.get(), QStringLiteral("frmMingguan")));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 3);
    Q_EMIT w->Chain->cmbJurusan->chosen(w->Chain->cmbJurusan->selectByKey(QStringLiteral("901")));
    w->Chain->cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
    Q_EMIT w->Chain->cmbThakad->activated(w->Chain->cmbThakad->currentIndex());
    ASSERT_EQ(w->Grid->Rows(2).mid(2, 2), QStringList({"08/09/2025", "14/09/2025"}));
    ASSERT_EQ(main->mdiArea()->activeSubWindow()->widget(), w);
    settleWindows();

    // The start date of the second week typed incomplete, its editor given back.
    const auto typeIncompleteStart = [&] {
        w->Grid->setCurrentCell(TfrmMingguan::ColAwal, 2);
        w->Grid->edit(w->Grid->gridModel()->index(1, TfrmMingguan::ColAwal));
        auto *editor = w->Grid->findChild<QWidget *>(QStringLiteral("DateCellEditor"));
        EXPECT_NE(editor, nullptr);
        if (editor) {
            editor->setFocus();
            typeText(editor, QStringLiteral("0110"));
        }
        return editor;
    };
    // The calendar in front on the refused cell, the focus in its grid, the week kept.
    const auto expectCalendarOnTheCell = [&] {
        ASSERT_NE(main->mdiArea()->activeSubWindow(), nullptr);
        EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), w);
        EXPECT_EQ(QApplication::focusWidget(), w->Grid);
        EXPECT_EQ(w->Grid->Col(), TfrmMingguan::ColAwal);
        EXPECT_EQ(w->Grid->Row(), 2);
        EXPECT_EQ(w->Grid->Rows(2).mid(2, 2), QStringList({"08/09/2025", "14/09/2025"}));
    };
    AnsweredBoxes boxes;
    QWidget *editor = typeIncompleteStart();
    ASSERT_NE(editor, nullptr);
    pressEnter(editor);
    settleWindows();
    // The window system gives the main window back once the box has gone (offscreen the
    // test does).
    awaitPlace(main.get(), w->Grid);

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/\u2060MM/\u2060YYYY")});
    EXPECT_EQ(boxes.owners, QList<const QWidget *>{w});
    expectCalendarOnTheCell();

    // Typing on goes to the calendar's grid, not to the desk behind it.
    typeText(QApplication::focusWidget(), QStringLiteral("1"));
    settleWindows();
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), w);
    pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    settleWindows();

    // The windows tiled side by side, the operator leaves an incomplete start date by
    // clicking into another window's field: told once more, and the calendar comes back in
    // front on its cell.
    tileMDIChildren(main->mdiArea());
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    settleWindows();
    QLineEdit *elsewhere = nullptr;
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
        for (QLineEdit *field : sub->widget()->findChildren<QLineEdit *>())
            if (!elsewhere && sub->widget() != w && field->isVisible() && field->isEnabled())
                elsewhere = field;
    ASSERT_NE(elsewhere, nullptr);
    ASSERT_NE(typeIncompleteStart(), nullptr);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    settleWindows();
    awaitPlace(main.get(), w->Grid);
    EXPECT_EQ(boxes.texts.size(), 2);
    expectCalendarOnTheCell();
}

} // namespace
