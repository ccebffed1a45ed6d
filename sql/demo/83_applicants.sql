-- Demo applicants beyond the form returns: an applicant registered in both study groups
-- (same birth date, school and school score), written-test applicants with schools and
-- scores, some of them accepted, direct-entry applicants of the JSP and cooperation
-- tracks accepted into the institution's programmes, and the partner universities with
-- their programme options and some applicants' choices.

insert into k_pilihanuniversitas (f_kode, f_nama) values
  ('1', 'UNIVERSITAS KARSA WIYATA'), ('2', 'UNIVERSITAS NEGERI KARSAPURA'), ('3', 'UNIVERSITAS VODAR RAYA')
on conflict do nothing;
insert into k_pilihanjurusankerjasama (f_kode, f_nama) values
  ('101', 'TEKNIK SIPIL'), ('102', 'TEKNIK MESIN'), ('103', 'AKUNTANSI'), ('104', 'MANAJEMEN')
on conflict do nothing;
insert into k_pilihanjenjangkerjasama (f_kode, f_nama) values ('D3', 'DIPLOMA III'), ('S1', 'STRATA 1')
on conflict do nothing;

insert into t_daftarpilihanjurusankerjasama (f_kodeuniversitas, f_kodejurusankerjasama, f_kodejenjangjurusan)
select v.u, v.j, v.k
  from (values ('1', '101', 'S1'), ('1', '102', 'S1'), ('2', '103', 'S1'), ('2', '104', 'D3'),
               ('3', '101', 'D3')) as v (u, j, k)
 where not exists (select 1 from t_daftarpilihanjurusankerjasama);

-- Schools and school scores of the written-test applicants the form returns made.
update t_camaru
   set f_kodesmu = (array['3374001', '3374002', '3374101', '3322001', '3471001'])[1 + f_camaru_id % 5],
       f_nilaisttb = 70 + f_camaru_id % 25, f_kodetempat = '3374', f_norumah = '12', f_kodert = '03',
       f_koderw = '05', f_teleponarea = '010', f_telepon = '76' || lpad(f_camaru_id::text, 5, '0')
 where f_jalurmasuk = 'A' and f_kodesmu = '';

-- One person who returned a form in each study group.
insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, f_lokasipendaftaran, f_nama,
                      f_alamat, f_kodetempat, f_tgllahir, f_agama, f_jeniskelamin, f_kodesmu, f_nilaisttb,
                      f_thnsttb, f_pilihan_satu, f_pilihan_dua, f_prioritas, f_username, f_komputer)
select u.f_angkatanpmb::text, g.kelompok, g.nomor, 'A', '1', 'YUSUF DUA BIDANG', 'JL. LINTANG KARSA 9', '3374',
       date '2008-05-17', '1', 'L', '3374002', 88.50, '25', g.satu, g.dua, '1', 'admin', 'LOKET-2'
  from t_utility u,
       (values ('R', '200090', 'KG', 'PM'), ('T', '200091', 'AK', 'AN')) as g (kelompok, nomor, satu, dua)
on conflict do nothing;

-- Accepted written-test applicants: the first two of each study group, in their first choice.
update t_camaru c
   set f_progditerima = c.f_pilihan_satu, f_kelas = 'A'
  from (select f_camaru_id, row_number() over (partition by f_kelompokstudi order by f_nomorkwitansi) as n
          from t_camaru where f_jalurmasuk = 'A' and f_nama <> 'YUSUF DUA BIDANG') a
 where c.f_camaru_id = a.f_camaru_id and a.n <= 2 and c.f_progditerima is null;

-- Cooperation choices of some written-test applicants not accepted.
update t_camaru
   set f_pilihanuniversitas = (array['1', '2', '3'])[1 + f_camaru_id % 3],
       f_pilihanjurusan_kerjasama_1 = case when f_kelompokstudi = 'R' then '101' else '103' end,
       f_jenjangjurusan_kerjasama_1 = 'S1',
       f_pilihanjurusan_kerjasama_2 = case when f_kelompokstudi = 'R' then '102' else '104' end,
       f_jenjangjurusan_kerjasama_2 = 'D3'
 where f_jalurmasuk = 'A' and f_progditerima is null and f_camaru_id % 3 <> 0 and f_pilihanuniversitas = '0';

-- Direct-entry applicants, accepted into a programme of the institution at once.
insert into t_camaru (f_angkatan, f_kelompokstudi, f_jalurmasuk, f_lokasipendaftaran, f_nama, f_alamat, f_norumah,
                      f_kodert, f_koderw, f_kodetempat, f_tgllahir, f_agama, f_jeniskelamin, f_kodesmu, f_nilaisttb,
                      f_thnsttb, f_progditerima, f_pilihan_satu, f_kelas, f_progdi_id, f_notes, f_username,
                      f_komputer)
select u.f_angkatanpmb::text, p.f_kelompokstudi, a.jalur, '1', a.nama, 'JL. SEKAR KARSA', '4', '02', '07',
       '3374', date '2008-02-01' + a.n * 23, '1', case when a.n % 2 = 0 then 'L' else 'P' end, '3374101', 80 + a.n,
       '25', p.f_kodepmb, p.f_kodepmb, 'A', p.f_progdi_id, a.catatan, 'admin', 'LOKET-3'
  from t_utility u
  join (values (1, 'B', 'KS', 'ANDRE KURNIAWAN', 'PRESTASI OLAHRAGA'), (2, 'B', 'KS', 'BELLA SAPUTRI', ''),
               (3, 'B', 'AK', 'CANDRA WIBOWO', ''), (4, 'C', 'KG', 'DIAN PERTIWI', 'KERJASAMA PEMDA'),
               (5, 'C', 'PM', 'ERWIN SETIAWAN', ''), (6, 'C', 'AN', 'FITRI HANDAYANI', ''),
               (7, 'D', 'AN', 'HESTI NURAINI', ''), (8, 'D', 'TI', 'GALANG PRAKOSO', 'KERJASAMA INDUSTRI'))
         as a (n, jalur, kode, nama, catatan) on true
  join t_progdi p on p.f_kodepmb = a.kode
 where not exists (select 1 from t_camaru c where c.f_nama = a.nama and c.f_angkatan = u.f_angkatanpmb::text);
