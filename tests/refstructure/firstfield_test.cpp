// The record dialogs of the reference lists as the operator meets them: each opens with
// the focus in its first field that takes input, and a code that exists is refused in the
// operators' words naming the field and the code, with nothing stored.

#include "app/commands.h"
#include "database/loginstate.h"
#include "platform/stringgrid.h"
#include "reference/unitFakultas.h"
#include "reference/unitTabelKopertis.h"
#include "tests/refstructure/fixture.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <memory>

namespace {

class RecordDialogs : public StructureTest {
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        testdb::exec(QStringLiteral("insert into t_fakultas (f_fakultas_id, f_kodefakultas, f_namafakultas) values "
                                    "(41, 'FT', 'FAKULTAS TEKNIK')"));
    }
    static std::unique_ptr<QWidget> codeTable(const char *table)
    {
        CodeTableName = QString::fromLatin1(table);
        CodeTableTitle = QStringLiteral("UJI");
        auto w = std::make_unique<TfrmTabelKopertis>();
        w->setProperty("CodeMaxLength", 10);
        return w;
    }
    static void add(QWidget *list) { list->findChild<QPushButton *>(QStringLiteral("btnTambah"))->click(); }
    static void editRow(QWidget *list, const char *key)
    {
        auto *grid = list->findChild<TStringGrid *>(QStringLiteral("Grid"));
        grid->setCurrentCell(2, findRow(grid, 1, QString::fromLatin1(key)));
        pressEnter(grid);
    }
};

TEST_F(RecordDialogs, EachOpensWithTheFocusInItsFirstFieldThatTakesInput)
{
    const struct {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> open;
        std::function<void(QWidget *)> act;
        const char *field;
    } cases[] = {
        {"a new code", [] { return codeTable("k_agama"); }, add, "lblKode"},
        // The code of a row is never changed: its field is disabled.
        {"a code edited", [] { return codeTable("k_agama"); }, [](QWidget *w) { editRow(w, "1"); }, "lblNama"},
        {"a new faculty", [] { return std::make_unique<TfrmFakultas>(); }, add, "edtKode"},
        {"a faculty edited", [] { return std::make_unique<TfrmFakultas>(); }, [](QWidget *w) { editRow(w, "41"); },
         "edtKode"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> list = c.open();
        QString focused = QStringLiteral("(none)");
        onModal([&](QWidget *dlg) {
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
            if (QWidget *f = QApplication::focusWidget())
                focused = f->objectName();
            return 0;
        });
        c.act(list.get());
        EXPECT_EQ(focused, QString::fromLatin1(c.field));
    }
}

// Every code table's editor refuses a code the table has, whatever its table; so does the
// faculty dialog, new or edited.
TEST_F(RecordDialogs, ACodeThatExistsIsRefusedNamingTheFieldAndTheCode)
{
    int tables = 0;
    for (const Command &cmd : commandTable()) {
        if (cmd.kind != OpenKind::CodeTable)
            continue;
        ++tables;
        SCOPED_TRACE(cmd.codeTableName.toStdString());
        const QString count = QStringLiteral("select count(*) from ") + cmd.codeTableName;
        const QString rows = testdb::value(count);
        const QString code = testdb::value(QStringLiteral("select min(f_kode) from ") + cmd.codeTableName);
        ASSERT_FALSE(code.isEmpty());
        std::unique_ptr<QWidget> list = codeTable(cmd.codeTableName.toLatin1().constData());
        testDialogs().reset();
        onModal([&](QWidget *dlg) {
            auto *d = qobject_cast<TfrmTableKopertis1 *>(dlg);
            d->lblKode->setText(code);
            d->lblNama->setText(QStringLiteral("DUA KALI"));
            d->btnSimpan()->click();
            return d->result();
        });
        add(list.get());
        EXPECT_EQ(messages(), QStringList{QStringLiteral("KODE ") + code + QStringLiteral(" SUDAH ADA")});
        EXPECT_EQ(testdb::value(count), rows);
    }
    EXPECT_EQ(tables, 25);

    testdb::exec(QStringLiteral("insert into t_fakultas (f_fakultas_id, f_kodefakultas) values (42, 'FS')"));
    TfrmFakultas faculties;
    // The code as the operators read it: blanks at its ends and the case of its letters
    // make no other code.
    const struct {
        const char *name;
        const char *typed;
        std::function<void()> open;
    } cases[] = {{"a new faculty", "FT", [&] { add(&faculties); }},
                 {"a new faculty in small letters with a blank", "ft ", [&] { add(&faculties); }},
                 {"a faculty edited", "FT", [&] { editRow(&faculties, "42"); }},
                 {"a faculty edited in mixed letters", " Ft", [&] { editRow(&faculties, "42"); }}};
    for (const auto &[name, typed, open] : cases) {
        SCOPED_TRACE(name);
        testDialogs().reset();
        onModal([&](QWidget *dlg) {
            child<QLineEdit>(dlg, "edtKode")->setText(QString::fromLatin1(typed));
            clickButton(dlg, "btnSimpan");
            return asDialog(dlg)->result();
        });
        open();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("KODE FAKULTAS FT SUDAH ADA")});
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_fakultas_id || ' ' || f_kodefakultas from t_fakultas order by 1")),
                  (QStringList{"41 FT", "42 FS"}));
    }
}

} // namespace
