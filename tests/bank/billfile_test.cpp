// The bill upload file against the bytes the bank reads: line ends, separators, item
// slots, a quoted field, a line break kept inside its bill, Windows-1252 bytes, and the
// write that fails and is retried from the same grid.
#include "bank/billfile.h"
#include "database/errors.h"
#include "platform/stringgrid.h"
#include "tests/support/programfolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray goldenBills()
{
    QFile f(QStringLiteral(BANK_FIXTURES "/bills.golden"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Three bills: a form bill with a trailing blank, one whose texts hold "|", quotes and
// characters in and outside the code page, and one whose text holds a line break.
void fillThreeBills(TStringGrid &grid)
{
    ResetBillFileGrid(&grid);
    const QDate from(2026, 1, 5), to(2026, 3, 31);
    putBillRow(&grid, 1, billFields({"2026100001", "FORMULIR PROGRAM VOVU IKW ", "2 PILIHAN", "2026", from, to,
                                     {{"TOTAL", "200000"}}}));
    putBillRow(&grid, 2, billFields({"K000120", "A|B \"C\"", QString::fromUtf8("JOS\u00c9 \u03a9 \u20ac"), "2026", from,
                                     to, {{"SPP", "1500000"}, {"DPP", "0"}}}));
    putBillRow(&grid, 3, billFields({"K000121", "BARIS\r\nDUA", "X", "2026", from, to, {}}));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(BillUploadFile, WritesTheBytesTheBankReads)
{
    TempProgramFolder folder({"export"});
    TStringGrid grid;
    fillThreeBills(grid);
    const QString path = SaveBillUploadFile(&grid, QStringLiteral("bills.csv"));
    EXPECT_EQ(path, folder.path("export/bills.csv"));
    EXPECT_EQ(readFile(path), goldenBills());
    // It carries students' bills: owner-only, as settings and snapshots.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(BillUploadFile, AFailedWriteLeavesTheGridWholeAndTheRetryWritesTheSameFile)
{
    TempProgramFolder folder{QStringList{}};
    TStringGrid grid;
    fillThreeBills(grid);
    const QString expectedPath = QDir::toNativeSeparators(folder.path("export/bills.csv"));
    try {
        SaveBillUploadFile(&grid, QStringLiteral("bills.csv"));
        FAIL() << "the write into a missing folder succeeded";
    } catch (const TarveloError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Cannot Create file ") + expectedPath);
    }
    EXPECT_FALSE(QDir(folder.path("export")).exists()) << "the folder is not created";
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("NO"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("2026100001"));

    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("export")));
    EXPECT_EQ(readFile(SaveBillUploadFile(&grid, QStringLiteral("bills.csv"))), goldenBills());
    // A second write from the same grid replaces the file with the same bytes.
    EXPECT_EQ(readFile(SaveBillUploadFile(&grid, QStringLiteral("bills.csv"))), goldenBills());
}

TEST(BillUploadFile, AGridWithoutBillsWritesAnEmptyFile)
{
    TempProgramFolder folder({"export"});
    TStringGrid grid;
    ResetBillFileGrid(&grid);
    EXPECT_EQ(billRowCount(&grid), 0);
    const QString path = SaveBillUploadFile(&grid, QStringLiteral("none.csv"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(readFile(path).isEmpty());
}
