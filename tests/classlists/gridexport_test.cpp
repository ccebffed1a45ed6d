#include "tests/classlists/xlsread.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"
#include "tests/support/printto.h"
#include "tests/support/session.h"

#include "database/errors.h"
#include "platform/exportroot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GridXls : public ::testing::Test {
protected:
    void SetUp() override { resetSession(); }
    TStringGrid grid;
    QTemporaryDir dir;
};

// The hidden id column is left out; numbers become number cells, codes keep their
// leading zeros as text, and the header row comes first.
TEST_F(GridXls, SavesTheShownColumnsAndReadsBack)
{
    fillRows(grid, {"NO", "ID", "NIM", "NAMA", "IPS"},
             {{"17", "0012001", "ANI; \"A\"", "3.25"}, {"18", "0012002", "BUDI", "-"}});
    const QString path = dir.filePath("nilai.xls");
    grid.SaveToXLS(path);
    EXPECT_EQ(readBookText(path), "NO|NIM|NAMA|IPS\n"
                                  "n:1|0012001|ANI; \"A\"|n:3.25\n"
                                  "n:2|0012002|BUDI|-\n");
    EXPECT_EQ(grid.Cells(1, 1), "17"); // the grid keeps its id

    grid.ResetGrid({"NO", "ID", "NIM"});
    grid.SaveToXLS(path);
    EXPECT_EQ(readBookText(path), "NO|NIM\n");
}

TEST_F(GridXls, RefusesWhatASheetCannotHoldAndAnUnwritablePath)
{
    fillRows(grid, {"NO", "ID", "NIM"}, {{"1", "0012001"}});
    EXPECT_THROW(grid.SaveToXLS("/tidak/ada/nilai.xls"), TarveloError);

    grid.setRowCount(65538); // 65,537 data rows under the header
    const QString path = dir.filePath("besar.xls");
    EXPECT_THROW(grid.SaveToXLS(path), TarveloError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ExportRoot, TheProgramsExportFolderByDefaultElseTheWorkstationSetting)
{
    TempProgramFolder folder;
    // Where the report preview proposes its exports too.
    EXPECT_EQ(ExportRoot(), QDir::cleanPath(folder.path("export")));
    EXPECT_EQ(ExportRootFile("a.xls"), QDir::cleanPath(folder.path("export/a.xls")));

    folder.write("library/setting.ini", "[export]\nExportRoot=/srv/ekspor\n");
    EXPECT_EQ(ExportRootFile("a.xls"), "/srv/ekspor/a.xls");
    folder.write("library/setting.ini", "[export]\nExportRoot=\n");
    EXPECT_EQ(ExportRoot(), QDir::homePath());
}

} // namespace
