// What both connection paths carry to the server: the date style, the keepalive settings,
// and no state that must outlive one statement (a connection pooler in transaction mode
// lends each transaction any of its server connections).
#include "database/datamodule.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDate>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {

class Connection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override
    {
        DM->ZQueryRs->Close();
        DM->ZRs->Close();
        CloseAdoConnection();
        resetSession();
    }
    void TearDown() override
    {
        DM->ZQueryRs->Close();
        DM->ZDBConn->Disconnect();
        CloseAdoConnection();
    }
};

// One column of every row of a select, through the native path or the ODBC path.
using Fetch = std::function<QStringList(const QString &sql, const QString &param)>;

QStringList fetchNative(const QString &sql, const QString &param)
{
    DM->ZQueryRs->setSQL(sql);
    DM->ZQueryRs->ParamByName(QStringLiteral("p")).setAsString(param);
    DM->ZRs->Open();
    QStringList out;
    for (DM->ZRs->First(); !DM->ZRs->Eof(); DM->ZRs->Next())
        out << DM->ZRs->Fields(0).asString();
    DM->ZRs->Close();
    return out;
}

QStringList fetchOdbc(const QString &sql, const QString &param)
{
    DM->dtsRs->setCommandText(sql);
    DM->dtsRs->Parameters().setByName(QStringLiteral("p"), param);
    OpenClientData(*DM->Rs);
    QStringList out;
    for (DM->Rs->First(); !DM->Rs->Eof(); DM->Rs->Next())
        out << DM->Rs->Fields(0).asString();
    DM->Rs->Close();
    for (const ShownMessage &m : testDialogs().shown)
        ADD_FAILURE() << m.text.toStdString();
    return out;
}

const std::pair<const char *, Fetch> kPaths[] = {{"native", fetchNative}, {"odbc", fetchOdbc}};

// The suite database's default date style for new server connections, reset afterwards.
class ServerDateStyle {
public:
    explicit ServerDateStyle(const QString &style)
    {
        testdb::exec(QStringLiteral("alter database \"%1\" set datestyle = '%2'").arg(testdb::database(), style));
    }
    ~ServerDateStyle() { testdb::exec(QStringLiteral("alter database \"%1\" reset datestyle").arg(testdb::database())); }
};

TEST_F(Connection, DatesArriveExactWhateverTheServersDateStyle)
{
    for (const char *style : {"SQL, MDY", "German", "Postgres, MDY"}) {
        const ServerDateStyle server{QLatin1String(style)};
        for (const auto &[path, fetch] : kPaths) {
            SCOPED_TRACE(std::string(path) + " / " + style);
            const QString dates = fetch(
                QStringLiteral("select d from (values (date '2025-08-17'), (cast(:p as date))) v (d) order by d"),
                QStringLiteral("01/02/2025")).join(u' ');
            // Day-first text reads as day first.
            EXPECT_EQ(dates.toStdString(), "01/02/2025 17/08/2025");
        }
    }
}

// A statement the server keeps under a name outlives the transaction it was made in.
TEST_F(Connection, NeitherPathLeavesANamedStatementOnTheServer)
{
    for (const auto &[path, fetch] : kPaths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fetch(QStringLiteral("select name from pg_prepared_statements where name <> :p"), QStringLiteral("-"))
                      .join(u' ')
                      .toStdString(),
                  "");
    }
}

// The TCP sockets of this process connected to the port the data module uses.
std::set<int> serverSockets()
{
    std::set<int> fds;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &len) == 0 && peer.sin_family == AF_INET
            && ntohs(peer.sin_port) == testdb::port())
            fds.insert(fd);
    }
    return fds;
}

int socketOption(int fd, int level, int name)
{
    int value = -1;
    socklen_t len = sizeof value;
    EXPECT_EQ(getsockopt(fd, level, name, &value, &len), 0);
    return value;
}

TEST_F(Connection, AVanishedServerIsNoticedWithinAboutAMinuteOnBothPaths)
{
    const std::pair<const char *, std::function<void()>> opens[] = {
        {"native", [] { DM->ZDBConn->Connect(); }},
        {"odbc", [] { DM->DBConn->Open(); }},
    };
    for (const auto &[path, open] : opens) {
        SCOPED_TRACE(path);
        const std::set<int> before = serverSockets();
        open();
        std::set<int> added;
        for (int fd : serverSockets())
            if (!before.contains(fd))
                added.insert(fd);
        ASSERT_EQ(added.size(), 1u);
        const int fd = *added.begin();
        EXPECT_EQ(socketOption(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
        // Idle time before the first probe plus the unanswered probes.
        const int silence = socketOption(fd, IPPROTO_TCP, TCP_KEEPIDLE)
            + socketOption(fd, IPPROTO_TCP, TCP_KEEPINTVL) * socketOption(fd, IPPROTO_TCP, TCP_KEEPCNT);
        EXPECT_GT(silence, 0);
        EXPECT_LE(silence, 75);
        // Data the server never acknowledges: no keepalive probes while it waits.
        const int unacknowledgedMs = socketOption(fd, IPPROTO_TCP, TCP_USER_TIMEOUT);
        EXPECT_GT(unacknowledgedMs, 0);
        EXPECT_LE(unacknowledgedMs, 75000);
        DM->ZDBConn->Disconnect();
        CloseAdoConnection();
    }
}

// A setting of the program's login in one database (as ALTER ROLE ... SET, which the login
// may make for itself), taken back afterwards however the test ends. Every workstation
// logs in as that login; a database of the test's own keeps the setting from every other
// session and pool of the suite's.
class LoginSetting {
public:
    LoginSetting(const QString &database, const QString &name, const QString &value) : database_(database), name_(name)
    {
        testdb::exec(QStringLiteral("alter role \"%1\" in database \"%2\" set %3 = %4")
                         .arg(testdb::user(), database_, name_, value));
    }
    ~LoginSetting()
    {
        testdb::exec(QStringLiteral("alter role \"%1\" in database \"%2\" reset %3").arg(testdb::user(), database_, name_));
    }

private:
    QString database_, name_;
};

// The data module's sessions on another database for the length of a test, on the suite's
// again afterwards.
struct OnDatabase {
    OnDatabase(const QString &database, const QString &port)
    {
        DM->setConnection(testdb::host(), port, database, testdb::user(), testdb::password());
    }
    ~OnDatabase()
    {
        CloseAdoConnection();
        DM->ZDBConn->Disconnect();
        testdb::connectDataModule();
    }
};

// The settings the login could give itself to refuse or mislead every workstation's
// sessions are pinned as each session starts, on both paths: each is set in turn, and a
// session reads as if it were not.
TEST_F(Connection, TheLoginsOwnSettingsNeitherRefuseNorMisleadTheSessions)
{
    // Each setting is made in a database of the test's own, which no session of the suite's
    // (nor a pool kept ready for them) meets. A pooler in transaction mode refuses start-up
    // options, so the sessions pin them where a workstation reaches the server itself: both
    // runs connect there for this test (what a pooler's workstations see is the test below).
    const testdb::OtherDatabase own(QStringLiteral("pins"));
    const OnDatabase direct(own.name(), qEnvironmentVariable("TARVELO_TEST_PGPORT"));
    const struct {
        const char *name;
        const char *value;
        const char *sql; // run with :p = 'x'
        const char *read;
    } cases[] = {
        {"local_preload_libraries", "'x'", "select current_setting('local_preload_libraries') || :p", "x"},
        {"default_transaction_read_only", "on", "select current_setting('transaction_read_only') || :p", "offx"},
        {"default_transaction_isolation", "serializable", "select current_setting('transaction_isolation') || :p",
         "read committedx"},
        {"statement_timeout", "'1ms'", "select :p from pg_sleep(0.05)", "x"},
        {"search_path", "pg_catalog", "select coalesce(to_regclass('t_fakultas')::text, 'none') || :p", "t_fakultasx"},
        {"role", "tarvelo_program", "select current_user || :p", nullptr},
        {"transform_null_equals", "on", "select case when null = null then 'equal' else 'unknown' end || :p",
         "unknownx"},
        {"bytea_output", "escape", "select decode('00ff', 'hex')::text || :p", "\\x00ffx"},
        {"IntervalStyle", "sql_standard", "select interval '1 day 2 hours'::text || :p", "1 day 02:00:00x"},
    };
    for (const auto &c : cases) {
        const LoginSetting setting(own.name(), QLatin1String(c.name), QLatin1String(c.value));
        const QString read = c.read ? QLatin1String(c.read) : testdb::user() + u'x';
        for (const auto &[path, fetch] : kPaths) {
            SCOPED_TRACE(std::string(path) + " / " + c.name);
            // A session that starts now, after the setting.
            DM->ZQueryRs->Close();
            DM->ZDBConn->Disconnect();
            CloseAdoConnection();
            try {
                EXPECT_EQ(fetch(QLatin1String(c.sql), QStringLiteral("x")), QStringList{read});
            } catch (const DatabaseError &e) {
                ADD_FAILURE() << e.message().toStdString();
            }
            testDialogs().shown.clear();
        }
    }
}

// A library the login names to load into each session, which the server lacks, refuses
// every session of every workstation at its start. Directly, the session's pins keep it
// out; through a pooler, which refuses them, the operator reads why in our words and the
// administrator's cure. Each path connects to a database of its own, which no session of
// the login reached before, so a pooler has no server session of it ready from before the
// setting.
TEST_F(Connection, ALoginsLibraryThatRefusesEverySessionIsNamedWithItsCure)
{
    const QString words = QStringLiteral(
        "Database menolak sambungan karena setelan login database %1 sendiri: local_preload_libraries menyebut pustaka "
        "yang tidak ada di server, sehingga semua komputer yang memakai login ini ditolak. Minta administrator database "
        "menjalankan: alter role %1 reset local_preload_libraries; (sql/load berikutnya juga menghapusnya). (")
                              .arg(testdb::user());
    // The one value of a select on each path; a refusal throws.
    const std::pair<const char *, std::function<QString(const QString &)>> paths[] = {
        {"native", [](const QString &sql) { return GetSQLValue(sql); }},
        {"odbc",
         [](const QString &sql) {
             DM->dtsRs->setCommandText(sql);
             DM->dtsRs->Open();
             const QString v = DM->dtsRs->rows().Fields(0).asString();
             DM->dtsRs->Close();
             return v;
         }},
    };
    for (const auto &[path, fetch] : paths) {
        SCOPED_TRACE(path);
        const testdb::OtherDatabase own(QStringLiteral("pustaka_") + QLatin1String(path));
        const LoginSetting library(own.name(), QStringLiteral("local_preload_libraries"), QStringLiteral("'x'"));
        const OnDatabase session(own.name(), QString::number(testdb::port()));
        QString shown, read;
        try {
            read = fetch(QStringLiteral("select current_setting('local_preload_libraries') || 'x'"));
        } catch (const DatabaseError &e) {
            shown = e.message();
        }
        if (testdb::pooled()) {
            EXPECT_TRUE(shown.startsWith(words)) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QLatin1String("$libdir/plugins/x"))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, QString());
            EXPECT_EQ(read, QStringLiteral("x"));
        }
    }
}

} // namespace
