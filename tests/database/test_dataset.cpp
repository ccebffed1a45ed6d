/*
 * Tests the in-memory Dataset: how raw server text is shown for each field type, how the cursor
 * walks rows and reads fields, how strictly timestamps are parsed, and how the snapshot format
 * behaves. sample() builds a shared two-row set, one row fully filled and one mostly null, that
 * the cursor, locate and snapshot tests reuse. The snapshot tests save and reload that set, or
 * spoil its bytes, and expect damaged input to be refused while the dataset keeps what it held
 * before. A null raw pointer with length -1 stands for SQL NULL.
 */
#include "database/dataset.h"
#include "database/errors.h"
#include "tests/support/testdb.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    FieldType type;
    const char *raw; // nullptr for NULL
    const char *expected;
};

// Numeric text drops trailing zeros: "1500000.00" shows as 1500000 and "-0.00" as 0 with no sign.
// A DateTime exactly at midnight shows only its date, and fractional seconds are not shown.
TEST(DatasetDisplay, FieldTextFollowsTheProgramsLocale)
{
    const DisplayCase cases[] = {
        {FieldType::Date, "2025-08-17", "17/08/2025"},
        {FieldType::DateTime, "2025-08-17 00:00:00", "17/08/2025"},
        {FieldType::DateTime, "2025-08-17 10:05:09.25", "17/08/2025 10:05:09"},
        {FieldType::Time, "07:30:00", "07:30:00"},
        {FieldType::Numeric, "1500000.00", "1500000"},
        {FieldType::Numeric, "2.50", "2.5"},
        {FieldType::Numeric, "-0.00", "0"},
        {FieldType::Float, "3.75", "3.75"},
        {FieldType::Integer, "42", "42"},
        {FieldType::Boolean, "t", "True"},
        {FieldType::Boolean, "f", "False"},
        {FieldType::String, "Teknik Sipil", "Teknik Sipil"},
        {FieldType::String, nullptr, ""},
        {FieldType::Date, nullptr, ""},
    };
    for (const DisplayCase &c : cases) {
        // Length -1 goes with a null raw pointer, and NULL shows as empty text for both String and
        // Date.
        const int len = c.raw ? int(strlen(c.raw)) : -1;
        EXPECT_EQ(displayText(c.type, c.raw, len), QString::fromUtf8(c.expected)) << (c.raw ? c.raw : "NULL");
    }
}

// Row 0 fills every column, with three raw bytes in the blob. Row 1 sets only f_id and an empty
// f_nama, so f_tgl, f_foto and f_aktif stay null.
Dataset sample()
{
    Dataset ds({{"f_id", FieldType::Integer}, {"f_nama", FieldType::String}, {"f_tgl", FieldType::Date},
                {"f_foto", FieldType::Blob}, {"f_aktif", FieldType::Boolean}});
    int r = ds.appendRow();
    ds.setValue(r, 0, 1);
    ds.setValue(r, 1, QStringLiteral("Ayu Lestari — Teknik"));
    ds.setValue(r, 2, QDate(2025, 8, 17));
    ds.setRaw(r, 3, QByteArray("\x00\xff\x10", 3));
    ds.setValue(r, 4, true);
    r = ds.appendRow(); // NULLs and an empty text are different things
    ds.setValue(r, 0, 2);
    ds.setValue(r, 1, QString(""));
    // Marked active so that the snapshot round trip can check that the flag survives.
    ds.setActive(true);
    return ds;
}

TEST(DatasetCursor, WalksAndReadsByNameOrPosition)
{
    Dataset ds = sample();
    QStringList names;
    // FieldByName matches regardless of case: F_NAMA finds f_nama.
    for (ds.First(); !ds.Eof(); ds.Next())
        names << ds.FieldByName(QStringLiteral("F_NAMA")).asString();
    // The empty f_nama of row 1 reads back as an empty QString.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ayu Lestari — Teknik"), QString()}));
    ds.First();
    EXPECT_EQ(ds.Fields(0).asInteger(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("f_tgl")).asDate(), QDate(2025, 8, 17));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("f_aktif")).asBoolean());
    ds.Next();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("f_tgl")).isNull());
    // An empty text is not null, unlike the unset f_tgl above it.
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("f_nama")).isNull());
    EXPECT_THROW(ds.FieldByName(QStringLiteral("f_missing")), DatasetError);
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    // Past the last row there is no current record, so reading a field throws instead of returning
    // a value.
    EXPECT_THROW(ds.Fields(0).asString(), DatasetError);
}

TEST(DatasetCursor, ConversionErrorsForTextThatIsNoNumber)
{
    Dataset ds({{"x", FieldType::String}});
    // "12a" starts with digits but is not read as 12: every conversion of it is refused.
    ds.setValue(ds.appendRow(), 0, QStringLiteral("12a"));
    ds.First();
    EXPECT_THROW(ds.Fields(0).asInteger(), ConversionError);
    EXPECT_THROW(ds.Fields(0).asFloat(), ConversionError);
    EXPECT_THROW(ds.Fields(0).asDateTime(), ConversionError);
}

// Zone offsets as the server writes them convert; any other offset is no timestamp.
TEST(DatasetCursor, TimestampZoneOffsetsAreReadStrictly)
{
    // For example, 10:05 at +07 is 03:05 UTC, at -03 it is 13:05, and at +05:30 it is 04:35.
    struct Case { const char *raw; int utcHour, utcMinute; }; // utcHour < 0: refused
    const Case cases[] = {
        {"2025-08-17 10:05:00+07", 3, 5},
        {"2025-08-17 10:05:00-03", 13, 5},
        {"2025-08-17 10:05:00+05:30", 4, 35},
        {"2025-08-17 10:05:00.5+00:00:00", 10, 5},
        {"2025-08-17 10:05:00+654307", -1, 0},       // a run of digits that overflows
        {"2025-08-17 10:05:00+07:99", -1, 0},        // minutes past 59
        {"2025-08-17 10:05:00+7", -1, 0},
        {"2025-08-17 10:05:00+07:00:00:00", -1, 0},
        {"2025-08-17 10:05:00+", -1, 0},
    };
    for (const Case &c : cases) {
        Dataset ds({{"t", FieldType::DateTime}});
        ds.setRaw(ds.appendRow(), 0, QByteArray(c.raw));
        ds.First();
        if (c.utcHour < 0) {
            EXPECT_THROW(ds.Fields(0).asDateTime(), ConversionError) << c.raw;
            // An offset that is refused for conversion still displays as its raw text, unchanged.
            EXPECT_EQ(displayText(FieldType::DateTime, c.raw, int(strlen(c.raw))), QString::fromLatin1(c.raw));
            continue;
        }
        const QDateTime utc = ds.Fields(0).asDateTime().toUTC();
        EXPECT_EQ(utc.time().hour(), c.utcHour) << c.raw;
        EXPECT_EQ(utc.time().minute(), c.utcMinute) << c.raw;
    }
}

TEST(Snapshot, RoundTripKeepsTypesNullsAndBytes)
{
    const QString path = testdb::tempDir() + QStringLiteral("roundtrip.cds");
    const Dataset ds = sample();
    ds.SaveToFile(path);
    Dataset back;
    back.LoadFromFile(path);
    EXPECT_TRUE(back.sameContent(ds));
    EXPECT_TRUE(back.Active());
    EXPECT_EQ(back.cell(0, 3).asBytes(), QByteArray("\x00\xff\x10", 3));
    // Row 1's f_tgl is null while its f_nama is empty text, so the file keeps the two apart.
    EXPECT_TRUE(back.isNull(1, 2));
    EXPECT_FALSE(back.isNull(1, 1));
}

TEST(Snapshot, EmptyDatasetRoundTrips)
{
    Dataset ds({{"a", FieldType::String}});
    Dataset back;
    // With no rows, the snapshot still carries the field list: one field and zero records.
    back.fromSnapshot(ds.toSnapshot());
    EXPECT_EQ(back.RecordCount(), 0);
    EXPECT_EQ(back.fieldCount(), 1);
}

// A damaged file is refused whole: the dataset keeps what it held before.
TEST(Snapshot, DamagedTruncatedForeignOrMissingFilesAreRefused)
{
    const QByteArray good = sample().toSnapshot();
    QList<QPair<QString, QByteArray>> bad;
    // Cuts at 0, 5 and 12 bytes, at half the length and one byte short of the end run from an
    // empty file to a nearly whole one.
    for (qsizetype cut : {qsizetype(0), qsizetype(5), qsizetype(12), good.size() / 2, good.size() - 1})
        bad.append({QStringLiteral("truncated at %1").arg(cut), good.left(cut)});
    QByteArray flipped = good;
    // A single flipped bit in the middle of otherwise whole content must also be refused.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);
    bad.append({QStringLiteral("flipped byte"), flipped});
    bad.append({QStringLiteral("foreign file"), QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>")});
    QByteArray futureVersion = good;
    // The case labels byte 8 as the format's version and sets it to a value the reader does not
    // accept.
    futureVersion[8] = 9;
    bad.append({QStringLiteral("unknown version"), futureVersion});

    for (const auto &[why, bytes] : bad) {
        Dataset ds({{"keep", FieldType::String}});
        ds.setValue(ds.appendRow(), 0, QStringLiteral("old"));
        EXPECT_THROW(ds.fromSnapshot(bytes, QStringLiteral("x.cds")), SnapshotError) << why.toStdString();
        // ASSERT stops here, so the cell read on the next line is always in range.
        ASSERT_EQ(ds.RecordCount(), 1) << why.toStdString();
        EXPECT_EQ(ds.cell(0, 0).asString(), QStringLiteral("old")) << why.toStdString();
    }
    Dataset ds;
    // A file that does not exist raises the same SnapshotError as a damaged one.
    EXPECT_THROW(ds.LoadFromFile(testdb::tempDir() + QStringLiteral("missing.cds")), SnapshotError);
}

TEST(Dataset, LocateMovesToTheFirstMatchingRow)
{
    Dataset ds = sample();
    // The integer field is matched against the text "2". RecNo counts from 0, so 1 is the second
    // row.
    EXPECT_TRUE(ds.Locate(QStringLiteral("f_id"), QStringLiteral("2")));
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_FALSE(ds.Locate(QStringLiteral("f_id"), QStringLiteral("3")));
}

} // namespace
