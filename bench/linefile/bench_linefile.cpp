// A 10,000-line delimited file read, split and sent line by line to a stored function
// through an import run, beside psql sending the same 10,000 calls from a script; and a
// 25,000-line bank file written through the line-file writer.
// Goals: the import within 1.2x of psql; the bank file well under a second.
// Connection from TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB (scripts/bench sets them).
#include "bench/benchutil.h"
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/money.h"
#include "platform/importrun.h"
#include "platform/linefile.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Both counts go into the printed lines. The import check requires exactly kImportLines kept
// lines.
constexpr int kImportLines = 10000;
constexpr int kBankLines = 25000;

// Runs a statement with no result rows, such as the set-up or a truncate, through the same query
// object that step later reuses.
void exec(const QString &sql)
{
    DM->ZQueryRe->setSQL(sql);
    DM->ZQueryRe->ExecSQL();
}

// A failed open or a short write throws, which ends the run through the catch in main.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw TarveloError(QStringLiteral("cannot write ") + path);
}

// Padded to 10 digits to fit f_nim varchar(10); 42 becomes 0000000042.
QString nim(int i) { return QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')); }
QString nama(int i) { return QStringLiteral("MAHASISWA NOMOR %1").arg(i); }
// The result is 1,500,000 + (i % 1000) × 1000, which stays between 1,500,000 and 2,499,000. For
// example, i = 1234 gives 1,734,000. It is never negative, so the function's exception is never
// raised.
qint64 jumlah(int i) { return 1500000 + qint64(i % 1000) * 1000; }

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchConnection c;
    c.connectDataModule();
    try {
        exec(QStringLiteral(
            "create table if not exists bench_bayar (f_nim varchar(10), f_nama varchar(60), f_jumlah numeric(14,2));"
            "create or replace function bench_bayar(nim varchar, nama varchar, jumlah numeric) returns integer"
            " language plpgsql as $$ begin"
            "  if jumlah < 0 then raise exception 'jumlah negatif'; end if;"
            "  insert into bench_bayar values (nim, nama, jumlah); return 1; end $$"));

        QTemporaryDir dir;
        QByteArray data;
        QByteArray script;
        // Both outputs come from the same values. The data line is nim;nama;jumlah with CRLF, and
        // the script line is one select with literals, so psql and the import send identical
        // calls.
        for (int i = 1; i <= kImportLines; ++i) {
            data += QStringLiteral("%1;%2;%3\r\n").arg(nim(i), nama(i)).arg(jumlah(i)).toLatin1();
            script += QStringLiteral("select bench_bayar('%1', '%2', %3);\n").arg(nim(i), nama(i)).arg(jumlah(i)).toLatin1();
        }
        const QString file = dir.path() + QStringLiteral("/bayar.txt");
        const QString sqlFile = dir.path() + QStringLiteral("/bayar.sql");
        writeFile(file, data);
        writeFile(sqlFile, script);

        // The field order sets the values indexes: 0 for nim and 1 for nama. jumlah is read by
        // name through amount.
        LineLayout layout;
        layout.fields = {{QStringLiteral("nim"), 0, 0, LineField::Digits, true},
                         {QStringLiteral("nama"), 0, 0, LineField::Text, true},
                         {QStringLiteral("jumlah"), 0, 0, LineField::Amount, true}};
        TZQuery *q = DM->ZQueryRe;
        // Parses one line and binds the three parameters by name before executing. It relies on
        // importRun having already set the SQL with :nim, :nama and :jumlah.
        const auto step = [&](int line, const QString &text) {
            const LineRecord rec = layout.parse(text, line, file);
            q->ParamByName(QStringLiteral("nim")).setAsString(rec.values[0]);
            q->ParamByName(QStringLiteral("nama")).setAsString(rec.values[1]);
            rec.amount(QStringLiteral("jumlah")).bind(q->ParamByName(QStringLiteral("jumlah")));
            q->ExecSQL();
        };
        // The truncate makes every run start empty, so kept counts only this run's lines.
        auto importRun = [&](ImportRun::Mode mode) {
            exec(QStringLiteral("truncate bench_bayar"));
            DM->ZDBConn->Disconnect(); // the run connects as psql does
            q->setSQL(QStringLiteral("select bench_bayar(:nim, :nama, :jumlah)"));
            ImportRun run;
            run.mode = mode;
            // The file is read inside the timed run, so reading counts against the import. Fewer
            // than 10,000 kept lines throws.
            const ImportReport r = run.run(LineFile::read(file), step);
            if (r.kept != kImportLines)
                throw TarveloError(QStringLiteral("import kept %1 lines").arg(r.kept));
        };
        // This run also starts from an empty table. -X skips the psql start-up file, -q and -o
        // /dev/null drop the output, and waitForFinished(-1) waits with no time limit. A nonzero
        // exit throws with psql's error text.
        auto psqlRun = [&] {
            exec(QStringLiteral("truncate bench_bayar"));
            QProcess p;
            p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-o"),
                                              QStringLiteral("/dev/null"), QStringLiteral("-h"), c.host,
                                              QStringLiteral("-p"), c.port, QStringLiteral("-U"), c.user,
                                              QStringLiteral("-d"), c.db, QStringLiteral("-f"), sqlFile});
            p.waitForFinished(-1);
            if (p.exitCode() != 0)
                throw TarveloError(QString::fromUtf8(p.readAllStandardError()));
        };
        // The three take turns, so a busy moment of the machine falls on each alike.
        double perLine = 1e18, oneTx = 1e18, psql = 1e18;
        // Five rounds, keeping the best single run of each mode.
        for (int round = 0; round < 5; ++round) {
            perLine = std::min(perLine, bestOf(1, [&] { importRun(ImportRun::PerLine); }));
            psql = std::min(psql, bestOf(1, psqlRun));
            oneTx = std::min(oneTx, bestOf(1, [&] { importRun(ImportRun::OneTransaction); }));
        }
        // Only reading and parsing, with no database calls. This is the share of the import that
        // belongs to the file itself.
        const double split = bestOf(3, [&] {
            const LineFile lines = LineFile::read(file);
            for (int i = 0; i < lines.lines.size(); ++i)
                layout.parse(lines.lines[i], i + 1, file).amount(QStringLiteral("jumlah"));
        });

        const QString bankFile = dir.path() + QStringLiteral("/IKW_BANK.txt");
        // Each of the three timed runs builds a fresh writer, so every run writes all 25,000
        // records.
        const double bank = bestOf(3, [&] {
            LineFileWriter w(LineFileFormat::bankFile(u'|'), bankFile);
            for (int i = 1; i <= kBankLines; ++i) {
                const QString n = nim(i);
                w.addRecord({QString::number(i), n, nama(i), QStringLiteral("JL. WIYATA RAYA NO. %1|RT 0%2").arg(i % 200).arg(i % 9),
                             QStringLiteral("KOTA KARSAPURA"), QStringLiteral("20250817"), QStringLiteral("20251231"),
                             Money::fromRupiah(jumlah(i)).digits(), QStringLiteral("TAGIHAN SEMESTER GANJIL 2025/2026"),
                             QStringLiteral("8") + n});
            }
            w.save(bankFile);
        });

        // A ratio above 1.2 misses the import goal.
        std::printf("import: %d lines read and sent one by one %.1f ms; psql -f %.1f ms; ratio %.2f (goal <= 1.2)\n",
                    kImportLines, perLine, psql, perLine / psql);
        std::printf("  of which reading and splitting the file %.1f ms\n", split);
        std::printf("import in one transaction (savepoint per line): %.1f ms; ratio to psql %.2f\n", oneTx, oneTx / psql);
        std::printf("bank file: %d lines x 10 fields written %.1f ms (goal well under 1000 ms)\n", kBankLines, bank);
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_linefile: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
