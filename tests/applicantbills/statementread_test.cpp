// A bank statement is read off the window's thread: while the reader works the window names
// the file with how far it came and a cancel; a cancelled or refused read leaves the grid
// empty and writes nothing, whatever its reader did after the cancel, and the window reads
// the next file as before. The window closed during a read goes at once, the read stopping on
// its own thread. Each read is held at the reader's first look at its watch until the test
// has seen the window, so no read ends before it is looked at.

#include "bank/unitImportDataBankMandiriDaftarUlang.h"
#include "database/errors.h"
#include "platform/backgroundread.h"
#include "platform/readwatch.h"
#include "platform/stringgrid.h"
#include "platform/workbook.h"
#include "tests/applicantbills/fixture.h"
#include "tests/support/gui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <xlsxwriter.h>

namespace {

QString readFixture(const char *name)
{
    return QStringLiteral(APPLICANTBILLS_FIXTURES "/") + QLatin1String(name);
}

// How long a held read waits for the test, and the test for a read: a missing guard fails
// in seconds instead of hanging.
constexpr int kBoundMs = 10000;
// What "at once" is for the operator.
constexpr int kAtOnceMs = 1000;

// Holds the real reader at its first look until the read is cancelled or let go; or, with
// `deaf`, until let go only: a reader between two looks at its watch, which sees no cancel
// meanwhile. The reader's thread holds the hold with it, so the hold stands as long as the
// read, whatever becomes of the test's window.
struct Hold {
    bool deaf = false;
    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};
    std::atomic<bool> sawCancel{false};
    // The real reader stopped at its look with ReadCancelled.
    std::atomic<bool> stoppedByWatch{false};
    std::atomic<bool> ended{false};

    static std::function<WorkbookRange(const QString &)> reader(const std::shared_ptr<Hold> &hold)
    {
        return [hold](const QString &path) {
            ReadWatch *watch = currentReadWatch();
            if (!watch)
                throw std::logic_error("read without a watch");
            Hold *h = hold.get();
            watch->onLook = [h](ReadWatch &w) {
                if (h->held.exchange(true))
                    return;
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
                while ((h->deaf || !w.cancelled()) && !h->letGo && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                h->sawCancel = w.cancelled();
            };
            struct End {
                std::atomic<bool> &ended;
                ~End() { ended = true; }
            } end{h->ended};
            try {
                return readWorkbook(path);
            } catch (const ReadCancelled &) {
                h->stoppedByWatch = true;
                throw;
            }
        };
    }
};

// The texts of the boxes shown, the file dialog's left out.
QStringList boxes()
{
    QStringList out;
    for (const ShownMessage &m : testDialogs().shown)
        if (m.kind != QLatin1String("open"))
            out.append(m.text);
    return out;
}

// Opens `path` as the operator does, through "Buka File Transaksi", and waits until the
// read is held.
void openHeld(TBankStatementImport &w, const std::shared_ptr<Hold> &hold, const QString &path)
{
    w.readWorkbookFile = Hold::reader(hold);
    testDialogs().fileAnswers.push_back(path);
    w.btnBuka->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hold->held.load(); }, kBoundMs));
}

// Waits until every read thread has ended and gone.
bool readsGone()
{
    return QTest::qWaitFor([] { return TBackgroundRead::runningReads() == 0; }, kBoundMs);
}

} // namespace

// After a good read, the next file is read with the window shown: its name, how far, a
// cancel; the grid already empty. Cancelled, or refused, it leaves the grid empty and the
// validation writes nothing; a good read afterwards fills the grid.
TEST_F(ApplicantBills, AStatementIsReadWithTheWindowShownAndACancelOrRefusalLeavesTheGridEmpty)
{
    // Budi's bills, which the statement's two transfers pay when it is validated.
    testdb::exec(QStringLiteral(
        "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk,"
        "  f_lokasipendaftaran, f_nama, f_progditerima, f_kelas) values"
        "  (704, '2026', 'R', '100123', 'A', '1', 'Budi', 'PM', 'A');"
        "select fn_postingtagihancamaru(704)"));
    const QStringList unpaid = lines(704);
    const struct {
        const char *file;
        bool cancel;
        const char *line;     // the read line afterwards; empty: hidden
        QStringList boxes;    // the boxes shown
    } cases[] = {
        {"mutasi.xls", true, "Pembacaan file mutasi.xls dibatalkan", {}},
        {"mutasi_html.xls", false, "", {QStringLiteral("FILE ")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TfrmImportBankMandiriDaftarUlangi w;
        w.show();
        w.PageControl1->setCurrentIndex(1);
        w.txtTanggal->setText(QStringLiteral("2"));
        w.txtKeterangan->setText(QStringLiteral("3"));
        w.txtSaldo->setText(QStringLiteral("5"));
        ASSERT_TRUE(w.LoadWorkbook(readFixture("mutasi.xlsx")));
        ASSERT_EQ(w.GridImport->Cells(3, 3), QStringLiteral("UBP MANDIRI\r\nIKW 10012301 BUDI"));
        testDialogs().reset();

        const auto hold = std::make_shared<Hold>();
        openHeld(w, hold, readFixture(c.file));
        EXPECT_TRUE(w.reading());
        EXPECT_TRUE(w.ReadLine->isVisible());
        EXPECT_EQ(w.ReadLine->lblBaca->text(), QStringLiteral("Membaca file %1").arg(QLatin1String(c.file)));
        EXPECT_TRUE(w.ReadLine->barBaca->isVisible());
        EXPECT_TRUE(w.ReadLine->btnBatal->isVisible());
        EXPECT_TRUE(w.ReadLine->btnBatal->isEnabled());
        EXPECT_EQ(w.ReadLine->btnBatal->text(), QStringLiteral("&Batal"));
        // Nothing of the file before is shown while this one is read, and nothing is
        // opened or validated meanwhile.
        EXPECT_TRUE(w.GridImport->IsEmptyList())
            << w.GridImport->RowCount() << " " << w.GridImport->Rows(1).join(u'|').toStdString();
        EXPECT_FALSE(w.btnBuka->isEnabled());
        EXPECT_FALSE(w.btnValidasi->isEnabled());

        if (c.cancel) {
            w.ReadLine->btnBatal->click();
            EXPECT_FALSE(w.ReadLine->btnBatal->isEnabled());
        } else {
            hold->letGo = true;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.reading(); }, kBoundMs));
        EXPECT_EQ(hold->sawCancel.load(), c.cancel);
        // Cancelled, the reader itself stopped at its look.
        EXPECT_EQ(hold->stoppedByWatch.load(), c.cancel);
        EXPECT_TRUE(w.GridImport->IsEmptyList());
        EXPECT_EQ(w.ReadLine->isVisible(), *c.line != 0);
        if (*c.line) {
            EXPECT_EQ(w.ReadLine->lblBaca->text(), QLatin1String(c.line));
            EXPECT_FALSE(w.ReadLine->btnBatal->isVisible());
        }
        ASSERT_EQ(boxes().size(), c.boxes.size()) << boxes().join(u'|').toStdString();
        for (qsizetype k = 0; k < c.boxes.size(); ++k)
            EXPECT_TRUE(boxes()[k].startsWith(c.boxes[k]) && boxes()[k].contains(QStringLiteral("MUTASI_HTML.XLS")))
                << boxes()[k].toStdString();

        // Nothing read, nothing written.
        EXPECT_TRUE(w.btnValidasi->isEnabled());
        w.btnValidasi->click();
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_mutasibankcamaru")), QStringLiteral("0"));
        EXPECT_EQ(lines(704), unpaid);

        // The next read fills the grid.
        testDialogs().reset();
        w.readWorkbookFile = readWorkbook;
        testDialogs().fileAnswers.push_back(readFixture("mutasi.xls"));
        w.btnBuka->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.reading(); }, kBoundMs));
        EXPECT_FALSE(w.ReadLine->isVisible());
        EXPECT_EQ(w.GridImport->RowCount(), 7);
        EXPECT_EQ(w.GridImport->Cells(3, 3), QStringLiteral("UBP MANDIRI\r\nIKW 10012301 BUDI"));
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();
        EXPECT_TRUE(readsGone());
    }
}

// A read cancelled while its reader is between two looks at its watch is cancelled, whatever
// the reader does once it goes on: one that returns the file's rows, or refuses the file,
// before it looks again shows nothing of the file and no box; the grid stays empty, the line
// says the read was cancelled, and the validation writes nothing.
TEST_F(ApplicantBills, ACancelledReadShowsNothingWhateverItsReaderDoesAfterTheCancel)
{
    const struct {
        const char *name;
        bool refuses; // the reader throws a refusal after the cancel; else it returns the rows
    } cases[] = {{"returns", false}, {"refuses", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TfrmImportBankMandiriDaftarUlangi w;
        w.show();
        w.PageControl1->setCurrentIndex(1);
        w.txtTanggal->setText(QStringLiteral("1"));
        w.txtKeterangan->setText(QStringLiteral("2"));
        w.txtSaldo->setText(QStringLiteral("3"));
        testDialogs().reset();
        // The reader starts, waits until it is cancelled, and goes on without looking again.
        struct Reader {
            std::atomic<bool> started{false};
            std::atomic<bool> sawCancel{false};
        };
        const auto reader = std::make_shared<Reader>();
        const bool refuses = c.refuses;
        w.readWorkbookFile = [reader, refuses](const QString &) {
            ReadWatch *watch = currentReadWatch();
            if (!watch)
                throw std::logic_error("read without a watch");
            reader->started = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
            while (!watch->cancelled() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            reader->sawCancel = watch->cancelled();
            if (refuses)
                throw TarveloError(QStringLiteral("File mutasi.xlsx tidak dapat dibaca"));
            WorkbookRange r;
            r.rows = {{"03/12/2026", "UBP 10070101 ANI", "2750000"}};
            return r;
        };
        testDialogs().fileAnswers.push_back(QStringLiteral("mutasi.xlsx"));
        w.btnBuka->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader->started.load(); }, kBoundMs));
        w.ReadLine->btnBatal->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.reading(); }, kBoundMs));
        EXPECT_TRUE(reader->sawCancel);
        EXPECT_TRUE(w.GridImport->IsEmptyList()) << w.GridImport->Rows(1).join(u'|').toStdString();
        EXPECT_TRUE(w.ReadLine->isVisible());
        EXPECT_EQ(w.ReadLine->lblBaca->text(), QStringLiteral("Pembacaan file mutasi.xlsx dibatalkan"));
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();
        EXPECT_TRUE(w.btnBuka->isEnabled());
        w.btnValidasi->click();
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_mutasibankcamaru")), QStringLiteral("0"));
        EXPECT_TRUE(readsGone());
    }
}

// The window closed while its file is read goes at once, though its reader is between two
// looks at its watch: nothing on the window's thread waits for the read, and the desk answers
// at once. The read goes on on its own thread with what it writes, stops at its reader's next
// look (or ends, when its reader returns first) and its thread goes; nothing of it is shown.
TEST_F(ApplicantBills, AWindowClosedWhileItsStatementIsReadGoesAtOnceAndTheReadStopsOnItsOwnThread)
{
    const struct {
        const char *name;
        bool looks; // the reader looks at its watch again once let go; else it returns first
    } cases[] = {{"looks again", true}, {"returns", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto hold = std::make_shared<Hold>();
        hold->deaf = true;
        auto *w = new TfrmImportBankMandiriDaftarUlangi;
        w->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<QWidget> alive(w);
        w->show();
        w->PageControl1->setCurrentIndex(1);
        testDialogs().reset();
        if (c.looks) {
            openHeld(*w, hold, readFixture("mutasi.xlsx"));
        } else {
            // Held before it looks at all, then returns a statement's rows without a look.
            w->readWorkbookFile = [hold](const QString &) {
                hold->held = true;
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
                while (!hold->letGo && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                hold->sawCancel = currentReadWatch()->cancelled();
                hold->ended = true;
                WorkbookRange r;
                for (int k = 0; k < 1000; ++k)
                    r.rows.append(
                        {QStringLiteral("03/12/2026"), QStringLiteral("TRF %1").arg(k), QStringLiteral("1000")});
                return r;
            };
            testDialogs().fileAnswers.push_back(QStringLiteral("mutasi.xlsx"));
            w->btnBuka->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return hold->held.load(); }, kBoundMs));
        }
        QElapsedTimer sinceClose;
        sinceClose.start();
        w->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, kBoundMs));
        EXPECT_LT(sinceClose.elapsed(), kAtOnceMs);
        // The window went while its reader was still held.
        EXPECT_FALSE(hold->ended);
        EXPECT_EQ(TBackgroundRead::runningReads(), 1);
        bool answered = false;
        QElapsedTimer sinceAsked;
        sinceAsked.start();
        QTimer::singleShot(0, qApp, [&] { answered = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kBoundMs));
        EXPECT_LT(sinceAsked.elapsed(), kAtOnceMs);

        // Let go, the reader sees the cancel: at its next look it stops there.
        hold->letGo = true;
        EXPECT_TRUE(readsGone());
        EXPECT_TRUE(hold->ended);
        EXPECT_TRUE(hold->sawCancel);
        EXPECT_EQ(hold->stoppedByWatch.load(), c.looks);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();
    }
}

// The reader stops at its next look once cancelled, not at the end of the file: a statement
// of 20,000 rows cancelled at its fifth look goes no further; how far it came only grows.
TEST_F(ApplicantBills, TheWorkbookReaderStopsAtItsNextLookOnceCancelled)
{
    const QString path = testdb::tempDir() + QStringLiteral("/panjang.xlsx");
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Mutasi");
    for (int k = 0; k < 20000; ++k) {
        worksheet_write_string(ws, lxw_row_t(k), 0, QStringLiteral("TRF %1").arg(k).toUtf8().constData(), nullptr);
        worksheet_write_number(ws, lxw_row_t(k), 1, 1000 + k, nullptr);
    }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    // Uncancelled, the read looks many times, how far never going back.
    ReadWatch whole;
    int looks = 0;
    int last = 0;
    bool grows = true;
    whole.onLook = [&](ReadWatch &w) {
        ++looks;
        grows = grows && w.permille() >= last;
        last = w.permille();
    };
    {
        const ReadWatchScope scope(&whole);
        EXPECT_EQ(readWorkbook(path).rows.size(), 20000);
    }
    EXPECT_GT(looks, 10);
    EXPECT_TRUE(grows);
    EXPECT_GT(whole.permille(), 0);

    ReadWatch cancelled;
    int seen = 0;
    cancelled.onLook = [&](ReadWatch &w) {
        if (++seen == 5)
            w.cancel();
    };
    const ReadWatchScope scope(&cancelled);
    EXPECT_THROW(readWorkbook(path), ReadCancelled);
    EXPECT_EQ(seen, 5);
}
