#include "database/dataset.h"
#include "database/errors.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <zlib.h>

namespace {

struct DisplayCase {
    FieldType type;
    const char *raw; // nullptr for NULL
    const char *expected;
};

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
        const int len = c.raw ? int(strlen(c.raw)) : -1;
        EXPECT_EQ(displayText(c.type, c.raw, len), QString::fromUtf8(c.expected)) << (c.raw ? c.raw : "NULL");
    }
}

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
    ds.setActive(true);
    return ds;
}

TEST(DatasetCursor, WalksAndReadsByNameOrPosition)
{
    Dataset ds = sample();
    QStringList names;
    for (ds.First(); !ds.Eof(); ds.Next())
        names << ds.FieldByName(QStringLiteral("F_NAMA")).asString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ayu Lestari — Teknik"), QString()}));
    ds.First();
    EXPECT_EQ(ds.Fields(0).asInteger(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("f_tgl")).asDate(), QDate(2025, 8, 17));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("f_aktif")).asBoolean());
    ds.Next();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("f_tgl")).isNull());
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("f_nama")).isNull());
    EXPECT_THROW(ds.FieldByName(QStringLiteral("f_missing")), DatasetError);
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_THROW(ds.Fields(0).asString(), DatasetError);
}

TEST(DatasetCursor, ConversionErrorsForTextThatIsNoNumber)
{
    Dataset ds({{"x", FieldType::String}});
    ds.setValue(ds.appendRow(), 0, QStringLiteral("12a"));
    ds.First();
    EXPECT_THROW(ds.Fields(0).asInteger(), ConversionError);
    EXPECT_THROW(ds.Fields(0).asFloat(), ConversionError);
    EXPECT_THROW(ds.Fields(0).asDateTime(), ConversionError);
}

// Zone offsets as the server writes them convert; any other offset is no timestamp.
TEST(DatasetCursor, TimestampZoneOffsetsAreReadStrictly)
{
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
    EXPECT_TRUE(back.isNull(1, 2));
    EXPECT_FALSE(back.isNull(1, 1));
}

TEST(Snapshot, EmptyDatasetRoundTrips)
{
    Dataset ds({{"a", FieldType::String}});
    Dataset back;
    back.fromSnapshot(ds.toSnapshot());
    EXPECT_EQ(back.RecordCount(), 0);
    EXPECT_EQ(back.fieldCount(), 1);
}

// A damaged file is refused whole: the dataset keeps what it held before.
TEST(Snapshot, DamagedTruncatedForeignOrMissingFilesAreRefused)
{
    const QByteArray good = sample().toSnapshot();
    QList<QPair<QString, QByteArray>> bad;
    for (qsizetype cut : {qsizetype(0), qsizetype(5), qsizetype(12), good.size() / 2, good.size() - 1})
        bad.append({QStringLiteral("truncated at %1").arg(cut), good.left(cut)});
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);
    bad.append({QStringLiteral("flipped byte"), flipped});
    bad.append({QStringLiteral("foreign file"), QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>")});
    QByteArray futureVersion = good;
    futureVersion[8] = 9;
    bad.append({QStringLiteral("unknown version"), futureVersion});

    for (const auto &[why, bytes] : bad) {
        Dataset ds({{"keep", FieldType::String}});
        ds.setValue(ds.appendRow(), 0, QStringLiteral("old"));
        EXPECT_THROW(ds.fromSnapshot(bytes, QStringLiteral("x.cds")), SnapshotError) << why.toStdString();
        ASSERT_EQ(ds.RecordCount(), 1) << why.toStdString();
        EXPECT_EQ(ds.cell(0, 0).asString(), QStringLiteral("old")) << why.toStdString();
    }
    Dataset ds;
    EXPECT_THROW(ds.LoadFromFile(testdb::tempDir() + QStringLiteral("missing.cds")), SnapshotError);
}

// A snapshot put together byte by byte: header, fields, declared row count and data size,
// the bytes that follow, and a correct checksum, so only the declared sizes are wrong.
QByteArray craftedSnapshot(std::uint32_t fields, std::uint32_t rows, quint64 dataSize, const QByteArray &rest)
{
    QByteArray b("TVCDS\r\n\x1a", 8);
    auto put = [&b](quint64 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    put(1, 4); // version
    put(fields, 4);
    for (std::uint32_t i = 0; i < fields; ++i) {
        put(std::uint8_t(FieldType::String), 1);
        put(1, 4);
        b.append(char('a' + i % 26));
    }
    put(rows, 4);
    put(dataSize, 8);
    b.append(rest);
    put(crc32_z(0, reinterpret_cast<const Bytef *>(b.constData()), size_t(b.size())), 4);
    return b;
}

// Sizes the bytes cannot hold are refused before anything is allocated for them.
TEST(Snapshot, DeclaredSizesTheBytesCannotHoldAreRefused)
{
    struct Case {
        const char *why;
        QByteArray bytes;
    } cases[] = {
        {"no fields and two billion rows", craftedSnapshot(0, 2000000000u, 0, {})},
        {"two billion rows of one field in a few bytes", craftedSnapshot(1, 2000000000u, 0, QByteArray(8, '\0'))},
        {"cells beyond the file", craftedSnapshot(3, 1000, 0, QByteArray(40, '\0'))},
        {"data size beyond the file", craftedSnapshot(1, 1, 0xFFFFFFF0ull, QByteArray(4, '\0'))},
        {"data size that wraps around", craftedSnapshot(1, 1, ~quint64(0) - 2, QByteArray(4, '\0'))},
    };
    EXPECT_EQ(cases[0].bytes.size(), 32);
    for (const Case &c : cases) {
        Dataset ds({{"keep", FieldType::String}});
        ds.setValue(ds.appendRow(), 0, QStringLiteral("old"));
        EXPECT_THROW(ds.fromSnapshot(c.bytes, QStringLiteral("x.cds")), SnapshotError) << c.why;
        EXPECT_EQ(ds.RecordCount(), 1) << c.why;
    }
    // The crafting itself is sound: with honest sizes the same layout loads.
    Dataset ok;
    ok.fromSnapshot(craftedSnapshot(1, 2, 3, QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00xyz", 11)));
    ASSERT_EQ(ok.RecordCount(), 2);
    EXPECT_EQ(ok.cell(1, 0).asString(), QStringLiteral("yz"));
}

// Runs a load in a child process whose address space may grow by little more than
// 64 MB, so a load that tries to hold a large file fails to allocate at once. The exit
// code says what the load did: 0 refused with a message containing `expect`, 1 loaded,
// 2 a raw std::bad_alloc, 3 another refusal, 4 anything else.
int loadWithLittleMemory(const QString &path, const QString &expect)
{
    const pid_t pid = fork();
    if (pid == 0) {
        rlimit lim{};
        getrlimit(RLIMIT_AS, &lim);
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 vmKb = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    vmKb = line.mid(7).trimmed().split(' ').value(0).toLongLong();
        lim.rlim_cur = rlim_t(vmKb + 64 * 1024) * 1024;
        setrlimit(RLIMIT_AS, &lim);
        int code = 4;
        try {
            Dataset ds;
            ds.LoadFromFile(path);
            code = 1;
        } catch (const SnapshotError &e) {
            code = e.message().contains(expect) ? 0 : 3;
        } catch (const std::bad_alloc &) {
            code = 2;
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Snapshot, LargeFilesAreRefusedWithTheSnapshotsOwnError)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address-space limit this test sets cannot hold a sanitizer's shadow memory";
#endif
    // Sparse files: no disk space is used for their zeros.
    struct Case {
        const char *why;
        qint64 size;
        const char *expect;
    } cases[] = {
        {"beyond what the format addresses, refused before it is read", (qint64(1) << 32) + 16, "larger than a snapshot can be"},
        {"addressable but more than the memory allows", qint64(1) << 30, "not enough memory"},
    };
    for (const Case &c : cases) {
        const QString path = testdb::tempDir() + QStringLiteral("large.cds");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(c.size)) << c.why;
        f.close();
        EXPECT_EQ(loadWithLittleMemory(path, QString::fromLatin1(c.expect)), 0) << c.why;
        QFile::remove(path);
    }
}

// The new file is written elsewhere and renamed into place: a reader holding the old
// file (here a second link to it) never sees it change, and no temporary file is left.
TEST(Snapshot, SaveReplacesTheFileWholeAndOwnerOnly)
{
    const QString dirPath = testdb::tempDir() + QStringLiteral("snapsave/");
    QDir(dirPath).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dirPath));
    const QString path = dirPath + QStringLiteral("list.cds");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old snapshot");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    const QString reader = dirPath + QStringLiteral("reader.link");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(reader).constData()), 0);

    const Dataset ds = sample();
    ds.SaveToFile(path);

    QFile held(reader);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    EXPECT_EQ(held.readAll(), QByteArray("old snapshot"));
    Dataset back;
    back.LoadFromFile(path);
    EXPECT_TRUE(back.sameContent(ds));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(dirPath).entryList(QDir::Files | QDir::Hidden).size(), 2) << QDir(dirPath).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();

    const QString fresh = dirPath + QStringLiteral("fresh.cds");
    ds.SaveToFile(fresh);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Large enough that the cell table and the cell bytes leave the small allocator for blocks
// of their own, which grow by moving and are reused after a dataset lets them go.
QByteArray largeCell(int row, int column)
{
    if (column == 1 && row % 7 == 0)
        return QByteArray(); // NULL
    if (column == 1 && row % 7 == 1)
        return QByteArray(""); // empty, not NULL
    return QByteArray::number(row) + (column == 0 ? "|nim" : "|MAHASISWA NOMOR ") + QByteArray::number(row * 31);
}

Dataset largeDataset(int rows)
{
    Dataset ds({{"f_nim", FieldType::String}, {"f_nama", FieldType::String}});
    for (int r = 0; r < rows; ++r) {
        const QByteArray a = largeCell(r, 0), b = largeCell(r, 1);
        if (r % 2) {
            const char *data[] = {a.constData(), b.isNull() ? nullptr : b.constData()};
            const int lengths[] = {int(a.size()), b.isNull() ? -1 : int(b.size())};
            ds.appendRow(data, lengths);
        } else {
            const int at = ds.appendRow();
            ds.setRaw(at, 0, a);
            if (!b.isNull())
                ds.setRaw(at, 1, b);
        }
    }
    return ds;
}

void expectLargeRows(const Dataset &ds, int from, int to)
{
    for (int r = from; r < to; ++r)
        for (int c = 0; c < 2; ++c) {
            const QByteArray want = largeCell(r, c);
            ASSERT_EQ(ds.isNull(r, c), want.isNull()) << r << ',' << c;
            ASSERT_EQ(ds.raw(r, c), want) << r << ',' << c;
        }
}

TEST(Dataset, LargeStorageKeepsEveryCellThroughGrowthCopiesAndReuse)
{
    constexpr int kRows = 400000;
    Dataset first = largeDataset(kRows);
    ASSERT_EQ(first.RecordCount(), kRows);
    expectLargeRows(first, 0, kRows);

    // A copy shares the storage until one of them writes; neither sees the other's rows.
    Dataset copy = first;
    for (int r = 0; r < 1000; ++r)
        copy.setRaw(copy.appendRow(), 0, QByteArray("extra"));
    copy.setRaw(0, 0, QByteArray("changed"));
    EXPECT_EQ(first.RecordCount(), kRows);
    EXPECT_EQ(first.raw(0, 0), largeCell(0, 0));
    EXPECT_EQ(copy.RecordCount(), kRows + 1000);
    EXPECT_EQ(copy.raw(kRows + 999, 0), QByteArray("extra"));
    expectLargeRows(copy, 1, kRows);

    // A cell set from the dataset's own bytes, while the arena grows under them.
    int len = 0;
    const char *own = first.rawData(kRows - 1, 1, &len);
    first.setRaw(kRows - 2, 1, own, len);
    EXPECT_EQ(first.raw(kRows - 2, 1), largeCell(kRows - 1, 1));

    // Storage freed by one dataset and taken by the next holds only the new cells.
    first.clear();
    copy.clear();
    const Dataset next = largeDataset(kRows / 2);
    expectLargeRows(next, 0, kRows / 2);

    // A reloaded snapshot, whose cells lie in the file's bytes, takes new rows as well.
    Dataset back;
    back.fromSnapshot(next.toSnapshot());
    const int at = back.appendRow();
    back.setRaw(at, 1, QByteArray("last"));
    EXPECT_TRUE(back.isNull(at, 0));
    EXPECT_EQ(back.raw(at, 1), QByteArray("last"));
    expectLargeRows(back, 0, kRows / 2);
}

TEST(Dataset, LocateMovesToTheFirstMatchingRow)
{
    Dataset ds = sample();
    EXPECT_TRUE(ds.Locate(QStringLiteral("f_id"), QStringLiteral("2")));
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_FALSE(ds.Locate(QStringLiteral("f_id"), QStringLiteral("3")));
}

} // namespace
