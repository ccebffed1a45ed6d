-- Demo admission: form prices and the late fine, a test schedule per study group (the
-- admission programmes of both groups are rows of the shell's demo), two weeks of form sales (with a three-day, a typed
-- and no deadline, some past due) and applicants for part of them.

-- The demo admits next year's intake, the year the web-track windows open on; a database
-- that already holds applicants keeps its cohort.
update t_utility set f_angkatanpmb = extract(year from current_date)::int + 1
 where not exists (select 1 from t_camaru) and not exists (select 1 from t_mahasiswabaru);

update t_utility
   set f_tarifsatupilihan = 150000, f_tarifduapilihan = 200000, f_tariftigapilihan = 250000,
       f_dendapmb = 50000, f_pesanpmb = 'PENDAFTARAN PMB DIBUKA SETIAP HARI KERJA PUKUL 08.00 - 14.00'
 where f_tarifsatupilihan = 0;

insert into k_lokasipendaftaran (f_kode, f_nama) values ('4', 'BURSA PENDIDIKAN')
on conflict do nothing;

insert into t_camaru_jadwalujian (f_angkatan, f_kelompokstudi, f_lokasiujian, f_tanggalujian, f_jamujian)
select u.f_angkatanpmb::text, g.kode, g.lokasi, current_date + g.hari, g.jam::time
  from t_utility u,
       (values ('R', 'GEDUNG KULIAH TEKNIK', 30, '08:00'), ('T', 'GEDUNG TATA NIAGA', 31, '09:30'))
         as g (kode, lokasi, hari, jam)
on conflict do nothing;

-- Sales: serials 1 to 24 of the engineering group over the last two weeks, and six
-- commerce forms (two of them on the JSP track) numbered on from 25, since a receipt
-- number names one form of the year. Deadline kind by serial: every fifth
-- without a deadline, every seventh typed, the rest three days; the oldest are past due.
insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_tgldaftar, f_tglpengembalian,
                                 f_hargaformulir, f_denda, f_checked, f_jalurmasuk, f_lokasipendaftaran,
                                 f_username, f_komputer, f_tanggalupdate)
select u.f_angkatanpmb::text, s.kelompok, s.pilihan::text || lpad(s.nomor::text, 5, '0'), s.tanggal,
       case when s.serial % 5 = 0 then null
            when s.serial % 7 = 0 then s.tanggal + 10
            when extract(isodow from s.tanggal) in (3, 4, 5) then s.tanggal + 5
            else s.tanggal + 3 end,
       case s.pilihan when 1 then u.f_tarifsatupilihan when 2 then u.f_tarifduapilihan
                      else u.f_tariftigapilihan end,
       case when s.serial in (2, 3) then u.f_dendapmb else 0 end,
       case when s.serial <= 8 then 1 else 0 end,
       s.jalur, case when s.serial % 4 = 0 then '2' else '1' end,
       'admin', 'LOKET-1', s.tanggal + time '09:00' + s.serial * interval '7 minutes'
  from t_utility u,
       (select 'R' as kelompok, n as serial, n as nomor, 1 + n % 3 as pilihan,
               current_date - (14 - n / 2) as tanggal, 'A' as jalur
          from generate_series(1, 24) n
        union all
        select 'T', n, 24 + n, 1 + n % 3, current_date - (8 - n), case when n > 4 then 'B' else 'A' end
          from generate_series(1, 6) n) s
on conflict do nothing;

-- Applicants for the first half of the engineering sales and for the commerce forms.
insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk, f_lokasipendaftaran, f_nama,
                      f_alamat, f_kodetempat, f_tgllahir, f_agama, f_jeniskelamin, f_kodesmu, f_thnsttb,
                      f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga, f_prioritas, f_username, f_komputer)
select f.f_angkatan, f.f_kelompokstudi, f.f_nomorkwitansi, f.f_jalurmasuk, f.f_lokasipendaftaran,
       (array['ADI NUGROHO', 'BUDI SANTOSO', 'CITRA LESTARI', 'DEWI ANGGRAENI', 'EKO PRASETYO', 'FAJAR HIDAYAT',
              'GITA PERMATA', 'HENDRA WIJAYA', 'INDAH PUSPITA', 'JOKO SUSILO', 'KARTIKA SARI', 'LUKMAN HAKIM',
              'MAYA SAFITRI', 'NANDA PRATAMA', 'OKTA RAHMAWATI', 'PUTRI AYU', 'RIZKY MAULANA', 'SARI WULANDARI'])
         [1 + (row_number() over (order by f.f_kelompokstudi, f.f_nomorkwitansi) - 1) % 18],
       'JL. PANJI KARSA NO. ' || substr(f.f_nomorkwitansi, 5, 2), '', date '2008-01-01' + (substr(f.f_nomorkwitansi, 2, 5)::int * 37),
       '1', case when substr(f.f_nomorkwitansi, 6, 1)::int % 2 = 0 then 'L' else 'P' end, '', '25',
       case f.f_kelompokstudi when 'R' then 'PM' else 'AK' end,
       case when left(f.f_nomorkwitansi, 1) >= '2' then case f.f_kelompokstudi when 'R' then 'PL' else 'AN' end else '' end,
       case when left(f.f_nomorkwitansi, 1) = '3' then case f.f_kelompokstudi when 'R' then 'KG' else 'BK' end else '' end,
       '1', 'admin', 'LOKET-2'
  from t_penjualanformulir f
 where (f.f_kelompokstudi = 'R' and substr(f.f_nomorkwitansi, 2, 5)::int <= 12) or f.f_kelompokstudi = 'T'
on conflict do nothing;
