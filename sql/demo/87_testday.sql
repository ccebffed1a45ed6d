-- Demo test day: test rooms in two buildings allocated from 000001, six-digit test numbers
-- for the cohort's written-test applicants, eight more applicants of location 2 (two with
-- photos, one with a locked web registration) placed with scores for the summaries.

insert into t_ruangujian (f_koderuang, f_dayatampung, f_gedung_id)
select v.kode, v.kursi, v.gedung
  from (values ('A101', 20, 1), ('A102', 20, 1), ('B201', 25, 2), ('B202', 15, 2)) as v (kode, kursi, gedung)
 where not exists (select 1 from t_ruangujian r where r.f_koderuang = v.kode and r.f_gedung_id = v.gedung);

select fn_alokasiruangujian(1, '1') where not exists (select 1 from v_alokasiruangujian where f_gedung_id = 1);
select fn_alokasiruangujian(2, '41') where not exists (select 1 from v_alokasiruangujian where f_gedung_id = 2);

-- The numbered applicants get six-digit numbers per study group, in their earlier order.
update t_camaru c
   set f_noujian = n.noujian
  from (select f_camaru_id,
               lpad((row_number() over (partition by f_kelompokstudi order by f_noujian, f_camaru_id))::text, 6, '0')
                 as noujian
          from t_camaru
         where f_angkatan = (select f_angkatanpmb::text from t_utility) and btrim(coalesce(f_noujian, '')) <> ''
           and fn_nomorujian6(f_noujian) is null) n
 where c.f_camaru_id = n.f_camaru_id;

-- Eight engineering applicants of location 2 in room A102, scored; all but the last placed,
-- who is left for the reserve desk to pick.
insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, f_lokasipendaftaran, f_nama,
                      f_alamat, f_norumah, f_kodert, f_koderw, f_kodepos, f_teleponarea, f_telepon,
                      f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga, f_noujian, f_totalnilaiujian,
                      f_progditerima, f_kelas, f_statusdaftarulang, f_username, f_komputer)
select u.f_angkatanpmb::text, 'R', '1000' || (30 + s.n)::text, 'A', '2', s.nama,
       'JL. LINTANG KARSA', (s.n * 3)::text, '01', '02', '07275', '010', '76000' || s.n::text,
       s.satu, 'PL', '', lpad((20 + s.n)::text, 6, '0'), s.nilai, case when s.kelas is not null then s.satu end,
       s.kelas, s.du, 'admin', 'LOKET-2'
  from t_utility u,
       (values (1, 'AGUS SETIAWAN', 'PM', 78.5, 'A', 1), (2, 'BAYU KURNIAWAN', 'PM', 71.25, 'A', 0),
               (3, 'CANDRA WIBOWO', 'PM', 64, 'B', 1), (4, 'DIAN PERTIWI', 'PM', 58.75, 'C', 1),
               (5, 'ERLANGGA PUTRA', 'PL', 82, 'A', 1), (6, 'FITRI HANDAYANI', 'PL', 69.5, 'B', 0),
               (7, 'GALIH SAPUTRA', 'PL', 55.25, 'C', 0), (8, 'HANA MARDIANA', 'PM', 50, null, 0))
         as s (n, nama, satu, nilai, kelas, du)
 where not exists (select 1 from t_camaru c where c.f_angkatan = u.f_angkatanpmb::text and c.f_kelompokstudi = 'R'
                                             and c.f_nomorkwitansi = '1000' || (30 + s.n)::text);
-- Their final scores per choice, weighed as the final-score run weighs a written score (they
-- have no answer sheet), and their ranks among the ranked applicants of their group and
-- location, as the ranking run gives them.
update t_camaru c
   set f_totalnilai_1 = round((c.f_totalnilaiujian * p1.f_bobottulis
                               + coalesce(c.f_nilainontulis_1, 0) * p1.f_bobotnontulis) / 100, 3),
       f_totalnilai_2 = round((c.f_totalnilaiujian * p2.f_bobottulis
                               + coalesce(c.f_nilainontulis_2, 0) * p2.f_bobotnontulis) / 100, 3)
  from t_utility u, t_progdipmb p1, t_progdipmb p2
 where c.f_angkatan = u.f_angkatanpmb::text and c.f_kelompokstudi = 'R' and c.f_lokasipendaftaran = '2'
   and c.f_nomorkwitansi between '100031' and '100038' and c.f_totalnilai_1 is null
   and (p1.f_kelompokstudi, p1.f_kodepmb) = ('R', c.f_pilihan_satu)
   and (p2.f_kelompokstudi, p2.f_kodepmb) = ('R', c.f_pilihan_dua);
select fn_evaluasirangkingpmb(u.f_angkatanpmb::text, 'R', '2') from t_utility u;

-- Two of them with a photo (copies of demo students' photos).
update t_camaru c
   set f_foto = lo_from_bytea(0, (select lo_get(m.f_foto) from t_mahasiswa m where m.f_foto is not null
                                   order by m.f_mahasiswa_id limit 1 offset p.k))
  from (values ('100031', 0), ('100035', 1)) as p (kwitansi, k)
 where c.f_nomorkwitansi = p.kwitansi and c.f_kelompokstudi = 'R' and c.f_foto is null
   and c.f_angkatan = (select f_angkatanpmb::text from t_utility)
   and exists (select 1 from t_mahasiswa m where m.f_foto is not null);

-- One came through the web and his biodata is locked there: the sheet's "UNLOCK" opens it.
insert into web_registrasi (id, f_angkatan, f_kelompokstudi, f_nama, email, aktif, f_lock)
select c.f_camaru_id, c.f_angkatan, c.f_kelompokstudi, c.f_nama, 'agus.setiawan@example.org', 'Y', '1'
  from t_camaru c
 where c.f_nomorkwitansi = '100031' and c.f_kelompokstudi = 'R'
   and c.f_angkatan = (select f_angkatanpmb::text from t_utility)
on conflict do nothing;

-- The identity documents and security texts the attendance sheet's desk checks.
update t_camaru c
   set f_jenisidentitas = p.jenis, f_nomoridentitas = p.nomor, f_securitytext = p.rahasia
  from (values ('100031', 'B', '3390010101050031', 'MERPATI-31'), ('100032', 'A', 'KP-2031-0032', 'KENARI-32'),
               ('100033', 'B', '3390010101050033', 'CENDRAWASIH-33'), ('100035', 'C', 'SIM-0905-0035', 'JALAK-35'))
         as p (kwitansi, jenis, nomor, rahasia)
 where c.f_nomorkwitansi = p.kwitansi and c.f_kelompokstudi = 'R'
   and c.f_angkatan = (select f_angkatanpmb::text from t_utility);
