#pragma once
// Single statements and single values through the data module's shared queries, with
// bound parameters, each leaving its connection as the screens expect afterwards.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

// ":name" parameters and their values.
using StatementParams = QList<std::pair<QString, QVariant>>;

// One statement through DM->ExecRs; the ODBC connection is released afterwards, also
// when the database refuses the statement (the error is rethrown). Returns the rows affected.
int execOdbc(const QString &sql, const StatementParams &params = {});
// The first row of a select through the ODBC path into DM->Rs (left open for reading);
// false when there is no row or the fetch failed.
bool readOdbcRow(const QString &sql, const StatementParams &params);
// The first column of the first row of a select on the native path (ZQueryRe), with bound
// parameters; empty text when there is no row.
QString nativeValue(const QString &sql, const StatementParams &params);
// One statement through DM->ZQueryRs on the native path; returns the rows affected.
int execNative(const QString &sql, const StatementParams &params);
// The name of a member of staff (fn_namapegawai) for the id text a hint holds.
QString staffName(const QString &staffId);

// Runs fn; a database refusal or conversion failure goes to the default error box, as
// an error no handler caught does in the running program.
void guarded(const std::function<void()> &fn);
