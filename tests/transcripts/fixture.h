#pragma once
// The transcripts fixture: the marks fixture's students (ANI, BUDI, CAKRA on 9304 ALJABAR
// 1A of 2025/2026 semester 1, DEWI on 9302; N01 to N04 of programme 911 GEDUNG UJI in
// department 901, curriculum 2012, intake 2020) and EKA (N05) of the department's other
// programme 912; BAKTI (N06) of another department, 902. Before every test ANI's transcript holds:
//
//   9601  U101 ALJABAR  curriculum semester 1  letter C  source KRS       stamped 10 Jan 2025
//   9602  U201 CITRA    curriculum semester 1  letter B  source PINDAHAN
//   9603  U102 BAHASA   curriculum semester 2  letter A  source KRS
//
// The operator is admin on UJI.

#include "tests/grades/fixture.h"

class Transcripts : public Grades {
protected:
    static void SetUpTestSuite()
    {
        Grades::SetUpTestSuite();
        static bool done = false;
        if (done)
            return;
        done = true;
        testdb::exec(QStringLiteral(
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_kurikulum)"
            "  values (9505, 'N05', 'EKA', 901, 912, '2021', '2012');"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id, f_programpendidikan) values (902, 'U2', 'MESIN UJI', 'E', 1, 1, 'A');"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_kurikulum)"
            "  values (9506, 'N06', 'BAKTI', 902, null, '2020', '2012')"));
    }

    void SetUp() override
    {
        Grades::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_transkrip where f_mahasiswa_id between 9501 and 9505;"
            "insert into t_transkrip (f_transkrip_id, f_mahasiswa_id, f_matakuliah_id, f_thakad, f_semester,"
            "  f_nilaihuruf, f_nilaikrs, f_sumbernilai, f_username, f_komputer, f_tanggalupdate) values"
            "  (9601, 9501, 9101, '2024/2025', 1, 'C', 'C', 'KRS', 'EVALUASI', '', '2025-01-10 08:00'),"
            "  (9602, 9501, 9103, '2020/2021', 1, 'B', null, 'PINDAHAN', 'admin', 'UJI', '2024-09-01 09:00'),"
            "  (9603, 9501, 9102, '2024/2025', 2, 'A', 'A', 'KRS', 'EVALUASI', '', '2025-07-01 08:00')"));
    }

public:
    // The student looked up by NIM within department 901 and programme 911.
    template <class W>
    static void lookUp(W &w, const char *nim, const char *progdi = "911")
    {
        Q_EMIT w.Lookup->cmbJurusan->chosen(w.Lookup->cmbJurusan->selectByKey(QStringLiteral("901")));
        w.Lookup->cmbProgdi->selectByKey(QString::fromLatin1(progdi));
        w.Lookup->edtNIM->setText(QString::fromLatin1(nim));
        pressEnter(w.Lookup->edtNIM);
    }

    static bool editableCell(TStringGrid *grid, int col, int row)
    {
        return grid->gridModel()->flags(grid->gridModel()->index(row - 1, col)) & Qt::ItemIsEditable;
    }
};
