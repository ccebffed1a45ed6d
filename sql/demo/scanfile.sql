-- The demo's registration scanner file (scripts/run writes what this prints): one scanned
-- form of an engineering receipt sold without an applicant yet, built from the layout
-- table, so that "&SCAN FILE " at the form-return desk converts it.
with sold as (
  select f.f_nomorkwitansi from t_penjualanformulir f
   where f.f_kelompokstudi = 'R' and f.f_angkatan = (select f_angkatanpmb::text from t_utility limit 1)
     and f.f_nomorkwitansi ~ '^[1-3]'
     and not exists (select 1 from t_camaru c where c.f_angkatan = f.f_angkatan and c.f_kelompokstudi = 'R'
                                              and c.f_nomorkwitansi = f.f_nomorkwitansi)
   order by 1 limit 1),
v (field, val) as (
  select 'nomorkwitansi', f_nomorkwitansi from sold
  union all
  values ('kelompokstudi', 'R'), ('nama', 'TAUFIK HIDAYAT'), ('alamat', 'JL. KARSA SARI'), ('norumah', '21'),
         ('kodepos', '07236'), ('pilihan_satu', 'PM'), ('pilihan_dua', 'PL'), ('pilihan_tiga', 'KG'),
         ('prioritas', '1'), ('nilaisttb', '0820'), ('jumlahsttb', '06'), ('thnsttb', '25'),
         ('tgllahir', '17082007'), ('agama', '1'), ('jeniskelamin', 'L'))
select string_agg(rpad(coalesce(v.val, ''), t.f_panjang), '' order by t.f_posisi)
  from t_formatscan t left join v on v.field = t.f_field
 where t.f_jenis = 'daftar' and exists (select 1 from sold);
