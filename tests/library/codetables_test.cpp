#include "database/errors.h"
#include "platform/columncombo.h"
#include "selectors/codetables.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

namespace {

class CodeTables : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Stored out of code order, with a code that sorts before the letters.
        testdb::exec(QStringLiteral(
            "create table if not exists k_ujikode (f_kode varchar(2) primary key, f_nama varchar(30), "
            "f_lain varchar(5)); delete from k_ujikode; "
            "insert into k_ujikode values ('B', 'BETA', 'x'), ('10', 'SEPULUH', 'y'), ('A', 'ALFA', 'z')"));
    }
    void SetUp() override { resetSession(); }
};

QStringList rows(const TColumnComboBox &c)
{
    QStringList out;
    for (int i = 0; i < c.ItemCount(); ++i)
        out << c.columnText(i, 0) + u'|' + c.columnText(i, 1);
    return out;
}

TEST_F(CodeTables, FillsCodeAndNameInCodeOrderWithTheFirstChosen)
{
    TColumnComboBox c;
    FillCodeCombo(&c, QStringLiteral("k_ujikode"));
    EXPECT_EQ(rows(c), QStringList({"10|SEPULUH", "A|ALFA", "B|BETA"}));
    EXPECT_EQ(c.columnCount(), 2);
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_EQ(c.columnWidth(0), 50);
    EXPECT_EQ(c.columnWidth(1), 150);

    // A refill replaces the rows; the widths are the caller's where it gives them.
    FillCodeCombo(&c, QStringLiteral("k_ujikode"), 20, 200);
    EXPECT_EQ(rows(c).size(), 3);
    EXPECT_EQ(c.columnWidth(0), 20);
    EXPECT_EQ(c.columnWidth(1), 200);
}

// Whatever is not a bare table name is refused before it reaches the server, and the
// combo keeps what it showed.
TEST_F(CodeTables, ATableNameThatIsNotAPlainIdentifierIsRefused)
{
    const char *const refused[] = {
        "",
        "k_ujikode; delete from k_ujikode",
        "k_ujikode order by f_nama",
        "k_ujikode--",
        "public.k_ujikode",
        "\"k_ujikode\"",
        "1k_ujikode",
        "k ujikode",
        "k_ujikod\u00e9",
    };
    for (const char *name : refused) {
        SCOPED_TRACE(name);
        TColumnComboBox c;
        FillCodeCombo(&c, QStringLiteral("k_ujikode"));
        EXPECT_THROW(FillCodeCombo(&c, QString::fromUtf8(name)), TarveloError);
        EXPECT_EQ(rows(c).size(), 3);
        EXPECT_FALSE(IsPlainIdentifier(QString::fromUtf8(name)));
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from k_ujikode")), QStringLiteral("3"));
    for (const char *name : {"k_ujikode", "_k", "K_UJI2"})
        EXPECT_TRUE(IsPlainIdentifier(QString::fromLatin1(name))) << name;
}

} // namespace
