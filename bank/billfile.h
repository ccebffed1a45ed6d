#pragma once
// The bill upload file of Bank Mandiri's host-to-host billing: one bill per line, 57
// fields joined by "|", CR LF after every line, no header or trailer, Windows-1252.
//
// Every writer window first fills a grid with one row per bill (header row 0, column 0
// the row number, columns 1 to 57 the fields) and then writes that grid with
// SaveBillUploadFile. The write reads the grid and never changes it, so a failed write
// leaves the grid as it was and a retry writes the same file.
//
// Field layout: 1 billing key, 4 "IDR", 5 and 6 description texts, 7 intake year, 30 and
// 31 the payment window ("YYYYMMDD"), 32 to 56 item slots 1 to 25, 57 the end mark "~".
// An item slot is "NN\CODE\CODE\amount"; an unused slot is exactly three backslashes.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <future>
#include <utility>

class Dataset;
class TStringGrid;

constexpr int kBillFieldCount = 57;
constexpr int kBillItemSlots = 25;

// One bill item: its code and its amount as the database gives it as text.
struct BillItem {
    QString code;
    QString amount;
};

// The values of one bill of a writer (every writer but the billing-number export, whose
// database view gives all 57 fields itself).
struct BillValues {
    QString key;
    QString text1;
    QString text2;
    QString year;
    QDate from;
    QDate to;
    QList<BillItem> items; // slot 1 upward, at most 25
};

// "01\TOTAL\TOTAL\150000"; number counts from 1.
QString billItemSlot(int number, const BillItem &item);
// The 57 fields of a bill.
QStringList billFields(const BillValues &bill);

// "NO", "F_1" ... "F_57".
QStringList billGridHeaders();
// Resets the grid to its header row and one empty data row: 58 columns, "NO" and
// "F_1" to "F_57".
void ResetBillFileGrid(TStringGrid *grid);
// Writes the 57 fields into grid row `row` (1-based), adding rows as needed, and numbers it.
void putBillRow(TStringGrid *grid, int row, const QStringList &fields);
// The data rows that hold a bill (a row whose 57 cells are all empty is no bill).
int billRowCount(const TStringGrid *grid);

// The bytes of the file for the grid's bills; empty for a grid without bills.
QByteArray billFileBytes(const TStringGrid *grid);
// The same for rows whose columns f_1 to f_57 are the fields, one bill per row: byte for
// byte what a grid filled with those rows (view column f_k in grid column k) writes.
QByteArray billFileBytes(const Dataset &rows);
// The folder the files go to: "export/" beside the program. It is not created here.
QString billExportFolder();
// Writes the grid's bills to billExportFolder() + fileName, replacing a file of that
// name, and returns the full path. Throws TarveloError "Cannot Create file " + the full
// path when the folder is missing, followed by the cause between brackets when the file
// cannot be written (writeWholeFile: nothing is written, an earlier file stays).
QString SaveBillUploadFile(const TStringGrid *grid, const QString &fileName);
// Bill files of a run in chunks, each written as SaveBillUploadFile writes it, on a thread
// of their own while the caller reads the next chunk: a file's write overlaps the next
// query. One file is under way at a time, in order; a refusal is thrown by the next add()
// or by finish(), and no file after a refused one is written.
class BillFileQueue {
public:
    BillFileQueue() = default;
    ~BillFileQueue(); // waits for the file under way
    BillFileQueue(const BillFileQueue &) = delete;
    BillFileQueue &operator=(const BillFileQueue &) = delete;

    // Starts the file for the rows (billFileBytes) and returns its full path; throws the
    // refusal of the file before it, or of a missing folder, first.
    QString add(const Dataset &rows, const QString &fileName);
    // Waits for the file under way; throws its refusal.
    void finish();

private:
    std::future<void> pending_;
};

// The time stamp of a file name from the program clock: "YYYYMMDD_HHmmSS".
QString billTimeStamp();
