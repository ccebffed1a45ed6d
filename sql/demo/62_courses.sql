-- Demo courses of a few programmes, lecture rooms and lecture hours.

insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_namamk_eng, f_jurusan_id,
                          f_progdi_id, f_kurikulum, f_sks, f_skstatapmuka, f_skspraktikum,
                          f_skspraktek, f_jps, f_semester, f_semesterborang, f_kelompokmk,
                          f_kelompokmatakuliah_ikw, f_jeniskurikulum, f_jenismatakuliah,
                          f_statusaktif, f_dosenpengampu, f_silabus, f_sap, f_bahanajar,
                          f_diktat) values
  (1, 'KS101', 'MATEMATIKA TEKNIK I', 'ENGINEERING MATHEMATICS I', 1, 1, '2008', 2, 2, 0, 0, 36, 1, '1', 'B', '1', 'A', 'A', 'A', 1, 'Y', 'Y', 'T', 'T'),
  (2, 'KS102', 'MEKANIKA TEKNIK', 'ENGINEERING MECHANICS', 1, 1, '2008', 3, 2, 1, 0, 72, 1, '1', 'C', '2', 'A', 'A', 'A', 1, 'Y', 'T', 'T', 'T'),
  (3, 'KS103', 'GAMBAR TEKNIK', 'ENGINEERING DRAWING', 1, 1, '2008', 2, 0, 2, 0, 72, 1, '1', 'C', '2', 'A', 'A', 'A', 0, 'T', 'T', 'T', 'T'),
  (4, 'KS104', 'PENDIDIKAN PANCASILA', 'PANCASILA EDUCATION', 1, 1, '2008', 2, 2, 0, 0, 36, 1, '1', 'A', '1', 'B', 'A', 'A', 0, 'Y', 'Y', 'Y', 'Y'),
  (5, 'KS201', 'MATEMATIKA TEKNIK II', 'ENGINEERING MATHEMATICS II', 1, 1, '2008', 2, 2, 0, 0, 36, 2, '2', 'B', '1', 'A', 'A', 'A', 1, 'Y', 'Y', 'T', 'T'),
  (6, 'KS202', 'ILMU UKUR TANAH', 'SURVEYING', 1, 1, '2008', 3, 1, 2, 0, 90, 2, '2', 'C', '3', 'A', 'A', 'A', 6, 'Y', 'T', 'T', 'T'),
  (7, 'KS301', 'BETON I', 'CONCRETE I', 1, 1, '2008', 3, 3, 0, 0, 54, 3, '3', 'C', '3', 'A', 'A', 'A', 1, 'T', 'T', 'T', 'T'),
  (8, 'KS601', 'PRAKTEK KERJA LAPANGAN', 'INTERNSHIP', 1, 1, '2008', 4, 0, 0, 4, 160, 6, '', 'E', '3', 'A', 'S', 'A', 0, 'T', 'T', 'T', 'T'),
  (9, 'TM101', 'FISIKA TERAPAN', 'APPLIED PHYSICS', 2, 3, '2008', 2, 2, 0, 0, 36, 1, '1', 'B', '1', 'A', 'A', 'A', 6, 'Y', 'Y', 'T', 'T'),
  (10, 'TM102', 'PROSES PRODUKSI', 'MANUFACTURING PROCESSES', 2, 3, '2008', 3, 1, 2, 0, 90, 1, '1', 'C', '3', 'A', 'A', 'A', 6, 'T', 'T', 'T', 'T'),
  (11, 'AK101', 'PENGANTAR AKUNTANSI', 'INTRODUCTION TO ACCOUNTING', 4, 5, '2008', 3, 3, 0, 0, 54, 1, '1', 'C', '2', 'A', 'A', 'A', 2, 'Y', 'Y', 'Y', 'T'),
  (12, 'AK102', 'BAHASA INGGRIS I', 'ENGLISH I', 4, 5, '2008', 2, 2, 0, 0, 36, 1, '1', 'A', '1', 'B', 'A', 'A', 4, 'T', 'T', 'T', 'T'),
  -- the 2022 curriculum of building construction, which its 2026 cohort follows
  (13, 'KG101', 'MATEMATIKA TERAPAN', 'APPLIED MATHEMATICS', 1, 2, '2022', 2, 2, 0, 0, 36, 1, '1', 'B', '1', 'A', 'A', 'A', 0, 'Y', 'Y', 'T', 'T'),
  (14, 'KG102', 'MENGGAMBAR BANGUNAN', 'BUILDING DRAWING', 1, 2, '2022', 2, 0, 2, 0, 72, 1, '1', 'C', '2', 'A', 'A', 'A', 0, 'Y', 'T', 'T', 'T')
on conflict do nothing;
select fn_syncidentity('t_matakuliah', 'f_matakuliah_id');

insert into t_ruang (f_ruang_id, f_jurusan_id, f_gedung_id, f_jenisruang_id, f_koderuang,
                     f_kapasitaskuliah, f_kapasitasuts, f_kapasitasuas, f_statusaktif) values
  (1, 1, 1, 1, 'A101', 40, 30, 30, 1),
  (2, 1, 1, 1, 'A102', 40, 30, 30, 1),
  (3, 1, 4, 2, 'LAB-SIPIL', 25, 20, 20, 1),
  (4, 2, 5, 3, 'BKL-MESIN', 30, 0, 0, 1),
  (5, 4, 2, 1, 'B201', 50, 40, 40, 1),
  (6, 4, 2, 1, 'B202', 50, 40, 40, 0)
on conflict do nothing;
select fn_syncidentity('t_ruang', 'f_ruang_id');

insert into t_jamkuliah (f_jurusan_id, f_hari_id, f_jumlahjam)
-- Civil engineering's Thursday has seven hours, so the daily attendance shows that day too.
select j.f_jurusan_id, h.f_hari_id, case when h.f_hari_id <= 2 then 9
                                         when h.f_hari_id = 4 and j.f_kodejurusan = '01' then 7
                                         when h.f_hari_id <= 4 then 8
                                         when h.f_hari_id = 5 then 6 when h.f_hari_id = 6 then 5 else 0 end
  from t_jurusan j cross join t_hari h
 where j.f_kodejurusan <> '00'
   -- the regular departments; the training departments (codes from 5) keep no lecture hours
   and j.f_kodejurusan < '5'
on conflict do nothing;
