-- Demo instalments: the finance office's signatory '01', and agreements of the active
-- period for BELLA (registered by her first instalment) and CANDRA (first SPP instalment
-- waived), with deadlines, so the slips, the letter and the monitoring list show rows.

insert into t_penandatangan (f_kode, f_pegawai_id, f_jabatan) values ('01', 2, 'KEPALA BAGIAN KEUANGAN')
on conflict do nothing;

select fn_preparecicilanmhs(m.f_mahasiswa_id, p.f_thakad, p.f_semester, 1::smallint, 0)
  from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
 where m.f_mahasiswa_id in (9002, 9003);

update t_keuanganmhscicilan c
   set f_bayar_1 = case c.f_mahasiswa_id when 9002 then c.f_tagihan - 1500000 else 1 end,
       f_bayar_2 = case c.f_mahasiswa_id when 9002 then 1000000 else c.f_tagihan - 1000000 end,
       f_bayar_3 = case c.f_mahasiswa_id when 9002 then 500000 else 1000000 end,
       f_batasbayar_1 = p0 + 14, f_batasbayar_2 = p0 + 60, f_batasbayar_3 = p0 + 120,
       f_keterangan_1 = 'Dibayar saat registrasi', f_keterangan_2 = 'Sebelum ujian tengah semester',
       f_keterangan_3 = 'Sebelum ujian akhir semester',
       f_bayardpp_1 = c.f_tagihan_dpp - c.f_tagihan_dpp / 2, f_bayardpp_2 = c.f_tagihan_dpp / 2, f_bayardpp_3 = 0,
       f_batasbayardpp_1 = p0 + 14, f_batasbayardpp_2 = p0 + 60
  from (select date_trunc('month', current_date)::date as p0) d, t_periodeaktif p
 where p.f_programpendidikan = 'A' and c.f_thakad = p.f_thakad and c.f_semester = p.f_semester
   and c.f_mahasiswa_id in (9002, 9003) and c.f_bayar_1 = 0 and c.f_bayar_2 = 0 and c.f_bayar_3 = 0;

select fn_registrasimhscicil(9002, p.f_thakad, p.f_semester, 1::smallint, 'admin', 'DEMO')
  from t_periodeaktif p
 where p.f_programpendidikan = 'A';

-- BELLA has paid her student activity fee at the campus desk, so the instalment recap and
-- the fee-type report show a payment.
update t_keuangan k
   set f_statuslunas = 1, f_statuskirim = 0, f_tanggal = current_date, f_lokasibayar = '1',
       f_nomorbukti = 'DEMO-' || k.f_keuangan_id, f_userupdate = 'admin', f_komputer = 'DEMO', f_tanggalupdate = now()
  from t_periodeaktif p
 where p.f_programpendidikan = 'A' and k.f_mahasiswa_id = 9002 and k.f_jeniskeuangan_id = 3
   and k.f_thakad = p.f_thakad and k.f_semester = p.f_semester and k.f_statuslunas = 0;
