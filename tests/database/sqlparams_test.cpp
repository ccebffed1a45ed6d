/*
 * Tests the named-parameter rewriter and the two parameter holders that use its output.
 * parseNamedParams turns each :name into a placeholder, either numbered after "$" or a bare "?",
 * and lists the names in text order with one entry per occurrence, so a repeated name gives
 * repeated entries. SqlParams keeps one value per distinct name across a reset, while OdbcParams
 * holds one slot per occurrence that can be filled by name or by position. wireText gives the text
 * each value is sent in.
 */
#include "database/errors.h"
#include "database/sqlparams.h"

#include <gtest/gtest.h>

namespace {

// rule labels a failing case; names are the expected occurrences in text order, duplicates
// included.
struct RewriteCase {
    const char *rule;
    const char *sql;
    const char *expected;
    QStringList names;
};

class Rewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrite, ReplacesOnlyRealParameters)
{
    const RewriteCase &c = GetParam();
    // With "$" each occurrence is numbered on its own, so a name used twice takes two numbers
    // instead of reusing one.
    const ParsedSql p = parseNamedParams(QString::fromUtf8(c.sql), QStringLiteral("$"));
    EXPECT_EQ(p.text.toStdString(), std::string(c.expected)) << c.rule;
    EXPECT_EQ(p.occurrences, c.names) << c.rule;
}

// In the last case the existing $1 passes through untouched and :a also becomes $1, because the
// numbering counts only named occurrences.
INSTANTIATE_TEST_SUITE_P(
    Sql, Rewrite,
    ::testing::Values(
        RewriteCase{"each occurrence gets its own number", "select cint2(:semester) where f_semester = :semester and x = :id",
                    "select cint2($1) where f_semester = $2 and x = $3", {"semester", "semester", "id"}},
        RewriteCase{"quoted text is left alone", "select ':no', \"col:no\", :yes", "select ':no', \"col:no\", $1", {"yes"}},
        RewriteCase{"doubled quotes stay inside the literal", "select 'it''s :no', :yes", "select 'it''s :no', $1", {"yes"}},
        RewriteCase{"escape strings may hide a quote", "select E'a\\':no', :yes", "select E'a\\':no', $1", {"yes"}},
        RewriteCase{"casts and assignments are not parameters", "select :a::int, x := 1", "select $1::int, x := 1", {"a"}},
        RewriteCase{"dollar bodies are skipped", "create function f() returns int as $$ select :no $$ language sql; select :a",
                    "create function f() returns int as $$ select :no $$ language sql; select $1", {"a"}},
        RewriteCase{"tagged dollar bodies are skipped", "select $body$ :no $body$, :a", "select $body$ :no $body$, $1", {"a"}},
        RewriteCase{"comments are skipped", "select :a -- :no\n, /* :no */ :b", "select $1 -- :no\n, /* :no */ $2", {"a", "b"}},
        RewriteCase{"times inside literals are not parameters", "select to_char(now(), 'HH24:MI:SS')", "select to_char(now(), 'HH24:MI:SS')", {}},
        RewriteCase{"positional dollars pass through", "select $1, :a", "select $1, $1", {"a"}}));

TEST(OdbcRewrite, OneQuestionMarkPerOccurrenceInTextOrder)
{
    // "?" carries no number, so x must appear twice in occurrences for both of its places to be
    // bound.
    const ParsedSql p = parseNamedParams(QStringLiteral("update t set a = :x where b = :y or c = :x"), QStringLiteral("?"));
    EXPECT_EQ(p.text, QStringLiteral("update t set a = ? where b = ? or c = ?"));
    EXPECT_EQ(p.occurrences, (QStringList{"x", "y", "x"}));
}

TEST(SqlParams, KeepValuesOfNamesTheNewTextStillUses)
{
    SqlParams params;
    params.reset({"thakad", "semester"});
    params.byName(QStringLiteral("thakad")).setAsString(QStringLiteral("2024/2025"));
    params.byName(QStringLiteral("semester")).setAsInteger(1);
    // The new name list still holds thakad, so its value survives. jurusan_id is added as null,
    // and semester is dropped, so asking for it afterwards throws.
    params.reset({"thakad", "jurusan_id"});
    EXPECT_EQ(params.byName(QStringLiteral("thakad")).asString(), QStringLiteral("2024/2025"));
    EXPECT_TRUE(params.byName(QStringLiteral("jurusan_id")).isNull());
    EXPECT_THROW(params.byName(QStringLiteral("semester")), DatabaseError);
}

TEST(OdbcParams, SetByNameFillsEveryOccurrenceAndPositionOnlyOne)
{
    OdbcParams params;
    // Three slots for x, y, x. setByName writes both x slots, while a write by index touches only
    // that slot, so slot 0 stays 7 after slot 2 is set to 9.
    params.reset({"x", "y", "x"});
    params.setByName(QStringLiteral("x"), 7);
    params[1].setAsString(QStringLiteral("b"));
    EXPECT_EQ(params[0].value().toInt(), 7);
    EXPECT_EQ(params[2].value().toInt(), 7);
    EXPECT_EQ(params[1].asString(), QStringLiteral("b"));
    params[2].setAsInteger(9);
    EXPECT_EQ(params[0].value().toInt(), 7);
    EXPECT_THROW(params.setByName(QStringLiteral("z"), 1), DatabaseError);
    // Index 3 is one past the three slots and throws instead of reading out of range.
    EXPECT_THROW(params[3], DatabaseError);
}

TEST(WireText, ValuesTravelInTheServersInputForms)
{
    // A null variant gives a null array, which keeps SQL NULL apart from an empty string.
    EXPECT_TRUE(wireText(QVariant()).isNull());
    EXPECT_EQ(wireText(QVariant(qint64(-12))), QByteArray("-12"));
    EXPECT_EQ(wireText(true), QByteArray("true"));
    EXPECT_EQ(wireText(QDate(2025, 8, 17)), QByteArray("2025-08-17"));
    // Bytes are written in the server's hex bytea form: a \x prefix, then two hex digits per byte.
    EXPECT_EQ(wireText(QByteArray("\x01\xff", 2)), QByteArray("\\x01ff"));
    EXPECT_EQ(wireText(QStringLiteral("Jl. Merdeka 'A'")), QByteArray("Jl. Merdeka 'A'"));
}

} // namespace
