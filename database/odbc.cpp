// The ODBC path of the data module, on unixODBC's C API.
#include "database/datamodule.h"
#include "database/errors.h"

#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <vector>

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC with 2-byte SQLWCHAR expected");

std::u16string wide(const QString &s)
{
    return std::u16string(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
}

QString diagnostics(SQLSMALLINT type, SQLHANDLE handle, QString *state)
{
    QString text;
    SQLWCHAR sqlState[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR msg[2048];
    SQLSMALLINT len = 0;
    for (SQLSMALLINT i = 1; SQLGetDiagRecW(type, handle, i, sqlState, &native, msg,
                                           SQLSMALLINT(sizeof msg / sizeof msg[0]), &len) == SQL_SUCCESS; ++i) {
        if (i == 1 && state)
            *state = QString::fromUtf16(reinterpret_cast<const char16_t *>(sqlState), 5);
        if (!text.isEmpty())
            text += u'\n';
        text += QString::fromUtf16(reinterpret_cast<const char16_t *>(msg), qMin<int>(len, 2047));
    }
    return text.isEmpty() ? QStringLiteral("ODBC error") : text;
}

// The driver wraps what the server said: "ERROR: <message>\nDETAIL: <detail>;\nError
// while executing the query". The operator reads the server's message and detail as the
// native path gives them.
QString serverWords(const QString &text)
{
    static const QRegularExpression wrapped(QStringLiteral("^(?:ERROR|FATAL|PANIC): +(.*);\\nError while [^\\n]*$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = wrapped.match(text);
    if (!m.hasMatch())
        return text;
    QString words = m.captured(1);
    words.replace(QStringLiteral("\nDETAIL: "), QStringLiteral("\n"));
    return words;
}

[[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE h, const QString &sql, const QString &origin)
{
    QString state;
    const QString said = serverWords(diagnostics(type, h, &state));
    const QString text = sessionLostState(state) ? sessionLostWords(said) : keyRefusalWords(state, said);
    // A wait for a held row that ended reads as on the native path.
    throw DatabaseError(heldRowWaitEnded(state) ? lockTimeoutMessage() : text, state, sql, origin);
}

// A statement handle, freed however the statement ends.
struct StmtGuard {
    SQLHSTMT h;
    ~StmtGuard() { SQLFreeHandle(SQL_HANDLE_STMT, h); }
};

// Runs a statement without parameters or rows on its own handle.
void execDirect(SQLHDBC dbc, const QByteArray &sql, const QString &origin)
{
    SQLHSTMT st = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
    const StmtGuard guard{st};
    const SQLRETURN rc = SQLExecDirect(st, reinterpret_cast<SQLCHAR *>(const_cast<char *>(sql.constData())),
                                       SQLINTEGER(sql.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        fail(SQL_HANDLE_STMT, st, QString::fromLatin1(sql), origin);
}

FieldType odbcFieldType(SQLSMALLINT t)
{
    switch (t) {
    case SQL_BIT: return FieldType::Boolean;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER: return FieldType::Integer;
    case SQL_BIGINT: return FieldType::LargeInt;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return FieldType::Float;
    case SQL_NUMERIC:
    case SQL_DECIMAL: return FieldType::Numeric;
    case SQL_TYPE_DATE:
    case SQL_DATE: return FieldType::Date;
    case SQL_TYPE_TIME:
    case SQL_TIME: return FieldType::Time;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return FieldType::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return FieldType::Blob;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR: return FieldType::Memo;
    default: return FieldType::String;
    }
}

// One column value, read in pieces as the driver hands it out. Text arrives as UTF-16
// with a terminator in every piece and is kept as UTF-8; bytes arrive as they are.
bool readColumn(SQLHSTMT st, SQLUSMALLINT col, bool binary, QByteArray *out)
{
    const SQLSMALLINT type = binary ? SQL_C_BINARY : SQL_C_WCHAR;
    alignas(SQLWCHAR) char buf[8192];
    const SQLLEN room = SQLLEN(sizeof buf) - (binary ? 0 : SQLLEN(sizeof(SQLWCHAR)));
    QByteArray bytes;
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN rc = SQLGetData(st, col, type, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            fail(SQL_HANDLE_STMT, st, QString(), QStringLiteral("dtsRs"));
        if (ind == SQL_NULL_DATA)
            return false;
        bytes.append(buf, (ind == SQL_NO_TOTAL || ind > room) ? room : ind);
        if (rc == SQL_SUCCESS)
            break;
    }
    *out = binary ? bytes
                  : QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2)
                        .toUtf8();
    return true;
}

} // namespace

TADOConnection::~TADOConnection()
{
    Close();
    if (env_)
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

void TADOConnection::Open()
{
    if (dbc_)
        return;
    if (WillConnect)
        WillConnect();
    if (!env_) {
        SQLHENV env = nullptr;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
            throw DatabaseError(QStringLiteral("ODBC driver manager unavailable"), QString(), QString(), QStringLiteral("DBConn"));
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        env_ = env;
    }
    SQLHDBC dbc = nullptr;
    // The driver sets DateStyle and extra_float_digits for the session as it connects. Both
    // hold through a connection pooler that lends each transaction any server connection:
    // the pooler follows DateStyle per client, as the server reports every change of it, and
    // any extra_float_digits above zero gives the same shortest exact float text.
    // The session's pins go as libpq's "options" with the other libpq options, but where
    // this connection string was refused for them (a pooler in transaction mode refuses
    // "options"): there the session starts with what the login set.
    bool pinned = pinsRefusedBy_ != ConnectionString;
    for (;;) {
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc);
        SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
        QString pq = PqOptions;
        if (pinned) {
            // A libpq value in quotes, its backslashes and quotes escaped; it holds no brace.
            QString pins = QString::fromLatin1(sessionPinOptions());
            pins.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
            pq += (pq.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("options='") + pins + u'\'';
        }
        std::u16string cs =
            wide(pq.isEmpty() ? ConnectionString : ConnectionString + QStringLiteral(";pqopt={") + pq + u'}');
        SQLWCHAR out[1024];
        SQLSMALLINT outLen = 0;
        const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR *>(cs.data()),
                                               SQLSMALLINT(cs.size()), out, 1024, &outLen, SQL_DRIVER_NOPROMPT);
        if (SQL_SUCCEEDED(rc))
            break;
        QString state;
        const QString text = diagnostics(SQL_HANDLE_DBC, dbc, &state);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        dbc = nullptr;
        if (pinned && startupOptionsRefused(text)) {
            pinsRefusedBy_ = ConnectionString;
            pinned = false;
            continue;
        }
        if (Disconnected)
            Disconnected();
        throw DatabaseError(connectRefusalWords(text, User), state, QString(), QStringLiteral("DBConn"));
    }
    // Each statement runs in a transaction of its own that bounds its waits for held rows
    // (lockWaitBound) and ends with it: the driver begins it before the first statement,
    // and execute commits it.
    SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    dbc_ = dbc;
    ++connects_;
}

void TADOConnection::Close()
{
    if (!dbc_)
        return;
    SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = nullptr;
    if (Disconnected)
        Disconnected();
}

void TADOCommandBase::setText(const QString &sql)
{
    sql_ = sql;
    parsed_ = parseNamedParams(sql, QStringLiteral("?"));
    params_.reset(parsed_.occurrences);
    Prepared = false;
}

int TADOCommandBase::execute(Dataset *rows)
{
    conn_->Open();
    SQLHDBC dbc = conn_->handle();
    try {
        execDirect(dbc, lockWaitBound(), name_);
        const int affected = executeBound(rows);
        if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_COMMIT)))
            fail(SQL_HANDLE_DBC, dbc, sql_, name_);
        return affected;
    } catch (...) {
        // A refused statement leaves nothing behind; a lost connection has rolled back by itself.
        SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
        throw;
    }
}

int TADOCommandBase::executeBound(Dataset *rows)
{
    const ParsedSql &parsed = parsed_;
    SQLHSTMT st = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, conn_->handle(), &st);
    const StmtGuard guard{st};

    // Executed directly, never prepared: the driver prepares as a named server statement,
    // which outlives the transaction and is lost when a connection pooler lends the next
    // statement another server connection. Direct execution binds the same parameters to
    // an unnamed statement that lives for this one execution.
    std::u16string text = wide(parsed.text);

    // Buffers must live until the execution; every value travels as text or bytes and the
    // server infers the type from where the parameter stands.
    const int n = params_.count();
    std::vector<std::u16string> texts(static_cast<size_t>(n));
    std::vector<QByteArray> blobs(static_cast<size_t>(n));
    std::vector<SQLLEN> lengths(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const QVariant &v = params_[i].value();
        SQLRETURN rc;
        if (isSqlNull(v)) {
            lengths[size_t(i)] = SQL_NULL_DATA;
            rc = SQLBindParameter(st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                  1, 0, nullptr, 0, &lengths[size_t(i)]);
        } else if (v.typeId() == QMetaType::QByteArray) {
            blobs[size_t(i)] = v.toByteArray();
            lengths[size_t(i)] = SQLLEN(blobs[size_t(i)].size());
            rc = SQLBindParameter(st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                  SQLULEN(qMax<qsizetype>(1, blobs[size_t(i)].size())), 0,
                                  blobs[size_t(i)].data(), lengths[size_t(i)], &lengths[size_t(i)]);
        } else {
            texts[size_t(i)] = wide(QString::fromUtf8(wireText(v)));
            lengths[size_t(i)] = SQLLEN(texts[size_t(i)].size() * sizeof(char16_t));
            rc = SQLBindParameter(st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                  SQLULEN(qMax<size_t>(1, texts[size_t(i)].size())), 0,
                                  texts[size_t(i)].data(), lengths[size_t(i)], &lengths[size_t(i)]);
        }
        if (!SQL_SUCCEEDED(rc))
            fail(SQL_HANDLE_STMT, st, sql_, name_);
    }

    const SQLRETURN rc = SQLExecDirectW(st, reinterpret_cast<SQLWCHAR *>(text.data()), SQLINTEGER(text.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        fail(SQL_HANDLE_STMT, st, sql_, name_);

    SQLLEN affected = 0;
    SQLRowCount(st, &affected);
    if (!rows)
        return int(affected);

    SQLSMALLINT ncols = 0;
    SQLNumResultCols(st, &ncols);
    QList<FieldDef> fields;
    QList<bool> binary;
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(ncols); ++c) {
        SQLWCHAR name[256];
        SQLSMALLINT nameLen = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeColW(st, c, name, 256, &nameLen, &type, &size, &digits, &nullable);
        FieldType ft = odbcFieldType(type);
        fields.append({QString::fromUtf16(reinterpret_cast<const char16_t *>(name), qMin<int>(nameLen, 255)), ft});
        binary.append(ft == FieldType::Blob);
    }
    rows->setFields(fields);
    QByteArray cell;
    for (;;) {
        const SQLRETURN f = SQLFetch(st);
        if (f == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(f))
            fail(SQL_HANDLE_STMT, st, sql_, name_);
        const int r = rows->appendRow();
        for (int c = 0; c < ncols; ++c) {
            if (!readColumn(st, SQLUSMALLINT(c + 1), binary[c], &cell))
                continue;
            // The driver writes booleans as "1"/"0" and dates ISO; keep the canonical forms.
            if (fields[c].type == FieldType::Boolean)
                cell = (cell == "1" || cell == "t" || cell == "true") ? QByteArray("t") : QByteArray("f");
            rows->setRaw(r, c, cell);
        }
    }
    rows->setActive(true);
    return int(affected);
}

void TADODataSet::Open()
{
    if (active_)
        return;
    execute(&rows_);
    active_ = true;
}

void TADODataSet::Close()
{
    rows_.Close();
    active_ = false;
}
