// The suites' program folders: each listed folder is made under the suite's temporary
// folder, and only the program's path named by its first part points at it.
#include "database/loginstate.h"
#include "tests/support/programfolder.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(SuiteFolders, EachFolderIsMadeAndItsPathSet)
{
    struct Case {
        QStringList folders;
        QStringList made;
        QString cds, data, foto, library; // relative to the suite's folder; "-" left as it was
    };
    const Case cases[] = {
        {{"cds"}, {"cds"}, "cds/", "-", "-", "-"},
        {{"cds", "data"}, {"cds", "data"}, "cds/", "data/", "-", "-"},
        {{"foto/camaru"}, {"foto", "foto/camaru"}, "-", "-", "foto/", "-"},
        {{"library", "report/fastreport"}, {"library", "report/fastreport"}, "-", "-", "-", "library/"},
    };
    for (const Case &c : cases) {
        const QString before = QStringLiteral("<before>");
        PathCds = PathData = PathFoto = PathLibrary = before;
        const QString root = useSuiteFolders(c.folders);
        EXPECT_EQ(root, testdb::tempDir());
        EXPECT_TRUE(root.endsWith(u'/'));
        for (const QString &made : c.made)
            EXPECT_TRUE(QDir(root + made).exists()) << made.toStdString();
        const std::pair<const QString *, QString> paths[] = {{&PathCds, c.cds},
                                                             {&PathData, c.data},
                                                             {&PathFoto, c.foto},
                                                             {&PathLibrary, c.library}};
        for (const auto &[path, expected] : paths)
            EXPECT_EQ(*path, expected == u"-" ? before : root + expected) << c.folders.join(',').toStdString();
        EXPECT_TRUE(QDir(PathFastReport).exists()) << PathFastReport.toStdString();
        EXPECT_TRUE(QDir(PathRepMand).exists()) << PathRepMand.toStdString();
    }
}

} // namespace
