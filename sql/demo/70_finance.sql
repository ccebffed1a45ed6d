-- Demo bill lines of two students over two periods, paid and unpaid, some offered to the
-- bank's host-to-host channel; AHMAD FAUZI (3.11.25.0.01) has a photo, CITRA AYU LESTARI
-- (3.11.25.0.03) has none. AHMAD FAUZI also has host-to-host bills, an open one under his
-- number and a paid one under a payment number of its own, with the bank's payment.

insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad,
                        f_semester, f_perkuliahan, f_cicilanke, f_keterangan, f_statuskirim,
                        f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti, f_userupdate,
                        f_komputer, f_tanggalupdate) values
  (1, 1, 1, 2500000, '2025/2026', 1, 1, 1, '', 0, 1, '2025-08-20', '2', 'BM-250820-01', 'admin', 'DEMO', '2025-08-20 10:15'),
  (2, 1, 2, 5000000, '2025/2026', 1, 1, 1, 'Uang pangkal angkatan 2025', 0, 1, '2025-08-20', '2', 'BM-250820-02', 'admin', 'DEMO', '2025-08-20 10:16'),
  (3, 1, 3, 150000, '2025/2026', 1, 1, 1, '', 0, 1, '2025-08-21', '1', 'LK-0001', 'admin', 'DEMO', '2025-08-21 09:00'),
  (4, 1, 6, 50000, '2025/2026', 1, 1, 1, '', 0, 1, '2025-08-21', '1', 'LK-0002', 'admin', 'DEMO', '2025-08-21 09:01'),
  (5, 1, 1, 1250000, '2025/2026', 2, 1, 1, '', 0, 1, '2026-02-10', '2', 'TRX20260210133501', 'admin', 'DEMO', '2026-02-10 13:40'),
  (6, 1, 1, 1250000, '2025/2026', 2, 1, 2, 'Cicilan kedua', 1, 0, null, '9', null, null, null, null),
  (7, 1, 9, 400000, '2025/2026', 2, 1, 1, '', 1, 0, null, '9', null, null, null, null),
  (8, 3, 1, 2500000, '2025/2026', 1, 1, 1, '', 0, 1, '2025-08-25', '1', 'LK-0010', 'admin', 'DEMO', '2025-08-25 11:20'),
  (9, 3, 2, 5000000, '2025/2026', 1, 1, 1, '', 0, 0, null, '9', null, null, null, null),
  (10, 3, 1, 2500000, '2025/2026', 2, 1, 1, '', 1, 0, null, '9', null, null, null, null),
  (11, 3, 11, 100000, '2025/2026', 2, 1, 1, 'Terlambat membayar SPP', 0, 0, null, '9', null, null, null, null)
on conflict do nothing;
select fn_syncidentity('t_keuangan', 'f_keuangan_id');

-- Both students are registered in the first semester; only AHMAD FAUZI in the second.
insert into t_mahasiswahistori (f_mahasiswahistori_id, f_mahasiswa_id, f_thakad, f_semester, f_statusaktif) values
  (1, 1, '2025/2026', 1, 'A'), (2, 3, '2025/2026', 1, 'A'), (3, 1, '2025/2026', 2, 'A')
on conflict do nothing;
select fn_syncidentity('t_mahasiswahistori', 'f_mahasiswahistori_id');

insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, kode_fakultas, nama_fakultas, kode_prodi,
                     nama_prodi, kode_periode, nama_periode, is_tagihan_aktif, waktu_berlaku,
                     waktu_berakhir, strata, angkatan, urutan_antrian, total_nilai_tagihan, nomor_induk) values
  ('MHS-20252-0001', '2501011001', 'AHMAD FAUZI', '1', 'TEKNIK SIPIL', '11', 'D3 TEKNIK SIPIL', '20252',
   '2025/2026 GENAP', 1, '2026-04-01', '2026-05-31', 'D3', '2025', 2, 1650000, '2501011001'),
  ('MHS-20252-0002', '8801311250001', 'AHMAD FAUZI', '1', 'TEKNIK SIPIL', '11', 'D3 TEKNIK SIPIL', '20252',
   '2025/2026 GENAP', 1, '2026-02-01', '2026-03-31', 'D3', '2025', 1, 1250000, '2501011001')
on conflict do nothing;

insert into detil_tagihan (id_record_detil_tagihan, id_record_tagihan, kode_jenis_biaya, label_jenis_biaya,
                           label_jenis_biaya_panjang, nilai_tagihan, f_keuangan_id) values
  (1, 'MHS-20252-0001', '1', 'SPP', 'Sumbangan Pembinaan Pendidikan cicilan 2', 1250000, 6),
  (2, 'MHS-20252-0001', '9', 'PRAKTEK', 'Biaya praktikum per semester', 400000, 7),
  (3, 'MHS-20252-0002', '1', 'SPP', 'Sumbangan Pembinaan Pendidikan cicilan 1', 1250000, 5)
on conflict do nothing;
select fn_syncidentity('detil_tagihan', 'id_record_detil_tagihan');

insert into pembayaran (id_record_pembayaran, id_record_tagihan, waktu_transaksi, nomor_pembayaran,
                        kode_unik_transaksi_bank, waktu_transaksi_bank, kode_bank, kanal_bayar_bank,
                        kode_terminal_bank, total_nilai_pembayaran, status_pembayaran, billref,
                        metode_pembayaran, catatan, key_val_1, key_val_2) values
  (1, 'MHS-20252-0002', '2026-02-10 13:35', '8801311250001', 'TRX20260210133501', '2026-02-10 13:35',
   '008', 'ATM', 'A0127', 1250000, 'LUNAS', 'BR0001', 'TRANSFER', '', 'AHMAD FAUZI', '2501011001')
on conflict do nothing;
select fn_syncidentity('pembayaran', 'id_record_pembayaran');

insert into detil_pembayaran (id_record_detil_pembayaran, id_record_pembayaran, deskripsi, nominal) values
  (1, 1, 'SPP CICILAN 1', 1250000)
on conflict do nothing;
select fn_syncidentity('detil_pembayaran', 'id_record_detil_pembayaran');
-- The paid bill is withdrawn from the bank once its payment is in.
update tagihan set is_tagihan_aktif = 0 where id_record_tagihan = 'MHS-20252-0002';

update t_mahasiswa set f_ipk = v.ipk
  from (values (1, 3.42), (3, 2.87)) as v (id, ipk)
 where f_mahasiswa_id = v.id and f_ipk = 0;
