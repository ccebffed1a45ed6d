/*
 * Inserts the fixture rows that the lookup dialogs' searches are meant to find: departments, a
 * study program, students, staff, places, regions, schools, institutions and a national program
 * code. It runs at most once per process, so every suite that needs the rows can call it from its
 * set-up.
 */
#include "tests/reference/lookuputil.h"

#include "tests/support/testdb.h"

void insertLookupFixtures()
{
    // Static, so the flag lives for the whole process and is shared by every suite that calls this
    // function.
    static bool done = false;
    if (done)
        return;
    // The flag is set before the insert runs, so a failing insert is not retried on a later call.
    done = true;
    // The rows carry fixed ids and codes, which is why a second run must not happen.
    testdb::exec(QStringLiteral(
        "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id) values "
        " (901, 'Q1', 'JURUSAN SATU', 1, 1), (902, 'Q2', 'JURUSAN DUA', 2, 2);"
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values (951, 'P1', 'PRODI SATU', 901);"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_progdi_id, f_programpendidikan) values "
        " (7001, '33108001', 'BUDI SANTOSO', 951, 'A'), (7002, '33108002', 'ANI SUSANTI', 951, 'A'),"
        " (7003, '41009005', 'DEWI 331 AJI', 951, 'A'), (7004, '51000001', 'TESTA MAHASISWA', 951, 'A');"
        "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id) values "
        " (8001, '197001011990', 'TESTA PEGAWAI', 901), (8002, '198002022000', 'SITI LESTARI', 901),"
        " (8003, '199003032010', 'AGUS WIBOWO', 902);"
        "update t_pegawai set f_jurusan_id = 901 where f_pegawai_id = 0;"
        "insert into k_kodetempat (f_kode, f_nama) values ('T9901', 'TESTAKOTA');"
        "insert into k_propinsi (f_kode, f_nama) values ('00', 'PROPINSI TESTA');"
        "insert into k_kabupaten (f_kode, f_nama, f_kodepropinsi) values ('0001', 'KAB TESTA', '00'), ('0002', 'KAB LAIN', '00');"
        "insert into k_smu (f_kode, f_nama, f_kodekabupaten) values ('T99001', 'SMA TESTA', '0001'), ('T99002', 'SMK LAIN', '0002');"
        "insert into k_pti (f_kode, f_nama, f_kota) values ('T99', 'UNIVERSITAS TESTA', 'TESTAKOTA'), "
        " ('T98', 'Universitas Testa Kecil', 'TESTAKOTA');"
        "insert into dikti_programstudi (f_kode, f_nama) values ('T9901', 'PRODI TESTA');"));
}
