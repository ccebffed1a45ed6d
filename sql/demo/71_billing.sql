-- Demo tariffs of programme 1 (KONSTRUKSI SIPIL) for the active period, reduction kinds,
-- leave reasons and four students of the 2026 intake whose bills of the active period
-- come from the bill run: two not yet registered, one registered by payment, one on leave.

insert into t_jenisreduksi (f_kodereduksi, f_jenisreduksi, f_jeniskeuangan_id, f_persen) values
  ('1', 'REDUKSI SPP 25%', 1, 25), ('2', 'REDUKSI SPP 50%', 1, 50), ('3', 'BEBAS SPP', 1, 100),
  ('4', 'REDUKSI PANGKAL 50%', 2, 50)
on conflict do nothing;

insert into k_alasancuti (f_kode, f_nama, f_keterangan) values
  ('1', 'SAKIT', 'Dengan surat keterangan dokter'), ('2', 'BEKERJA', 'Dengan surat keterangan kerja'),
  ('3', 'KELUARGA', 'Alasan keluarga'), ('4', 'BIAYA', 'Kesulitan biaya')
on conflict do nothing;

insert into t_tarifkeuanganmhs (f_jeniskeuangan_id, f_progdi_id, f_angkatan, f_thakad, f_semester, f_jalurmasuk, f_tarif)
select f.id, 1, y::text, p.f_thakad, p.f_semester, j.kode,
       case when f.id = 2 and y::text <> split_part(p.f_thakad, '/', 1) then 0 else f.tarif end
  from t_periodeaktif p
  cross join (values (1, 2500000), (2, 5000000), (3, 150000), (9, 400000)) as f (id, tarif)
  cross join (values ('A'), ('B')) as j (kode)
  cross join generate_series(split_part(p.f_thakad, '/', 1)::integer - 3, split_part(p.f_thakad, '/', 1)::integer) y
 where p.f_programpendidikan = 'A'
on conflict do nothing;

insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan,
                         f_angkatan, f_kurikulum, f_statusaktif, f_jalurmasuk, f_jeniskelamin)
select v.id, substr(p.f_thakad, 3, 2) || '01011' || v.nim, v.nama, 1, 1, 'A', split_part(p.f_thakad, '/', 1), '2008', 'A', 'A', v.jk
  from t_periodeaktif p
  cross join (values (9001, '901', 'ANDI WIJAYA', 'L'), (9002, '902', 'BELLA OKTAVIA', 'P'),
                     (9003, '903', 'CANDRA KUSUMA', 'L'), (9004, '904', 'DEWI ANGGRAENI', 'P'))
         as v (id, nim, nama, jk)
 where p.f_programpendidikan = 'A'
on conflict do nothing;
-- A database loaded with the earlier twelve-character numbers gets the ten-digit ones.
update t_mahasiswa set f_nim = right(f_angkatan, 2) || '01011' || right(replace(f_nim, '.', ''), 3)
 where f_mahasiswa_id between 9001 and 9004 and f_nim like '3.11.%';
select fn_syncidentity('t_mahasiswa', 'f_mahasiswa_id');

-- Bills of the active period, once; then ANDI pays, DEWI takes leave.
select fn_prosestagihanmhs(m.f_mahasiswa_id, p.f_thakad, p.f_semester, 1::smallint, 'admin', 'DEMO')
  from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
 where m.f_mahasiswa_id between 9001 and 9004
   and not exists (select 1 from t_cutimhs c where c.f_mahasiswa_id = m.f_mahasiswa_id);
select fn_registrasimhs(9001, p.f_thakad, p.f_semester, 1::smallint, j.id, 99999999, 'admin', 'DEMO')
  from t_periodeaktif p cross join (values (1), (2), (3), (9)) as j (id)
 where p.f_programpendidikan = 'A'
   and not exists (select 1 from t_mahasiswahistori h where h.f_mahasiswa_id = 9001 and h.f_thakad = p.f_thakad
                                                   and h.f_semester = p.f_semester);
select fn_prosescutimhs(9004, p.f_thakad, p.f_semester, '1', 'admin', 'DEMO')
  from t_periodeaktif p
 where p.f_programpendidikan = 'A'
   and not exists (select 1 from t_cutimhs c where c.f_mahasiswa_id = 9004);
