-- Demo rows of the other admission tracks at their desks: two engineering forms on the JSP
-- track returned by their applicants, and test numbers for the accepted applicants of the
-- other tracks; and an engineering written-test form sold today, which the form-sale lists
-- open on. They come after the written test and the test day, whose rows they leave as
-- they are.

-- The forms, sold three days ago and numbered on after the location-2 receipts of the
-- test day (31 to 38).
insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_tgldaftar, f_tglpengembalian,
                                 f_hargaformulir, f_denda, f_checked, f_jalurmasuk, f_lokasipendaftaran,
                                 f_username, f_komputer, f_tanggalupdate)
select u.f_angkatanpmb::text, 'R', s.nomor, current_date - 3, current_date,
       case s.pilihan when 1 then u.f_tarifsatupilihan else u.f_tarifduapilihan end, 0, 0, 'B', '1',
       'admin', 'LOKET-1', current_date - 3 + time '10:00' + s.pilihan * interval '9 minutes'
  from t_utility u, (values ('100039', 1), ('200040', 2)) as s (nomor, pilihan)
on conflict do nothing;

insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, f_lokasipendaftaran, f_nama,
                      f_alamat, f_kodetempat, f_tgllahir, f_agama, f_jeniskelamin, f_kodesmu, f_thnsttb,
                      f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga, f_prioritas, f_username, f_komputer)
select u.f_angkatanpmb::text, 'R', a.nomor, 'B', '1', a.nama, a.alamat, '', a.lahir, '1', a.kelamin, '', '25',
       'KS', a.dua, '', '1', 'admin', 'LOKET-2'
  from t_utility u,
       (values ('100039', 'RATNA KUSUMAWATI', 'JL. WANGSA VODAR 17', date '2008-04-22', 'P', ''),
               ('200040', 'TEGUH SANTOSO', 'JL. SEKAR KARSA 21', date '2008-09-03', 'L', 'PM'))
         as a (nomor, nama, alamat, lahir, kelamin, dua)
on conflict do nothing;

-- The written-test form sold today at the main campus, not yet returned.
insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_tgldaftar, f_tglpengembalian,
                                 f_hargaformulir, f_denda, f_checked, f_jalurmasuk, f_lokasipendaftaran,
                                 f_username, f_komputer, f_tanggalupdate)
select u.f_angkatanpmb::text, 'R', '300041', current_date, current_date + 3, u.f_tariftigapilihan, 0, 0, 'A', '1',
       'admin', 'LOKET-1', current_date + time '08:30'
  from t_utility u
on conflict do nothing;

-- The accepted applicants of the other tracks have test numbers of their own, from 000101
-- in their study group, clear of the written-test numbers and rooms, so that the
-- re-registration desk of each track finds them.
update t_camaru c
   set f_noujian = lpad((100 + n.urut)::text, 6, '0')
  from (select f_camaru_id,
               row_number() over (partition by f_kelompokstudi order by f_jalurmasuk, f_nama, f_camaru_id) as urut
          from t_camaru
         where f_angkatan = (select f_angkatanpmb::text from t_utility) and f_jalurmasuk <> 'A'
           and f_progditerima is not null and f_kelas is not null) n
 where c.f_camaru_id = n.f_camaru_id and btrim(coalesce(c.f_noujian, '')) = '';
