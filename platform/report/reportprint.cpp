#include "platform/report/reportprint.h"

#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportpaint.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace report {

void printReport(const Report &report, QPrinter &printer, int copies)
{
    printer.setFullPage(true);
    printer.setDocName(report.documentName());
    // A page wider than tall goes as the upright paper turned, so that a printer driver
    // finds its standard paper (A4 across is A4, not a custom size).
    const QSizeF size = report.firstPageSize();
    const bool across = size.width() > size.height();
    printer.setPageLayout(QPageLayout(QPageSize(across ? size.transposed() : size, QPageSize::Millimeter),
                                      across ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setCopyCount(1);
    QPainter p;
    if (!p.begin(&printer))
        throw PrintError(QStringLiteral("Printer \"%1\" menolak pekerjaan cetak").arg(printer.printerName()));
    paintPages(printer, p, report.prepared(), printer.resolution(), std::max(1, copies));
    p.end();
}

} // namespace report
