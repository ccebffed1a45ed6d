#pragma once
// The SPC bill file handed to the bank BNI: a header line and one line per bill, 23
// fields joined by ";" (none after the last), CR LF after every line, Windows-1252.
// An empty field is written as nothing. A field holding ";" or a line break is written
// between double quotes, a CR before an LF inside it removed and inner quotes as they
// are, so a bill always stays one line. Names and addresses carry "." for ";".
//
// Fields: 1 BILLING_NO, 2 PAYEE_ID, 3 BILL_FIRST_NAME, 4 ADDRESS_1, 5-9 BILL_REF_1 to 5,
// 10 AMOUNT_TOTAL, 11-20 AMOUNT_1 to AMOUNT_10 (plain digits), 21 AUTODEBET_ACC_D,
// 22 REGISTER_NO, 23 DUE_DATE ("dd/MM/yyyy").
//
// The window's grid holds exactly the file: header row 0, one row per bill below it, no
// fixed column.

#include <QByteArray>
#include <QString>
#include <QStringList>

class Dataset;
class TStringGrid;

constexpr int kSpcFieldCount = 23;

QStringList spcFileHeaders();
// The 23 fields of row r of a v_spc_export dataset.
QStringList spcBillFields(const Dataset &rows, int r);
// The grid rebuilt from the bills: the header row (fixed only with at least one bill)
// and one row per bill.
void FillSpcGrid(TStringGrid *grid, const Dataset &rows);
// The file's bytes for the grid: the header line always, then each bill.
QByteArray spcFileBytes(const TStringGrid *grid);
// "IKW_SPC_" + academic year ("/" as "_") + "_" + semester + "_" + programme type name + ".csv".
QString spcFileName(const QString &thakad, int semester, const QString &programmeName);
// Writes the grid to folder + fileName, replacing a file of that name, and returns the
// path. A missing folder or a failed write throws TarveloError naming the path; nothing
// is written then.
QString SaveSpcFile(const TStringGrid *grid, const QString &folder, const QString &fileName);
