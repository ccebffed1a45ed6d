-- Demo exam slots of the active period's schedule rows.
insert into t_jadwalujian (f_jadwalujian_id, f_jadwal_id, f_hari_id, f_jammulai, f_jamselesai, f_ruang_id)
select v.id, v.jadwal, v.hari, v.mulai::time, v.selesai::time, v.ruang
  from (values (1, 1, 1, '08:00', '10:00', 1), (2, 2, 2, '08:00', '10:00', 2),
               (3, 3, 3, '10:00', '12:00', 3), (4, 4, 4, '08:00', '10:00', 1),
               (5, 5, 1, '08:00', '10:00', 4), (6, 6, 2, '10:00', '12:00', 4),
               (7, 9, 5, '08:00', '10:00', 1), (8, 10, 5, '10:00', '12:00', 3)) as v (id, jadwal, hari, mulai, selesai, ruang)
 where exists (select 1 from t_jadwal j where j.f_jadwal_id = v.jadwal)
on conflict do nothing;
select fn_syncidentity('t_jadwalujian', 'f_jadwalujian_id');
