#include "tests/refstructure/fixture.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/registration.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QAbstractButton>
#include <QTest>

void StructureTest::SetUp()
{
    if (!DM)
        DM = new TDM;
    testdb::connectDataModule();
    testDialogs().reset();
    registerReferenceWindows();
    LoginUserName = QStringLiteral("admin");
    LoginComputer = QStringLiteral("TEST-PC");
    EditMode = 0;
    CodeTableName = QString();
    CodeTableTitle = QString();
    // Each case starts from the bare institution: no faculties, departments or programmes.
    testdb::exec(QStringLiteral(
        "delete from t_kelompokijazah; delete from t_progdi; delete from t_pegawailokasikerja; "
        "update t_pegawai set f_jurusan_id = null; delete from t_jurusan; delete from t_fakultas; "
        "delete from t_kurikulum; delete from t_predikatlulusan; "
        "delete from t_badanhukum"));
}

void StructureTest::TearDown()
{
    EXPECT_TRUE(modals_.steps.empty()) << "a queued modal step was never used";
    DM->ZQueryRs->Close();
    DM->ZQueryRe->Close();
    DM->ZDBConn->Disconnect();
    CloseAdoConnection();
}

QStringList StructureTest::messages() const
{
    return testDialogs().texts();
}

QStringList StructureTest::gridRows(const TStringGrid *grid, int from, int to)
{
    QStringList out;
    if (grid->IsEmptyList())
        return out;
    for (int r = 1; r < grid->RowCount(); ++r) {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << grid->Cells(c, r);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

int StructureTest::findRow(const TStringGrid *grid, int col, const QString &text)
{
    for (int r = 1; r < grid->RowCount(); ++r)
        if (grid->Cells(col, r) == text)
            return r;
    return -1;
}

void StructureTest::pressKey(QWidget *w, int key)
{
    QTest::keyClick(w, Qt::Key(key));
}

void StructureTest::clickButton(QWidget *window, const char *name)
{
    auto *b = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}
