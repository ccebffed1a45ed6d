/*
 * Builds and takes down the shared test state. SetUp creates DM only if none exists, connects it
 * to the test database, starts a fixed admin session, registers the reference windows and empties
 * the structure tables. TearDown then requires that every queued modal step was used, and closes
 * both queries and both connections.
 */
#include "tests/refstructure/fixture.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/registration.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

void StructureTest::SetUp()
{
    // The object is kept across tests, because TearDown only closes and disconnects it and never
    // deletes it.
    if (!DM)
        DM = new TDM;
    testdb::connectDataModule();
    resetSession({.user = "admin", .computer = "TEST-PC"});
    registerReferenceWindows();
    // Each case starts from the bare institution: no faculties, departments or programmes.
    testdb::exec(QStringLiteral(
        "delete from t_kelompokijazah; delete from t_progdi; delete from t_pegawailokasikerja; "
        "update t_pegawai set f_jurusan_id = null; delete from t_jurusan; delete from t_fakultas; "
        "delete from t_kurikulum; delete from t_predikatlulusan; "
        "delete from t_badanhukum"));
}

void StructureTest::TearDown()
{
    // A step left in the queue means a modal window the case expected never opened.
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
