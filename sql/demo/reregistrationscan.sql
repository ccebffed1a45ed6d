-- The demo's re-registration scanner files (scripts/run writes what this prints): the
-- first line is page 1, the second page 2 of the re-registration form of the first
-- accepted engineering applicant who has not re-registered yet, built from the layout
-- table, so that "Scan Page &1" and "Scan Page &2" at the desk store them.
with camaru as (
  select f_noujian from t_camaru
   where f_angkatan = (select f_angkatanpmb::text from t_utility limit 1) and f_kelompokstudi = 'R'
     and f_jalurmasuk = 'A' and f_kelas is not null and f_progditerima is not null and f_statusdaftarulang = 0
     and f_lokasipendaftaran = (select min(f_kode) from k_lokasipendaftaran)
   order by f_noujian limit 1),
v (field, val) as (
  select 'noujian', f_noujian from camaru
  union all
  values ('namaijazah', 'RANI KUSUMAWATI'), ('alamatktp', 'JL. GADING VODAR'), ('norumahktp', '17'), ('kodertktp', '03'),
         ('koderwktp', '05'), ('kodeposktp', '07227'), ('teleponareaktp', '010'), ('noteleponktp', '7501234'),
         ('golongandarah', 'B'), ('anakke', '2'), ('jumlahadik', '1'), ('jumlahkakak', '1'),
         ('namasekolahasal', 'SMA NEGERI 3 KARSAPURA'), ('namaortu', 'HARTONO'), ('statusortu', '1'),
         ('namajalanortu', 'JL. GADING VODAR'), ('norumahortu', '17'), ('kodertortu', '03'), ('koderwortu', '05'),
         ('kodeposortu', '07227'), ('tgllahirortu', '12031968'), ('teleponareaortu', '010'),
         ('noteleponortu', '7501234'), ('jabatanortu', '3'), ('teleponareakantorortu', '010'),
         ('noteleponkantorortu', '7404567'))
select string_agg(rpad(coalesce(v.val, ''), t.f_panjang), '' order by t.f_posisi)
  from t_formatscan t left join v on v.field = t.f_field
 where t.f_jenis in ('ulang1', 'ulang2') and exists (select 1 from camaru)
 group by t.f_jenis order by t.f_jenis;
