-- Demo history, advisors, groups, passwords and announcements.
-- History: every demo student has a row per period from his intake up to the active
-- period of his programme type, status active, class A or B (the building class of the
-- 2026 intake, 21 to 24, all A).
insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif, f_kelas)
select m.f_mahasiswa_id, y || '/' || (y + 1), s,
       case when m.f_mahasiswa_id = 20 and y = 2025 and s = 2 then 'C' else 'A' end,
       case when m.f_mahasiswa_id % 2 = 0 and m.f_mahasiswa_id <= 20 then 'B' else 'A' end
  from t_mahasiswa m
  join t_periodeaktif p on p.f_programpendidikan = coalesce(nullif(m.f_programpendidikan, ''), 'A')
  cross join lateral generate_series(m.f_angkatan::integer, split_part(p.f_thakad, '/', 1)::integer) y
  cross join lateral generate_series(1, case when p.f_programpendidikan = 'A' then 2 else 3 end) s
 where m.f_angkatan ~ '^[0-9]{4}$' and m.f_mahasiswa_id <= 24
   and (y < split_part(p.f_thakad, '/', 1)::integer or s <= p.f_semester)
on conflict do nothing;

-- Lecturers with the short staff numbers the advisor window takes, and one member of
-- the administration, who cannot be an advisor.
insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_gelartertinggi, f_jurusan_id, f_jenispegawai) values
  (21, '132101001', 'SUDARMONO', 'M.T.', 1, 'D'),
  (22, '132101002', 'WIDYA ASTUTI', 'M.Kom.', 6, 'D'),
  (23, '132101003', 'PURWANTO', 'M.M.', 4, 'D'),
  (24, '132101004', 'SUMIYATI', '', 4, 'K')
on conflict do nothing;
select fn_syncidentity('t_pegawai', 'f_pegawai_id');

update t_mahasiswa set f_dosenpa = a.dosen
  from (values (1, 21), (2, 21), (4, 21), (5, 21), (7, 1), (11, 23), (12, 23), (13, 23), (17, 22))
       as a (mhs, dosen)
 where f_mahasiswa_id = a.mhs and f_dosenpa is null;

-- Groups of the 2026 intake.
update t_mahasiswa set f_gugus = g.gugus
  from (values (5, 1), (6, 2), (8, 1), (10, 2), (13, 1), (16, 3), (18, 3)) as g (mhs, gugus)
 where f_mahasiswa_id = g.mhs and f_gugus is null;

-- Passwords (encrypted with the server's key): the NIM's last part and a word.
update t_mahasiswa set f_password = encr('mhs' || right(replace(f_nim, '.', ''), 4))
 where f_mahasiswa_id <= 20 and f_password is null;

insert into t_pengumumanmhs (f_pengumumanmhs_id, f_tglpublikasi, f_tglexpired, f_isi) values
  (1, current_date - 40, current_date - 30, 'Batas pengisian KRS semester ini telah berakhir.'),
  (2, current_date - 2, current_date + 5, 'Pembayaran SPP paling lambat akhir bulan ini.'),
  (3, current_date, current_date + 7, 'Kuliah umum hari Sabtu di aula kampus induk.')
on conflict do nothing;
select fn_syncidentity('t_pengumumanmhs', 'f_pengumumanmhs_id');
