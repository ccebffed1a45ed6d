-- Demo form returns: two engineering forms sold three weeks ago whose deadline has passed
-- without an applicant, one with its late fine paid and one without, and web
-- registrations of both study groups.

insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_tgldaftar, f_tglpengembalian,
                                 f_hargaformulir, f_denda, f_username, f_komputer)
select u.f_angkatanpmb::text, 'R', s.nomor, current_date - 21, current_date - 18, u.f_tariftigapilihan,
       s.denda * u.f_dendapmb, 'admin', 'LOKET-1'
  from t_utility u, (values ('390001', 0), ('390002', 1)) as s (nomor, denda)
on conflict do nothing;

insert into t_camaru_web (f_angkatan, f_kelompokstudi, f_nama, f_alamat, f_kodepos, f_telepon, f_tgllahir,
                          f_agama, f_jeniskelamin, f_thnsttb, f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga)
select u.f_angkatanpmb::text, w.kelompok, w.nama, w.alamat, '07212', w.telepon, w.lahir, '1', w.kelamin, '25',
       w.p1, w.p2, w.p3
  from t_utility u,
       (values ('R', 'WAHYU KURNIAWAN', 'JL. LINTANG KARSA 12', '081234567001', date '2007-03-14', 'L', 'PM', 'PL', 'KG'),
               ('R', 'YULIA RAHMA', 'JL. WANGSA VODAR 4', '081234567002', date '2007-08-02', 'P', 'PE', 'PT', ''),
               ('T', 'ZAHRA AMELIA', 'JL. SEKAR KARSA 9', '081234567003', date '2006-12-21', 'P', 'AK', 'BK', 'AN'))
         as w (kelompok, nama, alamat, telepon, lahir, kelamin, p1, p2, p3)
 where not exists (select 1 from t_camaru_web);
