#include "admission/registration/receiptprint.h"

#include "database/dialogs.h"
#include "platform/report/reporterror.h"

QString receiptNotPrintedWords(const QString &number, const QString &kept)
{
    QString words = QStringLiteral("Kwitansi nomor ") + number +
                    QStringLiteral(" belum tercetak: printer tidak ada atau tidak siap.");
    if (!kept.isEmpty())
        words += u' ' + kept;
    return words + QStringLiteral("\nPeriksa printer, lalu cetak ulang?");
}

bool printReceiptOfferingAgain(TfrReport &report, SnapshotPrintJob job, const QString &number, const QString &kept)
{
    const int copies = job.copies;
    job.output = SnapshotPrintJob::Output::None;
    if (!SnapshotPrint(report, job))
        return false;
    for (;;) {
        try {
            report.PrintPreparedReport(copies, false, job.parent);
            return true;
        } catch (const PrintError &) {
            if (!dialogs().question(receiptNotPrintedWords(number, kept), QStringLiteral("Cetak Ulang")))
                return false;
        }
    }
}
