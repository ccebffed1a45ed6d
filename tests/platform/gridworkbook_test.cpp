// The grid saved as a workbook and read back whole, by the project's reader and by one none
// of us wrote; a save that is refused leaves an earlier file of that name as it was.
#include "tests/platform/xlrdcells.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"
#include "tests/support/session.h"

#include "database/errors.h"
#include "platform/workbook.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GridWorkbook : public ::testing::Test {
protected:
    void SetUp() override { resetSession(); }
    QString earlierFile(const QString &name) { return writeFileBytes(dir.filePath(name), "simpanan sebelumnya"); }
    TStringGrid grid;
    QTemporaryDir dir;
};

TEST_F(GridWorkbook, LongTextsAndLineBreaksReadBackWhole)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    const QString long300 = QString(254, u'x') + face + QString(44, u'y');
    fillRows(grid, {"NO", "ID", "NIM", "ALAMAT"},
             {{"17", "0012001", long300}, {"18", "0012002", QStringLiteral("JL. MAWAR\r\nKARSAPURA")}});
    const QString path = earlierFile(QStringLiteral("alamat.xls"));
    grid.SaveToXLS(path);
    EXPECT_EQ(readWorkbook(path).rows, (QList<QStringList>{{"NO", "NIM", "ALAMAT"},
                                                           {"1", "0012001", long300},
                                                           {"2", "0012002", "JL. MAWAR\r\nKARSAPURA"}}));
    EXPECT_EQ(xlrdCells(path), (QList<QStringList>{{"NO", "NIM", "ALAMAT"},
                                                   {"1", "0012001", long300},
                                                   {"2", "0012002", "JL. MAWAR\nKARSAPURA"}}));
}

TEST_F(GridWorkbook, ARefusedSaveLeavesTheEarlierFileAsItWas)
{
    fillRows(grid, {"NO", "ID", "NIM", "CATATAN"}, {{"1", "0012001", QString(32768, u'c')}});
    const QString path = earlierFile(QStringLiteral("catatan.xls"));
    try {
        grid.SaveToXLS(path);
        ADD_FAILURE() << "saved";
    } catch (const TarveloError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File tidak dapat ditulis: %1 (sel C2 memuat 32768 karakter, lebih dari "
                                              "32.767 karakter yang dapat dimuat sel Excel)")
                                   .arg(path));
    }
    EXPECT_EQ(fileBytes(path), "simpanan sebelumnya");

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"catatan.xls"});

    // Saved over it, whole.
    grid.setCell(3, 1, QStringLiteral("pendek"));
    grid.SaveToCSV(path);
    EXPECT_EQ(fileBytes(path), "NO;ID;NIM;CATATAN\r\n1;1;0012001;pendek\r\n");
}

// A grid longer than an .xls sheet is refused in the operator's words, before anything is
// written, offering the .xlsx workbook that holds it; a name ending in .xlsx saves one.
TEST_F(GridWorkbook, AGridLongerThanAnXlsSheetIsRefusedOfferingTheXlsxThatHoldsIt)
{
    fillRows(grid, {"NO", "ID", "NIM", "NAMA"}, {{"1", "0012001", "ANI"}});
    grid.setRowCount(65538); // 65,537 data rows under the header
    grid.setCell(2, 65537, QStringLiteral("0012999"));
    const QString path = earlierFile(QStringLiteral("daftar.xls"));
    try {
        grid.SaveToXLS(path);
        ADD_FAILURE() << "saved";
    } catch (const TarveloError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File tidak dapat ditulis: %1 (daftar ini 65538 baris, lembar Excel 97 "
                                              "(.xls) memuat paling banyak 65.536 baris; simpan sebagai Excel (.xlsx), "
                                              "yang memuat sampai 1.048.576 baris: beri nama file berakhiran .xlsx)")
                                   .arg(path));
    }
    EXPECT_EQ(fileBytes(path), "simpanan sebelumnya");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"daftar.xls"});

    const QString xlsx = dir.filePath(QStringLiteral("daftar.xlsx"));
    grid.SaveToXLS(xlsx);
    const QList<QStringList> rows = readWorkbook(xlsx).rows;
    ASSERT_EQ(rows.size(), 65538);
    EXPECT_EQ(rows[0], (QStringList{"NO", "NIM", "NAMA"}));
    EXPECT_EQ(rows[1], (QStringList{"1", "0012001", "ANI"}));
    EXPECT_EQ(rows[65537].value(1), QStringLiteral("0012999"));
}

// A number of more than the 15 significant digits a number cell keeps is saved as the text
// it is: every reader would round it.
TEST_F(GridWorkbook, ANumberOfMoreThanFifteenSignificantDigitsIsSavedAsText)
{
    fillRows(grid, {"NO", "ID", "JUMLAH", "SALDO"}, {{"1", "123456789012345.67", "2500000.5"}});
    const QString path = earlierFile(QStringLiteral("saldo.xls"));
    grid.SaveToXLS(path);
    const QList<QStringList> expected{{"NO", "JUMLAH", "SALDO"}, {"1", "123456789012345.67", "2500000.5"}};
    EXPECT_EQ(readWorkbook(path).rows, expected);
    EXPECT_EQ(xlrdCells(path), expected);
}

// A grid of the usual kinds (zero-led numbers, dates, amounts, an empty cell) saved by the
// program's own .xls writer and as .xlsx reads back as it was, through the readers' checks.
TEST_F(GridWorkbook, AnOrdinaryGridSavedEitherWayReadsBackAsItWas)
{
    fillRows(grid, {"NO", "ID", "NIM", "TANGGAL", "JUMLAH", "CATATAN"},
             {{"1", "0012001", "02/01/2026", "2500000.5", "LUNAS"}, {"2", "0012002", "03/01/2026", "-6500", ""}});
    const QList<QStringList> expected{{"NO", "NIM", "TANGGAL", "JUMLAH", "CATATAN"},
                                      {"1", "0012001", "02/01/2026", "2500000.5", "LUNAS"},
                                      {"2", "0012002", "03/01/2026", "-6500", ""}};
    for (const char *name : {"mutasi.xls", "mutasi.xlsx"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        grid.SaveToXLS(path);
        try {
            EXPECT_EQ(readWorkbook(path).rows, expected);
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

} // namespace
