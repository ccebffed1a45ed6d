#include "platform/report/reportprint.h"

#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportpaint.h"

#include <QPainter>
#include <QPrinter>

namespace report {

void printReport(const Report &report, QPrinter &printer, int copies)
{
    printer.setFullPage(true);
    printer.setDocName(report.documentName());
    printer.setPageSize(QPageSize(report.firstPageSize(), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setCopyCount(1);
    QPainter p;
    if (!p.begin(&printer))
        throw PrintError(QStringLiteral("Printer \"%1\" menolak pekerjaan cetak").arg(printer.printerName()));
    paintPages(printer, p, report.prepared(), printer.resolution(), std::max(1, copies));
    p.end();
}

} // namespace report
