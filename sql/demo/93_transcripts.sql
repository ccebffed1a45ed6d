-- A transfer student of the civil-engineering programme (intake 2024, curriculum 2008):
-- equivalence letters for the four first-semester courses his earlier study counts for,
-- two second-semester courses graded here, and one of those letters corrected by hand
-- afterwards (C posted by the evaluation, B after the correction). One period of leave.
-- Loading again changes nothing: the equivalence calls write only a changed letter and the
-- correction applies only to the letter as posted.

insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan, f_angkatan,
                         f_kurikulum, f_statusaktif, f_tglmasuk, f_namakotalahir, f_tgllahir, f_jeniskelamin,
                         f_username, f_komputer)
values (9301, '2401011931', 'WAHYU SETIAWAN', 1, 1, 'A', '2024', '2008', 'A', '2024-09-01', 'KARSAPURA', '2004-03-11',
        'L', 'admin', 'TU-01')
on conflict do nothing;
update t_mahasiswa set f_nim = '2401011931' where f_mahasiswa_id = 9301 and f_nim = '3.11.24.901';

insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif) values
  (9301, '2024/2025', 1, 'A'), (9301, '2024/2025', 2, 'A'), (9301, '2025/2026', 1, 'C')
on conflict do nothing;

select fn_prosesnilaipindahan(9301, v.matakuliah_id, v.nilai, 'admin', 'TU-01')
  from (values (1, 'A'), (2, 'B'), (3, 'B'), (4, 'A')) as v(matakuliah_id, nilai);

insert into t_transkrip (f_mahasiswa_id, f_matakuliah_id, f_thakad, f_semester, f_perkuliahan, f_nilaihuruf,
                         f_nilaikrs, f_sumbernilai, f_username, f_komputer, f_tanggalupdate) values
  (9301, 5, '2024/2025', 2, 1, 'C', 'C', 'KRS', 'EVALUASI', '', '2025-07-15 10:00'),
  (9301, 6, '2024/2025', 2, 1, 'A', 'A', 'KRS', 'EVALUASI', '', '2025-07-15 10:00')
on conflict do nothing;

update t_transkrip set f_nilaihuruf = 'B', f_username = 'admin', f_komputer = 'TU-01',
                       f_tanggalupdate = '2025-08-02 09:30'
 where f_mahasiswa_id = 9301 and f_matakuliah_id = 5 and f_nilaihuruf = 'C' and f_nilaikrs = 'C';

select fn_ipk(9301);
