-- Demo scholarships: three donors, scholarships of two of them, and awards to students of
-- several programmes in the active semester and the one before it, so every scholarship
-- window and report shows rows.

insert into t_donorbeasiswa (f_donorbeasiswa_id, f_namadonor, f_contactperson, f_jabatancontactperson,
                             f_alamatdonor, f_telepon, f_email, f_komputer, f_username) values
  (1, 'PT BANK NUSANTARA', 'RINA KUSUMA', 'MANAJER CSR', 'JL. TUNAS KARSA 12 KARSAPURA', '010-3541200',
   'csr@banknusantara.example', 'DEMO', 'admin'),
  (2, 'YAYASAN CENDEKIA BANGSA', 'HARTONO', 'KETUA YAYASAN', 'JL. WIYATA BUDI 45 KARSAPURA', '010-7471100',
   'info@cendekiabangsa.example', 'DEMO', 'admin'),
  (3, 'PEMERINTAH KOTA KARSAPURA', 'DRS. SUHARDIMAN', 'KEPALA DINAS PENDIDIKAN', 'JL. TUNAS KARSA 148 KARSAPURA',
   '010-3513366', 'disdik@karsapura.example', 'DEMO', 'admin')
on conflict do nothing;
select fn_syncidentity('t_donorbeasiswa', 'f_donorbeasiswa_id');

insert into t_beasiswa (f_beasiswa_id, f_kodebeasiswa, f_namabeasiswa, f_donorbeasiswa_id) values
  (1, 'BNP', 'BEASISWA PRESTASI BANK NUSANTARA', 1),
  (2, 'BNK', 'BEASISWA KURANG MAMPU BANK NUSANTARA', 1),
  (3, 'YCB', 'BEASISWA CENDEKIA BANGSA', 2)
on conflict do nothing;
select fn_syncidentity('t_beasiswa', 'f_beasiswa_id');

-- The active semester of programme type A and the semester before it.
insert into t_beasiswamhs (f_beasiswamhs_id, f_mahasiswa_id, f_beasiswa_id, f_jumlahbeasiswa, f_komputer,
                           f_username, f_thakad, f_semester, f_tanggalbeasiswa)
select a.id, a.mahasiswa, a.beasiswa, a.jumlah, 'DEMO', 'admin',
       case when a.sebelum and p.f_semester = 1
            then (split_part(p.f_thakad, '/', 1)::int - 1) || '/' || split_part(p.f_thakad, '/', 1)
            else p.f_thakad end,
       case when a.sebelum then 3 - p.f_semester else p.f_semester end,
       current_date - (case when a.sebelum then 180 else 10 end)
  from (values (1, 1, 1, 2500000, false), (2, 4, 1, 2500000, false), (3, 7, 1, 3000000, false),
               (4, 11, 1, 2000000, false), (5, 2, 2, 1500000, false), (6, 9, 2, 1500000, false),
               (7, 1, 1, 2500000, true), (8, 12, 1, 2000000, true), (9, 3, 3, 4000000, false),
               (10, 15, 3, 4000000, true), (11, 17, 3, 3500000, false))
       as a (id, mahasiswa, beasiswa, jumlah, sebelum)
  join t_periodeaktif p on p.f_programpendidikan = 'A'
on conflict do nothing;
select fn_syncidentity('t_beasiswamhs', 'f_beasiswamhs_id');

update t_mahasiswa set f_ipk = k.ipk
  from (values (1, 3.65), (2, 3.10), (3, 3.82), (4, 3.47), (7, 3.55), (9, 2.98), (11, 3.71), (12, 3.25),
               (15, 3.40), (17, 3.05)) as k (id, ipk)
 where f_mahasiswa_id = k.id and f_ipk = 0;
