/*
 * Prints a receipt and, each time it fails to print, asks the operator whether to try again,
 * wording the question by the cause. The snapshot step prepares the report once; the print loop
 * repeats only the printing.
 */
#include "admission/registration/receiptprint.h"

#include "database/dialogs.h"
#include "platform/report/reporterror.h"

QString receiptNotPrintedWords(const QString &number, const QString &kept, ReceiptNotPrinted why)
{
    const bool cancelled = why == ReceiptNotPrinted::Cancelled;
    QString words = QStringLiteral("Kwitansi nomor ") + number + QStringLiteral(" belum tercetak: ") +
                    (cancelled ? QStringLiteral("pencetakan dibatalkan.")
                               : QStringLiteral("printer tidak ada atau tidak siap."));
    // The kept sentence follows the cause, separated by one space.
    if (!kept.isEmpty())
        words += u' ' + kept;
    return words +
           (cancelled ? QStringLiteral("\nCetak ulang?") : QStringLiteral("\nPeriksa printer, lalu cetak ulang?"));
}

bool printReceiptOfferingAgain(TfrReport &report, SnapshotPrintJob job, const QString &number, const QString &kept)
{
    const int copies = job.copies;
    const bool dialog = job.output == SnapshotPrintJob::Output::PrintDialog;
    // With output None the snapshot step only prepares the report; copies and the dialog choice
    // are kept above for the loop.
    job.output = SnapshotPrintJob::Output::None;
    if (!SnapshotPrint(report, job))
        return false;
    for (;;) {
        ReceiptNotPrinted why = ReceiptNotPrinted::Cancelled;
        try {
            // A false return counts as cancelled and a PrintError as no printer; no other
            // exception is caught here.
            if (report.PrintPreparedReport(copies, dialog, job.parent))
                return true;
        } catch (const PrintError &) {
            why = ReceiptNotPrinted::NoPrinter;
        }
        // The loop ends only when the receipt prints or the operator answers No.
        if (!dialogs().question(receiptNotPrintedWords(number, kept, why), QStringLiteral("Cetak Ulang")))
            return false;
    }
}
