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

} // namespace
