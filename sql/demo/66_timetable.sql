-- Demo timetables: the standard lesson hours, and for the active period class 1A of each
-- programme with demo courses, with weekly meetings, lecturer teams and a few recorded
-- meetings of the lecturers.

insert into t_jampelajaran (f_jampelajaran_id, f_jammulai, f_jamselesai) values
  (1, '07:30', '08:15'), (2, '08:15', '09:00'), (3, '09:00', '09:45'), (4, '10:00', '10:45'),
  (5, '10:45', '11:30'), (6, '11:30', '12:15'), (7, '13:00', '13:45'), (8, '13:45', '14:30'),
  (9, '14:30', '15:15'), (10, '15:30', '16:15')
on conflict do nothing;

-- Semester-1 courses of the building programme, the first one the timetable opens on, in
-- the current curriculum 2022, which its class of the 2026 intake follows.
insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_namamk_eng, f_jurusan_id, f_progdi_id,
                          f_kurikulum, f_sks, f_skstatapmuka, f_jps, f_semester, f_semesterborang,
                          f_kelompokmk, f_kelompokmatakuliah_ikw, f_jeniskurikulum, f_jenismatakuliah,
                          f_statusaktif, f_dosenpengampu) values
  (6601, 'KG103', 'MATEMATIKA TEKNIK I', 'ENGINEERING MATHEMATICS I', 1, 2, '2022', 2, 2, 36, 1, '1',
   'B', '1', 'A', 'A', 'A', 1),
  (6602, 'KG104', 'MENGGAMBAR TEKNIK', 'TECHNICAL DRAWING', 1, 2, '2022', 3, 1, 72, 1, '1',
   'C', '2', 'A', 'A', 'A', 7)
on conflict do nothing;
-- A database loaded when these courses were of curriculum 2008.
update t_matakuliah set f_kurikulum = '2022' where f_matakuliah_id in (6601, 6602) and f_kurikulum = '2008';
update t_jadwal set f_kurikulum = '2022' where f_matakuliah_id in (6601, 6602) and f_kurikulum = '2008';
select fn_syncidentity('t_matakuliah', 'f_matakuliah_id');

-- The semester-1 courses of each programme, class 1A, in the active period of the
-- programme's department.
insert into t_jadwal (f_jadwal_id, f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester,
                      f_perkuliahan, f_matakuliah_id, f_paket, f_kelas, f_peserta, f_dosenpengampu,
                      f_username, f_komputer, f_tanggalupdate)
select v.id, m.f_jurusan_id, m.f_progdi_id, m.f_kurikulum, a.f_thakad, a.f_semester, a.f_perkuliahan,
       m.f_matakuliah_id, 1, 'A', 0, m.f_dosenpengampu, 'admin', 'DEMO', localtimestamp(0)
  from (values (1, 1), (2, 2), (3, 3), (4, 4), (5, 9), (6, 10), (7, 11), (8, 12), (9, 6601),
               (10, 6602)) as v (id, matakuliah_id)
  join t_matakuliah m on m.f_matakuliah_id = v.matakuliah_id
  join t_jurusan j on j.f_jurusan_id = m.f_jurusan_id
  join t_periodeaktif a on a.f_programpendidikan = j.f_programpendidikan
on conflict do nothing;
select fn_syncidentity('t_jadwal', 'f_jadwal_id');

insert into t_jadwalpertemuan (f_jadwalpertemuan_id, f_jadwal_id, f_hari_id, f_jammulai, f_jamselesai, f_ruang_id)
select v.id, v.jadwal, v.hari, v.mulai::time, v.selesai::time, v.ruang
  from (values (1, 1, 1, '07:30', '09:00', 1), (2, 1, 3, '07:30', '09:00', 1),
               (3, 2, 1, '10:00', '12:15', 2), (4, 3, 2, '07:30', '10:45', 3),
               (5, 4, 4, '13:00', '14:30', 1), (6, 5, 1, '07:30', '09:00', 4),
               (7, 6, 2, '10:00', '12:15', 4), (8, 7, 1, '07:30', '09:45', 5),
               (9, 8, 3, '10:00', '11:30', 5), (10, 9, 2, '13:00', '14:30', 1),
               (11, 10, 4, '07:30', '10:00', 3)) as v (id, jadwal, hari, mulai, selesai, ruang)
 where exists (select 1 from t_jadwal j where j.f_jadwal_id = v.jadwal)
on conflict do nothing;
select fn_syncidentity('t_jadwalpertemuan', 'f_jadwalpertemuan_id');

insert into t_jadwaldosen (f_jadwal_id, f_pegawai_id, f_urutandosen)
select v.jadwal, v.dosen, v.urutan
  from (values (1, 1, 1), (1, 7, 2), (2, 1, 1), (3, 7, 1), (5, 6, 1), (6, 6, 1),
               (7, 2, 1), (7, 4, 2), (8, 4, 1), (9, 1, 1), (10, 7, 1), (10, 6, 2)) as v (jadwal, dosen, urutan)
 where exists (select 1 from t_jadwal j where j.f_jadwal_id = v.jadwal)
on conflict do nothing;

-- Three meetings of the first course recorded, one of them missed by the second lecturer;
-- two of the building programme's.
update t_jadwal
   set f_tglpertemuan_1 = current_date - 14, f_silabus_1 = 'Pengantar dan sistem bilangan',
       f_tglpertemuan_2 = current_date - 12, f_silabus_2 = 'Persamaan linear',
       f_tglpertemuan_3 = current_date - 7, f_silabus_3 = 'Matriks dan determinan'
 where f_jadwal_id = 1 and f_tglpertemuan_1 is null;
update t_jadwal
   set f_tglpertemuan_1 = current_date - 13, f_silabus_1 = 'Pengantar gambar bangunan',
       f_tglpertemuan_2 = current_date - 6, f_silabus_2 = 'Denah dan potongan'
 where f_jadwal_id = 10 and f_tglpertemuan_1 is null;

insert into t_absensidosen (f_jadwal_id, f_pegawai_id, f_pertemuanke, f_statushadir, f_jumlahjam)
select v.jadwal, v.dosen, v.ke, v.status, v.jam
  from (values (1, 1, 1, 'H', 2), (1, 1, 2, 'H', 2), (1, 1, 3, 'S', 0),
               (1, 7, 1, 'H', 1), (1, 7, 2, 'I', 0), (1, 7, 3, 'H', 2),
               (7, 2, 1, 'H', 3), (7, 4, 1, 'M', 0), (9, 1, 1, 'H', 2), (9, 1, 2, 'I', 0),
               (10, 7, 1, 'H', 2), (10, 6, 1, 'H', 1), (10, 6, 2, 'S', 0)) as v (jadwal, dosen, ke, status, jam)
 where exists (select 1 from t_jadwaldosen d where d.f_jadwal_id = v.jadwal and d.f_pegawai_id = v.dosen)
on conflict do nothing;
