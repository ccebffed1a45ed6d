#pragma once
// A receipt of a desk that takes money (a form's sale, a late return's fine) printed
// straight to the printer. Without a printer, or with one that refuses the job, the
// operator reads in the desk's words that the receipt did not print and what stays as it
// is, and is asked "Cetak ulang?": Yes tries the printer again, No leaves the receipt for
// the desk's reprint ("Cetak Ulang", "CETAK ULANG DENDA"). A fault of the receipt itself
// (its template, its folder) comes in the error box as every print's does and is not
// offered again.

#include "platform/report/snapshotprint.h"

// The receipt of `job` (its output is taken as direct): true once it printed. `kept` says
// what stays whatever the printer does ("Penjualan formulir sudah tercatat.").
bool printReceiptOfferingAgain(TfrReport &report, SnapshotPrintJob job, const QString &number, const QString &kept);

// The question asked after a receipt that did not print.
QString receiptNotPrintedWords(const QString &number, const QString &kept);
