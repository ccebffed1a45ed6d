// Fills the list grid from a 50,000-row, 10-column dataset and prints how long the fill
// takes next to the time to build the dataset and to load it back from a snapshot file.
// The fill should cost less than fetching the same rows from the server: with the
// TARVELO_BENCH_* connection set (scripts/bench, scripts/test) the same rows are fetched
// through ZRs and the fill is printed as a ratio to that fetch.

#include "database/datamodule.h"
#include "database/dataset.h"
#include "database/errors.h"
#include "platform/stringgrid.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// The check before the sort expects kRows + 1 grid rows, and fetchMs asks the server for the same
// count through :n, so all three sides compare the same 50,000 rows.
constexpr int kRows = 50000;

// Every value is computed from the row index alone, so the query in fetchMs can produce the same
// rows from g. The column order here sets the indexes that the setRaw calls below use.
Dataset buildDataset()
{
    Dataset ds({{"f_mahasiswa_id", FieldType::Integer}, {"f_nim", FieldType::String},
                {"f_nama", FieldType::String}, {"f_angkatan", FieldType::Integer},
                {"f_kelas", FieldType::String}, {"f_tgllahir", FieldType::Date},
                {"f_alamat", FieldType::String}, {"f_ipk", FieldType::Numeric},
                {"f_sks", FieldType::Integer}, {"f_status", FieldType::String}});
    // The second argument works out to 5,500,000 for 50,000 rows, about 110 per row, and is
    // computed as qsizetype.
    ds.reserve(kRows, qsizetype(kRows) * 110);
    const QDate base(1990, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        // appendRow returns the index of the new row, which the ten setRaw calls then fill by
        // column index.
        const int r = ds.appendRow();
        // Values are stored as text bytes. Row 7, for example, gets id 100007 and f_nim
        // 3310000007. The LL suffix is needed because 3310000000 is beyond the int range.
        ds.setRaw(r, 0, QByteArray::number(100000 + i));
        ds.setRaw(r, 1, QByteArray::number(3310000000LL + i));
        // Names repeat every 997 rows, so rows 5 and 1002 carry the same f_nama.
        ds.setRaw(r, 2, "MAHASISWA NOMOR " + QByteArray::number(i % 997) + " BIN SEORANG AYAH");
        ds.setRaw(r, 3, QByteArray::number(2000 + i % 10));
        // One letter from A to Z, cycling every 26 rows; row 27 gets B.
        ds.setRaw(r, 4, QByteArray(1, char('A' + i % 26)));
        // Each row moves one day on from 1990-01-01 and wraps every 5,000 rows; row 2 gives
        // 1990-01-03 in ISO form.
        ds.setRaw(r, 5, base.addDays(i % 5000).toString(Qt::ISODate).toLatin1());
        ds.setRaw(r, 6, "JL. RAYA KAMPUS NO. " + QByteArray::number(i % 300) + " KOTA");
        // This gives 2.00 to 3.99 with two decimals; row 150 gives 2 + 150/100.0 = 3.50.
        ds.setRaw(r, 7, QByteArray::number(2 + (i % 200) / 100.0, 'f', 2));
        ds.setRaw(r, 8, QByteArray::number(18 + i % 7));
        // f_status stays unset when i is a multiple of 11 (rows 0, 11, 22 and so on). The server
        // query mirrors this, since its case yields null for g % 11 = 0.
        if (i % 11)
            ds.setRaw(r, 9, "AKTIF");
    }
    ds.setActive(true);
    return ds;
}

// The same 50,000 rows fetched from the server through ZRs; best of three, in ms.
// A negative result when no server is configured.
double fetchMs()
{
    // With no port, the -1 makes main skip the fetch lines, because it prints them only when the
    // fetch is greater than 0.
    const QString port = qEnvironmentVariable("TARVELO_BENCH_PGPORT");
    if (port.isEmpty())
        return -1;
    DM = new TDM;
    DM->setConnection(qEnvironmentVariable("TARVELO_BENCH_PGHOST", QStringLiteral("127.0.0.1")), port,
                      qEnvironmentVariable("TARVELO_BENCH_DB", QStringLiteral("postgres")),
                      qEnvironmentVariable("TARVELO_BENCH_PGUSER", QStringLiteral("postgres")), QString());
    // The huge start value means the first round's time always replaces it.
    double best = 1e18;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        DM->ZRs->Close();
        // Each column mirrors buildDataset, and generate_series(0, :n - 1) runs g from 0 to
        // 49,999, just as i does.
        DM->ZQueryRs->setSQL(QStringLiteral(
            "select 100000 + g as f_mahasiswa_id, (3310000000 + g)::text as f_nim, "
            " 'MAHASISWA NOMOR ' || (g % 997) || ' BIN SEORANG AYAH' as f_nama, 2000 + g % 10 as f_angkatan, "
            " chr(65 + g % 26) as f_kelas, date '1990-01-01' + g % 5000 as f_tgllahir, "
            " 'JL. RAYA KAMPUS NO. ' || (g % 300) || ' KOTA' as f_alamat, round(2 + (g % 200) / 100.0, 2) as f_ipk, "
            " 18 + g % 7 as f_sks, case when g % 11 <> 0 then 'AKTIF' end as f_status "
            "from generate_series(0, :n - 1) g"));
        DM->ZQueryRs->ParamByName(QStringLiteral("n")).setAsInteger(kRows);
        DM->ZRs->Open();
        // Each round's time includes Close, setSQL and the bind as well as Open; only the smallest
        // round, in ms, is kept.
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    DM->ZRs->Close();
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    // An existing QT_QPA_PLATFORM is kept. Otherwise offscreen is used, so the grid can be shown
    // without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    QElapsedTimer t;
    t.start();
    Dataset built = buildDataset();
    const double buildMs = t.nsecsElapsed() / 1e6;

    // The snapshot lives in a temporary directory that is removed when dir goes out of scope at
    // the end of main.
    QTemporaryDir dir;
    const QString snapshot = dir.filePath("bench_grid.cds");
    built.SaveToFile(snapshot);
    // The grid is filled from this loaded copy, not from built, and loadMs times only
    // LoadFromFile.
    Dataset ds;
    t.restart();
    ds.LoadFromFile(snapshot);
    const double loadMs = t.nsecsElapsed() / 1e6;

    // Showing the grid and processing events before the timer starts keeps window creation and
    // layout out of the fill times.
    TStringGrid grid(nullptr, QStringLiteral("Grid"));
    grid.resize(1000, 700);
    grid.show();
    QApplication::processEvents();

    GridFill fill;
    // idField names the id column. The nine other fields go to columns i + 2, so f_nim lands in
    // column 2 and f_status in column 10. This matches the 11 headers, with NO and ID first.
    fill.idField = QStringLiteral("f_mahasiswa_id");
    const QStringList names = {"f_nim", "f_nama", "f_angkatan", "f_kelas", "f_tgllahir",
                               "f_alamat", "f_ipk", "f_sks", "f_status"};
    for (int i = 0; i < names.size(); ++i)
        fill.fields.append({names[i], i + 2});
    const QStringList headers = {"NO", "ID", "NIM", "NAMA", "ANGKATAN", "KELAS", "TGL LAHIR",
                                 "ALAMAT", "IPK", "SKS", "STATUS"};

    // The first fill of a window, then refills (a reload also frees the previous rows).
    t.restart();
    grid.ResetGrid(headers);
    grid.AppendRows(ds, fill);
    // firstRowsMs covers only the reset and the append; firstMs below adds the repaint that
    // processEvents runs.
    const double firstRowsMs = t.nsecsElapsed() / 1e6;
    QApplication::processEvents(); // the repaint after the reset
    const double firstMs = t.nsecsElapsed() / 1e6;
    // fillMs starts at 1e300 so the first run always wins. resetMs and appendMs are taken from the
    // same run as the best total, not minimised on their own.
    double fillMs = 1e300, resetMs = 0, appendMs = 0;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        grid.ResetGrid(headers);
        const double reset = t.nsecsElapsed() / 1e6;
        grid.AppendRows(ds, fill);
        // The timer was not restarted after the reset, so the reset time is subtracted to leave
        // the append alone.
        const double append = t.nsecsElapsed() / 1e6 - reset;
        QApplication::processEvents();
        const double total = t.nsecsElapsed() / 1e6;
        if (total < fillMs) {
            fillMs = total;
            resetMs = reset;
            appendMs = append;
        }
    }
    // Row 0 holds the headers, so 50,000 rows need RowCount 50,001. Column 0 of the last row must
    // hold 50000, which checks that the numbering ran to the end.
    if (grid.RowCount() != kRows + 1 || grid.Cells(0, kRows) != QString::number(kRows)) {
        std::fprintf(stderr, "bench_grid: the grid holds %d rows, expected %d\n", grid.RowCount() - 1, kRows);
        return 1;
    }

    t.restart();
    // Column 3 is the NAMA column. The sort runs on the grid as the last reload left it.
    grid.SortByColumn(3, true);
    const double sortMs = t.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "grid fill: " << kRows << " rows x 10 columns\n";
    out << QStringLiteral("  dataset build      %1 ms\n").arg(buildMs, 0, 'f', 1);
    out << QStringLiteral("  snapshot load      %1 ms\n").arg(loadMs, 0, 'f', 1);
    out << QStringLiteral("  fill, first        %1 ms (rows %2, rest is the repaint)\n")
               .arg(firstMs, 0, 'f', 1).arg(firstRowsMs, 0, 'f', 1);
    out << QStringLiteral("  fill, reload       %1 ms (reset %2, rows %3)\n")
               .arg(fillMs, 0, 'f', 1).arg(resetMs, 0, 'f', 1).arg(appendMs, 0, 'f', 1);
    out << QStringLiteral("  header-click sort  %1 ms\n").arg(sortMs, 0, 'f', 1);
    out << QStringLiteral("  ratio first/build  %1\n").arg(firstMs / buildMs, 0, 'f', 2);
    out << QStringLiteral("  ratio first/load   %1\n").arg(firstMs / loadMs, 0, 'f', 2);
    out << QStringLiteral("  ratio reload/build %1\n").arg(fillMs / buildMs, 0, 'f', 2);
    out << QStringLiteral("  ratio reload/load  %1\n").arg(fillMs / loadMs, 0, 'f', 2);
    // The local results are already written before the fetch, and a TarveloError from connecting
    // or querying still ends with exit code 1.
    try {
        const double fetch = fetchMs();
        if (fetch > 0) {
            out << QStringLiteral("  fetch through ZRs  %1 ms\n").arg(fetch, 0, 'f', 1);
            out << QStringLiteral("  ratio first/fetch  %1 (goal < 1)\n").arg(firstMs / fetch, 0, 'f', 2);
            out << QStringLiteral("  ratio reload/fetch %1 (goal < 1)\n").arg(fillMs / fetch, 0, 'f', 2);
        }
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_grid: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
