-- Demo class evaluation: the building programme's classes 1A and 1B of 2025/2026 semester 1
-- and 2A and 2B of its semester 2, with marks, a few attendance days and behaviour grades,
-- both periods evaluated (IPS, results, transcript rows) and the students' IPK stored.

insert into t_jadwal (f_jadwal_id, f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester,
                      f_perkuliahan, f_matakuliah_id, f_paket, f_kelas, f_peserta, f_dosenpengampu,
                      f_bobottugas, f_bobotuts, f_bobotuas, f_username, f_komputer, f_tanggalupdate)
select v.id, m.f_jurusan_id, m.f_progdi_id, m.f_kurikulum, '2025/2026', v.semester, 1, m.f_matakuliah_id,
       v.semester, v.kelas, 0, m.f_dosenpengampu, 20, 30, 50, 'admin', 'DEMO', localtimestamp(0)
  from (values (9101, 1, 1, 'A'), (9102, 2, 1, 'A'), (9103, 3, 1, 'A'), (9104, 4, 1, 'A'),
               (9105, 1, 1, 'B'), (9106, 2, 1, 'B'), (9107, 3, 1, 'B'), (9108, 4, 1, 'B'),
               (9111, 5, 2, 'A'), (9112, 6, 2, 'A'), (9113, 7, 2, 'A'),
               (9115, 5, 2, 'B'), (9116, 6, 2, 'B'), (9117, 7, 2, 'B'))
       as v (id, matakuliah, semester, kelas)
  join t_matakuliah m on m.f_matakuliah_id = v.matakuliah
on conflict do nothing;
select fn_syncidentity('t_jadwal', 'f_jadwal_id');

-- Each active student on the rows of his class letter in each period, as the registrations
-- of the active period are made (an existing registration stays as it is).
select fn_inputkrspaket(j.f_jadwal_id, h.f_mahasiswa_id, 'admin', 'DEMO')
  from t_jadwal j
  join t_mahasiswahistori h on (h.f_thakad, h.f_semester, h.f_kelas) = (j.f_thakad, j.f_semester, j.f_kelas)
  join t_mahasiswa m on m.f_mahasiswa_id = h.f_mahasiswa_id and m.f_progdi_id = j.f_progdi_id
 where j.f_jadwal_id between 9101 and 9117 and h.f_statusaktif = 'A'
   and m.f_kurikulum = j.f_kurikulum;

-- Marks: a spread of letters per student and course; the letters are the database's.
update t_krs k set f_tugas = least(100, b.base + 5), f_uts = b.base, f_uas = greatest(0, b.base - 5),
                   f_username = 'admin', f_komputer = 'DEMO'
  from (select k2.f_krs_id,
               case k2.f_mahasiswa_id when 1 then 88 when 2 then 72 when 3 then 80 else 62 end
                 - 7 * ((k2.f_jadwal_id % 4)::integer) as base
          from t_krs k2 where k2.f_jadwal_id between 9101 and 9117) b
 where k.f_krs_id = b.f_krs_id and k.f_uas is null;

insert into t_mahasiswaabsensi (f_mahasiswa_id, f_thakad, f_semester, f_tanggal, f_minggu_ke,
                                f_hadir_jam_1, f_hadir_jam_2, f_hadir_jam_3, f_hadir_jam_4)
values (1, '2025/2026', 2, date '2026-03-02', 1, 'H', 'I', 'I', 'H'),
       (2, '2025/2026', 2, date '2026-03-02', 1, 'T', 'T', 'H', 'H'),
       (2, '2025/2026', 2, date '2026-03-09', 2, 'S', 'H', 'H', 'T'),
       (3, '2025/2026', 2, date '2026-03-09', 2, 'H', 'H', 'H', 'I')
on conflict do nothing;

select fn_proseskelakuanmhs(v.mahasiswa, '2025/2026', v.semester::smallint, 1::smallint, v.kelakuan)
  from (values (1, 1, 'B'), (2, 1, 'C'), (3, 1, 'B'), (1, 2, 'B'), (2, 2, 'K'), (3, 2, 'B'))
       as v (mahasiswa, semester, kelakuan);

-- Both periods evaluated, then the IPK of everyone evaluated.
select fn_evaluasisemester(h.f_mahasiswa_id, h.f_thakad, h.f_semester, 1::smallint)
  from t_mahasiswahistori h
 where h.f_thakad = '2025/2026' and h.f_semester in (1, 2)
   and exists (select 1 from t_krs k where k.f_jadwal_id between 9101 and 9117
                                       and (k.f_mahasiswa_id, k.f_thakad, k.f_semester)
                                           = (h.f_mahasiswa_id, h.f_thakad, h.f_semester))
 order by h.f_semester, h.f_mahasiswa_id;
select fn_ipk(m.f_mahasiswa_id)
  from t_mahasiswa m
 where exists (select 1 from t_transkrip t where t.f_mahasiswa_id = m.f_mahasiswa_id);
