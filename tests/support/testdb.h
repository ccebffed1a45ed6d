#pragma once
// Each test suite (one executable) works on a database of its own, copied from the template
// that scripts/test loaded with sql/. The copy is made on first use and dropped at exit.
// A missing server or template is a loud failure, never a silent skip.

#include <QString>
#include <QStringList>

namespace testdb {

// The suite's database name (created on first call).
QString database();
// Where the data module connects: the test server, or in a pooled run (ctest entries
// marked pooled) the connection pooler in front of it. It logs in as the program's login of
// an installation: a role holding tarvelo_program alone, with its password.
QString host();
int port();
QString user();
QString password();
bool pooled();
// The administrator (a superuser), whom the fixtures and checks below log in as, straight
// to the server.
QString adminUser();

// Points DM's native connection (ZDBConn) and ODBC connection (DBConn) at the suite's
// database, as the main window does with the connection profile.
void connectDataModule();

// Direct statements on the suite's database through a connection of the test's own, as the
// administrator, for fixtures and checks; they never touch DM. Errors throw DatabaseError.
void exec(const QString &sql);
// First column of the first row as text; empty text when there is no row.
QString value(const QString &sql);
// All rows, each row's columns joined by "|".
QStringList rows(const QString &sql);
// Empties the tables in one statement, their identity sequences starting again at 1. Rows
// of other tables that refer to them by a foreign key go with them, as such rows cannot
// outlive what they refer to.
void emptyTables(const QStringList &tables);

// A second database copied from the template, under the suite's name and SUFFIX, dropped
// (whoever is still connected) when it goes: for a setting of the login's that every
// session of its database would meet, kept from the suite's own sessions and pools.
class OtherDatabase {
public:
    explicit OtherDatabase(const QString &suffix);
    ~OtherDatabase();
    OtherDatabase(const OtherDatabase &) = delete;
    OtherDatabase &operator=(const OtherDatabase &) = delete;
    const QString &name() const { return name_; }

private:
    QString name_;
};

// A fresh empty folder for files a test writes (removed at exit).
QString tempDir();

} // namespace testdb
