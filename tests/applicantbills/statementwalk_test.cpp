// "Validasi Data" is a walk of the shared kind (platform/batchwalk.h): the status bar shows how
// far it came, "Berhenti" stops it between rows and the box says how far it came, the
// window's buttons that would open a file or validate again are disabled while it runs, and
// the window closed meanwhile goes at once, the walk ending there and saying how far it came.
// Every row is one call of the validation function.

#include "app/statusbar.h"
#include "app/unitUtama.h"
#include "bank/registration.h"
#include "bank/unitImportDataBankMandiriDaftarUlang.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "platform/workbook.h"
#include "tests/applicantbills/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// How long a test waits for what should come at once: a missing guard fails in seconds
// instead of hanging.
constexpr int kWalkBoundMs = 10000;
// What "at once" is for the operator.
constexpr int kWalkAtOnceMs = 1000;

// A statement of `count` transfers that name no bill: each one is kept (TIDAK DITEMUKAN), so
// the kept rows are counted in t_mutasibankcamaru. Enough of them that the walk looks at the
// screen (every 100 ms) many times before its end.
constexpr int kRows = 4000;

WorkbookRange walkTransfers(int count)
{
    WorkbookRange r;
    for (int k = 1; k <= count; ++k)
        r.rows.append({QStringLiteral("03/12/2026"), QStringLiteral("TRF 9%1 X").arg(k, 6, 10, QLatin1Char('0')),
                       QString::number(1000 + k)});
    return r;
}

// The status bar of the walk, as a test sees it: what it was told, a run of equal steps
// told once.
struct WatchedProgress : ProgressSink {
    QStringList events;
    int steps = 0;
    void start(int max) override { events.append(QStringLiteral("start %1").arg(max)); }
    void step(const QString &text) override
    {
        if (events.isEmpty() || events.last() != QStringLiteral("step ") + text)
            events.append(QStringLiteral("step ") + text);
        ++steps;
    }
    void finish() override { events.append(QStringLiteral("finish")); }
};

// Installs the sink for the test's length.
struct ProgressScope {
    explicit ProgressScope(ProgressSink *sink) { setProgressSink(sink); }
    ~ProgressScope() { setProgressSink(nullptr); }
};

// Runs `f` on the window's thread when its events next run: in the walk, as what the
// operator does while it runs reaches the program.
void postToWalk(std::function<void()> f)
{
    QTimer::singleShot(0, qApp, std::move(f));
}

int keptRows()
{
    return testdb::value(QStringLiteral("select count(*) from t_mutasibankcamaru")).toInt();
}

// What the desk says of a walk its window's close ended, with the rows it kept.
QString closedWords(const QString &caption, int kept)
{
    return QStringLiteral("Jendela %1 ditutup: %2 disimpan, berhenti di baris %3.")
        .arg(caption)
        .arg(kept)
        .arg(kept + 1)
        .toUpper();
}

int memoResults(const QPlainTextEdit *memo)
{
    return int(memo->toPlainText().count(QStringLiteral("RESULT ==> ")));
}

// The window with its columns chosen and the statement READ gives (the kRows transfers
// unless told) loaded, the load's boxes forgotten; whether the load took it.
[[nodiscard]] bool loaded(TBankStatementImport &w, std::function<WorkbookRange(const QString &)> read = {})
{
    w.PageControl1->setCurrentIndex(1);
    w.readWorkbookFile = read ? std::move(read) : [](const QString &) { return walkTransfers(kRows); };
    w.txtTanggal->setText(QStringLiteral("1"));
    w.txtKeterangan->setText(QStringLiteral("2"));
    w.txtSaldo->setText(QStringLiteral("3"));
    const bool took = w.LoadWorkbook(QStringLiteral("mutasi.xlsx"));
    testDialogs().reset();
    return took;
}

} // namespace

// The walk shows how far on the status bar, disables what would start it again (a second
// "Validasi Data" clicked meanwhile does nothing) and shows "Berhenti"; stopped, it keeps the
// rows before, sends none after and says how far it came. Validated again, it goes through.
TEST_F(ApplicantBills, TheValidationShowsHowFarAndStopsSayingHowFarItCame)
{
    TfrmImportBankMandiriDaftarUlangi w;
    w.show();
    ASSERT_TRUE(loaded(w));
    ASSERT_EQ(w.GridImport->RowCount(), kRows + 1);
    EXPECT_FALSE(w.btnBerhenti->isVisible());

    WatchedProgress progress;
    const ProgressScope scope(&progress);
    struct During {
        bool buka = true, validasi = true, refresh = true, kolom = true, berhenti = false, validating = false;
    } during;
    // While the rows go, the operator clicks "Validasi Data" again, then "Berhenti".
    bool looked = false;
    postToWalk([&] {
        looked = true;
        during = {w.btnBuka->isEnabled(),
                  w.btnValidasi->isEnabled(),
                  w.btnRefresh->isEnabled(),
                  w.txtTanggal->isEnabled(),
                  w.btnBerhenti->isVisible() && w.btnBerhenti->isEnabled(),
                  w.validating()};
        w.btnValidasi->click();
        w.Validate();
        w.btnBerhenti->click();
    });
    w.btnValidasi->click();
    ASSERT_TRUE(looked);

    EXPECT_FALSE(during.buka);
    EXPECT_FALSE(during.validasi);
    EXPECT_FALSE(during.refresh);
    EXPECT_FALSE(during.kolom);
    EXPECT_TRUE(during.berhenti);
    EXPECT_TRUE(during.validating);
    // One walk, shown on the status bar from its start to its end.
    ASSERT_GE(progress.events.size(), 3);
    EXPECT_EQ(progress.events.first(), QStringLiteral("start %1").arg(kRows));
    EXPECT_EQ(progress.events.count(QStringLiteral("start %1").arg(kRows)), 1);
    EXPECT_EQ(progress.events[1], QStringLiteral("step Validasi data transaksi ..."));
    EXPECT_EQ(progress.events.last(), QStringLiteral("finish"));

    // Stopped between rows: the rows before stay validated, each once, none after was sent.
    const int kept = keptRows();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRows);
    EXPECT_GE(progress.steps, kept);
    EXPECT_EQ(memoResults(w.Memo1), kept);
    EXPECT_EQ(testDialogs().texts(),
              QStringList{
                  QStringLiteral("VALIDASI DIHENTIKAN: %1 DISIMPAN, BERHENTI DI BARIS %2.").arg(kept).arg(kept + 1)});
    EXPECT_TRUE(w.btnBuka->isEnabled());
    EXPECT_TRUE(w.btnValidasi->isEnabled());
    EXPECT_TRUE(w.btnRefresh->isEnabled());
    EXPECT_TRUE(w.txtTanggal->isEnabled());
    EXPECT_TRUE(w.GridImport->isEnabled());
    EXPECT_FALSE(w.btnBerhenti->isVisible());
    EXPECT_FALSE(w.validating());

    // Validated again, the statement goes through; the rows kept before are known again.
    testDialogs().reset();
    w.btnValidasi->click();
    EXPECT_EQ(keptRows(), kRows);
    EXPECT_EQ(memoResults(w.Memo1), kRows);
    EXPECT_TRUE(w.Memo1->toPlainText().startsWith(
        QStringLiteral("RESULT ==> TIDAK DITEMUKAN\nVALIDASI TANGGAL -> 03/12/2026 VALUE -> TRF 9%1 X NOMINAL -> %2\n")
            .arg(kRows, 6, 10, QLatin1Char('0'))
            .arg(1000 + kRows)))
        << w.Memo1->toPlainText().left(300).toStdString();
    ASSERT_FALSE(testDialogs().texts().isEmpty());
    EXPECT_EQ(testDialogs().texts().first(),
              QStringLiteral("VALIDASI SELESAI, SILAHKAN KLIK BROWSE UNTUK MELIHAT TRANSAKSI YANG BERHASIL"));
}

// The window closed while its statement is validated goes at once: the walk ends at its next
// look, nothing of the window runs after it, and the box says how far it came; the desk
// answers at once. The rows before the close stay validated, none after was sent.
TEST_F(ApplicantBills, AWindowClosedWhileItsStatementIsValidatedGoesAtOnceSayingHowFarItCame)
{
    auto *w = new TfrmImportBankMandiriDaftarUlangi;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> alive(w);
    const QString caption = w->windowTitle();
    ASSERT_FALSE(caption.isEmpty());
    w->show();
    ASSERT_TRUE(loaded(*w));

    WatchedProgress progress;
    const ProgressScope scope(&progress);
    // The operator closes the window while the rows go.
    QElapsedTimer sinceClose;
    postToWalk([&] {
        sinceClose.start();
        w->close();
    });
    w->btnValidasi->click();
    ASSERT_TRUE(sinceClose.isValid());
    // The click that started the walk has returned, within a second of the close, and the
    // window goes.
    EXPECT_LT(sinceClose.elapsed(), kWalkAtOnceMs);
    EXPECT_EQ(progress.events.last(), QStringLiteral("finish"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, kWalkBoundMs));

    const int kept = keptRows();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRows);
    EXPECT_EQ(testDialogs().texts(),
              QStringList{closedWords(caption, kept)});

    // The desk answers at once.
    bool answered = false;
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    QTimer::singleShot(0, qApp, [&] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kWalkBoundMs));
    EXPECT_LT(sinceAsked.elapsed(), kWalkAtOnceMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(keptRows(), kept);
}

namespace {

// The program's main window, shown, with the statement window its command opens (in `w`);
// the main window sets its own connection up from the program folder, the window works on
// the suite's database.
std::unique_ptr<TfrmUtama> mainWithStatementWindow(TfrmImportBankMandiriDaftarUlangi *&w)
{
    registerBankWindows();
    auto main = makeMainWindow();
    testdb::connectDataModule();
    main->show();
    w = qobject_cast<TfrmImportBankMandiriDaftarUlangi *>(main->dispatcher().run("MN1_10_16Click"));
    return main;
}

} // namespace

// In the program: the window opened by its command is an MDI child, the main window's status
// bar shows how far the validation came, and closing the child's frame while the rows go ends
// the walk at once, the box saying how far it came; the status bar is cleared.
TEST_F(ApplicantBills, TheValidationOfTheWindowOpenedByItsCommandShowsOnTheStatusBarAndEndsWithItsFrame)
{
    TfrmImportBankMandiriDaftarUlangi *w = nullptr;
    auto main = mainWithStatementWindow(w);
    ASSERT_NE(w, nullptr);
    const QPointer<QWidget> alive(w);
    const QPointer<QMdiSubWindow> frame(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    ASSERT_FALSE(frame.isNull());
    const QString caption = w->windowTitle();
    ASSERT_TRUE(loaded(*w));

    MainStatusBar *status = main->mxStatusBar1;
    struct {
        int max = -1, value = -1;
        QString text;
    } bar;
    QElapsedTimer sinceClose;
    postToWalk([&] {
        bar = {status->progressBar()->maximum(), status->progressBar()->value(), status->panel(6)->text()};
        // The operator closes the window's frame while the rows go.
        sinceClose.start();
        frame->close();
    });
    w->btnValidasi->click();
    ASSERT_TRUE(sinceClose.isValid());
    EXPECT_LT(sinceClose.elapsed(), kWalkAtOnceMs);
    EXPECT_EQ(bar.max, kRows);
    EXPECT_GT(bar.value, 0);
    EXPECT_LT(bar.value, kRows);
    EXPECT_EQ(bar.text, QStringLiteral("Validasi data transaksi ..."));
    EXPECT_EQ(status->progressBar()->value(), 0);
    EXPECT_TRUE(status->panel(6)->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull() && frame.isNull(); }, kWalkBoundMs));

    const int kept = keptRows();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRows);
    EXPECT_EQ(testDialogs().texts(),
              QStringList{closedWords(caption, kept)});
    main.reset();
}

// The walk counts as stored only the rows it kept now: the bank's heading is answered and
// never kept, and a row an earlier validation kept is answered as then; each is counted in
// its own words, told with a refusal that stops the walk as with its stop or close. Here the
// heading, two transfers validated before, two new ones, then one the database refuses.
TEST_F(ApplicantBills, TheValidationCountsTheRowsItKeptNowApartFromTheHeadingAndTheRowsKeptBefore)
{
    testdb::exec(QStringLiteral(
        "create function test_tolak() returns trigger language plpgsql as $$ begin"
        " if new.f_keterangan like '%TOLAK%' then raise exception 'DITOLAK'; end if; return new; end $$;"
        "create trigger test_tolak before insert on t_mutasibankcamaru for each row execute function test_tolak()"));
    struct Restore {
        ~Restore() { testdb::exec(QStringLiteral("drop trigger test_tolak on t_mutasibankcamaru; drop function test_tolak()")); }
    } restore;
    for (const char *before : {"TRF 900001 X", "TRF 900002 X"})
        testdb::exec(QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang('03/12/2026', '%1',"
                                    " '1001', 1)")
                         .arg(QLatin1String(before)));
    ASSERT_EQ(keptRows(), 2);

    TfrmImportBankMandiriDaftarUlangi w;
    w.show();
    ASSERT_TRUE(loaded(w, [](const QString &) {
        WorkbookRange r;
        r.rows = {{QStringLiteral("Tanggal"), QStringLiteral("Keterangan"), QStringLiteral("Kredit")},
                  {QStringLiteral("03/12/2026"), QStringLiteral("TRF 900001 X"), QStringLiteral("1001")},
                  {QStringLiteral("03/12/2026"), QStringLiteral("TRF 900002 X"), QStringLiteral("1001")},
                  {QStringLiteral("03/12/2026"), QStringLiteral("TRF 900003 X"), QStringLiteral("1001")},
                  {QStringLiteral("03/12/2026"), QStringLiteral("TRF 900004 X"), QStringLiteral("1001")},
                  {QStringLiteral("03/12/2026"), QStringLiteral("TRF TOLAK X"), QStringLiteral("1001")},
                  {QStringLiteral("03/12/2026"), QStringLiteral("TRF 900006 X"), QStringLiteral("1001")}};
        return r;
    }));
    w.btnValidasi->click();

    EXPECT_EQ(keptRows(), 4);
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("DITOLAK\n2 DISIMPAN, 1 BUKAN TRANSAKSI, 2 SUDAH TERSIMPAN, BERHENTI DI BARIS 6.")});
    // The memo shows each answer as it came.
    EXPECT_TRUE(w.Memo1->toPlainText().startsWith(
        QStringLiteral("RESULT ==> TIDAK DITEMUKAN\nVALIDASI TANGGAL -> 03/12/2026 VALUE -> TRF 900004 X NOMINAL -> 1001\n")))
        << w.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(w.Memo1->toPlainText().endsWith(
        QStringLiteral("RESULT ==> BUKAN TRANSAKSI\nVALIDASI TANGGAL -> Tanggal VALUE -> Keterangan NOMINAL -> Kredit\n")))
        << w.Memo1->toPlainText().toStdString();
}

namespace {

// The suite's scripted boxes, noting for each box whether the main window was shown when it
// came.
class BoxesOverMain : public Dialogs {
public:
    explicit BoxesOverMain(const QWidget *main) : main_(main) { setDialogs(this); }
    ~BoxesOverMain() override { setDialogs(&testDialogs()); }
    void message(const QString &text, const QString &caption, MessageIcon icon) override
    {
        overMain.append(main_ && main_->isVisible());
        testDialogs().message(text, caption, icon);
    }
    bool confirm(const QString &text, const QString &caption) override { return testDialogs().confirm(text, caption); }
    bool question(const QString &text, const QString &caption) override { return testDialogs().question(text, caption); }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial,
                                 bool password) override
    {
        return testDialogs().input(caption, prompt, initial, password);
    }
    QString openFile(const QString &caption, const QString &dir, const QString &filter) override
    {
        return testDialogs().openFile(caption, dir, filter);
    }
    QString saveFile(const QString &caption, const QString &dir, const QString &filter) override
    {
        return testDialogs().saveFile(caption, dir, filter);
    }
    void errorBox(const QString &text) override
    {
        overMain.append(main_ && main_->isVisible());
        testDialogs().errorBox(text);
    }

    QList<bool> overMain;

private:
    QPointer<const QWidget> main_;
};

} // namespace

// The program closed while its statement is validated: the walk ends at its next look, as at
// its window's close, and its account is told over the main window, still shown; then the
// program closes, with no box left over a desktop it has left.
TEST_F(ApplicantBills, TheProgramClosedDuringTheValidationTellsItsAccountBeforeItCloses)
{
    TfrmImportBankMandiriDaftarUlangi *w = nullptr;
    auto main = mainWithStatementWindow(w);
    ASSERT_NE(w, nullptr);
    const QPointer<QWidget> alive(w);
    const QString caption = w->windowTitle();
    ASSERT_TRUE(loaded(*w));
    BoxesOverMain boxes(main.get());

    // The operator closes the program while the rows go.
    postToWalk([&] { main->close(); });
    w->btnValidasi->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, kWalkBoundMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }, kWalkBoundMs));

    const int kept = keptRows();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRows);
    EXPECT_EQ(testDialogs().texts(), QStringList{closedWords(caption, kept)});
    EXPECT_EQ(boxes.overMain, QList<bool>{true});
    main.reset();
}
