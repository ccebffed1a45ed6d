-- Demo data of the shell: the institution's faculties, departments and programmes,
-- staff, the active periods, accounts with their groups and work departments, and
-- the menu rights of the groups. Loaded once, by scripts/run and by the tests of the demo.
--
-- Accounts (user name, the staff number, / password):
--   admin / admin             groups ADMINISTRATOR and SUPERVISOR
--   132100002 / akademik      groups AKADEMIK and KEUANGAN, two departments
--   132100003 / dosen123      groups DOSEN and JURUSAN, one department
--   132100004 / pmb123        group PMB, every department

insert into t_kurikulum (f_kurikulum, f_default) values
  ('2004', '0'),
  ('2008', '1'),
  ('2022', '0')
on conflict do nothing;

insert into t_fakultas (f_fakultas_id, f_kodefakultas, f_namafakultas, f_namafakultas_eng,
                        f_urutanfakultas) values
  (1, 'FT', 'FAKULTAS TEKNIK', 'FACULTY OF ENGINEERING', 1),
  (2, 'FTN', 'FAKULTAS TATA NIAGA', 'FACULTY OF COMMERCE', 2),
  (3, 'FTI', 'FAKULTAS TEKNOLOGI INFORMASI', 'FACULTY OF INFORMATION TECHNOLOGY', 3)
on conflict do nothing;

-- Departments of both programme types; '00' is the institution-wide pseudo department.
insert into t_jurusan (f_jurusan_id, f_fakultas_id, f_kodejurusan, f_namajurusan,
                       f_namajurusan_ijazah, f_namajurusan_eng, f_statusaktif, f_email,
                       f_tglawalberdiri, f_jenjangstudi, f_lokasikampus_id, f_kodedikti,
                       f_kodeijazah, f_waktukuliah_id, f_programpendidikan) values
  (1, 1, '01', 'TEKNIK SIPIL', 'Teknik Sipil', 'CIVIL ENGINEERING', 'Y',
   'sipil@vodarwiyata.example', '1982-09-01', 'E', 1, '22401', 'TS', 1, 'A'),
  (2, 1, '02', 'TEKNIK MESIN', 'Teknik Mesin', 'MECHANICAL ENGINEERING', 'Y',
   'mesin@vodarwiyata.example', '1982-09-01', 'E', 1, '21401', 'TM', 1, 'A'),
  (3, 1, '03', 'TEKNIK ELEKTRO', 'Teknik Elektro', 'ELECTRICAL ENGINEERING', 'Y',
   'elektro@vodarwiyata.example', '1985-09-01', 'D', 1, '20301', 'TE', 1, 'A'),
  (4, 2, '04', 'AKUNTANSI', 'Akuntansi', 'ACCOUNTING', 'Y',
   'akuntansi@vodarwiyata.example', '1988-09-01', 'E', 2, '62401', 'AK', 1, 'A'),
  (5, 2, '05', 'ADMINISTRASI NIAGA', 'Administrasi Niaga', 'BUSINESS ADMINISTRATION', 'Y',
   'niaga@vodarwiyata.example', '1990-09-01', 'E', 2, '63411', 'AN', 2, 'B'),
  (6, 3, '06', 'TEKNIK INFORMATIKA', 'Teknik Informatika', 'INFORMATICS ENGINEERING', 'Y',
   'informatika@vodarwiyata.example', '2004-09-01', 'E', 2, '55401', 'TI', 1, 'B'),
  (7, null, '00', 'UMUM', 'Umum', 'GENERAL', 'Y',
   'info@vodarwiyata.example', '1982-09-01', 'E', 1, '', '', 1, 'A')
on conflict do nothing;
-- Informatics lectures in the morning: the online programmes offer it as a morning
-- programme. A database loaded when it lectured in the evening.
update t_jurusan set f_waktukuliah_id = 1 where f_jurusan_id = 6 and f_waktukuliah_id = 2;

-- The admission programmes of both study groups; a study programme's admission code names
-- one of them. The first of each group by code (KG, AK), which the selection windows open
-- on, is one the demo applicants choose.
insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi, f_jurusan_id)
select p.kelompok, p.kode, p.kode, p.nama, j.f_jurusan_id
  from (values
    ('R', 'KG', 'KONSTRUKSI BANGUNAN GEDUNG', '01'), ('R', 'KS', 'KONSTRUKSI BANGUNAN SIPIL', '01'),
    ('R', 'MK', 'MANAJEMEN KONSTRUKSI', '01'), ('R', 'PM', 'TEKNIK MESIN', '02'),
    ('R', 'PG', 'TEKNIK KONVERSI ENERGI', '02'), ('R', 'PE', 'TEKNIK ELEKTRONIKA', '03'),
    ('R', 'PL', 'TEKNIK LISTRIK', '03'), ('R', 'PT', 'TEKNIK TELEKOMUNIKASI', '03'),
    ('R', 'TI', 'TEKNIK INFORMATIKA', '06'), ('R', 'PA', 'ALAT BERAT', '02'),
    ('R', 'PJ', 'D4 PERANCANGAN JALAN DAN JEMBATAN', '01'),
    ('T', 'AK', 'AKUNTANSI', '04'), ('T', 'BK', 'PERBANKAN', '04'),
    ('T', 'AN', 'ADMINISTRASI NIAGA', '05'), ('T', 'PB', 'PENERBITAN', '05'),
    ('T', 'MC', 'D4 MANAJEMEN PEMASARAN (MICE)', '05')) as p (kelompok, kode, nama, jurusan)
  left join t_jurusan j on j.f_kodejurusan = p.jurusan
on conflict do nothing;

insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_namaprogdi_ijazah,
                      f_namaprogdi_eng, f_kurikulum, f_kelompokstudi, f_jurusan_id, f_kodepmb,
                      f_kodedikti, f_bebansks, f_kodekonsentrasi) values
  (1, 'KS', 'KONSTRUKSI SIPIL', 'Konstruksi Sipil', 'CIVIL CONSTRUCTION', '2008', 'R', 1,
   'KS', '22401', 110, '1'),
  (2, 'KG', 'KONSTRUKSI GEDUNG', 'Konstruksi Gedung', 'BUILDING CONSTRUCTION', '2008', 'R', 1,
   'KG', '22401', 110, '2'),
  (3, 'TM', 'TEKNIK MESIN', 'Teknik Mesin', 'MECHANICAL ENGINEERING', '2008', 'R', 2,
   'PM', '21401', 110, '1'),
  (4, 'TL', 'TEKNIK LISTRIK', 'Teknik Listrik', 'ELECTRICAL ENGINEERING', '2008', 'R', 3,
   'PL', '20301', 144, '1'),
  (5, 'AK', 'AKUNTANSI', 'Akuntansi', 'ACCOUNTING', '2008', 'T', 4,
   'AK', '62401', 110, '1'),
  (6, 'AN', 'ADMINISTRASI BISNIS', 'Administrasi Bisnis', 'BUSINESS ADMINISTRATION', '2004',
   'T', 5, 'AN', '63411', 110, '1'),
  (7, 'TI', 'TEKNIK INFORMATIKA', 'Teknik Informatika', 'INFORMATICS ENGINEERING', '2004',
   'R', 6, 'TI', '55401', 110, '1')
on conflict do nothing;
-- A database loaded with the earlier codes, which named no admission programme.
update t_progdi p set f_kodepmb = v.kodepmb
  from (values (3, 'TM', 'PM'), (4, 'TL', 'PL')) as v (id, lama, kodepmb)
 where p.f_progdi_id = v.id and p.f_kodepmb = v.lama;

insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_gelartertinggi, f_jurusan_id) values
  (1, '132100001', 'BAMBANG SUTRISNO', 'M.T.', 1),
  (2, '132100002', 'SRI WAHYUNI', 'S.E., M.M.', 4),
  (3, '132100003', 'AGUS PRASETYO', 'M.Kom.', 6),
  (4, '132100004', 'DEWI LESTARI', 'S.E.', 5),
  (5, '132100005', 'ADMINISTRATOR SISTEM', '', 7),
  (6, '132100006', 'HENDRA GUNAWAN', 'M.T.', 2),
  (7, '132100007', 'RINA MARLINA', 'M.Eng.', 3)
on conflict do nothing;
-- Staff numbers are nine digits, so that each fits every NIP field: the advisor window's
-- takes nine characters, the user dialog's fifteen. A database loaded with the earlier
-- eighteen-digit numbers gets these, and its accounts with them.
update t_pegawai g set f_nip = '1321000' || lpad(g.f_pegawai_id::text, 2, '0')
 where g.f_pegawai_id between 1 and 7 and g.f_nip ~ '^[0-9]{18}$';
update t_password p set f_username = g.f_nip
  from t_pegawai g
 where g.f_pegawai_id = p.f_user_id and p.f_username ~ '^[0-9]{18}$' and g.f_nip ~ '^[0-9]{9}$';

update t_fakultas set f_direktur = 1, f_pembantu1 = 6, f_pembantu2 = 2
 where f_fakultas_id = 1 and f_direktur = 0;
update t_jurusan set f_kajur = k.kajur, f_sekjur = k.sekjur
  from (values (1, 1, 0), (2, 6, 0), (3, 7, 0), (4, 2, 0), (5, 4, 0), (6, 3, 0))
       as k (jurusan_id, kajur, sekjur)
 where f_jurusan_id = k.jurusan_id and f_kajur = 0;

-- The active period of each programme type, the one running on the day of loading:
-- the academic year turns in August; terms run August-November, December-March and
-- April-July.
insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester, f_perkuliahan)
select t.kode,
       case when extract(month from current_date) >= 8
            then extract(year from current_date)::int || '/' || extract(year from current_date)::int + 1
            else extract(year from current_date)::int - 1 || '/' || extract(year from current_date)::int
       end,
       case when t.kode = 'A' then
              case when extract(month from current_date) >= 8 or extract(month from current_date) = 1
                   then 1 else 2 end
            else
              case when extract(month from current_date) between 8 and 11 then 1
                   when extract(month from current_date) between 4 and 7 then 3
                   else 2 end
       end,
       1
  from (values ('A'), ('B')) as t (kode)
on conflict do nothing;

insert into t_password (f_password_id, f_username, f_password, f_nama, f_user_id) values
  (1, 'admin', upper(md5('admin')), 'ADMINISTRATOR SISTEM', 5),
  (2, '132100002', upper(md5('akademik')), 'SRI WAHYUNI', 2),
  (3, '132100003', upper(md5('dosen123')), 'AGUS PRASETYO', 3),
  (4, '132100004', upper(md5('pmb123')), 'DEWI LESTARI', 4)
on conflict do nothing;

insert into t_otoritasuser (f_password_id, f_otoritas_id) values
  (1, 1), (1, 4),
  (2, 2), (2, 5),
  (3, 3), (3, 7),
  (4, 6)
on conflict do nothing;

insert into t_pegawailokasikerja (f_pegawai_id, f_jurusan_id) values
  (2, 4), (2, 5),
  (3, 6),
  (4, 1), (4, 2), (4, 3), (4, 4), (4, 5), (4, 6),
  (5, 1), (5, 2), (5, 3), (5, 4), (5, 5), (5, 6)
on conflict do nothing;

-- Menu rights: the administrators get every command; the other groups their own menu
-- and "Setup" > "Ubah Password Anda".
insert into t_otoritasmenu (f_otoritas_id, f_kodemenu)
select g.otoritas_id, m.f_kodemenu
  from t_menu m
  join (values
          (1, '^'),
          (2, '^(([2468]|9_2|9_5|9_6|9_8)(_.*)?|9|9_1|9_4|9_9|9_10)$'),
          (3, '^(7(_.*)?|9|9_1)$'),
          (5, '^(3(_.*)?|9|9_1)$'),
          (6, '^(1(_.*)?|9|9_1|9_3(_.*)?)$'),
          (7, '^([256](_.*)?|9|9_1)$')
       ) as g (otoritas_id, pattern)
    on m.f_kodemenu ~ g.pattern
on conflict do nothing;

select fn_syncidentity('t_fakultas', 'f_fakultas_id');
select fn_syncidentity('t_jurusan', 'f_jurusan_id');
select fn_syncidentity('t_progdi', 'f_progdi_id');
select fn_syncidentity('t_pegawai', 'f_pegawai_id');
select fn_syncidentity('t_password', 'f_password_id');
