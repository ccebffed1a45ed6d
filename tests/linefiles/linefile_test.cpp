// Reading and writing line files: line endings, code pages, the caps shared with result
// files, field tables, refusals that name their place, and writes that leave a whole file
// or none.
#include "platform/linefile.h"
#include "platform/resultlines.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// LINEFILE_FIXTURES is a string-literal define, joined with "/" at compile time into the fixture
// directory.
QString fixture(const QString &name)
{
    return QStringLiteral(LINEFILE_FIXTURES "/") + name;
}

// A file that cannot be opened reads as empty bytes instead of failing, so the comparison against
// the fixture is what fails.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns from the helper only; the QFile destructor closes and
// flushes the file.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Three required fields split on ';'; the zero positions are unused by a delimited layout.
LineLayout scannerLayout()
{
    LineLayout l;
    l.separator = u';';
    l.fields = {{QStringLiteral("nim"), 0, 0, LineField::Digits, true},
                {QStringLiteral("nama"), 0, 0, LineField::Text, true},
                {QStringLiteral("jumlah"), 0, 0, LineField::Amount, true}};
    return l;
}

TEST(LineFileRead, MixedEndingsCodePagesAndADamagedLine)
{
    const LineFile file = LineFile::read(fixture(QStringLiteral("scanner_mixed.txt")));
    // CR LF and LF alike end a line; the empty line in the middle and the one before the
    // end are kept, and the final line break opens no further line.
    ASSERT_EQ(file.lines.size(), 8);
    EXPECT_EQ(file.lines[0], QStringLiteral("0012001;ANDI;1500000"));
    EXPECT_EQ(file.lines[1], QStringLiteral("0012002;JOS\u00C9;250000")); // Windows-1252 byte
    EXPECT_EQ(file.lines[2], QString());
    EXPECT_EQ(file.lines[3], QStringLiteral("0012003;\u20AC EURO;100"));  // UTF-8 on its own line
    EXPECT_EQ(file.lines[7], QString());

    struct Case {
        int line;
        QString nama;     // expected name when the line is read
        int column;       // expected column when it is refused (0: read)
    };
    // column 0 marks a line that must parse; any other value is the column where its refusal must
    // point.
    const Case cases[] = {
        {1, QStringLiteral("ANDI"), 0},
        {2, QStringLiteral("JOS\u00C9"), 0},
        {5, QString(), 9},  // the quote opened before SITI is never closed
        {6, QString(), 14}, // "12x00" is no amount
        {7, QStringLiteral("EKA \"E\" PUTRI"), 0},
    };
    const LineLayout layout = scannerLayout();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        try {
            // Case lines are 1-based, while file.lines is indexed from 0.
            const LineRecord rec = layout.parse(file.lines[c.line - 1], c.line, file.file);
            EXPECT_EQ(c.column, 0) << "read although damaged";
            EXPECT_EQ(rec.value(QStringLiteral("nama")), c.nama);
        } catch (const LineFileError &e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.column(), c.column) << e.message().toStdString();
            // A refusal message starts with the path the file was read from, then its line and
            // column, before the reason.
            EXPECT_TRUE(e.message().startsWith(fixture(QStringLiteral("scanner_mixed.txt"))
                                               + QStringLiteral(", baris %1, kolom %2: ").arg(c.line).arg(c.column)))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(layout.parse(file.lines[6], 7, file.file).amount(QStringLiteral("jumlah")).rupiah(), 500001);
}

TEST(LineFileRead, EveryLineEndSplitsAndResultFilesAreReadAlike)
{
    // Line files and result files share the reader: the same lines from the same bytes.
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"BOM, last line without a break", "\xEF\xBB\xBF" "a\r\nb", {"a", "b"}},
        {"LF, an empty line before the end", "a\n\n", {"a", ""}},
        {"empty file", "", {}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"CR, CR LF and LF mixed", "a\r\r\nb\n\rc", {"a", "", "b", "", "c"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"code page per line", "JOS\xC9\r\xE2\x82\xAC", {QStringLiteral("JOS\u00C9"), QStringLiteral("\u20AC")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineFile::fromBytes(c.bytes, "f").lines, c.lines);
        // Width 10 is larger than every line here, so it does not trip.
        EXPECT_EQ(ResultLines::fromBytes(c.bytes, "f", 10).lines, c.lines);
    }
}

TEST(LineFileRead, SizeLineCountAndWidthAreRefusedInOneWording)
{
    const struct {
        const char *name;
        QByteArray bytes;
        int line;
        int column;
        const char *reason;
    } cases[] = {
        {"past the size cap", QByteArray(kLineFileMaxBytes + 1, 'x'), 0, 0,
         "File lebih besar dari 16 MB, lebih besar dari file pemindai atau file bank mana pun; tidak ada yang dibaca."},
        {"past the line cap, lone CRs", QByteArray(kLineFileMaxLines + 1, '\r'), 0, 0,
         "File memuat lebih dari 500000 baris, lebih banyak dari file pemindai atau file bank mana pun; tidak ada "
         "yang dibaca."},
        {"a line wider than the layout", "12345\r123456\r", 2, 6,
         "Baris ini memuat 6 karakter, lebih dari 5 karakter yang dapat dimuat satu baris file ini; tidak ada yang "
         "dibaca."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both readers get the same width and must refuse with identical line, column and reason.
        for (int reader = 0; reader < 2; ++reader) {
            try {
                if (reader == 0)
                    LineFile::fromBytes(c.bytes, "f", 5);
                else
                    ResultLines::fromBytes(c.bytes, "f", 5);
                // Reached only when the reader did not throw.
                ADD_FAILURE() << "read by reader " << reader;
            } catch (const LineFileError &e) {
                EXPECT_EQ(e.line(), c.line);
                EXPECT_EQ(e.column(), c.column);
                EXPECT_EQ(e.reason(), QLatin1String(c.reason)) << reader;
            }
        }
    }
    // Without a width, a line is as long as the file.
    EXPECT_EQ(LineFile::fromBytes(QByteArray(100000, 'x'), "f").lines.value(0).size(), 100000);
}

TEST(LineFileRead, AFileSavedAsUtf16IsRefusedAsNoTextFile)
{
    // "05/01/2026;T1" and a second line, as office software saves "Unicode text".
    const QString text = QStringLiteral("05/01/2026;T1\r\n05/01/2026;T2\r\n");
    QByteArray little, big;
    // Splits each UTF-16 code unit into its two bytes in either order; every character is ASCII,
    // so one byte of each pair is zero.
    for (const QChar c : text) {
        little.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"little-endian with its mark", "\xFF\xFE" + little},
        {"big-endian with its mark", "\xFE\xFF" + big},
        {"little-endian without", little},
        {"big-endian without", big},
        {"the mark alone", "\xFF\xFE"},
    };
    const QString reason = QStringLiteral("File ini bukan file teks: disimpan sebagai UTF-16 (Unicode). Simpan sebagai "
                                          "teks (ANSI atau UTF-8) lalu baca lagi; tidak ada yang dibaca.");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The third reader goes through a file on disk and read() with the second argument true,
        // so the path that reads from disk refuses UTF-16 as well.
        for (int reader = 0; reader < 3; ++reader) {
            try {
                if (reader == 0) {
                    LineFile::fromBytes(c.bytes, "f");
                } else if (reader == 1) {
                    ResultLines::fromBytes(c.bytes, "f", 100);
                } else {
                    const QString path = testdb::tempDir() + QStringLiteral("/jawaban.txt");
                    writeBytes(path, c.bytes);
                    LineFile::read(path, true);
                }
                ADD_FAILURE() << "read by reader " << reader;
            } catch (const LineFileError &e) {
                // UTF-16 refusals are file-wide, so the line is 0.
                EXPECT_EQ(e.line(), 0);
                EXPECT_EQ(e.reason(), reason) << e.reason().toStdString();
            }
        }
    }
    // A stray NUL is no UTF-16: the line reader hands it on (the scanner's reader names it),
    // the result reader refuses it as before; a text of two characters reads.
    EXPECT_EQ(LineFile::fromBytes(QByteArray("ab\0cd\r\nef", 9), "f").lines.size(), 2);
    try {
        ResultLines::fromBytes(QByteArray("ab\0cd\r\nef", 9), "f", 100);
        ADD_FAILURE() << "read";
    } catch (const LineFileError &e) {
        EXPECT_TRUE(
            e.reason().startsWith(QStringLiteral("File ini bukan file teks (memuat byte NUL pada byte ke-3)")));
    }
    // An even-length ASCII text such as "ab" is not taken for UTF-16.
    EXPECT_EQ(LineFile::fromBytes("ab", "f").lines, QStringList{"ab"});
}

TEST(LineFileRead, EmptiedAfterReadingWhenAsked)
{
    const QString path = testdb::tempDir() + QStringLiteral("/scan.txt");
    writeBytes(path, "1\r\n2\r\n");
    EXPECT_EQ(LineFile::read(path).lines.size(), 2);
    // A plain read leaves the file at its six bytes.
    EXPECT_EQ(QFileInfo(path).size(), 6);
    EXPECT_EQ(LineFile::read(path, true).lines, QStringList({"1", "2"}));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Reading with true truncates the file to zero bytes but does not remove it.
    EXPECT_EQ(QFileInfo(path).size(), 0);
    try {
        LineFile::read(path + QStringLiteral(".missing"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const LineFileError &e) {
        // A file that cannot be opened gives a message of the path and the reason, with no line or
        // column part.
        EXPECT_EQ(e.message(), path + QStringLiteral(".missing: File tidak dapat dibuka (file tidak ada)."));
    }
}

TEST(LineLayoutParse, DelimitedAndFixedWidthFields)
{
    // Fixed-width fields take 1-based inclusive column ranges: 1-7, 8-17 and 18-27; only nim is
    // required.
    LineLayout fixed;
    fixed.kind = LineLayout::FixedWidth;
    fixed.fields = {{QStringLiteral("nim"), 1, 7, LineField::Digits, true},
                    {QStringLiteral("nama"), 8, 17},
                    {QStringLiteral("jumlah"), 18, 27, LineField::Amount}};
    LineLayout delimited = scannerLayout();

    struct Case {
        const char *name;
        const LineLayout *layout;
        const char *line;
        const char *values; // joined by "|", or nullptr when refused
        int column;
        const char *reason; // the refusal, in the operators' words
    };
    // Worked columns for the delimited cases: in "1;A;5;X" the extra field starts at 7; "1;A" ends
    // at 3, so the missing field points to 4; in "1;\"A\"B;5" the stray B is at 6; the unclosed
    // quote and the empty nama both sit at 3; "12x00" starts at 5.
    const Case cases[] = {
        {"fixed, padded", &fixed, "0012001ANDI        1500000", "0012001|ANDI|1500000", 0, ""},
        {"fixed, short line", &fixed, "0012001ANDI", nullptr, 12, "Baris berakhir sebelum field jumlah (kolom 18-27)."},
        {"fixed, letters in digits", &fixed, "00A2001ANDI             0", nullptr, 1,
         "Field nim berisi \"00A2001\", bukan angka 0-9 saja."},
        {"fixed, blank amount", &fixed, "0012001ANDI                ", "0012001|ANDI|", 0, ""},
        {"fixed, missing key", &fixed, "       ANDI             0", nullptr, 1, "Field nim kosong."},
        {"separator in quotes", &delimited, "1;\"A;B\";5", "1|A;B|5", 0, ""},
        {"doubled quote", &delimited, "1;\"A\"\"B\";5", "1|A\"B|5", 0, ""},
        {"too many fields", &delimited, "1;A;5;X", nullptr, 7, "Baris memuat lebih dari 3 field."},
        {"too few fields", &delimited, "1;A", nullptr, 4,
         "Baris hanya memuat 2 field, padahal diperlukan 3 (field jumlah tidak ada)."},
        {"text after closing quote", &delimited, "1;\"A\"B;5", nullptr, 6,
         "Sesudah tanda kutip penutup harus ada pemisah \";\"."},
        {"quote never closed", &delimited, "1;\"A;5", nullptr, 3, "Tanda kutip yang dibuka di sini tidak ditutup."},
        {"empty required field", &delimited, "1;;5", nullptr, 3, "Field nama kosong."},
        {"letters in an amount", &delimited, "1;A;12x00", nullptr, 5,
         "Field jumlah berisi \"12x00\", bukan nominal uang."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const LineRecord rec = c.layout->parse(QString::fromUtf8(c.line), 3, QStringLiteral("f.txt"));
            ASSERT_NE(c.values, nullptr) << "read although damaged";
            EXPECT_EQ(rec.values.join(u'|'), QString::fromUtf8(c.values));
        } catch (const LineFileError &e) {
            EXPECT_EQ(c.values, nullptr) << e.message().toStdString();
            EXPECT_EQ(e.line(), 3);
            EXPECT_EQ(e.column(), c.column) << e.message().toStdString();
            EXPECT_EQ(e.reason(), QString::fromUtf8(c.reason));
            // The message is always file, line, column and reason in this format.
            EXPECT_EQ(e.message(), QStringLiteral("f.txt, baris 3, kolom %1: %2").arg(c.column).arg(e.reason()));
        }
    }
}

TEST(LineFileWrite, BankFileBytesMatchTheFixture)
{
    LineFileWriter w(LineFileFormat::bankFile(u'|'), QStringLiteral("bank_bill.txt"));
    w.setHeader({"NO", "NIM", "NAMA", "JUMLAH"});
    // Amounts go in as Money digits; the zero amount of the third record comes from a default
    // Money.
    w.addRecord({"1", "0012001", "ANDI SAPUTRA", Money::fromRupiah(1500000).digits()});
    w.addRecord({"2", "0012002", "PT. MAJU|JAYA", Money::fromRupiah(250000).digits()});
    w.addRecord({"3", "0012003", QStringLiteral("JOS\u00C9 REN\u00C9 \u20AC"), Money().digits()});
    const QString path = testdb::tempDir() + QStringLiteral("/bank_bill.txt");
    w.save(path);
    // The whole output, separators, line ends and encoded bytes, must match the fixture byte for
    // byte.
    EXPECT_EQ(bytesOf(path), bytesOf(fixture(QStringLiteral("bank_bill.txt"))));
}

TEST(LineFileWrite, FieldsThatWouldSplitARecord)
{
    struct Case {
        const char *name;
        LineFileFormat::Unsafe onSeparator, onLineBreak;
        bool doubleQuotes;
        const char *field;
        const char *written; // nullptr: refused
    };
    using F = LineFileFormat;
    const QString splitsSeparator = QStringLiteral("Field ke-2 berisi pemisah \"|\", yang akan memecah barisnya.");
    const QString splitsLineBreak = QStringLiteral("Field ke-2 berisi pindah baris, yang akan memecah barisnya.");
    // Refuse throws, Replace turns the separator or each line break into a space (CR LF counts as
    // one), Quote wraps the field, doubling inner quotes only when doubleQuotes is set and writing
    // a line break as LF alone.
    const Case cases[] = {
        {"separator refused", F::Refuse, F::Refuse, true, "A|B", nullptr},
        {"separator replaced", F::Replace, F::Refuse, true, "A|B", "x|A B\r\n"},
        {"separator quoted", F::Quote, F::Refuse, true, "A|\"B\"", "x|\"A|\"\"B\"\"\"\r\n"},
        {"quoted, inner quotes as they stand", F::Quote, F::Refuse, false, "A|\"B\"", "x|\"A|\"B\"\"\r\n"},
        {"line break refused", F::Quote, F::Refuse, true, "A\r\nB", nullptr},
        {"line break replaced", F::Quote, F::Replace, true, "A\r\nB\nC", "x|A B C\r\n"},
        {"line break quoted as LF", F::Quote, F::Quote, true, "A\r\nB", "x|\"A\nB\"\r\n"},
        {"plain field untouched", F::Refuse, F::Refuse, true, "A \"B\"", "x|A \"B\"\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LineFileFormat format = LineFileFormat::bankFile(u'|');
        format.onSeparator = c.onSeparator;
        format.onLineBreak = c.onLineBreak;
        format.doubleQuotes = c.doubleQuotes;
        LineFileWriter w(format, QStringLiteral("out.txt"));
        w.addRecord({"ok", "ok"});
        try {
            w.addRecord({"x", QString::fromUtf8(c.field)});
            ASSERT_NE(c.written, nullptr) << "written although refused";
            EXPECT_EQ(w.bytes(), QByteArray("ok|ok\r\n") + c.written);
        } catch (const LineFileError &e) {
            EXPECT_EQ(c.written, nullptr) << e.message().toStdString();
            // The first 25 characters are exactly "out.txt, baris 2, kolom 2": the second record's
            // second field.
            EXPECT_EQ(e.message().left(25), QStringLiteral("out.txt, baris 2, kolom 2"));
            EXPECT_EQ(e.reason(), QString::fromUtf8(c.field).contains(u'|') ? splitsSeparator : splitsLineBreak);
            // Nothing of the refused record stays behind, not even its first field.
            EXPECT_EQ(w.bytes(), QByteArray("ok|ok\r\n"));
        }
    }
    // A character the code page lacks is refused, never written as something else; the
    // writer goes on with the next record.
    LineFileWriter w(LineFileFormat::bankFile(u';'), QStringLiteral("out.txt"));
    try {
        w.addRecord({"ok", QStringLiteral("\u0100")});
        ADD_FAILURE() << "written although the code page lacks it";
    } catch (const LineFileError &e) {
        // Refused characters name the writer's code page, here Windows-1252.
        EXPECT_EQ(e.message(), QStringLiteral("out.txt, baris 1, kolom 2: Field ke-2 berisi karakter \"\u0100\", yang "
                                              "tidak dapat ditulis dalam file ini (Windows-1252)."));
    }
    w.addRecord({QStringLiteral("caf\u00E9"), "2"});
    // é exists in Windows-1252 and is written as its single byte 0xE9.
    EXPECT_EQ(w.bytes(), QByteArray("caf\xE9;2\r\n"));
    // Unless the format names a stand-in: then each such character, a pair of surrogates
    // included, is that one byte.
    LineFileFormat lenient = LineFileFormat::bankFile(u';');
    lenient.unmappable = '?';
    LineFileWriter v(lenient, QStringLiteral("out.txt"));
    v.addRecord({QStringLiteral("\u00C9 \u03A9 \U0001F600 \u20AC"), "2"});
    // É and € exist in Windows-1252 (0xC9, 0x80); Ω and the emoji, two UTF-16 units, each become
    // one '?'.
    EXPECT_EQ(v.bytes(), QByteArray("\xC9 ? ? \x80;2\r\n"));
}

// Fields given as their bytes go in as the same fields given as text do; a field that is
// not plain ASCII text free of the separator, line breaks and a leading quote adds
// nothing, for the record to be given as text.
TEST(LineFileWrite, PlainFieldsGivenAsBytesWriteTheBytesOfTheirText)
{
    struct Case {
        const char *name;
        QList<QByteArray> fields;
        bool plain;
    };
    // Only the leading quote counts: inner quotes and tabs stay plain, and so does a lone empty
    // field.
    const Case cases[] = {
        {"plain", {"2026100001", "", "IDR", "01\\TOTAL\\TOTAL\\150000", "~"}, true},
        {"inner quote and tab", {"A \"B\"", "C\tD"}, true},
        {"no fields but one empty", {""}, true},
        {"separator", {"A", "B|C"}, false},
        {"carriage return", {"A\rB"}, false},
        {"line feed", {"A", "B\n"}, false},
        {"leading quote", {"ok", "\"X"}, false},
        {"past ASCII", {"JOS\xC3\x89"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LineFileWriter asBytes(LineFileFormat::bankFile(u'|'), QStringLiteral("out.txt"));
        LineFileWriter asText(LineFileFormat::bankFile(u'|'), QStringLiteral("out.txt"));
        asBytes.addRecord({"ok"});
        asText.addRecord({"ok"});
        QList<QByteArrayView> bytes;
        QStringList text;
        for (const QByteArray &f : c.fields) {
            bytes.append(f);
            text.append(QString::fromUtf8(f));
        }
        // addPlainRecord reports whether it wrote; a refusal adds no bytes and no line.
        EXPECT_EQ(asBytes.addPlainRecord(bytes), c.plain);
        if (c.plain) {
            asText.addRecord(text);
            EXPECT_EQ(asBytes.bytes(), asText.bytes());
            // The "ok" record plus the plain one make two lines.
            EXPECT_EQ(asBytes.lineCount(), 2);
        } else {
            EXPECT_EQ(asBytes.bytes(), QByteArray("ok\r\n"));
            EXPECT_EQ(asBytes.lineCount(), 1);
        }
    }
}

TEST(LineFileWrite, AFieldBeginningWithTheQuoteReadsBackWhole)
{
    LineFileWriter w(LineFileFormat::bankFile(u';'), QStringLiteral("out.txt"));
    const QStringList fields = {"\"KUTIP\" DEPAN", "\"", "TENGAH \"X\"", ""};
    w.addRecord(fields);
    // A field that starts with a quote is quoted with its quotes doubled; quotes inside a field
    // that starts otherwise stay as they are, and the empty last field leaves a trailing ';'.
    EXPECT_EQ(w.bytes(), QByteArray("\"\"\"KUTIP\"\" DEPAN\";\"\"\"\";TENGAH \"X\";\r\n"));
    LineLayout layout;
    // Fields built from a name alone are optional, so the empty fourth field reads back.
    for (int k = 1; k <= 4; ++k)
        layout.fields.append({QStringLiteral("f%1").arg(k)});
    const LineFile back = LineFile::fromBytes(w.bytes(), QStringLiteral("out.txt"));
    ASSERT_EQ(back.lines.size(), 1);
    // Parsing the written line gives back the original four fields exactly.
    EXPECT_EQ(layout.parse(back.lines[0], 1, back.file).values, fields);
}

TEST(LineFileWrite, WrittenOwnerOnly)
{
    const QString path = testdb::tempDir() + QStringLiteral("/bank.txt");
    LineFileWriter w(LineFileFormat::bankFile(u';'), path);
    w.addRecord({"1", "2"});
    w.save(path);
    // Qt's 0x7077 keeps the owner, group and other permission bits and drops the
    // ReadUser/WriteUser/ExeUser bits (0x0700); only owner read and write may be set.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(LineFileWrite, AFailedWriteLeavesNoFile)
{
    const QString dir = testdb::tempDir() + QStringLiteral("/failed");
    ASSERT_TRUE(QDir().mkpath(dir));
    // A path under a regular file cannot be created, even by root.
    writeBytes(dir + QStringLiteral("/plain"), "x");
    const QString target = dir + QStringLiteral("/plain/out.txt");
    // This writer is built without a file name; save still takes the target path.
    LineFileWriter w(LineFileFormat::bankFile(u'|'));
    w.addRecord({"1", "2"});
    try {
        w.save(target);
        ADD_FAILURE() << "saved under a regular file";
    } catch (const TarveloError &e) {
        // The message begins with the target path, and the failure reason follows in parentheses.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("File tidak dapat ditulis: %1 (").arg(target)))
            << e.message().toStdString();
    }
    // Hidden is included so a leftover dot-file would also show; only the blocking file "plain"
    // may remain.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"plain"});

    // An existing file is replaced whole.
    const QString existing = dir + QStringLiteral("/old.txt");
    writeBytes(existing, "an older and longer content\r\n");
    w.save(existing);
    // The older, longer content leaves no tail behind.
    EXPECT_EQ(bytesOf(existing), QByteArray("1|2\r\n"));
}

TEST(LineFileWrite, FileNamePartsFromDatabaseValues)
{
    // Both slash kinds become underscores.
    EXPECT_EQ(fileNamePart(QStringLiteral("IKW_SPC_2024/2025\\1")), QStringLiteral("IKW_SPC_2024_2025_1"));
    // Spaces are kept as they are.
    EXPECT_EQ(fileNamePart(QStringLiteral("Teknik Mesin")), QStringLiteral("Teknik Mesin"));
}

} // namespace
