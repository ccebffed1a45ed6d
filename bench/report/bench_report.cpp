// A 2,000-row list through the print pattern: snapshot load, prepare, PDF. Prints each
// time and the ratio of prepare + PDF to the snapshot load.
#include "platform/report/report.h"
#include "platform/report/reportformat.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // Unlike the grid bench, this always forces offscreen, even if the environment sets another
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The row count comes from the first argument. atoi gives 0 for non-numeric text, which makes
    // an empty list.
    const int rows = argc > 1 ? atoi(argv[1]) : 2000;
    QTemporaryDir dir;

    Dataset src({{QStringLiteral("f_kodemenu"), FieldType::String}, {QStringLiteral("f_namamenu"), FieldType::String},
                 {QStringLiteral("f_mainmenu"), FieldType::String}, {QStringLiteral("f_submenu"), FieldType::String},
                 {QStringLiteral("fn_menu"), FieldType::Integer}});
    // Rows come in groups of 50 per main menu. i = 123 gives MN3_23, main menu 3 and submenu 23.
    // fn_menu cycles through 0, 1 and 2.
    for (int i = 0; i < rows; ++i) {
        const int r = src.appendRow();
        src.setValue(r, 0, QStringLiteral("MN%1_%2").arg(i / 50 + 1).arg(i % 50));
        src.setValue(r, 1, QStringLiteral("Menu nomor %1 dengan nama yang agak panjang").arg(i));
        src.setValue(r, 2, QString::number(i / 50 + 1));
        src.setValue(r, 3, QString::number(i % 50));
        src.setValue(r, 4, i % 3);
    }
    const QString cds = dir.filePath(QStringLiteral("daftarotoritas.cds"));
    src.SaveToFile(cds);

    QElapsedTimer t;
    t.start();
    Dataset cdsClient;
    cdsClient.LoadFromFile(cds);
    // Only LoadFromFile is timed; building and saving the snapshot are not.
    const qint64 load = t.nsecsElapsed();

    report::Report r;
    r.LoadFromFile(QStringLiteral(TEMPLATE_DIR "/rptDaftarOtoritas.frf"));
    r.setDataset(QStringLiteral("cdsClient"), &cdsClient);
    r.Variables[QStringLiteral("grup")] = QuotedStr(QStringLiteral("ADMINISTRATOR"));
    t.restart();
    r.PrepareReport();
    const qint64 prepare = t.nsecsElapsed();
    t.restart();
    r.saveToPdf(dir.filePath(QStringLiteral("daftarotoritas.pdf")));
    const qint64 pdf = t.nsecsElapsed();

    const double ms = 1e-6;
    std::printf("report: %d rows, %d pages\n", rows, r.prepared().pageCount());
    std::printf("  snapshot load   %9.2f ms\n", load * ms);
    std::printf("  prepare         %9.2f ms\n", prepare * ms);
    std::printf("  pdf             %9.2f ms\n", pdf * ms);
    // The max with 1 keeps the division defined if the load measured 0 ns.
    std::printf("  ratio (prepare + pdf) / load: %.1f\n", double(prepare + pdf) / std::max<qint64>(load, 1));
    return 0;
}
