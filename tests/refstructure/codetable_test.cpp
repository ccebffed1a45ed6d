// The generic code-table editor: every command reaches its own table, codes are typed
// in capitals within their length, descriptions are stored as typed, the code of a row
// is never changed, and only the known code tables can be opened.

#include "app/commands.h"
#include "database/loginstate.h"
#include "platform/stringgrid.h"
#include "reference/unitTabelKopertis.h"
#include "tests/refstructure/fixture.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {

// Fixture for the code-table editor. The editor reads CodeTableName and CodeTableTitle when it is
// built, so open() sets them first, as a command does.
class CodeTableTest : public StructureTest {
protected:
    // The editor of a table, opened as its command opens it.
    std::unique_ptr<TfrmTabelKopertis> open(const QString &table, const QString &title, int codeLength = 1)
    {
        CodeTableName = table;
        CodeTableTitle = title;
        auto w = std::make_unique<TfrmTabelKopertis>();
        // The code length is set after construction. 1 is the default used by most tables.
        w->setProperty("CodeMaxLength", codeLength);
        return w;
    }
    // Snapshot of the listed rows, compared before and after a refused save.
    QStringList rows(const TfrmTabelKopertis &w) { return gridRows(w.Grid, 1, 2); }
};

TEST_F(CodeTableTest, EveryCodeTableCommandOpensTheEditorOnItsTable)
{
    // The dispatcher is given a main window whose central widget is an MDI area.
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    CommandDispatcher dispatcher(&main);

    int commands = 0;
    // Only commands of the CodeTable kind open this editor; the rest are skipped.
    for (const Command &cmd : commandTable()) {
        if (cmd.kind != OpenKind::CodeTable)
            continue;
        ++commands;
        SCOPED_TRACE(cmd.handler.toStdString());
        ASSERT_TRUE(CommandDispatcher::isBuilt(cmd));
        // The table's row count is read before the editor opens, to compare with what it lists.
        const QString expectedRows = testdb::value(QStringLiteral("select count(*) from ") + cmd.codeTableName);
        // The callback runs when the editor opens modally. Its return value becomes the modal
        // result.
        onModal([&](QWidget *w) {
            auto *editor = qobject_cast<TfrmTabelKopertis *>(w);
            EXPECT_NE(editor, nullptr);
            // Returns early on the wrong type, so the checks below never use a null pointer.
            if (!editor)
                return 0;
            EXPECT_EQ(editor->objectName(), QStringLiteral("frmTabelKopertis"));
            EXPECT_EQ(editor->windowTitle(), QStringLiteral(" SETUP ") + cmd.codeTableTitle);
            EXPECT_EQ(editor->lblKeterangan->text(), QStringLiteral(" SETUP ") + cmd.codeTableTitle);
            // Only k_jurusansmu takes 2-character codes; every other table takes 1.
            EXPECT_EQ(editor->codeMaxLength(), cmd.codeTableName == QStringLiteral("k_jurusansmu") ? 2 : 1);
            // It opens centred like every other dialog, not in the screen's corner.
            const QRect room = editor->screen()->availableGeometry();
            // Centred within 2 pixels across the free screen area, and more than 20 pixels below
            // its top.
            EXPECT_NEAR(editor->geometry().center().x(), room.center().x(), 2);
            EXPECT_GT(editor->y(), room.top() + 20);
            // Seeded tables list every row; the list is ordered by code.
            EXPECT_GT(expectedRows.toInt(), 0);
            // A one-column read of the grid gives one entry per data row, so its size must equal
            // the table's count.
            EXPECT_EQ(QString::number(gridRows(editor->Grid, 1, 1).size()), expectedRows);
            return 0;
        });
        dispatcher.run(cmd);
    }
    // 25 CodeTable commands, the same count as codeTables() at the end of this file.
    EXPECT_EQ(commands, 25);
    // The bound item MN4_3_4 runs MN4_3_41Click; the handler named like the item edits another table.
    EXPECT_EQ(findCommand(QStringLiteral("MN4_3_41Click"))->codeTableName, QStringLiteral("k_jeniskurikulum"));
    EXPECT_EQ(findCommand(QStringLiteral("MN4_3_4Click"))->codeTableName, QStringLiteral("k_pelaksanaupdatekurikulum"));
    // The title keeps its trailing blank.
    EXPECT_EQ(findCommand(QStringLiteral("MN9_6_3Click"))->codeTableTitle, QStringLiteral("KODE TEMPAT "));
}

// A description longer than the table's column is refused in the dialog, naming the
// field and its length, instead of the server's "value too long for type character
// varying(100)"; one that fits is stored.
TEST_F(CodeTableTest, ADescriptionLongerThanItsColumnIsRefusedInTheDialog)
{
    auto w = open(QStringLiteral("k_agama"), QStringLiteral("AGAMA"));
    // 100 characters fit the column. The first pass adds one more, to make 101.
    const QString fits(100, u'N');
    for (const QString &nama : {QString(fits + u'X'), fits}) {
        testDialogs().reset();
        onModal([&](QWidget *d) {
            auto *dlg = qobject_cast<TfrmTableKopertis1 *>(d);
            dlg->lblKode->setText(QStringLiteral("Q"));
            dlg->lblNama->setText(nama);
            dlg->btnSimpan()->click();
            return dlg->result();
        });
        w->btnTambah->click();
        // Only the 101-character pass is too long.
        const bool tooLong = nama.size() > 100;
        EXPECT_EQ(testDialogs().texts(),
                  tooLong ? QStringList{QStringLiteral("KETERANGAN TERLALU PANJANG (PALING BANYAK 100 KARAKTER)")}
                          : QStringList{});
        // After a refusal no Q row exists, and the query gives an empty string.
        EXPECT_EQ(testdb::value(QStringLiteral("select f_nama from k_agama where f_kode = 'Q'")),
                  tooLong ? QString() : fits);
    }
    // Removes the stored Q row, so the other k_agama tests see only the seeded rows.
    testdb::exec(QStringLiteral("delete from k_agama where f_kode = 'Q'"));
}

// The lists their commands open as dialogs of their own close on Escape on their grid, as
// their record dialogs do.
TEST_F(CodeTableTest, EscapeClosesTheListsOpenedAsDialogs)
{
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    CommandDispatcher dispatcher(&main);
    // One list of each kind that these commands open as a dialog of its own.
    for (const char *handler : {"MN9_8_2Click", "MN9_2_5Click"}) { // Agama, Setup Fakultas
        SCOPED_TRACE(handler);
        bool closed = false;
        onModal([&](QWidget *w) {
            w->show();
            auto *grid = w->findChild<TStringGrid *>(QStringLiteral("Grid"));
            EXPECT_NE(grid, nullptr);
            if (grid)
                pressKey(grid, Qt::Key_Escape);
            // Visibility is read inside the callback, while the dialog still exists.
            closed = !w->isVisible();
            return 0;
        });
        dispatcher.run(*findCommand(QString::fromLatin1(handler)));
        EXPECT_TRUE(closed);
    }
}

TEST_F(CodeTableTest, NewCodesAreCapitalsWithinTheCodeLengthAndDescriptionsAsTyped)
{
    struct Case {
        const char *table;
        const char *title;
        int length;
        const char *typed;
        const char *stored;
    };
    // With a length of 1, "xy" is stored as "X". With a length of 2, "mi3" is stored as "MI":
    // upper-cased and cut to the length.
    const Case cases[] = {
        {"k_agama", "AGAMA", 1, "xy", "X"},
        {"k_jurusansmu", "JURUSAN SMU", 2, "mi3", "MI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        auto w = open(QString::fromLatin1(c.table), QString::fromLatin1(c.title), c.length);
        onModal([&](QWidget *dlg) {
            EXPECT_EQ(dlg->objectName(), QStringLiteral("frmTableKopertis1"));
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("EDIT ") + QString::fromLatin1(c.title));
            auto *kode = child<QLineEdit>(dlg, "lblKode");
            auto *nama = child<QLineEdit>(dlg, "lblNama");
            EXPECT_TRUE(kode->isEnabled());
            // Typed key by key, as an operator types, rather than set with setText.
            QTest::keyClicks(kode, QString::fromLatin1(c.typed));
            // The leading blanks are kept. The brackets in the query below make them visible.
            QTest::keyClicks(nama, QStringLiteral("  Lain lain"));
            clickButton(dlg, "btnSimpan");
            return asDialog(dlg)->result();
        });
        clickButton(w.get(), "btnTambah");
        EXPECT_EQ(testdb::value(QStringLiteral("select '[' || f_nama || ']' from ") + QString::fromLatin1(c.table) +
                                QStringLiteral(" where f_kode = '") + QString::fromLatin1(c.stored) + QStringLiteral("'")),
                  QStringLiteral("[  Lain lain]"));
        // Row 0 is the header, so a listed code is found at row 1 or later.
        EXPECT_GE(findRow(w->Grid, 1, QString::fromLatin1(c.stored)), 1);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(CodeTableTest, SaveRefusesAnEmptyCodeOrDescriptionInThatOrder)
{
    struct Case {
        const char *code;
        const char *name;
        const char *message;
    };
    // The blank code " " counts as empty. Where the code and the description are both empty, the
    // code's message comes first.
    const Case cases[] = {
        {"", "ISLAM KEJAWEN", "KODE HARUS DIMASUKKAN"},
        {" ", "", "KODE HARUS DIMASUKKAN"},
        {"Q", "   ", "KETERANGAN HARUS DIMASUKKAN"},
    };
    auto w = open(QStringLiteral("k_agama"), QStringLiteral("AGAMA"));
    const QStringList before = rows(*w);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        testDialogs().reset();
        onModal([&](QWidget *dlg) {
            child<QLineEdit>(dlg, "lblKode")->setText(QString::fromLatin1(c.code));
            child<QLineEdit>(dlg, "lblNama")->setText(QString::fromLatin1(c.name));
            clickButton(dlg, "btnSimpan");
            EXPECT_NE(asDialog(dlg)->result(), QDialog::Accepted); // stays open
            return 0;
        });
        clickButton(w.get(), "btnTambah");
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
        // No case may leave a Q row behind.
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from k_agama where f_kode = 'Q'")), QStringLiteral("0"));
    }
    EXPECT_EQ(rows(*w), before);
}

TEST_F(CodeTableTest, EditChangesOnlyTheDescriptionKeyedByTheCode)
{
    // A longer code written by other means is listed and edited as it stands.
    testdb::exec(QStringLiteral("insert into k_agama (f_kode, f_nama) values ('ABC', 'LAMA')"));
    auto w = open(QStringLiteral("k_agama"), QStringLiteral("AGAMA"));
    const int row = findRow(w->Grid, 1, QStringLiteral("ABC"));
    ASSERT_GE(row, 1);
    // Column 2 of the ABC row is made current, so Enter edits that row.
    w->Grid->setCurrentCell(2, row);
    onModal([&](QWidget *dlg) {
        auto *kode = child<QLineEdit>(dlg, "lblKode");
        auto *nama = child<QLineEdit>(dlg, "lblNama");
        // When a row is edited, the code field is disabled.
        EXPECT_FALSE(kode->isEnabled());
        EXPECT_EQ(kode->text(), QStringLiteral("ABC"));
        EXPECT_EQ(nama->text(), QStringLiteral("LAMA"));
        EXPECT_EQ(CodeTableKey, QStringLiteral("ABC"));
        kode->setText(QStringLiteral("Z")); // cannot be typed; even so the code stays
        nama->setText(QStringLiteral("BARU"));
        clickButton(dlg, "btnSimpan");
        return asDialog(dlg)->result();
    });
    pressEnter(w->Grid);
    // The row is still keyed by ABC. No Z row was written.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_kode || '=' || f_nama from k_agama where f_kode in ('ABC', 'Z')")),
              QStringList{QStringLiteral("ABC=BARU")});
    EXPECT_EQ(w->Grid->Cells(2, findRow(w->Grid, 1, QStringLiteral("ABC"))), QStringLiteral("BARU"));
    // The list stays ordered by code and numbered from 1.
    const QStringList codes = gridRows(w->Grid, 1, 1);
    // Compared with a sorted copy, so any reorder after the edit fails the test.
    QStringList sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes, sorted);
    // Column 0 numbers the rows, starting from 1.
    EXPECT_EQ(w->Grid->Cells(0, 1), QStringLiteral("1"));
}

TEST_F(CodeTableTest, TheDialogShowsItsCaptionAndALongDescriptionWhole)
{
    const QString longest = QStringLiteral("PENDIDIKAN PROFESI DAN SPESIALIS ORANG TUA WALI");
    testdb::exec(QStringLiteral("insert into k_pendidikanortu (f_kode, f_nama) values ('Q', '%1')").arg(longest));
    auto w = open(QStringLiteral("k_pendidikanortu"), QStringLiteral("PENDIDIKAN ORANG TUA MAHASISWA"));
    w->Grid->setCurrentCell(2, findRow(w->Grid, 1, QStringLiteral("Q")));
    onModal([&](QWidget *dlg) {
        dlg->show();
        auto *nama = child<QLineEdit>(dlg, "lblNama");
        EXPECT_EQ(nama->text(), longest);
        // The field and the dialog are wide enough for the whole text and the whole caption.
        EXPECT_GE(nama->width(), nama->fontMetrics().horizontalAdvance(longest));
        EXPECT_GE(dlg->width(), dlg->fontMetrics().horizontalAdvance(dlg->windowTitle()));
        return 0;
    });
    pressEnter(w->Grid);
}

TEST_F(CodeTableTest, DeleteAsksFirstAndCancelKeepsTheRow)
{
    auto w = open(QStringLiteral("k_jeniskelamin"), QStringLiteral("JENIS KELAMIN"));
    const int row = findRow(w->Grid, 1, QStringLiteral("P"));
    ASSERT_GE(row, 1);
    w->Grid->setCurrentCell(2, row);

    testDialogs().confirmAnswers = {false};
    // Delete on the grid asks first. The "no" answer keeps P.
    pressKey(w->Grid, Qt::Key_Delete);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ANDA YAKIN RECORD INI AKAN DIHAPUS ? ")});
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from k_jeniskelamin where f_kode = 'P'")), QStringLiteral("1"));

    testDialogs().confirmAnswers = {true};
    pressKey(w->Grid, Qt::Key_Delete);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from k_jeniskelamin where f_kode = 'P'")), QStringLiteral("0"));
    // Only L remains, numbered 1.
    EXPECT_EQ(gridRows(w->Grid, 0, 1), QStringList{QStringLiteral("1|L")});
}

TEST_F(CodeTableTest, ARefusedInsertKeepsTheDialogOpenAndTheList)
{
    auto w = open(QStringLiteral("k_agama"), QStringLiteral("AGAMA"));
    const QStringList before = rows(*w);
    onModal([&](QWidget *dlg) {
        child<QLineEdit>(dlg, "lblKode")->setText(QStringLiteral("1")); // exists
        child<QLineEdit>(dlg, "lblNama")->setText(QStringLiteral("DUPLIKAT"));
        clickButton(dlg, "btnSimpan");
        EXPECT_NE(asDialog(dlg)->result(), QDialog::Accepted);
        return 0;
    });
    clickButton(w.get(), "btnTambah");
    ASSERT_EQ(testDialogs().shown.size(), 1);
    // A code the table has is a refusal of the code field, said as its checks say theirs.
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(rows(*w), before);
}

TEST_F(CodeTableTest, OnlyKnownCodeTablesCanBeOpened)
{
    // Not a code table, a name carrying a second statement, the right name in capitals, and an
    // empty name. Each one is refused.
    for (const char *name : {"t_password", "k_agama; drop table k_agama", "K_AGAMA", ""}) {
        SCOPED_TRACE(name);
        testDialogs().reset();
        auto w = open(QString::fromLatin1(name), QStringLiteral("X"));
        EXPECT_TRUE(w->Grid->IsEmptyList());
        EXPECT_FALSE(w->btnTambah->isEnabled());
        // One message for each refused name.
        EXPECT_EQ(messages().size(), 1);
    }
    // k_agama still holds rows, so no statement carried in a name has run.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from k_agama")).toInt() > 0, true);
    // An accepted name comes back quoted in double quotes.
    EXPECT_EQ(quotedCodeTable(QStringLiteral("k_agama")), QStringLiteral("\"k_agama\""));
    EXPECT_EQ(codeTables().size(), 25);
}

} // namespace
