// The form-buyer accounts per track: what the database makes, and the "Export Billing"
// children's bill files.
#include "bank/frmExportFormulirJSP.h"
#include "bank/unitExportFormulirVOVU.h"
#include "bank/unitExportJalurKerjasama.h"
#include "database/errors.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "tests/bank/fixture.h"
#include "tests/support/printto.h"

#include <QDateEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// The fixed clock makes the export names end in _20250301_083005 and makes every bill's start date
// 20250301.
class FormAccounts : public BankWindows {
protected:
    FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(8, 30, 5))};
};

} // namespace

TEST_F(FormAccounts, TheDatabaseMakesAccountsWithPricesAndUnseenPasswordsAndNumbersOn)
{
    // Two per choice for three choices makes 6. The later single call adds the third two-choice
    // user, VV2025200003, at the two-choice price.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_generateaccount_vovu('2025', 2)")), QStringLiteral("6"));
    testdb::exec(QStringLiteral("select fn_generateaccount_vovu('2025', 1)"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_username, f_hargaformulir from t_web_account_vovu where "
                                          "f_jumlahpilihan = 2 order by 1")),
              QStringList({QStringLiteral("VV2025200001|200000"), QStringLiteral("VV2025200002|200000"),
                           QStringLiteral("VV2025200003|200000")}));
    // Cooperation and JSP accounts are added so that the password check spans all three account
    // tables.
    testdb::exec(QStringLiteral("select fn_generateaccount_kerjasama('2025', 2)"));
    testdb::exec(QStringLiteral("select fn_generateaccount_jsp('2025', 1)"));
    // Every password is a hash of its own; none is a user name.
    EXPECT_EQ(testdb::value(QStringLiteral(
                  "select count(distinct p) || '/' || count(*) || '/' || bool_and(p ~ '^[0-9A-F]{32}$') from ("
                  "select f_password as p from t_web_account_vovu union all select f_password from "
                  "t_web_account_kerjasama union all select f_password from t_web_account_jsp) a")),
              QStringLiteral("18/18/true"));
    // One JSP account per school of the register.
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(f_username, ',' order by f_username) from "
                                           "t_web_account_jsp where f_kodesmu like '3374%'")),
              QStringLiteral("JS2025-3374001-001,JS2025-3374002-001,JS2025-3374101-001"));
    // Called with a two-digit year, the function raises PostgreSQL's SQLSTATE 22023 (invalid
    // parameter value) and creates nothing.
    try {
        testdb::exec(QStringLiteral("select fn_generateaccount_kerjasama('25')"));
        ADD_FAILURE() << "a year of two digits was taken";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22023"));
    }
}

TEST_F(FormAccounts, EachGeneratorsChildWritesItsAccountsAsBills)
{
    // The 2024 JSP account exists only to show that the 2025 JSP file leaves it out.
    testdb::exec(QStringLiteral("select fn_generateaccount_kerjasama('2025', 1); select fn_generateaccount_vovu('2025', 1);"
                                "select fn_generateaccount_jsp('2025', 1); select fn_generateaccount_jsp('2024', 1)"));
    struct Case {
        const char *name;
        // A fresh window is built for each case, so no selection carries over between cases.
        std::function<std::unique_ptr<TFormAccountGenerator>()> make;
        int track;              // item of the track selector
        QString file;
        QStringList keysAndTexts; // field 1, 5, 6 and 32 of each line
    };
    const QList<Case> cases = {
        {"cooperation C", [] { return std::make_unique<TfrmExportJalurKerjasama>(); }, 0,
         QStringLiteral("IKW_CAMARU_KERJASAMA_BANKMANDIRI_2025_KERJASAMA C_20250301_083005.csv"),
         {QStringLiteral("KS2025C00001|FORMULIR PROGRAM KERJASAMA DOV|IKW|01\\TOTAL\\TOTAL\\150000")}},
        {"cooperation D", [] { return std::make_unique<TfrmExportJalurKerjasama>(); }, 1,
         QStringLiteral("IKW_CAMARU_KERJASAMA_BANKMANDIRI_2025_KERJASAMA D_20250301_083005.csv"),
         {QStringLiteral("KS2025D00001|FORMULIR PROGRAM KERJASAMA DE DIDEV|IKW|01\\TOTAL\\TOTAL\\150000")}},
        {"written test", [] { return std::make_unique<TfrmExportFormulirVOVU>(); }, 0,
         QStringLiteral("IKW_CAMARU_VOVU_BANKMANDIRI_2025_VOVU (UJIAN TULIS)_20250301_083005.csv"),
         {QStringLiteral("VV2025100001|FORMULIR PROGRAM VOVU IKW |1 PILIHAN|01\\TOTAL\\TOTAL\\150000"),
          QStringLiteral("VV2025200001|FORMULIR PROGRAM VOVU IKW |2 PILIHAN|01\\TOTAL\\TOTAL\\200000"),
          QStringLiteral("VV2025300001|FORMULIR PROGRAM VOVU IKW |3 PILIHAN|01\\TOTAL\\TOTAL\\250000")}},
        // Every JSP account of the year, of every school in the order of the schools; none of 2024.
        {"JSP", [] { return std::make_unique<TfrmExportFormulirJSP1>(); }, 0,
         QStringLiteral("IKW_CAMARU_JSP_BANKMANDIRI_2025_JSP_20250301_083005.csv"),
         {}},
    };
    // Every password hash of the three tables is gathered once, so each written line can be
    // checked for containing none of them.
    const QString hashes = testdb::rows(QStringLiteral("select f_password from t_web_account_kerjasama union all "
                                                       "select f_password from t_web_account_vovu union all select "
                                                       "f_password from t_web_account_jsp"))
                               .join(u'|');
    // Each case is copied so the JSP case's expected lines can be filled in below.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        if (c.keysAndTexts.isEmpty())
            for (const char *school : {"3322001", "3374001", "3374002", "3374101", "3471001"})
                c.keysAndTexts << QStringLiteral("JS2025-%1-001|FORMULIR PROGRAM JSP IKW |1 PILIHAN|01\\TOTAL\\TOTAL\\150000")
                                      .arg(QLatin1String(school));
        testDialogs().reset();
        auto generator = c.make();
        chooseYear(generator->cmbAngkatan);
        generator->cmbJalurmasuk->setItemIndex(c.track);
        // The end date becomes field 31 of every line, and the clock's date becomes field 30.
        generator->paymentWindow.edtTglAkhir->setDate(QDate(2025, 3, 31));
        generator->btnBrowse->click();
        EXPECT_EQ(generator->Grid->RowCount() - 1, c.keysAndTexts.size());
        ModalScripts modals;
        QString written;
        // Every modal child opened by Export is driven here. Its own export button is clicked and
        // must then be disabled, and 0 is returned as the child's result.
        modals.onEvery([&](QWidget *w) {
            auto *child = qobject_cast<TFormAccountExport *>(w);
            EXPECT_TRUE(child);
            child->btnExport->click();
            EXPECT_FALSE(child->btnExport->isEnabled());
            return 0;
        });
        generator->btnExport->click();
        // Exactly one message is expected, naming the full path of the written file.
        ASSERT_EQ(testDialogs().texts(),
                  QStringList(QStringLiteral("DATA TELAH DI EXPORT PADA ") + folder.path(QStringLiteral("export/") + c.file)));
        QStringList got;
        for (const QString &line : fileLines(folder.path(QStringLiteral("export/") + c.file))) {
            const QStringList f = line.split(u'|');
            // Indexes are zero-based: f[6] is field 7, f[29] and f[30] are fields 30 and 31, and
            // f[32] is field 33.
            ASSERT_EQ(f.size(), 57) << line.toStdString();
            EXPECT_EQ(f[6], QStringLiteral("2025"));
            EXPECT_EQ(f[29] + u'-' + f[30], QStringLiteral("20250301-20250331"));
            EXPECT_EQ(f[32], QStringLiteral("\\\\\\"));
            got << QStringList({f[0], f[4], f[5], f[31]}).join(u'|');
            for (const QString &hash : hashes.split(u'|'))
                EXPECT_FALSE(line.contains(hash));
        }
        EXPECT_EQ(got, c.keysAndTexts);
    }
}

TEST_F(FormAccounts, AnEditedChildCellIsWrittenAsItStandsAndCancelOnlyRefreshes)
{
    TfrmExportJalurKerjasama generator;
    chooseYear(generator.cmbAngkatan);
    // The first Create is declined and the second is accepted.
    testDialogs().confirmAnswers = {false, true};
    generator.btnCreate->click(); // Cancel: the (empty) list only
    EXPECT_TRUE(generator.Grid->IsEmptyList());
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_web_account_kerjasama")), QStringLiteral("0"));
    generator.btnCreate->click(); // OK: the database's accounts, listed
    // Grid column 3 holds the user name.
    EXPECT_EQ(generator.Grid->Cells(3, 1), QStringLiteral("KS2025C00001"));

    // The child is built from the generator and lists its accounts.
    TfrmExportJalurKerjasama1 child(&generator);
    StringGridModel *model = child.Grid->gridModel();
    // The operator types over the price slot and empties the second text.
    EXPECT_TRUE(model->setData(model->index(0, 32), QStringLiteral("01\\TOTAL\\TOTAL\\175000"), Qt::EditRole));
    EXPECT_TRUE(model->setData(model->index(0, 6), QString(), Qt::EditRole));
    const QStringList f = fileLines(child.ExportFile()).first().split(u'|');
    EXPECT_EQ(f[31], QStringLiteral("01\\TOTAL\\TOTAL\\175000"));
    EXPECT_EQ(f[5], QString());
    // A text the operator did not touch is written as the database gave it.
    EXPECT_EQ(f[4], QStringLiteral("FORMULIR PROGRAM KERJASAMA DOV"));
}
