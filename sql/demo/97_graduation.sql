-- Demo graduation: three graduates of KONSTRUKSI SIPIL's intake 2020 with their document
-- numbers, dates and photos (one graduating today, so the alumni register's preset range
-- shows him), one active student of that intake whose graduation date is entered but not
-- yet processed; three active students of the active period whose absence reaches warning
-- levels 1, 2 and 3, and the level-1 letter of the first stored.

insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan,
                         f_angkatan, f_kurikulum, f_statusaktif, f_tglmasuk, f_namakotalahir, f_tgllahir,
                         f_jeniskelamin, f_agama, f_golongandarah, f_alamat, f_norumah, f_kodert, f_koderw,
                         f_kodepos, f_namaortu, f_tgllahirortu, f_pekerjaanortu, f_pendidikanayah,
                         f_tgllulus, f_nostls, f_tglstls, f_noijazah, f_nolembarijazah, f_nc, f_nomortranskrip,
                         f_judultugasakhir, f_ipk) values
  (9701, '2001011001', 'ANDI WIBOWO', 1, 1, 'A', '2020', '2008', 'L', date '2020-09-01', 'KARSAPURA',
   date '2002-01-15', 'L', '1', 'O', 'JL. TUNAS KARSA', '12', '01', '02', '07132', 'SUPRIYADI', date '1972-04-10',
   '3', '3', date '2023-08-21', '0101/IVW/STLS/2023', date '2023-09-02', '0401/IVW/D3/2023', 'KS-2023-0401',
   'NC-2023-0101', 'TR/KS/2023/0101', 'PERENCANAAN DRAINASE KAWASAN PERUMAHAN', 3.41),
  (9702, '2001011002', 'BELLA KARTIKA', 1, 1, 'A', '2020', '2008', 'L', date '2020-09-01', 'LINTANGREJO',
   date '2002-06-30', 'P', '2', 'A', 'JL. WIYATA BUDI', '7', '03', '04', '07269', 'HARTONO', date '1970-11-02',
   '1', '5', date '2023-08-21', '0102/IVW/STLS/2023', date '2023-09-02', '0402/IVW/D3/2023', 'KS-2023-0402',
   'NC-2023-0102', 'TR/KS/2023/0102', 'ANALISIS STRUKTUR JEMBATAN RANGKA BAJA', 3.62),
  (9703, '2001011003', 'CANDRA PUTRA', 1, 1, 'A', '2020', '2008', 'L', date '2020-09-01', 'KARSAGIRI',
   date '2001-12-05', 'L', '1', 'B', 'JL. PANJI KARSA', '40', '02', '01', '07241', 'SUHARDI', date '1969-08-17',
   '4', '3', current_date, '0103/IVW/STLS/2026', current_date, '0403/IVW/D3/2026', 'KS-2026-0403',
   'NC-2026-0103', 'TR/KS/2026/0103', 'EVALUASI PERKERASAN JALAN LINGKAR', 3.05),
  (9704, '2001011004', 'DEWI ANGGRAINI', 1, 1, 'A', '2020', '2008', 'A', date '2020-09-01', 'KARSAPURA',
   date '2002-02-20', 'P', '1', 'AB', 'JL. GADING VODAR', '9', '05', '03', '07134', 'MULYADI', date '1971-03-03',
   '2', '4', current_date, '', null, '', '', '', '', 'PERENCANAAN GEDUNG PARKIR BERTINGKAT', 3.18)
on conflict do nothing;
update t_mahasiswa set f_nim = '20010110' || right(f_nim, 2)
 where f_mahasiswa_id between 9701 and 9704 and f_nim like '3.11.20.0.0_';
select fn_syncidentity('t_mahasiswa', 'f_mahasiswa_id');

update t_mahasiswa m set f_foto = lo_from_bytea(0, lo_get(p.f_foto))
  from (select f_foto from t_mahasiswa where f_mahasiswa_id = 1 and f_foto is not null) p
 where m.f_mahasiswa_id between 9701 and 9704 and m.f_foto is null;

-- The absence of three active students of the active period (the first three of one
-- programme with course registrations): their days of last week are present and on
-- time, and the earlier weeks hold their unexcused hours, 20, 33 and 40 (900, 1485 and
-- 1800 absence minutes).
create temporary table demo_sp on commit drop as
select s.f_mahasiswa_id, s.f_thakad, s.f_semester, s.f_jurusan_id, s.nomor,
       (array[20, 33, 40])[s.nomor] as jam
  from (select k.f_mahasiswa_id, k.f_thakad, k.f_semester, m.f_jurusan_id,
               row_number() over (order by k.f_mahasiswa_id)::integer as nomor
          from (select distinct f_mahasiswa_id, f_thakad, f_semester, f_progdi_id from v_krsmhs) k
          join t_mahasiswa m on m.f_mahasiswa_id = k.f_mahasiswa_id
          join t_periodeaktif a on a.f_programpendidikan = m.f_programpendidikan
                                and (a.f_thakad, a.f_semester) = (k.f_thakad, k.f_semester)
         where fn_statusaktifmhs_kode(k.f_mahasiswa_id, k.f_thakad, k.f_semester) = 'A'
           and k.f_progdi_id = (select min(f_progdi_id) from v_krsmhs)) s
 where s.nomor <= 3;

update t_mahasiswaabsensi a
   set f_hadir_jam_1 = case when f_hadir_jam_1 = '' then '' else 'H' end,
       f_hadir_jam_2 = case when f_hadir_jam_2 = '' then '' else 'H' end,
       f_hadir_jam_3 = case when f_hadir_jam_3 = '' then '' else 'H' end,
       f_hadir_jam_4 = case when f_hadir_jam_4 = '' then '' else 'H' end,
       f_hadir_jam_5 = case when f_hadir_jam_5 = '' then '' else 'H' end,
       f_hadir_jam_6 = case when f_hadir_jam_6 = '' then '' else 'H' end,
       f_hadir_jam_7 = case when f_hadir_jam_7 = '' then '' else 'H' end,
       f_hadir_jam_8 = case when f_hadir_jam_8 = '' then '' else 'H' end,
       f_hadir_jam_9 = case when f_hadir_jam_9 = '' then '' else 'H' end,
       f_terlambat = 0
  from demo_sp d
 where (a.f_mahasiswa_id, a.f_thakad, a.f_semester) = (d.f_mahasiswa_id, d.f_thakad, d.f_semester)
   and a.f_template = 1;

-- Nine hours a day on the Mondays of weeks 2 to 6, as many days as the hours need.
insert into t_mahasiswaabsensi (f_mahasiswa_id, f_thakad, f_semester, f_tanggal, f_minggu_ke,
                                f_hadir_jam_1, f_hadir_jam_2, f_hadir_jam_3, f_hadir_jam_4, f_hadir_jam_5,
                                f_hadir_jam_6, f_hadir_jam_7, f_hadir_jam_8, f_hadir_jam_9, f_template)
select d.f_mahasiswa_id, d.f_thakad, d.f_semester, w.f_tglawal, w.f_minggu_ke,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 1 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 2 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 3 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 4 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 5 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 6 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 7 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 8 then 'T' else 'H' end,
       case when d.jam - (w.f_minggu_ke - 2) * 9 >= 9 then 'T' else 'H' end,
       2
  from demo_sp d
  join t_mingguperkuliahan w on (w.f_jurusan_id, w.f_thakad, w.f_semester) = (d.f_jurusan_id, d.f_thakad, d.f_semester)
 where w.f_minggu_ke between 2 and 6
   and w.f_tglawal is not null
   and (w.f_minggu_ke - 2) * 9 < d.jam
on conflict on constraint t_mahasiswaabsensi_hari do nothing;

insert into t_suratperingatan (f_mahasiswa_id, f_thakad, f_semester, f_jenissp, f_nomorsurat, f_tglsurat,
                               f_penandatangan, f_tglawalabsensi, f_tglalkhirabsensi, f_jumlahjam)
select d.f_mahasiswa_id, d.f_thakad, d.f_semester, '1', '001/SP-1/' || left(d.f_thakad, 4), current_date,
       fn_pegawai_id(fn_nipkajur(d.f_jurusan_id)),
       fn_awalabsensimahasiswa(d.f_mahasiswa_id, d.f_thakad, d.f_semester, 1::smallint),
       fn_akhirabsensimahasiswa(d.f_mahasiswa_id, d.f_thakad, d.f_semester, 1::smallint),
       fn_alpasemester(d.f_mahasiswa_id, d.f_thakad, d.f_semester, 1::smallint)
  from demo_sp d
 where d.nomor = 1
on conflict do nothing;
