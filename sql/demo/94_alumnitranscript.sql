-- A graduate of KONSTRUKSI SIPIL (intake 2020) with his documents, a lettered transcript
-- over six semesters and a behaviour grade for each passed semester: the alumni
-- transcript prints his courses of semesters 1 to 3 on page 1 and the rest on page 2.

insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_namamk_eng, f_jurusan_id, f_progdi_id,
                          f_kurikulum, f_sks, f_semester, f_kelompokmk, f_kelompokmatakuliah_ikw,
                          f_jeniskurikulum, f_jenismatakuliah, f_statusaktif) values
  (9401, 'KS105', 'BAHASA INDONESIA', 'INDONESIAN LANGUAGE', 1, 1, '2008', 2, 1, 'A', '1', 'B', 'A', 'A'),
  (9402, 'KS203', 'BAHAN BANGUNAN', 'BUILDING MATERIALS', 1, 1, '2008', 2, 2, 'C', '2', 'A', 'A', 'A'),
  (9403, 'KS204', 'BAHASA INGGRIS TEKNIK', 'TECHNICAL ENGLISH', 1, 1, '2008', 2, 2, 'A', '1', 'B', 'A', 'A'),
  (9404, 'KS302', 'HIDROLIKA', 'HYDRAULICS', 1, 1, '2008', 3, 3, 'C', '3', 'A', 'A', 'A'),
  (9405, 'KS303', 'MEKANIKA TANAH', 'SOIL MECHANICS', 1, 1, '2008', 3, 3, 'C', '3', 'A', 'A', 'A'),
  (9406, 'KS401', 'BETON II', 'CONCRETE II', 1, 1, '2008', 3, 4, 'C', '3', 'A', 'A', 'A'),
  (9407, 'KS402', 'STRUKTUR BAJA', 'STEEL STRUCTURES', 1, 1, '2008', 3, 4, 'C', '3', 'A', 'A', 'A'),
  (9408, 'KS403', 'KEWIRAUSAHAAN', 'ENTREPRENEURSHIP', 1, 1, '2008', 2, 4, 'D', '1', 'B', 'A', 'A'),
  (9409, 'KS501', 'MANAJEMEN KONSTRUKSI', 'CONSTRUCTION MANAGEMENT', 1, 1, '2008', 3, 5, 'C', '3', 'A', 'A', 'A'),
  (9410, 'KS502', 'RENCANA ANGGARAN BIAYA', 'COST ESTIMATION', 1, 1, '2008', 2, 5, 'C', '3', 'A', 'A', 'A'),
  (9411, 'KS503', 'JALAN RAYA', 'HIGHWAY ENGINEERING', 1, 1, '2008', 3, 5, 'C', '4', 'A', 'B', 'A'),
  (9412, 'KS602', 'TUGAS AKHIR', 'FINAL PROJECT', 1, 1, '2008', 4, 6, 'E', '3', 'A', 'S', 'A')
on conflict do nothing;

insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan,
                         f_angkatan, f_kurikulum, f_statusaktif, f_tglmasuk, f_namakotalahir, f_tgllahir,
                         f_jeniskelamin, f_tgllulus, f_nostls, f_tglstls, f_noijazah, f_nolembarijazah, f_nc,
                         f_nomortranskrip, f_judultugasakhir) values
  (9401, '2001011007', 'MA''RUF HIDAYAT', 1, 1, 'A', '2020', '2008', 'L', date '2020-09-01', 'KARSAPURA',
   date '2002-03-13', 'L', date '2023-08-21', '0123/IVW/STLS/2023', date '2023-09-02', '0456/IVW/D3/2023',
   'KS-2023-0456', 'NC-2023-0123', 'TR/KS/2023/0123', 'PERENCANAAN STRUKTUR GEDUNG PERKULIAHAN TIGA LANTAI')
on conflict do nothing;
update t_mahasiswa set f_nim = '2001011007' where f_mahasiswa_id = 9401 and f_nim = '3.11.20.007';
select fn_syncidentity('t_mahasiswa', 'f_mahasiswa_id');

-- One period row per semester, each passed, with its behaviour grade; the last semester
-- has none yet.
insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif, f_statuslulus, f_kelakuan)
select 9401, v.thakad, v.semester, 'A', 'L', v.kelakuan
  from (values ('2020/2021', 1, 'B'), ('2020/2021', 2, 'B'), ('2021/2022', 1, 'C'),
               ('2021/2022', 2, 'B'), ('2022/2023', 1, 'B'), ('2022/2023', 2, '')) as v (thakad, semester, kelakuan)
on conflict (f_mahasiswa_id, f_thakad, f_semester) do nothing;

-- The transcript, posted from the course registrations of each curriculum semester's period.
insert into t_transkrip (f_mahasiswa_id, f_matakuliah_id, f_thakad, f_semester, f_nilaihuruf, f_nilaikrs,
                         f_sumbernilai, f_username, f_komputer, f_tanggalupdate)
select 9401, mk.f_matakuliah_id,
       (2020 + (mk.f_semester - 1) / 2)::text || '/' || (2021 + (mk.f_semester - 1) / 2)::text,
       1 + (mk.f_semester - 1) % 2, v.huruf, v.huruf, 'KRS', 'admin', 'TU-AKADEMIK',
       timestamp '2023-07-31 10:00'
  from (values (1, 'A'), (2, 'B'), (3, 'A'), (4, 'A'), (9401, 'B'), (5, 'B'), (6, 'A'), (9402, 'B'),
               (9403, 'A'), (7, 'B'), (9404, 'C'), (9405, 'B'), (9406, 'B'), (9407, 'A'), (9408, 'A'),
               (9409, 'B'), (9410, 'A'), (9411, 'B'), (8, 'A'), (9412, 'A')) as v (matakuliah_id, huruf)
  join t_matakuliah mk on mk.f_matakuliah_id = v.matakuliah_id
on conflict (f_mahasiswa_id, f_matakuliah_id) do nothing;

-- The stored average, as the look-up stores it.
select fn_ipk(9401);
