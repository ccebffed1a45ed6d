-- Demo acceptance: a BLK department with two study programmes, the cohort after one
-- evaluation run at each registration location, a few reserves (one placed in a BLK
-- programme) and a few non-regular acceptances.

insert into t_jurusan (f_jurusan_id, f_fakultas_id, f_kodejurusan, f_namajurusan,
                       f_namajurusan_ijazah, f_namajurusan_eng, f_statusaktif, f_email,
                       f_tglawalberdiri, f_jenjangstudi, f_lokasikampus_id, f_kodedikti,
                       f_kodeijazah, f_waktukuliah_id, f_programpendidikan) values
  (51, 1, '51', 'BALAI LATIHAN KERJA', 'Balai Latihan Kerja', 'VOCATIONAL TRAINING', 'Y',
   'blk@vodarwiyata.example', '2010-09-01', 'D', 1, '', 'BLK', 2, 'A')
on conflict do nothing;

insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_namaprogdi_ijazah,
                      f_namaprogdi_eng, f_kurikulum, f_kelompokstudi, f_jurusan_id, f_kodepmb,
                      f_kodedikti, f_bebansks, f_kodekonsentrasi) values
  (51, 'BM', 'BLK TEKNIK MESIN', 'BLK Teknik Mesin', 'VOCATIONAL MECHANICAL', '2010', 'R', 51,
   'PM', '', 40, '1'),
  (52, 'BG', 'BLK KONSTRUKSI GEDUNG', 'BLK Konstruksi Gedung', 'VOCATIONAL BUILDING', '2010', 'R', 51,
   'KG', '', 40, '1')
on conflict do nothing;

-- The demo cohort is small: one morning and one evening place per programme
-- leave applicants for the reserve and non-regular windows.
update t_kapasitascamaru k
   set f_pagi = 1, f_sore = 1
  from t_utility u
 where k.f_angkatan = u.f_angkatanpmb::text and (k.f_pagi, k.f_sore) <> (1, 1);

-- The evaluation run of the cohort at every registration location, its four steps in
-- their order.
select fn_evaluasipenerimaancamaru(g.angkatan, g.lokasi),
       fn_prosespenerimaancamaru_pagisore_sort(g.angkatan, g.lokasi),
       fn_evaluasipenerimaancamaru_step_2(g.angkatan, g.lokasi),
       fn_prosespenerimaancamaru_pagisore_sort(g.angkatan, g.lokasi)
  from (select distinct c.f_angkatan as angkatan, c.f_lokasipendaftaran as lokasi
          from t_camaru c join t_utility u on c.f_angkatan = u.f_angkatanpmb::text
         where c.f_jalurmasuk = 'A' and c.f_noujian <> '' and c.f_totalnilaiujian is not null
         order by 1, 2) g;

-- Reserves, non-regular and non-regular reserves: scored written-test applicants the run
-- left without a place, accepted by hand in their first choice, by test number.
update t_camaru c
   set f_progditerima = c.f_pilihan_satu, f_kelas = v.kelas
  from (select f_camaru_id,
               (array['C', 'C', 'C', 'D', 'D', 'E'])[row_number() over (order by f_pilihan_satu in ('PM', 'KG') desc,
                                                                          f_noujian)] as kelas
          from t_camaru
         where f_jalurmasuk = 'A' and f_totalnilaiujian is not null and f_progditerima is null
           and f_statusdaftarulang = 0 and coalesce(f_pilihan_satu, '') <> ''
           and f_angkatan = (select f_angkatanpmb::text from t_utility limit 1)
           and not exists (select 1 from t_camaru r where r.f_kelas in ('C', 'D', 'E'))) v
 where c.f_camaru_id = v.f_camaru_id and v.kelas is not null;

-- The first reserve of a programme offered by the BLK department is placed there.
update t_camaru c
   set f_progdi_id = p.f_progdi_id
  from v_progdi p
 where c.f_camaru_id = (select min(r.f_camaru_id) from t_camaru r
                         where r.f_kelas = 'C' and r.f_progditerima in (select f_kodepmb from v_progdi
                                                                         where f_kodejurusan = '51'))
   and p.f_kodejurusan = '51' and p.f_kodepmb = c.f_progditerima and c.f_progdi_id is null;
