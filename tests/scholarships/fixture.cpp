/*
 * Prepares each scholarship case on the suite's database and tidies up after it. SetUp connects
 * the data module and resets the session to user admin on TEST-PC in period 2025/2026 semester 1,
 * with the three scholarship tables emptied. It then registers the reference and finance windows,
 * points the suite folders at cds and seeds the reference rows. TearDown fails the case if a
 * queued modal step was never used, then closes both queries and the connections. award adds one
 * recipient row with an explicit id for the cases that need awards.
 */
#include "tests/scholarships/fixture.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "finance/registration.h"
#include "reference/registration.h"
#include "tests/support/programfolder.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

void ScholarshipTest::SetUp()
{
    // The global object is constructed only while the pointer is still null, so later cases reuse
    // the first one.
    if (!DM)
        DM = new TDM;
    testdb::connectDataModule();
    resetSession({.user = "admin",
                  .computer = "TEST-PC",
                  .yearA = "2025/2026",
                  .semesterA = 1,
                  .emptied = {"t_beasiswamhs", "t_beasiswa", "t_donorbeasiswa"}});
    registerReferenceWindows();
    registerFinanceWindows();
    useSuiteFolders({"cds"});
    // Departments, programmes and students are not among the emptied tables and may remain from an
    // earlier case, hence on conflict do nothing. Donors and scholarships are emptied first, so
    // they are inserted plainly.
    testdb::exec(QStringLiteral(
        "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id) "
        "values (901, '11', 'TEKNIK SIPIL', 1, 1), (902, '21', 'AKUNTANSI', 2, 1) on conflict do nothing;"
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values "
        "(911, '01', 'KONSTRUKSI GEDUNG', 901), (912, '02', 'JALAN DAN JEMBATAN', 901), "
        "(921, '01', 'AKUNTANSI MANAJERIAL', 902) on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_ipk) values "
        "(9001, '3111250001', 'AHMAD FAUZI', 901, 911, 3.65), (9002, '3111250002', 'BUDI SANTOSO', 901, 912, 3.10), "
        "(9003, '3211250001', 'CITRA LESTARI', 902, 921, 3.82) on conflict do nothing;"
        "insert into t_donorbeasiswa (f_donorbeasiswa_id, f_namadonor, f_contactperson, f_username, f_komputer) "
        "values (101, 'PT BANK NUSANTARA', 'RINA', 'lama', 'PC-LAMA'), (102, 'YAYASAN CENDEKIA', 'HARTONO', "
        "'lama', 'PC-LAMA'), (103, 'ZAKAT MANDIRI', '', 'lama', 'PC-LAMA');"
        "insert into t_beasiswa (f_beasiswa_id, f_kodebeasiswa, f_namabeasiswa, f_donorbeasiswa_id) values "
        "(111, 'BNP', 'BEASISWA PRESTASI', 101), (112, 'BNK', 'BEASISWA KURANG MAMPU', 101), "
        "(121, 'YCB', 'BEASISWA CENDEKIA', 102)"));
}

void ScholarshipTest::TearDown()
{
    EXPECT_TRUE(modals_.steps.empty()) << "a queued modal step was never used";
    DM->ZQueryRs->Close();
    DM->ZQueryRe->Close();
    DM->ZDBConn->Disconnect();
    CloseAdoConnection();
}

void ScholarshipTest::award(int id, int mahasiswa, int beasiswa, const QString &thakad, int semester, qint64 amount,
                            const QString &date)
{
    testdb::exec(QStringLiteral("insert into t_beasiswamhs (f_beasiswamhs_id, f_mahasiswa_id, f_beasiswa_id, "
                                "f_jumlahbeasiswa, f_thakad, f_semester, f_tanggalbeasiswa, f_username, f_komputer) "
                                "values (%1, %2, %3, %4, '%5', %6, '%7', 'admin', 'TEST-PC')")
                     .arg(id)
                     .arg(mahasiswa)
                     .arg(beasiswa)
                     .arg(amount)
                     .arg(thakad)
                     .arg(semester)
                     .arg(date));
    // Awards carry explicit ids, and this call follows each one. The cases then expect rows
    // written without an id, such as a new award from the dialog, to get ids above the seeded
    // ones.
    testdb::exec(QStringLiteral("select fn_syncidentity('t_beasiswamhs', 'f_beasiswamhs_id')"));
}
