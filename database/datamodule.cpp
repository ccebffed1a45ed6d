#include "database/datamodule.h"

#include "database/dialogs.h"
#include "database/errors.h"

#include <libpq-fe.h>
#include <libpq/libpq-fs.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <exception>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Type oids of the server's built-in types (pg_type.oid), fixed since forever.
FieldType fieldTypeOf(Oid oid)
{
    switch (oid) {
    case 16: return FieldType::Boolean;
    case 17: return FieldType::Blob;
    case 20: return FieldType::LargeInt;
    case 21:
    case 23: return FieldType::Integer;
    case 26: return FieldType::Blob; // large object, read as its bytes
    case 700:
    case 701: return FieldType::Float;
    case 1700: return FieldType::Numeric;
    case 1082: return FieldType::Date;
    case 1083:
    case 1266: return FieldType::Time;
    case 1114:
    case 1184: return FieldType::DateTime;
    case 25: return FieldType::Memo;
    default: return FieldType::String;
    }
}

constexpr Oid kOidType = 26;
constexpr Oid kByteaType = 17;

} // namespace

QString resultError(const pg_result *res, pg_conn *conn, QString *sqlState)
{
    const char *state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    *sqlState = state ? QString::fromLatin1(state) : QString();
    // A statement refused after waiting for a row that another connection holds: said so
    // that the operator knows to try again.
    if (heldRowWaitEnded(*sqlState))
        return lockTimeoutMessage();
    const char *primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString text = primary ? QString::fromUtf8(primary) : QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (const char *detail = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL) : nullptr)
        text += u'\n' + QString::fromUtf8(detail);
    return keyRefusalWords(*sqlState, text);
}

bool sessionEnded(const pg_result *res, pg_conn *conn)
{
    if (PQstatus(conn) != CONNECTION_OK)
        return true;
    // The server sends its last words (FATAL) before it closes; libpq may not have seen the
    // close yet.
    const char *severity = res ? PQresultErrorField(res, PG_DIAG_SEVERITY_NONLOCALIZED) : nullptr;
    return severity && (qstrcmp(severity, "FATAL") == 0 || qstrcmp(severity, "PANIC") == 0);
}

const QByteArray &lockWaitBound()
{
    static const QByteArray bound =
        QByteArrayLiteral("select set_config('lock_timeout', '") + QByteArray::number(kLockTimeoutSeconds)
        + QByteArrayLiteral("s', true)");
    return bound;
}

bool heldRowWaitEnded(const QString &sqlState)
{
    return sqlState == u"55P03" || sqlState == u"40P01";
}

namespace {

// The "(columns)=(values)" of a unique key's detail line: the columns split at their own
// commas (a column may be an expression such as "upper(btrim((f_kodefakultas)::text))"),
// the values as one text. False for a line of another shape.
bool keyOfLine(QStringView line, QStringList *columns, QString *values)
{
    const qsizetype open = line.indexOf(u'(');
    if (open < 0)
        return false;
    int depth = 0;
    qsizetype from = open + 1;
    for (qsizetype i = open; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            columns->append(line.mid(from, i - from).trimmed().toString());
            // The values run from "=(" to the last parenthesis of the line.
            const qsizetype close = line.lastIndexOf(u')');
            if (line.mid(i + 1, 2) != u"=(" || close <= i + 2)
                return false;
            *values = line.mid(i + 3, close - i - 3).toString();
            return true;
        } else if (c == u',' && depth == 1) {
            columns->append(line.mid(from, i - from).trimmed().toString());
            from = i + 1;
        }
    }
    return false;
}

} // namespace

QString duplicateKeyWords(const QString &sqlState, const QString &serverText)
{
    if (sqlState != u"23505")
        return serverText;
    // The detail's "(columns)=(values)", whatever language the server speaks; the
    // primary message above it names the constraint, never in this shape.
    QStringList columns;
    QString found;
    const QList<QStringView> lines = QStringView(serverText).split(u'\n');
    for (qsizetype i = 1; i < lines.size() && columns.isEmpty(); ++i)
        if (!keyOfLine(lines[i], &columns, &found))
            columns.clear();
    // The column of the code, read from its expression when the key compares the code as
    // read (trimmed, in capitals): the name that is no function's nor a type's.
    static const QRegularExpression column(QStringLiteral("(?<!::)\\b([A-Za-z_][A-Za-z0-9_]*)\\b(?!\\s*\\()"));
    const QRegularExpressionMatch named = columns.isEmpty() ? QRegularExpressionMatch() : column.match(columns.last());
    if (!named.hasMatch())
        return serverText;
    const QStringList values = found.split(QStringLiteral(", "));
    // A value with ", " in it splits further: the last column takes what the others leave.
    const QString value = values.size() < columns.size() ? found : values.mid(columns.size() - 1).join(u", ");
    return duplicateKeyField(named.captured(1)) + u' ' + value + QStringLiteral(" SUDAH ADA");
}

QString duplicateKeyField(const QString &column)
{
    QString field = column;
    if (field.startsWith(u"f_"))
        field = field.mid(2);
    static const QHash<QString, QString> words{{QStringLiteral("kodemk"), QStringLiteral("KODE MATAKULIAH")},
                                               {QStringLiteral("namajeniskeuangan"),
                                                QStringLiteral("JENIS TRANSAKSI KEUANGAN")},
                                               {QStringLiteral("nomorkwitansi"), QStringLiteral("NOMOR KWITANSI")}};
    if (const auto it = words.constFind(field); it != words.constEnd())
        return *it;
    if (field.startsWith(u"kode") && field.size() > 4)
        return QStringLiteral("KODE ") + field.mid(4).toUpper().replace(u'_', u' ');
    return field.toUpper().replace(u'_', u' ');
}

QString usedTableWords(const QString &table)
{
    static const QHash<QString, QString> words{
        {QStringLiteral("t_mahasiswa"), QStringLiteral("DATA MAHASISWA")},
        {QStringLiteral("t_mahasiswahistori"), QStringLiteral("RIWAYAT STATUS MAHASISWA")},
        {QStringLiteral("t_mahasiswabaru"), QStringLiteral("DATA MAHASISWA BARU")},
        {QStringLiteral("t_camaru"), QStringLiteral("DATA CAMARU")},
        {QStringLiteral("t_camaru_web"), QStringLiteral("DATA CAMARU WEB")},
        {QStringLiteral("web_registrasi"), QStringLiteral("DATA REGISTRASI WEB")},
        {QStringLiteral("t_pegawai"), QStringLiteral("DATA PEGAWAI")},
        {QStringLiteral("t_matakuliah"), QStringLiteral("DATA MATAKULIAH")},
        {QStringLiteral("t_fakultas"), QStringLiteral("DATA FAKULTAS")},
        {QStringLiteral("t_jurusan"), QStringLiteral("DATA JURUSAN")},
        {QStringLiteral("t_progdi"), QStringLiteral("DATA PROGRAM STUDI")},
        {QStringLiteral("t_progdipmb"), QStringLiteral("PROGRAM STUDI PMB")},
        {QStringLiteral("t_ruang"), QStringLiteral("DATA RUANG")},
        {QStringLiteral("t_ruangujian"), QStringLiteral("RUANG UJIAN")},
        {QStringLiteral("t_alokasiruangujian"), QStringLiteral("ALOKASI RUANG UJIAN")},
        {QStringLiteral("t_jadwal"), QStringLiteral("JADWAL KULIAH")},
        {QStringLiteral("t_jadwaldosen"), QStringLiteral("JADWAL DOSEN")},
        {QStringLiteral("t_jadwalpertemuan"), QStringLiteral("JADWAL PERTEMUAN")},
        {QStringLiteral("t_jadwalujian"), QStringLiteral("JADWAL UJIAN")},
        {QStringLiteral("t_transkrip"), QStringLiteral("TRANSKRIP NILAI")},
        {QStringLiteral("t_penandatangan"), QStringLiteral("PENANDATANGAN")},
        {QStringLiteral("t_suratperingatan"), QStringLiteral("SURAT PERINGATAN")},
        {QStringLiteral("t_keuangan"), QStringLiteral("KEUANGAN MAHASISWA")},
        {QStringLiteral("t_keuanganmahasiswabaru"), QStringLiteral("KEUANGAN MAHASISWA BARU")},
        {QStringLiteral("t_jenisreduksi"), QStringLiteral("JENIS REDUKSI")},
        {QStringLiteral("k_kabupaten"), QStringLiteral("TABEL KABUPATEN")},
        {QStringLiteral("k_smu"), QStringLiteral("TABEL SMU")},
        {QStringLiteral("k_gelarjenjang"), QStringLiteral("GELAR JENJANG STUDI")},
        {QStringLiteral("t_daftarpilihanjurusankerjasama"), QStringLiteral("PILIHAN KERJASAMA")},
        {QStringLiteral("t_penjualanformulir"), QStringLiteral("PENJUALAN FORMULIR")},
        {QStringLiteral("t_tarifcamaru"), QStringLiteral("TARIF CAMARU")},
        {QStringLiteral("t_materiujian"), QStringLiteral("MATERI UJIAN")},
        {QStringLiteral("t_kodemateriujian"), QStringLiteral("KODE MATERI UJIAN")},
        {QStringLiteral("t_web_progdi"), QStringLiteral("PROGRAM STUDI WEB")},
        {QStringLiteral("t_kurikulum"), QStringLiteral("DATA KURIKULUM")},
        {QStringLiteral("t_absensidosen"), QStringLiteral("ABSENSI DOSEN")}};
    if (const auto it = words.constFind(table); it != words.constEnd())
        return *it;
    QString name = table;
    if (name.startsWith(u"t_") || name.startsWith(u"k_"))
        name = name.mid(2);
    return QStringLiteral("TABEL ") + name.toUpper();
}

QString usedRowWords(const QString &sqlState, const QString &serverText)
{
    if (sqlState != u"23503")
        return serverText;
    // The names quoted in the first line, in the server's quotes or a translation's.
    static const QRegularExpression quoted(
        QStringLiteral("[\"\u00ab\u00bb\u201c\u201d\u201e]([A-Za-z_][A-Za-z0-9_$.]*)[\"\u00ab\u00bb\u201c\u201d]"));
    QStringList names;
    for (auto it = quoted.globalMatch(serverText.section(u'\n', 0, 0)); it.hasNext();)
        names << it.next().captured(1);
    if (names.size() != 3)
        return serverText;
    return QStringLiteral("DATA MASIH DIPAKAI DI ") + usedTableWords(names[2]) + QStringLiteral(", TIDAK DAPAT DIHAPUS");
}

QString keyRefusalWords(const QString &sqlState, const QString &serverText)
{
    return sqlState == u"23503" ? usedRowWords(sqlState, serverText) : duplicateKeyWords(sqlState, serverText);
}

QString sessionLostWords(const QString &serverText)
{
    QString words = QStringLiteral("Hubungan ke database terputus: yang sedang dikerjakan TIDAK disimpan. Tindakan "
                                   "berikutnya menyambung kembali ke database; ulangi yang tadi.");
    const QString said = serverText.simplified();
    if (!said.isEmpty())
        words += QStringLiteral(" (") + said + u')';
    return words;
}

bool sessionLostState(const QString &sqlState)
{
    if (sqlState == u"57P01" || sqlState == u"57P02")
        return true;
    return sqlState.startsWith(u"08") && sqlState != u"08001" && sqlState != u"08004";
}

QString lockTimeoutMessage()
{
    return QStringLiteral("Data sedang diubah di komputer lain, tidak ada yang disimpan. Coba lagi beberapa saat lagi");
}

namespace {

class NullUi : public DataModuleUi {};

// Dates arrive in ISO form whatever the server's default, and day-first text reads as day
// first. The style goes in the start-up packet, never as a session SET or an "options"
// switch: a connection pooler in transaction mode refuses "options" and hands each
// transaction any server connection, but it keeps the start-up date style per client and
// sets it on the server connection it lends. libpq puts it there from PGDATESTYLE only; the
// ODBC driver connects through libpq as well and gets the same style.
constexpr const char *kDateStyle = "ISO, DMY";

void sendDateStyleAtStartup()
{
    // Written once: later connects, from any thread, only read it.
    if (qgetenv("PGDATESTYLE") != kDateStyle)
        qputenv("PGDATESTYLE", kDateStyle);
}

struct ConnectionOption {
    const char *key;
    const char *value;
};

// Every workstation logs in as the one program login, and any role may give itself
// settings (ALTER ROLE ... SET) that every later session of the role takes, at every
// workstation. Options given as a session starts override a role's and a database's
// settings, so each session pins what such a setting could use to refuse or mislead it: a
// library to load into each session (one the server lacks refuses every connection), a
// read-only default, time limits that cut statements, waits or sessions, a session that
// ends at its first error, another role or search path, comparisons with NULL, row
// security and text read in another way. What only a superuser may set (the replication
// role, libraries loaded into every session) no login sets on itself, nor may it pin it.
// The server's time zone is left as it is: the program reads times in it.
constexpr ConnectionOption kSessionPins[] = {{"local_preload_libraries", ""},
                                             {"role", "none"},
                                             {"search_path", "public"},
                                             {"default_transaction_read_only", "off"},
                                             {"default_transaction_isolation", "read committed"},
                                             {"statement_timeout", "0"},
                                             {"lock_timeout", "0"},
                                             {"idle_in_transaction_session_timeout", "0"},
                                             {"idle_session_timeout", "0"},
                                             {"exit_on_error", "off"},
                                             {"transform_null_equals", "off"},
                                             {"row_security", "on"},
                                             {"standard_conforming_strings", "on"},
                                             {"bytea_output", "hex"},
                                             {"IntervalStyle", "postgres"}};

// A server or network that vanishes is reported within about a minute instead of a wait
// without limit: an idle connection is probed after 30 s, every 10 s, and given up after
// three unanswered probes; data the server does not acknowledge for 60 s ends it too.
constexpr ConnectionOption kKeepalive[] = {{"keepalives", "1"},
                                           {"keepalives_idle", "30"},
                                           {"keepalives_interval", "10"},
                                           {"keepalives_count", "3"},
                                           {"tcp_user_timeout", "60000"}};

// Reads the large object behind every non-NULL value of the oid columns and stores its
// bytes in place of the oid. The server wants large objects read inside a transaction:
// an enclosing one is used as it is (never committed here), otherwise a short one is
// opened for the reads. An oid that names no large object reads as no data, as an empty
// photo does; which oids exist is asked first, so a missing one never aborts anything.
void readLargeObjects(PGconn *conn, Dataset &ds, const QList<int> &columns)
{
    QStringList oids;
    for (int r = 0; r < ds.RecordCount(); ++r)
        for (int c : columns)
            if (!ds.isNull(r, c))
                oids << QString::fromLatin1(ds.raw(r, c));
    if (oids.isEmpty())
        return;

    const auto exec = [conn](const char *sql, int n = 0, const char *const *values = nullptr) {
        const std::unique_ptr<PGresult, void (*)(PGresult *)> res(
            PQexecParams(conn, sql, n, nullptr, values, nullptr, nullptr, 0), PQclear);
        const ExecStatusType st = PQresultStatus(res.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            QString state;
            const QString msg = resultError(res.get(), conn, &state);
            throw DatabaseError(msg, state, QString::fromLatin1(sql), QStringLiteral("ZDBConn"));
        }
        QSet<QString> rows;
        for (int i = 0; i < PQntuples(res.get()); ++i)
            rows.insert(QString::fromLatin1(PQgetvalue(res.get(), i, 0)));
        return rows;
    };

    const QByteArray list = "{" + oids.join(u',').toLatin1() + "}";
    const char *listValue[] = {list.constData()};
    const QSet<QString> existing =
        exec("select oid::text from pg_largeobject_metadata where oid = any($1::oid[])", 1, listValue);

    const bool own = PQtransactionStatus(conn) == PQTRANS_IDLE;
    if (own)
        exec("begin");
    try {
        for (int r = 0; r < ds.RecordCount(); ++r) {
            for (int c : columns) {
                if (ds.isNull(r, c))
                    continue;
                const QString oidText = QString::fromLatin1(ds.raw(r, c));
                if (!existing.contains(oidText)) {
                    ds.setNull(r, c);
                    continue;
                }
                const int fd = lo_open(conn, Oid(oidText.toULongLong()), INV_READ);
                if (fd < 0)
                    throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed(), QString(), QString(),
                                        QStringLiteral("ZDBConn"));
                QByteArray bytes;
                char buf[65536];
                int n = 0;
                while ((n = lo_read(conn, fd, buf, sizeof buf)) > 0)
                    bytes.append(buf, n);
                lo_close(conn, fd);
                ds.setRaw(r, c, bytes);
            }
        }
    } catch (...) {
        if (own) {
            PGresult *rb = PQexec(conn, "rollback");
            PQclear(rb);
        }
        throw;
    }
    if (own)
        exec("commit");
}

// Builds a dataset from a result that arrives one row at a time (single-row mode), so the
// whole result is never held by the client library beside the dataset's own copy. A text
// of several statements keeps the rows of its last one, as a plain execution returns.
class RowReader {
public:
    RowReader(Dataset &ds, bool oidAsBlob) : ds_(ds), oidAsBlob_(oidAsBlob) {}

    void row(const PGresult *res)
    {
        if (!described_)
            describe(res);
        const int nfields = ds_.fieldCount();
        data_.resize(size_t(nfields));
        lengths_.resize(size_t(nfields));
        for (int c = 0; c < nfields; ++c) {
            const bool null = PQgetisnull(res, 0, c);
            data_[size_t(c)] = null ? nullptr : PQgetvalue(res, 0, c);
            lengths_[size_t(c)] = null ? -1 : PQgetlength(res, 0, c);
        }
        std::vector<std::unique_ptr<unsigned char, void (*)(void *)>> unescaped;
        for (int c : byteaColumns_) {
            if (lengths_[size_t(c)] < 0)
                continue;
            size_t len = 0;
            unescaped.emplace_back(PQunescapeBytea(reinterpret_cast<const unsigned char *>(data_[size_t(c)]), &len),
                                   PQfreemem);
            if (!unescaped.back() || len > size_t(std::numeric_limits<int>::max()))
                throw std::bad_alloc();
            data_[size_t(c)] = reinterpret_cast<const char *>(unescaped.back().get());
            lengths_[size_t(c)] = int(len);
        }
        ds_.appendRow(data_.data(), lengths_.data());
    }
    // The end of one statement's rows.
    void rowsDone(const PGresult *res)
    {
        if (!described_)
            describe(res);
        described_ = false;
    }
    // A statement without rows.
    void noRows()
    {
        ds_.setFields({});
        oidColumns_.clear();
        byteaColumns_.clear();
        described_ = false;
    }
    void finish(PGconn *conn)
    {
        if (!oidColumns_.isEmpty())
            readLargeObjects(conn, ds_, oidColumns_);
        ds_.setActive(true);
    }

private:
    void describe(const PGresult *res)
    {
        const int nfields = PQnfields(res);
        QList<FieldDef> fields;
        fields.reserve(nfields);
        byteaColumns_.clear();
        oidColumns_.clear();
        for (int c = 0; c < nfields; ++c) {
            const Oid type = PQftype(res, c);
            FieldType ft = fieldTypeOf(type);
            if (type == kOidType && !oidAsBlob_)
                ft = FieldType::LargeInt;
            fields.append({QString::fromUtf8(PQfname(res, c)), ft});
            if (type == kByteaType)
                byteaColumns_.append(c);
            if (type == kOidType && oidAsBlob_)
                oidColumns_.append(c);
        }
        ds_.setFields(fields);
        described_ = true;
    }

    Dataset &ds_;
    bool oidAsBlob_;
    bool described_ = false;
    QList<int> byteaColumns_, oidColumns_;
    std::vector<const char *> data_;
    std::vector<int> lengths_;
};

// libpq's refusal of a connect holds the server's "FATAL:  " before its words.
QString connectWords(PGconn *c)
{
    return QString::fromUtf8(PQerrorMessage(c)).trimmed();
}

} // namespace

const QByteArray &sessionPinOptions()
{
    static const QByteArray options = [] {
        QByteArray o;
        for (const ConnectionOption &pin : kSessionPins) {
            if (!o.isEmpty())
                o += ' ';
            // A space inside a value is escaped, as the server splits the options at spaces.
            o += QByteArray("-c ") + pin.key + '=' + QByteArray(pin.value).replace(' ', "\\ ");
        }
        return o;
    }();
    return options;
}

bool startupOptionsRefused(const QString &serverText)
{
    return serverText.contains(QLatin1String("startup parameter")) && serverText.contains(QLatin1String("options"));
}

QString connectRefusalWords(const QString &serverText, const QString &login)
{
    // The server names the library it could not load under "$libdir/plugins/", where the
    // libraries a session may load for itself are: only a setting of the login (or of the
    // database) names one there, and it refuses every session of the login.
    if (!serverText.contains(QLatin1String("$libdir/plugins/")))
        return serverText;
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_$]*$"));
    QString role = login;
    if (!plain.match(role).hasMatch())
        role = u'"' + role.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return QStringLiteral("Database menolak sambungan karena setelan login database %1 sendiri: "
                          "local_preload_libraries menyebut pustaka yang tidak ada di server, sehingga semua komputer "
                          "yang memakai login ini ditolak. Minta administrator database menjalankan: alter role %1 "
                          "reset local_preload_libraries; (sql/load berikutnya juga menghapusnya). (%2)")
        .arg(role, serverText.simplified());
}

// TZConnection ------------------------------------------------------------------------

TZConnection::~TZConnection()
{
    if (conn_)
        PQfinish(conn_);
}

void TZConnection::Connect()
{
    takeRowsSentAhead();
    if (conn_)
        return;
    if (transactionLost_)
        throw lostDuringTransaction();
    if (!Properties.contains(QStringLiteral("oidasblob=yes")))
        Properties.append(QStringLiteral("oidasblob=yes"));
    const QByteArray host = HostName.toUtf8(), port = QByteArray::number(Port),
                     db = Database.toUtf8(), user = User.toUtf8(), pass = Password.toUtf8();
    sendDateStyleAtStartup();
    // Text is UTF-8 both ways; every setting travels in the start-up packet, which a
    // connection pooler keeps per client.
    std::vector<const char *> keys = {"host", "port", "dbname", "user", "password", "client_encoding",
                                      "application_name", "connect_timeout"};
    std::vector<const char *> values = {host.constData(), port.constData(), db.constData(), user.constData(),
                                        pass.constData(), "UTF8", "tarvelo", "15"};
    for (const ConnectionOption &o : kKeepalive) {
        keys.push_back(o.key);
        values.push_back(o.value);
    }
    // The session's pins, but where this server refused them (a pooler in transaction
    // mode refuses "options"): there the session starts with what the login set.
    const QString server = HostName + u':' + QString::number(Port);
    const bool pinned = pinsRefusedBy_ != server;
    if (pinned) {
        keys.push_back("options");
        values.push_back(sessionPinOptions().constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *c = PQconnectdbParams(keys.data(), values.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = connectWords(c);
        PQfinish(c);
        if (pinned && startupOptionsRefused(msg)) {
            pinsRefusedBy_ = server;
            Connect();
            return;
        }
        throw DatabaseError(connectRefusalWords(msg, User), QStringLiteral("08001"), QString(),
                            QStringLiteral("ZDBConn"));
    }
    // The datasets read dates in ISO form only; a server or pooler that did not take the
    // date style is refused rather than read wrong.
    const QByteArray style = PQparameterStatus(c, "DateStyle");
    if (!style.startsWith("ISO")) {
        PQfinish(c);
        throw DatabaseError(QStringLiteral("The server did not accept the date style \"%1\" (it sends \"%2\")")
                                .arg(QLatin1String(kDateStyle), QString::fromLatin1(style)),
                            QStringLiteral("08001"), QString(), QStringLiteral("ZDBConn"));
    }
    conn_ = c;
    ++connects_;
}

void TZConnection::Disconnect()
{
    takeRowsSentAhead();
    if (!conn_)
        return;
    PQfinish(conn_);
    conn_ = nullptr;
    transactionLost_ = inTransaction_;
    if (AfterDisconnect)
        AfterDisconnect();
}

void TZConnection::takeRowsSentAhead()
{
    if (TZQuery *q = std::exchange(sentAhead_, nullptr))
        q->takeSent();
}

void TZConnection::setInTransaction(bool open)
{
    inTransaction_ = open;
    transactionLost_ = false;
}

DatabaseError TZConnection::lostDuringTransaction()
{
    return DatabaseError(sessionLostWords(), QStringLiteral("08006"), QString(), QStringLiteral("ZDBConn"));
}

// TZQuery ------------------------------------------------------------------------------

TZQuery::~TZQuery()
{
    if (sent_ && conn_->sentAhead_ == this)
        conn_->takeRowsSentAhead();
}

void TZQuery::setSQL(const QString &sql)
{
    sql_ = sql;
    parsed_ = parseNamedParams(sql, QStringLiteral("$"));
    params_.reset(parsed_.occurrences);
}

SqlParam &TZQuery::ParamByName(const QString &name)
{
    return params_.byName(name);
}

void TZQuery::Open()
{
    if (active_)
        return;
    if (sent_) {
        if (conn_->sentAhead_ == this)
            conn_->takeRowsSentAhead();
        sent_ = false;
        if (sentRefusal_)
            std::rethrow_exception(std::exchange(sentRefusal_, nullptr));
    } else {
        if (BeforeOpen)
            BeforeOpen();
        run(true);
    }
    active_ = true;
    if (AfterOpen)
        AfterOpen();
}

void TZQuery::ExecSQL()
{
    run(false);
}

void TZQuery::SendOpen()
{
    if (active_ || sent_)
        return;
    if (BeforeOpen)
        BeforeOpen();
    send(true);
    sent_ = true;
    conn_->sentAhead_ = this;
}

void TZQuery::takeSent()
{
    try {
        receive(true);
    } catch (...) {
        sentRefusal_ = std::current_exception();
    }
}

void TZQuery::Close()
{
    if (sent_) {
        if (conn_->sentAhead_ == this)
            conn_->takeRowsSentAhead();
        sent_ = false;
        sentRefusal_ = nullptr;
    }
    rows_.Close();
    if (!active_)
        return;
    active_ = false;
    if (AfterClose)
        AfterClose();
}

void TZQuery::ResultFree::operator()(pg_result *res) const
{
    PQclear(res);
}

void TZQuery::run(bool wantRows)
{
    send(wantRows);
    receive(wantRows);
}

void TZQuery::fail(const PGresult *res)
{
    PGconn *pg = conn_->handle();
    QString state;
    const QString msg = resultError(res, pg, &state);
    // A connection the server dropped is given up, so the next statement reconnects
    // (or, inside a transaction, refuses until the transaction ends: see setInTransaction).
    if (sessionEnded(res, pg)) {
        conn_->Disconnect();
        throw DatabaseError(sessionLostWords(msg), QStringLiteral("08006"), sql_, name_);
    }
    throw DatabaseError(msg, state, sql_, name_);
}

void TZQuery::send(bool wantRows)
{
    const ParsedSql &parsed = parsed_;
    conn_->Connect();
    PGconn *pg = conn_->handle();

    std::vector<QByteArray> storage;
    std::vector<const char *> values;
    storage.reserve(size_t(parsed.occurrences.size()));
    for (const QString &name : parsed.occurrences) {
        // An empty text is '' and only a value never set (or set to NULL) is NULL.
        const SqlParam *p = params_.find(name);
        const bool null = !p || isSqlNull(p->value());
        storage.push_back(null ? QByteArray() : wireText(p->value()));
        values.push_back(null ? nullptr : storage.back().constData());
    }
    QByteArray text = parsed.text.toUtf8();
    using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;

    // A statement outside a transaction runs in a transaction of its own that bounds its
    // waits for held rows (lockWaitBound), sent with it in the same round trip.
    const bool bound = PQtransactionStatus(pg) == PQTRANS_IDLE;
    // Without parameters the text may hold several statements, which the simple protocol
    // runs as one transaction: the bound goes in front of them. With parameters the bound
    // and the statement go as a pipeline of two under one Sync, which also runs as one
    // transaction.
    const bool simple = values.empty();
    if (bound && simple)
        text = lockWaitBound() + "; " + text;
    const bool pipeline = bound && !simple;
    pipeline_ = pipeline;

    auto send = [&](const QByteArray &sql, const std::vector<const char *> &vals) {
        return vals.empty() && !pipeline
            ? PQsendQuery(pg, sql.constData())
            : PQsendQueryParams(pg, sql.constData(), int(vals.size()), nullptr, vals.empty() ? nullptr : vals.data(),
                                nullptr, nullptr, 0);
    };
    if (pipeline) {
        if (PQenterPipelineMode(pg) != 1 || !send(lockWaitBound(), {}) || !send(text, values)
            || PQpipelineSync(pg) != 1) {
            const QString msg = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
            conn_->Disconnect();
            throw DatabaseError(sessionLostWords(msg), QStringLiteral("08006"), sql_, name_);
        }
    } else if (!send(text, values)) {
        fail(nullptr);
    }

    refusedBound_.reset();
    if (pipeline) {
        // The bound's own answer; were it refused, the statement is skipped.
        while (PGresult *next = PQgetResult(pg)) {
            Result res(next, PQclear);
            const ExecStatusType st = PQresultStatus(next);
            // libpq keeps the single-row mode of the statement before for the first of a
            // pipeline, so its row may come alone.
            if (!refusedBound_ && st != PGRES_TUPLES_OK && st != PGRES_SINGLE_TUPLE && st != PGRES_COMMAND_OK)
                refusedBound_.reset(res.release());
        }
    }
    if (wantRows)
        PQsetSingleRowMode(pg);
}

void TZQuery::receive(bool wantRows)
{
    PGconn *pg = conn_->handle();
    const bool pipeline = pipeline_;
    using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;
    Result error(refusedBound_.release(), PQclear);
    RowReader reader(rows_, conn_->Properties.contains(QStringLiteral("oidasblob=yes")));
    // Every result is taken, even after an error or a failure to store a row, so the
    // connection is ready for the next statement.
    std::exception_ptr storeFailure;
    while (PGresult *next = PQgetResult(pg)) {
        Result res(next, PQclear);
        if (error || storeFailure)
            continue;
        try {
            switch (PQresultStatus(next)) {
            case PGRES_SINGLE_TUPLE:
                reader.row(next);
                break;
            case PGRES_TUPLES_OK:
                if (wantRows)
                    reader.rowsDone(next);
                rowsAffected_ = QByteArray(PQcmdTuples(next)).toInt();
                break;
            case PGRES_COMMAND_OK:
            case PGRES_EMPTY_QUERY:
                if (wantRows)
                    reader.noRows();
                rowsAffected_ = QByteArray(PQcmdTuples(next)).toInt();
                break;
            default:
                error = std::move(res);
                break;
            }
        } catch (...) {
            rows_.Close();
            storeFailure = std::current_exception();
        }
    }
    if (pipeline) {
        const Result sync(PQgetResult(pg), PQclear);
        if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(pg) != 1) {
            // The pipeline did not end as sent: the session is in no known state.
            rows_.Close();
            if (!error || !sessionEnded(error.get(), pg)) {
                const QString msg = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
                conn_->Disconnect();
                throw DatabaseError(sessionLostWords(msg), QStringLiteral("08006"), sql_, name_);
            }
        }
    }
    if (storeFailure)
        std::rethrow_exception(storeFailure);
    if (error) {
        rows_.Close();
        fail(error.get());
    }
    if (wantRows)
        reader.finish(pg);
}

// TClientDataSet -------------------------------------------------------------------------

void TClientDataSet::Open()
{
    if (Active())
        return;
    if (!FileName.isEmpty()) {
        LoadFromFile(FileName);
        return;
    }
    if (!provider_)
        throw DatasetError(QStringLiteral("Missing data provider or data packet"));
    provider_(*this);
    setActive(true);
}

// TDM ------------------------------------------------------------------------------------

TDM::TDM()
{
    zconn_ = std::make_unique<TZConnection>();
    zqueryRs_ = std::make_unique<TZQuery>(zconn_.get(), QStringLiteral("ZQueryRs"));
    zqueryRx_ = std::make_unique<TZQuery>(zconn_.get(), QStringLiteral("ZQueryRx"));
    zqueryRe_ = std::make_unique<TZQuery>(zconn_.get(), QStringLiteral("ZQueryRe"));
    dbconn_ = std::make_unique<TADOConnection>();
    dtsRs_ = std::make_unique<TADODataSet>(dbconn_.get(), QStringLiteral("dtsRs"));
    dtsRx_ = std::make_unique<TADODataSet>(dbconn_.get(), QStringLiteral("dtsRx"));
    execRs_ = std::make_unique<TADOQuery>(dbconn_.get(), QStringLiteral("ExecRs"));

    ZDBConn = zconn_.get();
    ZQueryRs = zqueryRs_.get();
    ZQueryRx = zqueryRx_.get();
    ZQueryRe = zqueryRe_.get();
    DBConn = dbconn_.get();
    dtsRs = dtsRs_.get();
    dtsRx = dtsRx_.get();
    ExecRs = execRs_.get();

    // ZRs copies every row of ZQueryRs; like a provider that found its source closed,
    // it closes the query again, which ends the connection.
    zrs_ = std::make_unique<TClientDataSet>([this](Dataset &target) {
        ZQueryRs->Close();
        ZQueryRs->Open();
        static_cast<Dataset &>(target) = std::move(ZQueryRs->rows());
        ZQueryRs->Close();
    });
    rs_ = std::make_unique<TClientDataSet>([this](Dataset &target) {
        dtsRs->Open();
        static_cast<Dataset &>(target) = std::move(dtsRs->rows());
    });
    ZRs = zrs_.get();
    Rs = rs_.get();

    ZDBConn->HostName = QStringLiteral("localhost");
    ZQueryRs->BeforeOpen = [this] { ui().setCursor(DataModuleUi::Cursor::SqlWait); };
    ZQueryRs->AfterOpen = [this] { ui().setCursor(DataModuleUi::Cursor::Default); };
    ZQueryRs->AfterClose = [this] { ZDBConn->Disconnect(); };
    ZDBConn->AfterDisconnect = [this] { ui().setCursor(DataModuleUi::Cursor::Default); };
    DBConn->WillConnect = [this] {
        ui().setOdbcLed(DataModuleUi::Led::Free);
        ui().setCursor(DataModuleUi::Cursor::HourGlass);
        ui().showPending();
    };
    DBConn->Disconnected = [this] {
        ui().setOdbcLed(DataModuleUi::Led::Busy);
        ui().showPending();
        ui().setCursor(DataModuleUi::Cursor::Default);
    };
}

TDM::~TDM() = default;

DataModuleUi &TDM::ui()
{
    // Never destroyed: a data module that outlives the statics disconnects at exit through it.
    static NullUi &none = *new NullUi;
    return ui_ ? *ui_ : none;
}

namespace {
// The keepalive settings as libpq connection options, which the ODBC driver passes on;
// they hold no brace, so the braces around them need no escapes.
QString keepaliveOptions()
{
    QStringList parts;
    for (const ConnectionOption &o : kKeepalive)
        parts << QLatin1String(o.key) + u'=' + QLatin1String(o.value);
    return parts.join(u' ');
}

// A value in an ODBC connection string: braced when it holds a separator or a brace.
QString odbcValue(const QString &v)
{
    if (!v.contains(u';') && !v.contains(u'{') && !v.contains(u'}') && v.trimmed() == v)
        return v;
    QString e = v;
    e.replace(u'}', QStringLiteral("}}"));
    return u'{' + e + u'}';
}
} // namespace

void TDM::setConnection(const QString &host, const QString &port, const QString &database,
                        const QString &user, const QString &password)
{
    ZDBConn->Disconnect();
    ZDBConn->HostName = host;
    ZDBConn->Port = port.trimmed().toInt();
    ZDBConn->Database = database;
    ZDBConn->User = user;
    ZDBConn->Password = password;

    DBConn->Close();
    DBConn->ConnectionString = QStringLiteral("DSN=wiyatazo;Server=") + odbcValue(host)
        + QStringLiteral(";Port=") + odbcValue(port) + QStringLiteral(";Database=") + odbcValue(database)
        + QStringLiteral(";UID=") + odbcValue(user) + QStringLiteral(";PWD=") + odbcValue(password);
    DBConn->PqOptions = keepaliveOptions();
    DBConn->User = user;
}

// Shared routines --------------------------------------------------------------------------

void CloseAdoConnection()
{
    DM->dtsRs->Close();
    DM->dtsRx->Close();
    DM->DBConn->Close();
    DM->ui().showPending();
}

void OpenClientData(TClientDataSet &ds)
{
    CloseAdoConnection();
    ds.Close();
    DM->ui().setCursor(DataModuleUi::Cursor::HourGlass);
    try {
        ds.Open();
    } catch (const DatabaseError &e) {
        DM->ui().setCursor(DataModuleUi::Cursor::Default);
        ds.Close();
        DM->dtsRs->Close();
        DM->DBConn->Close();
        // A refusal is an error, shown as one (not as a question to confirm).
        dialogs().errorBox(e.message());
        return;
    }
    DM->ui().setCursor(DataModuleUi::Cursor::Default);
    DM->ui().showPending();
    DM->dtsRs->Close();
    CloseAdoConnection();
}

QString GetSQLValue(const QString &sql)
{
    TZQuery *q = DM->ZQueryRe;
    q->Close();
    q->setSQL(sql);
    q->Open();
    QString result;
    if (!q->Eof() && q->rows().fieldCount() > 0)
        result = q->Fields(0).asString();
    q->Close();
    return result;
}

QDateTime GetServerTime()
{
    TZQuery *q = DM->ZQueryRe;
    q->Close();
    q->setSQL(QStringLiteral("select now() as jam"));
    q->Open();
    const QDateTime t = q->FieldByName(QStringLiteral("jam")).asDateTime();
    q->Close();
    return t;
}
