// The live screens on the real database: the dashboards' counts, totals and colours, the
// refresh intervals, the re-registration monitor's counts, fonts chosen by double-click,
// and the idle lock while a live screen is open.

#include "admission/registration/registration.h"
#include "admission/registration/unitPemantauDaftarUlang.h"
#include "admission/registration/unitPemantauPMB.h"
#include "app/commands.h"
#include "app/unitUtama.h"
#include "platform/livescreen.h"
#include "platform/stringgrid.h"
#include "tests/admissionweb/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/pdftext.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

QColor totalColour(const QLineEdit *e)
{
    return e->palette().color(QPalette::Base);
}

// Admission programmes KG and PM (engineering) and AK (commerce) with colours and
// capacities for 2031; forms sold in 2031 on both tracks, some of them returned; and
// applicants choosing the programmes in 2031 and 2030.
class LiveScreens : public AdmissionWeb {
protected:
    void SetUp() override
    {
        AdmissionWeb::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_progdipmb;"
            "insert into t_progdipmb (f_progdipmb_id, f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi, f_warna)"
            "  values (1, 'R', 'KG', 'KG', 'KONSTRUKSI GEDUNG', 255), (2, 'R', 'PM', 'PM', 'TEKNIK MESIN', 65280),"
            "  (3, 'T', 'AK', 'AK', 'AKUNTANSI', 16711680), (4, 'R', 'TS', 'TS', 'SIPIL', 65535);"
            "insert into t_kapasitascamaru (f_progdipmb_id, f_angkatan, f_pagi, f_sore, f_cadangan) values"
            "  (1, '2031', 40, 20, 5), (3, '2031', 30, 0, 3), (1, '2030', 99, 0, 0);"
            "insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk) values"
            "  ('2031', 'R', '100001', 'A'), ('2031', 'R', '100002', 'A'), ('2031', 'R', '200003', 'A'),"
            "  ('2031', 'T', '300004', 'A'), ('2031', 'R', '100005', 'B'), ('2030', 'R', '100006', 'A');"
            "insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_pilihan_satu, f_pilihan_dua,"
            "  f_progditerima, f_kelas, f_statusdaftarulang) values"
            "  ('2031', 'R', '100001', 'KG', 'PM', 'KG', 'A', 1), ('2031', 'R', '200003', 'PM', '', 'KG', 'A', 0),"
            "  ('2031', 'T', '300004', 'AK', '', 'AK', 'B', 1), ('2030', 'R', '100006', 'KG', '', null, null, 0);"));
    }

    // Sold and returned by group and row (1 to 3 choices, then the total).
    static QStringList counts(const TAdmissionDashboard &d, bool sold)
    {
        QStringList out;
        for (int group = 0; group < 2; ++group)
            for (int row = 0; row < 4; ++row)
                out << (sold ? d.sold(group, row) : d.returned(group, row))->text();
        return out;
    }
};

TEST_F(LiveScreens, DashboardCountsPerTrack)
{
    const struct {
        const char *track;
        QStringList sold, returned;
        int page;
    } cases[] = {{"A", {"2", "1", "0", "3", "0", "0", "1", "1"}, {"1", "1", "0", "2", "0", "0", "1", "1"}, 1},
                 {"B", {"1", "0", "0", "1", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0", "0", "0"}, 0}};
    for (const auto &c : cases) {
        std::unique_ptr<TAdmissionDashboard> d;
        if (QLatin1String(c.track) == QLatin1String("A"))
            d.reset(new TfrmPemantauVOVU);
        else
            d.reset(new TfrmPemantauUMPNJSP);
        SCOPED_TRACE(c.track);
        EXPECT_EQ(counts(*d, true), c.sold);
        EXPECT_EQ(counts(*d, false), c.returned);
        EXPECT_EQ(d->PageControl1->currentIndex(), c.page);
        EXPECT_EQ(d->btnCetak->isVisibleTo(d.get()), c.page == 1);
        // Capacity, this year and last year; both tracks show the same.
        EXPECT_EQ(d->fixedValue("KG", 0)->text(), QStringLiteral("65"));
        EXPECT_EQ(d->fixedValue("KG", 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(d->fixedValue("KG", 2)->text(), QStringLiteral("1"));
        EXPECT_EQ(d->fixedValue("PM", 1)->text(), QStringLiteral("2"));
        EXPECT_EQ(gridRows(d->GridRekayasa, 0, 5),
                  (QStringList{"KONSTRUKSI GEDUNG|KG|65|1|1|255", "TEKNIK MESIN|PM|0|2|0|65280",
                               "SIPIL|TS|0|0|0|65535"}));
    }
}

// A colour number is blue * 65536 + green * 256 + red. The three rows sharing TS take its
// colour in their values, only the first in its label; grid cells take their row's colour.
TEST_F(LiveScreens, DashboardColours)
{
    TfrmPemantauVOVU d;
    EXPECT_EQ(textColour(d.fixedLabel("PM")), QColor(0, 255, 0));
    EXPECT_EQ(textColour(d.fixedLabel("KG")), QColor(255, 255, 0));
    EXPECT_NE(textColour(d.fixedLabel("KS")), QColor(255, 255, 0));
    EXPECT_EQ(d.fixedValue("KS", 1)->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(d.fixedValue("AK", 0)->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(d.GridRekayasa->CellColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(d.GridTataNiaga->CellColor(3, 1), QColor(0, 0, 255));
    EXPECT_EQ(d.GridRekayasa->ColWidths(5), 0);
}

// TOTAL adds what is shown, a blank count as 0; a count that is no number stops the
// refresh with an error and leaves the totals red until a refresh completes.
TEST_F(LiveScreens, TotalsCountBlankAsZeroAndStopOnText)
{
    const QString original = testdb::value(QStringLiteral(
        "select pg_get_functiondef('fn_jumlahformulirterjual(text,text,text,text)'::regprocedure)"));
    TfrmPemantauVOVU d;
    testdb::exec(QStringLiteral(
        "create or replace function fn_jumlahformulirterjual(angkatan text, kelompokstudi text, pilihan text,"
        "  jalurmasuk text) returns text language sql as $$ select case when pilihan = '1' then ''"
        "  when kelompokstudi = 'T' and pilihan = '3' then 'X' else '4' end $$"));
    testDialogs().reset();
    d.refresh->tick();
    testdb::exec(original);
    EXPECT_EQ(counts(d, true).mid(0, 4), (QStringList{"", "4", "4", "8"}));
    EXPECT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(totalColour(d.sold(0, 3)), QColor(Qt::red));
    d.refresh->tick();
    EXPECT_EQ(counts(d, true), (QStringList{"2", "1", "0", "3", "0", "0", "1", "1"}));
    EXPECT_EQ(totalColour(d.sold(1, 3)), QColor(Qt::white));
}

// The print lists the programmes by study group with their figures, and its summary reads
// the forms' totals from the second dataset by name; the year prints as it stands.
TEST_F(LiveScreens, PrintReadsTheFormTotalsByDatasetName)
{
    TfrmPemantauVOVU d;
    const QString pdf = testdb::tempDir() + QStringLiteral("/monitoring.pdf");
    d.PrintMonitoring(SnapshotPrintJob::Output::Export, pdf);
    EXPECT_EQ(pdfText(pdf).toStdString(), std::string(
        "STATISTIK PENERIMAAN MAHASISWA BARU PROGRAM REGULER\n"
        "TAHUN 2031\n"
        "NO KODE PROGRAM STUDI KAPASITAS SAAT INI TAHUN LALU\n"
        "BIDANG STUDI REKAYASA\n"
        "1 KG KONSTRUKSI GEDUNG 65 1 1\n"
        "2 PM TEKNIK MESIN 0 2 0\n"
        "3 TS SIPIL 0 0 0\n"
        "JUMLAH REKAYASA 65 3 1\n"
        "BIDANG STUDI TATA NIAGA\n"
        "1 AK AKUNTANSI 33 1 0\n"
        "JUMLAH TATA NIAGA 33 1 0\n"
        "FORMULIR 1 PILIHAN 2 PILIHAN 3 PILIHAN TOTAL\n"
        "TERJUAL 2 1 1 4\n"
        "KEMBALI 1 1 1 3\n"
        "Halaman 1 dari 1\n"));
    // The totals snapshot holds the same six totals once per admission programme.
    Dataset totals;
    totals.LoadFromFile(PathCds + QStringLiteral("monitoring_total.cds"));
    ASSERT_EQ(totals.RecordCount(), 4);
    for (int r = 1; r < totals.RecordCount(); ++r)
        for (int c = 0; c < totals.fieldCount(); ++c)
            EXPECT_EQ(totals.cell(r, c).asString(), totals.cell(0, c).asString());
}

// The selector opens on "1     Menit" with a 30-second timer; an entry sets its interval.
TEST_F(LiveScreens, IntervalSelector)
{
    TfrmPemantauDaftarUlang m;
    EXPECT_EQ(m.refresh->cmbInterval->currentText(), QStringLiteral("1     Menit"));
    EXPECT_EQ(m.refresh->Timer1->interval(), 30000);
    EXPECT_TRUE(m.refresh->Timer1->isActive());
    const QList<std::pair<QString, int>> table = {{"30   Detik", 30000},  {"1     Menit", 60000},
                                                  {"2     Menit", 120000}, {"5     Menit", 300000},
                                                  {"10   Menit", 600000}, {"30   Menit", 1800000}};
    ASSERT_EQ(m.refresh->cmbInterval->count(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(m.refresh->cmbInterval->itemText(i), table[i].first);
        m.refresh->cmbInterval->setCurrentIndex(i);
        Q_EMIT m.refresh->cmbInterval->activated(i);
        EXPECT_EQ(m.refresh->Timer1->interval(), table[i].second);
    }
}

// The monitor counts re-registered applicants per programme and class, again at each
// tick; the grid holds one row per programme.
TEST_F(LiveScreens, MonitorCountsAfterReRegistration)
{
    TfrmPemantauDaftarUlang m;
    const QStringList before = {"KG|KONSTRUKSI GEDUNG|40|1|20|0|5|0|", "PM|TEKNIK MESIN|0|0|0|0|0|0|",
                                "TS|SIPIL|0|0|0|0|0|0|", "AK|AKUNTANSI|30|0|0|1|3|0|"};
    EXPECT_EQ(m.GridRekapitulasi->RowCount(), 5);
    EXPECT_EQ(gridRows(m.GridRekapitulasi, 0, 8), before);
    testdb::exec(QStringLiteral("update t_camaru set f_statusdaftarulang = 1 where f_nomorkwitansi = '200003'"));
    m.refresh->tick();
    EXPECT_EQ(gridRows(m.GridRekapitulasi, 0, 8).first(), QStringLiteral("KG|KONSTRUKSI GEDUNG|40|2|20|0|5|0|"));
    EXPECT_EQ(m.GridRekapitulasi->CellColor(1, 2), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(m.GridRekapitulasi->CellColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(m.GridRekapitulasi->ColWidths(0), 0);

    testdb::exec(QStringLiteral("delete from t_progdipmb"));
    m.refresh->tick();
    EXPECT_EQ(m.GridRekapitulasi->RowHeights(1), 0) << "no programmes: only the header shows";
}

// A double-click chooses the font (a cancel keeps it); Esc closes.
TEST_F(LiveScreens, FontByDoubleClickAndEscCloses)
{
    auto *m = new TfrmPemantauDaftarUlang;
    QPointer<TfrmPemantauDaftarUlang> alive(m);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->show();
    QFont big(QStringLiteral("DejaVu Sans"), 31);
    testDialogs().fontAnswers = {big.toString(), std::nullopt};
    doubleClickAt(*m->GridRekapitulasi, QPoint(5, 5));
    EXPECT_EQ(m->GridRekapitulasi->font().pointSize(), 31);
    mouseAt(m->txtScroll, QEvent::MouseButtonDblClick, QPoint(2, 2));
    EXPECT_EQ(m->txtScroll->font().pointSize(), QFont().pointSize());
    EXPECT_EQ(testDialogs().shown.size(), 2);
    const int before = m->txtScroll->offset();
    m->txtScroll->step();
    EXPECT_EQ(m->txtScroll->offset(), before + 1);
    pressKey(m, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

// The idle lock is off while a live screen is open and on once one closes, even with the
// other dashboard still open.
TEST_F(LiveScreens, IdleLockWhileLiveScreenOpen)
{
    registerAdmissionRegistrationWindows();
    auto main = makeMainWindow();
    main->setTimer1Enabled(true);
    QWidget *vovu = main->dispatcher().run(QStringLiteral("MN1_5_1Click"));
    ASSERT_NE(qobject_cast<TfrmPemantauVOVU *>(vovu), nullptr);
    EXPECT_FALSE(main->timer1Enabled());
    QWidget *jsp = main->dispatcher().run(QStringLiteral("MN1_5_2Click"));
    ASSERT_NE(qobject_cast<TfrmPemantauUMPNJSP *>(jsp), nullptr);
    jsp->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->timer1Enabled());
    vovu->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->timer1Enabled());

    ModalScripts modal;
    bool offWhileOpen = true;
    modal.on(QStringLiteral("TfrmPemantauDaftarUlang"), [&](QWidget *w) {
        offWhileOpen = !main->timer1Enabled();
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        w->close();
    });
    main->dispatcher().run(QStringLiteral("MN1_11_9Click"));
    EXPECT_TRUE(offWhileOpen);
    EXPECT_TRUE(main->timer1Enabled());
}

} // namespace
