#pragma once
// A receipt of a desk that takes money (a form's sale, a late return's fine), printed
// straight to the printer or through the print dialog. A receipt that did not print
// (no printer, a printer that refuses the job, or the dialog cancelled) is said in the
// desk's words, with what stays as it is, and the operator is asked "Cetak ulang?": Yes
// tries again (the dialog again where there is one), No leaves the receipt for the desk's
// reprint ("Cetak Ulang", "CETAK ULANG DENDA"). A fault of the receipt itself (its
// template, its folder) comes in the error box as every print's does and is not offered
// again.

#include "platform/report/snapshotprint.h"

// The receipt of `job`, printed straight (Output::Direct) or through the print dialog
// (Output::PrintDialog): true once it printed. `kept` says what stays whatever the
// printer does ("Penjualan formulir sudah tercatat.").
bool printReceiptOfferingAgain(TfrReport &report, SnapshotPrintJob job, const QString &number, const QString &kept);

// Why a receipt did not print.
enum class ReceiptNotPrinted { NoPrinter, Cancelled };

// The question asked after a receipt that did not print.
QString receiptNotPrintedWords(const QString &number, const QString &kept,
                               ReceiptNotPrinted why = ReceiptNotPrinted::NoPrinter);
