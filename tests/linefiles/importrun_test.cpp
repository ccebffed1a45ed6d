// Import runs on the real database: per-line runs keep the good lines and name the refused
// ones; one-transaction runs keep nothing when any line is refused.
#include "database/datamodule.h"
#include "platform/importrun.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Records only start and finish; step is ignored so the event list does not depend on how many
// lines are walked.
struct RecordingProgress : ProgressSink {
    QStringList events;
    void start(int max) override { events.append(QStringLiteral("start %1").arg(max)); }
    void step(const QString &) override {}
    void finish() override { events.append(QStringLiteral("finish")); }
};

class ImportRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral("drop table if exists imp_test; create table imp_test ("
                                    " f_nim varchar(10) primary key,"
                                    " f_jumlah numeric(14,2) not null check (f_jumlah >= 0))"));
    }
    // Each test starts from an empty imp_test, so duplicates only come from within one run.
    void SetUp() override { resetSession({.emptied = {"imp_test"}}); }

    // Line 3 is refused by the server (a negative amount), line 5 by its own content,
    // line 6 by the server again (a student number already sent on line 1).
    static LineFile file()
    {
        return LineFile::fromBytes("0012001;1500000\r\n"
                                   "0012002;250000\r\n"
                                   "0012003;-5\r\n"
                                   "\r\n"
                                   "0012005;12x\r\n"
                                   "0012001;100\r\n"
                                   "0012007;0\r\n",
                                   QStringLiteral("bayar.txt"));
    }

    // Builds the per-line callback: two required delimited fields (positions 0, 0 as for any
    // delimited layout), parsed and then inserted through the shared query.
    static ImportRun::LineStep step()
    {
        LineLayout layout;
        layout.fields = {{QStringLiteral("nim"), 0, 0, LineField::Digits, true},
                         {QStringLiteral("jumlah"), 0, 0, LineField::Amount, true}};
        // The layout is captured by value so the callback stays valid after step() returns; parse
        // throws on bad content before the query is touched.
        return [layout](int line, const QString &text) {
            const LineRecord rec = layout.parse(text, line, QStringLiteral("bayar.txt"));
            TZQuery *q = DM->ZQueryRe;
            q->setSQL(QStringLiteral("insert into imp_test (f_nim, f_jumlah) values (:nim, :jumlah)"));
            q->ParamByName(QStringLiteral("nim")).setAsString(rec.value(QStringLiteral("nim")));
            rec.amount(QStringLiteral("jumlah")).bind(q->ParamByName(QStringLiteral("jumlah")));
            q->ExecSQL();
        };
    }

    // Formats each refusal as "line sqlState"; content refusals carry an empty sqlState, which
    // gives entries such as "5 ".
    static QStringList refusedLines(const ImportReport &r)
    {
        QStringList out;
        for (const ImportRefusal &x : r.refusals)
            out.append(QStringLiteral("%1 %2").arg(x.line).arg(x.sqlState));
        return out;
    }
};

TEST_F(ImportRunTest, PerLineKeepsTheGoodLinesAndNamesTheRefusedOnes)
{
    ImportRun run;
    run.mode = ImportRun::PerLine;
    RecordingProgress progress;
    const ImportReport r = run.run(file(), step(), progress);
    // Per-line runs go on after each refusal, in file order.
    EXPECT_EQ(refusedLines(r), QStringList({"3 23514", "5 ", "6 23505"}));
    EXPECT_EQ(r.walked, 6); // the empty line is not handed on
    EXPECT_EQ(r.kept, 3);
    EXPECT_TRUE(r.committed);
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nim, f_jumlah from imp_test order by 1")),
              QStringList({"0012001|1500000.00", "0012002|250000.00", "0012007|0.00"}));
    // start gets the file's full line count, the empty line included.
    EXPECT_EQ(progress.events, QStringList({"start 7", "finish"}));
    // The run leaves no override cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(r.refusals[1].reason.contains(QStringLiteral("baris 5, kolom 9")));
}

TEST_F(ImportRunTest, OneTransactionKeepsNothingButReportsEveryRefusal)
{
    ImportRun run;
    run.mode = ImportRun::OneTransaction;
    // A run without a progress argument is also accepted.
    const ImportReport r = run.run(file(), step());
    // The refusal on line 3 does not hide the one on line 6.
    EXPECT_EQ(refusedLines(r), QStringList({"3 23514", "5 ", "6 23505"}));
    EXPECT_FALSE(r.committed);
    EXPECT_EQ(r.kept, 0);
    // Nothing committed: the two good lines are gone along with the bad ones.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from imp_test")), QStringLiteral("0"));

    // The same run without the bad lines keeps the whole file.
    LineFile good = file();
    good.lines.removeAt(5);
    good.lines.removeAt(4);
    good.lines.removeAt(2);
    const ImportReport ok = run.run(good, step());
    EXPECT_TRUE(ok.refusals.isEmpty());
    EXPECT_TRUE(ok.committed);
    EXPECT_EQ(ok.kept, 3);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from imp_test")), QStringLiteral("3"));
}

// runRows walks grid rows 1-3 as if they were lines, numbering refusals by grid row.
TEST_F(ImportRunTest, GridRowsStandForLines)
{
    TStringGrid grid;
    grid.ResetGrid({"NO", "NIM", "JUMLAH"});
    grid.setRowCount(4);
    const char *rows[][2] = {{"0012001", "100"}, {"0012002", "-1"}, {"0012003", "300"}};
    for (int r = 0; r < 3; ++r) {
        grid.setCell(1, r + 1, QString::fromLatin1(rows[r][0]));
        grid.setCell(2, r + 1, QString::fromLatin1(rows[r][1]));
    }
    ImportRun run;
    run.mode = ImportRun::PerLine;
    const ImportReport r = run.runRows(grid, [&](int row) {
        // Rebuilds a "nim;jumlah" line from the row and reuses the same step, with the row number
        // as line number; row 2's "-1" fails the check.
        step()(row, grid.Cells(1, row) + u';' + grid.Cells(2, row));
    });
    EXPECT_EQ(refusedLines(r), QStringList({"2 23514"}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nim from imp_test order by 1")), QStringList({"0012001", "0012003"}));
    // The grid is left enabled after the run.
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(ImportRunTest, TheReportIsShownInTheMessageWindow)
{
    ImportRun run;
    run.mode = ImportRun::OneTransaction;
    const ImportReport r = run.run(file(), step());
    // Renders the one-transaction report: one line per refusal, then a summary and a closing note.
    TfrmMessage *memo = showImportReport(r);
    const QStringList lines = memo->lines();
    // The joined lines are printed on failure so a wrong count can be read directly.
    ASSERT_EQ(lines.size(), 6) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Baris 3 : ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Baris 5 : bayar.txt, baris 5, kolom 9: ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Baris 6 : ")));
    // The summary counts come from the report: 6 walked, 0 kept, 3 refused.
    EXPECT_EQ(lines[4], QStringLiteral("bayar.txt : 6 baris dibaca, 0 disimpan, 3 ditolak"));
    // This closing line follows from the run not having committed.
    EXPECT_EQ(lines[5], QStringLiteral("Tidak ada data yang disimpan."));
    memo->close();
}

} // namespace
