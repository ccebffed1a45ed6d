// The registration billing numbers on the real database: the numbers the database makes,
// the split of all bills into files of 10,000, and the idle lock around the window.
#include "bank/unitExportFormulirbankMandiri.h"
#include "database/errors.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"
#include "tests/support/testshell.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each case starts from an empty t_billingformulir and t_utility, with a session for admin at
// LOKET. It has its own program folder whose export folder receives the files. The database
// connection is made once for the whole suite.
class ExportMandiri : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override
    {
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("LOKET"),
                      .emptied = {QStringLiteral("t_billingformulir"), QStringLiteral("t_utility")}});
        // The one utility row sets intake year 2026 and the form price for one, two and three
        // choices. That is why a two-choice bill later carries 200000 in its item slot.
        testdb::exec(QStringLiteral("insert into t_utility (f_angkatanpmb, f_tarifsatupilihan, f_tarifduapilihan, "
                                    "f_tariftigapilihan) values (2026, 150000, 200000, 250000)"));
    }
    // Bills made straight into the stock, numbered 1 to n with one choice.
    static void stock(int n)
    {
        // Bill n gets number 'B' followed by n padded to seven digits, so n = 42 gives B0000042,
        // with f_urutan = n. With n = 0 the series is empty and nothing is inserted.
        testdb::exec(QStringLiteral("insert into t_billingformulir (f_billing_no, f_angkatan, f_jumlahpilihan, "
                                    "f_urutan, f_hargaformulir, f_tanggalawal, f_tanggalakhir) select 'B' || "
                                    "lpad(n::text, 7, '0'), 2026, 1, n, 150000, date '2026-01-02', date '2026-12-31' "
                                    "from generate_series(1, %1) n")
                         .arg(n));
    }
    // The file must end in a line feed, so the last split piece is empty and is dropped. An empty
    // file therefore yields no lines. Each remaining line must keep its carriage return, so every
    // line ended in CR LF.
    static QList<QByteArray> lines(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QList<QByteArray> out = f.readAll().split('\n');
        EXPECT_TRUE(out.last().isEmpty());
        out.removeLast();
        for (const QByteArray &l : out)
            EXPECT_TRUE(l.endsWith('\r'));
        return out;
    }
    TempProgramFolder folder{{"export"}};
};

// Records the idle timer's on/off state in a field rather than running a timer. It starts on, as
// the lock is before any window opens.
class IdleShell : public TestShell {
public:
    void setTimer1Enabled(bool on) override { timer = on; }
    bool timer1Enabled() const override { return timer; }
    bool timer = true;
};

} // namespace

TEST_F(ExportMandiri, TheDatabaseMakesNumbersPerChoiceAndContinuesThem)
{
    // The argument is bills per choice: 2 per choice for three choices makes 6. The second call
    // adds one more per choice, continuing each run at 000003 instead of starting again at 000001.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_export_data_bankmandiri(2)")), QStringLiteral("6"));
    testdb::exec(QStringLiteral("select fn_export_data_bankmandiri(1)"));
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(f_1, ',' order by f_1) from web_export_mandiri")),
              QStringLiteral("20261000001,20261000002,20261000003,20262000001,20262000002,20262000003,"
                             "20263000001,20263000002,20263000003"));
    // f_6, f_32, f_33 and f_57 of one two-choice bill are joined with '/'. The C++ literal
    // "\\\\\\" is three backslashes.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_6 || '/' || f_32 || '/' || f_33 || '/' || f_57 from "
                                           "web_export_mandiri where f_1 = '20262000003'")),
              QStringLiteral("2 PILIHAN/01\\TOTAL\\TOTAL\\200000/\\\\\\/~"));
}

TEST_F(ExportMandiri, SplitsAllBillsIntoFilesOfTenThousand)
{
    struct Case {
        int bills;
        QList<int> linesPerFile;
    };
    // The boundaries are: no bills writes no file, 20000 fills exactly two files, and one bill
    // more opens a third file holding a single line.
    const QList<Case> cases = {{0, {}}, {20000, {10000, 10000}}, {20001, {10000, 10000, 1}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bills);
        // The fixture's SetUp runs once per test, not once per loop case, so the table and the
        // export folder are cleared here.
        testdb::exec(QStringLiteral("delete from t_billingformulir"));
        for (const QFileInfo &f : QDir(folder.path("export")).entryInfoList(QDir::Files))
            QFile::remove(f.filePath());
        stock(c.bills);
        TfrmExportBankMandiri w;
        const QStringList files = w.ExportAll();
        ASSERT_EQ(files.size(), c.linesPerFile.size());
        // Compared with the returned list, so no file beyond those reported is left in the folder.
        EXPECT_EQ(QDir(folder.path("export")).entryList(QDir::Files).size(), c.linesPerFile.size());
        for (int k = 0; k < files.size(); ++k) {
            EXPECT_EQ(files[k], folder.path(QStringLiteral("export/IKW_EXPORT_FORMULIR_CAMARU_BANKMANDIRI_2026_%1.csv")
                                                .arg(k + 1)));
            const QList<QByteArray> l = lines(files[k]);
            ASSERT_EQ(l.size(), c.linesPerFile[k]);
            // File k starts with bill (k - 1) * 10,000 + 1 in the order of the numbers.
            EXPECT_TRUE(l.first().startsWith(QStringLiteral("B%1|").arg(k * 10000 + 1, 7, 10, QLatin1Char('0')).toLatin1()));
            // 56 separators means 57 fields on every first line.
            EXPECT_EQ(l.first().count('|'), 56);
        }
        // Row 0 is the header, so the grid never holds more than one chunk of bills.
        EXPECT_LE(w.Grid->RowCount() - 1, 10000);
    }
    // The third chunk skips the 2 × 10000 bills of the first two.
    EXPECT_TRUE(TfrmExportBankMandiri::chunkQuery(3).endsWith(QStringLiteral("OFFSET 20000")));
}

// Each file is written while the next chunk is read: a file refused (here its name taken
// by a folder) is told with its cause, the files before it stay written and none after it
// is written.
TEST_F(ExportMandiri, ARefusedFileIsToldAndNoFileAfterItIsWritten)
{
    stock(20001);
    const QString second = folder.path("export/IKW_EXPORT_FORMULIR_CAMARU_BANKMANDIRI_2026_2.csv");
    // Making a directory at the second file's name forces that write to fail after the first file
    // is written.
    ASSERT_TRUE(QDir().mkpath(second));
    TfrmExportBankMandiri w;
    try {
        w.ExportAll();
        ADD_FAILURE() << "exported";
    } catch (const TarveloError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot Create file %1 (nama itu dipakai sebuah folder)").arg(second));
    }
    // Listing hidden files too shows that neither a partial second file nor any third file was
    // left.
    EXPECT_EQ(QDir(folder.path("export")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"IKW_EXPORT_FORMULIR_CAMARU_BANKMANDIRI_2026_1.csv"});
}

TEST_F(ExportMandiri, BrowseShowsCountAndSampleAndTheIdleLockReturnsWhenTheWindowCloses)
{
    // 150 bills is more than the 100 rows the browse shows, so the count and the sample differ.
    stock(150);
    IdleShell shell;
    auto *w = new TfrmExportBankMandiri;
    // The single queued answer declines Create's question.
    testDialogs().confirmAnswers.assign(1, false);
    w->btnCreate->click(); // Cancel: only the refresh, the lock stays on
    EXPECT_TRUE(shell.timer);
    EXPECT_EQ(w->edtRecord->text(), QStringLiteral("150"));
    w->btnBrowse->click();
    EXPECT_FALSE(shell.timer);
    // 100 sample rows out of the 150 counted. Row 100, column 57 holds the last field of the last
    // sampled bill.
    EXPECT_EQ(w->Grid->RowCount() - 1, 100);
    EXPECT_EQ(w->Grid->Cells(1, 1), QStringLiteral("B0000001"));
    EXPECT_EQ(w->Grid->Cells(57, 100), QStringLiteral("~"));
    // The window is made on the heap so the test controls when it closes and can check that the
    // timer comes back.
    delete w;
    EXPECT_TRUE(shell.timer);
}

// A count typed with letters, or not typed, is refused in the window naming the field,
// before the question: no question is queued, so one asked fails the case, and no bill
// is made.
TEST_F(ExportMandiri, ACountThatIsNoWholeNumberIsRefusedBeforeTheQuestion)
{
    const struct {
        const char *field;
        const char *typed;
        const char *told;
    } cases[] = {
        {"edtFormulir", "30x00", "TOTAL FORMULIR PER PILIHAN HARUS BERUPA ANGKA"},
        {"edtFormulir", "tiga", "TOTAL FORMULIR PER PILIHAN HARUS BERUPA ANGKA"},
        {"edtFormulir", "", "TOTAL FORMULIR PER PILIHAN HARUS BERUPA ANGKA"},
        {"edtFormulir", "99999999999", "TOTAL FORMULIR PER PILIHAN TERLALU BESAR"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        TfrmExportBankMandiri w;
        // The window is shown so that focus moved to the refused field can be read back.
        w.show();
        auto *field = w.findChild<QLineEdit *>(QLatin1String(c.field));
        ASSERT_NE(field, nullptr);
        field->setText(QLatin1String(c.typed));
        // Dialogs are reset after the text is set, so the only text recorded is the refusal.
        testDialogs().reset();
        w.btnCreate->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{QLatin1String(c.told)});
        EXPECT_EQ(w.focusWidget(), field);
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_billingformulir")), QStringLiteral("0"));
    }
}
