// The grid saved as a workbook and read back whole, by the project's reader and by one none
// of us wrote; a save that is refused leaves an earlier file of that name as it was.
#include "tests/platform/xlrdcells.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"
#include "tests/support/session.h"

#include "database/errors.h"
#include "platform/workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GridWorkbook : public ::testing::Test {
protected:
    void SetUp() override { resetSession(); }
    QString earlierFile(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("simpanan sebelumnya");
        return path;
    }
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
        EXPECT_EQ(e.message(),
                  QStringLiteral("Sel C2 memuat 32768 karakter, lebih dari 32.767 karakter yang dapat dimuat "
                                 "sel Excel"));
    }
    EXPECT_EQ(fileBytes(path), "simpanan sebelumnya");

    grid.setRowCount(65538); // 65,537 data rows under the header
    EXPECT_THROW(grid.SaveToXLS(path), TarveloError);
    EXPECT_EQ(fileBytes(path), "simpanan sebelumnya");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"catatan.xls"});

    // Saved over it, whole.
    grid.setRowCount(2);
    grid.setCell(3, 1, QStringLiteral("pendek"));
    grid.SaveToCSV(path);
    EXPECT_EQ(fileBytes(path), "NO;ID;NIM;CATATAN\r\n1;1;0012001;pendek\r\n");
}

} // namespace
