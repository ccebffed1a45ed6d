// The bill upload file against the bytes the bank reads: line ends, separators, item
// slots, a quoted field, a line break kept inside its bill, Windows-1252 bytes, and the
// write that fails and is retried from the same grid.
#include "app/startup.h"
#include "bank/billfile.h"
#include "bank/spcfile.h"
#include "database/dataset.h"
#include "database/errors.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "tests/support/filelimits.h"
#include "tests/support/files.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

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

// The chunked export writes each file from the view's rows, not from its grid: the same
// bytes, the empty row no bill in either.
TEST(BillUploadFile, TheRowsOfTheViewWriteTheBytesTheirGridWrites)
{
    TStringGrid grid;
    fillThreeBills(grid);
    QList<FieldDef> fields;
    for (int c = 1; c <= kBillFieldCount; ++c)
        fields.append({QStringLiteral("f_%1").arg(c)});
    Dataset rows(fields);
    for (int r = 1; r <= 3; ++r) {
        const int row = rows.appendRow();
        for (int c = 1; c <= kBillFieldCount; ++c)
            rows.setRaw(row, c - 1, grid.Cells(c, r).toUtf8());
    }
    const int empty = rows.appendRow();
    for (int c = 0; c < kBillFieldCount; ++c)
        rows.setRaw(empty, c, QByteArray(""));
    EXPECT_EQ(billFileBytes(rows), goldenBills());
    EXPECT_EQ(billFileBytes(&grid), goldenBills());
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

namespace {

// One of the files written whole for a bank or the office: its save, the path it writes
// and the refusal of a write that fails, for a cause.
struct WholeWriter {
    const char *name;
    std::function<QString()> save; // the path written; throws TarveloError when refused
    QString path;
    std::function<QString(const QString &cause)> refusal;
};

// A folder that takes no new file, or takes them again.
void lockFolder(const QString &folder, bool locked)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      (locked ? QFileDevice::Permissions() : QFileDevice::WriteOwner));
}

} // namespace

// The bill upload file, the SPC file and the message window's saved list are each written
// whole: a file-size limit (as a full disk) or a folder that takes no new file refuses the
// save with its cause in the operator's words, the earlier file whole and nothing beside
// it; a link at the name is replaced by the file, its target untouched; and every one is
// readable by its owner alone, as it names people and their money.
TEST(BankFilesWrittenWhole, AFailedWriteNamesItsCauseAndALinkAtTheNameIsReplaced)
{
    TempProgramFolder folder({"export", "data"});
    SetProgramPaths(folder.path());
    const FixedClock clock(QDateTime(QDate(2026, 8, 17), QTime(10, 45, 9)));
    TStringGrid bills;
    fillThreeBills(bills);
    TStringGrid spc;
    spc.ResetGrid(spcFileHeaders());
    spc.setRowCount(2);
    for (int c = 0; c < kSpcFieldCount; ++c)
        spc.setCell(c, 1, QStringLiteral("NILAI %1 YANG CUKUP PANJANG").arg(c));
    TfrmMessage memo;
    for (int i = 1; i <= 10; ++i)
        memo.addLine(QStringLiteral("Baris %1 : 8800112233%1 ANI 2.750.000 dikembalikan").arg(i));

    const QString exportFolder = folder.path("export");
    const QString dataFolder = folder.path("data");
    const QString memoPath = dataFolder + QStringLiteral("/EC_VOVU_ImportFile_17082026_104509.txt");
    const WholeWriter writers[] = {
        {"bill upload file", [&] { return SaveBillUploadFile(&bills, QStringLiteral("tagihan.csv")); },
         exportFolder + QStringLiteral("/tagihan.csv"),
         [&](const QString &cause) {
             return QStringLiteral("Cannot Create file %1/tagihan.csv (%2)").arg(exportFolder, cause);
         }},
        {"SPC file", [&] { return SaveSpcFile(&spc, exportFolder, QStringLiteral("IKW_SPC.csv")); },
         exportFolder + QStringLiteral("/IKW_SPC.csv"),
         [&](const QString &cause) {
             return QStringLiteral("File tidak dapat ditulis: %1/IKW_SPC.csv (%2)").arg(exportFolder, cause);
         }},
        {"message window list",
         [&] {
             memo.btnSimpanClick();
             return memoPath;
         },
         memoPath, [&](const QString &cause) { return QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(memoPath, cause); }},
    };
    for (const WholeWriter &w : writers) {
        SCOPED_TRACE(w.name);
        const QString name = QFileInfo(w.path).fileName();
        const QString dir = QFileInfo(w.path).path();
        QDir(dir).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir));
        testDialogs().reset();
        const auto refused = [&](const std::function<void()> &setUp, const char *cause) {
            SCOPED_TRACE(cause);
            writeFileBytes(w.path, "sebelumnya");
            setUp();
            EXPECT_EQ(fileBytes(w.path), "sebelumnya");
            EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        };
        // A file-size limit, as a disk that fills while the file is written.
        refused(
            [&] {
                const FileSizeLimit limit(64);
                try {
                    w.save();
                    ADD_FAILURE() << "written";
                } catch (const TarveloError &e) {
                    EXPECT_EQ(e.message(), w.refusal(QStringLiteral("file melebihi ukuran terbesar yang diizinkan")));
                }
            },
            "file-size limit");
        // A folder that takes no new file.
        refused(
            [&] {
                lockFolder(dir, true);
                QString message;
                withoutPermissionOverride([&] {
                    try {
                        w.save();
                    } catch (const TarveloError &e) {
                        message = e.message();
                    }
                });
                lockFolder(dir, false);
                EXPECT_EQ(message, w.refusal(QStringLiteral("folder %1 tidak mengizinkan file baru dibuat, sedangkan "
                                                            "penyimpanan membuat file baru di folder itu agar file "
                                                            "tersimpan utuh; simpan di folder lain")
                                                 .arg(dir)));
            },
            "locked folder");

        // A link at the name is replaced by the file; what it pointed at stays as it was.
        const QString elsewhere = writeFileBytes(folder.path("lain.txt"), "bukan ini");
        QFile::remove(w.path);
        ASSERT_TRUE(QFile::link(elsewhere, w.path));
        EXPECT_EQ(w.save(), w.path);
        EXPECT_FALSE(QFileInfo(w.path).isSymLink());
        EXPECT_GT(QFileInfo(w.path).size(), 64);
        EXPECT_EQ(fileBytes(elsewhere), "bukan ini");
        EXPECT_EQ(QFile::permissions(w.path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}
