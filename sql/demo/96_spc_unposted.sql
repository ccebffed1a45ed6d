-- Demo money not yet where it belongs, so the windows that show it have rows: GILANG
-- RAMADHAN, registered by his first instalment, has paid part of it at the desk (the
-- slip asks what is still open of it); HANA PERTIWI's Bank Mandiri payment falls short of
-- her bill (the overpayment report's short section); and two transfers on the admission
-- account's statement, one for an applicant's BPP already paid at the desk (the
-- applicants' refund list) and one naming no bill at all (the money for no bill).

insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan,
                         f_angkatan, f_kurikulum, f_statusaktif, f_jalurmasuk, f_jeniskelamin, f_alamat)
select v.id, substr(p.f_thakad, 3, 2) || '01011' || v.nim, v.nama, 1, 1, 'A', split_part(p.f_thakad, '/', 1), '2008',
       'A', 'A', v.jk, v.alamat
  from t_periodeaktif p
  cross join (values (9603, '603', 'GILANG RAMADHAN', 'L', 'JL. SEKAR WANGI 7'),
                     (9604, '604', 'HANA PERTIWI', 'P', 'JL. TELAGA BIRU 21'))
         as v (id, nim, nama, jk, alamat)
 where p.f_programpendidikan = 'A'
on conflict do nothing;
select fn_syncidentity('t_mahasiswa', 'f_mahasiswa_id');

select fn_prosestagihanmhs(m.f_mahasiswa_id, p.f_thakad, p.f_semester, 1::smallint, 'admin', 'DEMO')
  from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
 where m.f_mahasiswa_id in (9603, 9604);

-- GILANG's SPP in three instalments (1,000,000, 1,000,000 and 500,000) and his DPP in two;
-- registered by the first, of which he paid 600,000 at the desk: his SPP line is split
-- into the part paid and the part still open, so 400,000 of the first instalment is open.
select fn_preparecicilanmhs(9603, p.f_thakad, p.f_semester, 1::smallint, 0)
  from t_periodeaktif p where p.f_programpendidikan = 'A';
update t_keuanganmhscicilan c
   set f_bayar_1 = 1000000, f_bayar_2 = 1000000, f_bayar_3 = c.f_tagihan - 2000000,
       f_batasbayar_1 = p0 + 14, f_batasbayar_2 = p0 + 60, f_batasbayar_3 = p0 + 120,
       f_keterangan_1 = 'Dibayar saat registrasi', f_keterangan_2 = 'Sebelum ujian tengah semester',
       f_keterangan_3 = 'Sebelum ujian akhir semester',
       f_bayardpp_1 = c.f_tagihan_dpp / 2, f_bayardpp_2 = c.f_tagihan_dpp - c.f_tagihan_dpp / 2,
       f_batasbayardpp_1 = p0 + 14, f_batasbayardpp_2 = p0 + 60
  from (select date_trunc('month', current_date)::date as p0) d, t_periodeaktif p
 where p.f_programpendidikan = 'A' and c.f_mahasiswa_id = 9603 and c.f_thakad = p.f_thakad
   and c.f_semester = p.f_semester and c.f_bayar_1 = 0 and c.f_bayar_2 = 0 and c.f_bayar_3 = 0;
select fn_registrasimhscicil(9603, p.f_thakad, p.f_semester, 1::smallint, 'admin', 'DEMO')
  from t_periodeaktif p where p.f_programpendidikan = 'A';
select fn_kuncimahasiswa(9603);
with spp as (
  update t_keuangan k set f_nilaisaldo = k.f_nilaisaldo - 600000
    from t_periodeaktif p
   where p.f_programpendidikan = 'A' and k.f_mahasiswa_id = 9603 and k.f_jeniskeuangan_id = 1
     and k.f_thakad = p.f_thakad and k.f_semester = p.f_semester and k.f_statuslunas = 0
     and k.f_nilaisaldo > 600000
     and not exists (select 1 from t_keuangan b where b.f_mahasiswa_id = 9603 and b.f_jeniskeuangan_id = 1
                        and b.f_statuslunas = 1)
  returning k.*)
insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, f_perkuliahan,
                        f_cicilanke, f_keterangan, f_statuskirim, f_statuslunas, f_tanggal, f_lokasibayar,
                        f_nomorbukti, f_userupdate, f_komputer, f_tanggalupdate)
select s.f_mahasiswa_id, 1, 600000, s.f_thakad, s.f_semester, s.f_perkuliahan, 1, 'Sebagian cicilan pertama', 0, 1,
       current_date, '1', 'LK-DEMO-603', 'admin', 'DEMO', now()
  from spp s;

-- HANA's bill goes to the banks, and Bank Mandiri takes 5,000,000 of it: short of what is
-- open, it waits among the short payments (no run has posted it).
select fn_spc_tagihan(1, 1, p.f_thakad, p.f_semester, 1::smallint)
  from t_periodeaktif p where p.f_programpendidikan = 'A';
select fn_spc_mandiri_herregistrasi_import(concat_ws(';', to_char(current_date, 'DD/MM/YYYY'), 'DEMO-MDR-3',
                                                     e.f_billing_no, 5000000, 'HER REGISTRASI'))
  from t_spc_bni_export e join t_periodeaktif p on p.f_programpendidikan = 'A'
 where e.f_mahasiswa_id = 9604 and (e.f_thakad, e.f_semester) = (p.f_thakad, p.f_semester);

-- The admission account's statement: a transfer for the BPP of the first applicant who
-- paid it at the desk (listed to refund), and one naming a key no bill carries.
select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang(
         '05/12/2026', 'UBP ' || c.f_nomorkwitansi || k.f_kode || ' ' || c.f_nama, k.f_nilaisaldo::text)
  from t_keuangancamaru k join t_camaru c on c.f_camaru_id = k.f_camaru_id
 where k.f_kode = '01' and k.f_lokasibayar = 'MANUAL' and k.f_statuslunas = 'Y'
   and c.f_angkatan = (select f_angkatanpmb::text from t_utility limit 1)
 order by c.f_nomorkwitansi, c.f_kelompokstudi
 limit 1;
select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang('05/12/2026', 'UBP 99999901 HADI SUSANTO', '2750000');
