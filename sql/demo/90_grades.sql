-- Demo marks: the grade-entry windows of the active periods, open from a month before the
-- day of loading to two months after it; ordinary weights for every class, so that task,
-- mid-term and final marks all count; marks and soft-skill scores for part of the
-- students; and the demo lecturer in two teams, so the lecturer's windows list classes.

insert into t_batasinputnilai (f_thakad, f_semester, f_perkuliahan, f_programpendidikan, f_batasawaluts,
                               f_batasakhiruts, f_batasawaluas, f_batasakhiruas, f_bukamhs)
select a.f_thakad, a.f_semester, a.f_perkuliahan, a.f_programpendidikan, current_date - 30, current_date + 60,
       current_date - 30, current_date + 60, current_date + 61
  from t_periodeaktif a
on conflict do nothing;

update t_jadwal set f_bobottugas = w.tugas, f_bobotuts = w.uts, f_bobotuas = w.uas
  from (values (1, 20, 30, 50), (2, 30, 30, 40), (3, 25, 25, 50), (4, 20, 30, 50), (5, 20, 40, 40),
               (6, 30, 30, 40), (7, 10, 40, 50), (8, 20, 30, 50), (9, 20, 30, 50), (10, 30, 30, 40))
       as w (jadwal, tugas, uts, uas)
 where f_jadwal_id = w.jadwal and (f_bobottugas, f_bobotuts, f_bobotuas) = (0, 0, 100);
select fn_updatenilaiakhirjadwal(f_jadwal_id) from t_jadwal;

-- Marks of the first two classes: the students in registration order get marks that give
-- a spread of letters; the final marks and letters are the database's.
update t_krs k set f_tugas = m.tugas, f_uts = m.uts, f_uas = m.uas, f_username = 'admin', f_komputer = 'DEMO',
                   f_tanggalupdate = localtimestamp(0)
  from (select f_krs_id, row_number() over (partition by f_jadwal_id order by f_krs_id) as n
          from t_krs where f_jadwal_id in (1, 2)) r
  join (values (1, 85, 80, 90), (2, 70, 65, 72), (3, 60, 40, 45)) as m (n, tugas, uts, uas) on m.n = r.n
 where k.f_krs_id = r.f_krs_id and k.f_uas is null;

update t_krs set f_softskill_1 = 4, f_softskill_2 = 5, f_softskill_3 = 4, f_softskill_4 = 3,
                 f_softskill_5 = 4, f_softskill_6 = 5, f_softskill_7 = 4, f_softskill_8 = 4,
                 f_softskill_username = 'admin', f_softskill_komputer = 'DEMO',
                 f_softskill_tanggalupdate = localtimestamp(0)
 where f_jadwal_id = 1 and f_softskill_1 is null;

insert into t_jadwaldosen (f_jadwal_id, f_pegawai_id, f_urutandosen)
select v.jadwal, 3, v.urutan
  from (values (1, 3), (3, 2)) as v (jadwal, urutan)
 where exists (select 1 from t_jadwal j where j.f_jadwal_id = v.jadwal)
on conflict do nothing;
