// The default error box tells a refusal of the database from a fault: a refusal in our
// words reads as a field's refusal does, a fault stays an error.
#include "tests/support/gui.h"

#include "database/dialogs.h"
#include "database/errors.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/qtdialogs.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RefusalBox : public ::testing::Test {
protected:
    // The suite's own session, so that it runs alone as well as among the others.
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override
    {
        resetSession();
        // The curriculum a duplicate is refused against.
        execNative(QStringLiteral("insert into t_kurikulum (f_kurikulum) values ('QK1') on conflict do nothing"));
    }
    void TearDown() override { execNative(QStringLiteral("delete from t_kurikulum where f_kurikulum = 'QK1'")); }
};

struct Statement {
    const char *what;
    const char *sql;
    bool refusal;
    const char *told; // the box's text, or its beginning for the server's words
};

// Our functions' refusals under the states they raise, a key our words name, and the
// server's own words for what no rule of ours refused.
const Statement statements[] = {
    {"a function's refusal", "do $$ begin raise exception 'NILAI UJIAN TIDAK SAH'; end $$", true,
     "NILAI UJIAN TIDAK SAH"},
    {"a function's refusal of a value", "do $$ begin raise exception 'JUMLAH BAYAR 0 TIDAK SAH' using errcode = '22023'; end $$",
     true, "JUMLAH BAYAR 0 TIDAK SAH"},
    {"a constraint of ours", "do $$ begin raise exception 'TAGIHAN SUDAH LUNAS' using errcode = 'check_violation'; end $$",
     true, "TAGIHAN SUDAH LUNAS"},
    {"a key another row holds", "insert into t_kurikulum (f_kurikulum) values ('QK1')", true,
     "KURIKULUM QK1 SUDAH ADA"},
    {"a statement the server cannot run", "selec 1", false, "syntax error"},
    {"a fault of a value in the server's words", "select 1 / (select count(*) from t_kurikulum where false)", false,
     "division by zero"},
    {"a function's fault in its own words", "do $$ begin raise exception 'Jadwal 7 tidak ada' using errcode = 'P0002'; end $$",
     false, "Jadwal 7 tidak ada"},
    // Words in capitals do not make a refusal of a state no rule of ours raises: a table
    // missing, a statement the server cannot parse, a fault inside the server.
    {"a missing table told in capitals", "do $$ begin raise exception 'TABEL UJIAN TIDAK ADA' using errcode = '42P01'; end $$",
     false, "TABEL UJIAN TIDAK ADA"},
    {"a syntax error told in capitals", "do $$ begin raise exception 'PERINTAH TIDAK DIKENAL' using errcode = '42601'; end $$",
     false, "PERINTAH TIDAK DIKENAL"},
    {"a fault of the server told in capitals", "do $$ begin raise exception 'KESALAHAN DALAM' using errcode = 'XX000'; end $$",
     false, "KESALAHAN DALAM"},
};

// A handler's refusal from the database comes in the box a field's refusal comes in.
TEST_F(RefusalBox, AHandlersRefusalReadsAsAFieldsAndAFaultStaysAnError)
{
    for (const Statement &s : statements) {
        SCOPED_TRACE(s.what);
        QPushButton button;
        onSignal(&button, &QPushButton::clicked, &button, [&] { execNative(QString::fromUtf8(s.sql)); });
        testDialogs().reset();
        button.click();
        ASSERT_EQ(testDialogs().shown.size(), 1);
        const ShownMessage &box = testDialogs().shown[0];
        EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(s.told))) << box.text.toStdString();
        if (s.refusal) {
            EXPECT_EQ(box.kind, QStringLiteral("message"));
            EXPECT_EQ(box.caption, QStringLiteral("Warning"));
        } else {
            EXPECT_EQ(box.kind, QStringLiteral("error"));
        }
    }
}

// A session the server ends under a handler's statement is a fault, told in the error box in
// our words: what was being done is not saved and the next action connects anew, which it
// does.
TEST_F(RefusalBox, ALostSessionSaysNothingWasSavedAndTheNextActionReconnects)
{
    QPushButton button;
    QString sql = QStringLiteral("do $$ begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); end $$");
    onSignal(&button, &QPushButton::clicked, &button, [&] { execNative(sql); });
    testDialogs().reset();
    button.click();
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(testDialogs().shown[0].text,
              QStringLiteral("Hubungan ke database terputus: yang sedang dikerjakan TIDAK disimpan. Tindakan berikutnya "
                             "menyambung kembali ke database; ulangi yang tadi. (terminating connection due to "
                             "administrator command)"));
    sql = QStringLiteral("select 1");
    testDialogs().reset();
    button.click();
    EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'|').toStdString();
}

// On screen: a refusal is the warning box titled "Warning", a fault the error box titled
// with the program's name.
TEST_F(RefusalBox, TheBoxShownIsTheWarningForARefusalAndTheErrorForAFault)
{
    QtDialogs boxes;
    setDialogs(&boxes);
    struct Seen {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
    };
    QList<Seen> seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.append({box->icon(), box->windowTitle(), box->text()});
            box->accept();
        }
    });
    answer.start(10);
    const QString name = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName(QStringLiteral("tarvelo"));
    for (const Statement &s : statements) {
        SCOPED_TRACE(s.what);
        seen.clear();
        try {
            execNative(QString::fromUtf8(s.sql));
            ADD_FAILURE() << "not refused";
        } catch (const DatabaseError &e) {
            showErrorBox(e);
        }
        ASSERT_EQ(seen.size(), 1);
        EXPECT_TRUE(seen[0].text.startsWith(QString::fromUtf8(s.told))) << seen[0].text.toStdString();
        EXPECT_EQ(seen[0].icon, s.refusal ? QMessageBox::Warning : QMessageBox::Critical);
        EXPECT_EQ(seen[0].title, s.refusal ? QStringLiteral("Warning") : QStringLiteral("tarvelo"));
    }
    setDialogs(&testDialogs());
    QApplication::setApplicationDisplayName(name);
}

} // namespace
