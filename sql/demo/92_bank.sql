-- A small stock of registration billing numbers for the admission cohort: five forms per
-- number of choices, made once.
update t_utility set f_tarifsatupilihan = 150000, f_tarifduapilihan = 200000, f_tariftigapilihan = 250000
 where f_tarifsatupilihan = 0;
select fn_export_data_bankmandiri(5)
 where not exists (select 1 from t_billingformulir);

-- Form-buyer accounts of the admission year for the three generators.
select fn_generateaccount_kerjasama(u.f_angkatanpmb::text, 3) from t_utility u
 where not exists (select 1 from t_web_account_kerjasama);
select fn_generateaccount_vovu(u.f_angkatanpmb::text, 3) from t_utility u
 where not exists (select 1 from t_web_account_vovu);
select fn_generateaccount_jsp(u.f_angkatanpmb::text, 1) from t_utility u
 where not exists (select 1 from t_web_account_jsp);

-- Accepted web-track applicants of the tracks the other demo files leave empty: NKRI,
-- the special track, DOZ and a registered reserve of the written test.
insert into t_mahasiswabaru (f_angkatan, f_jalurmasuk, f_kelompokstudi, f_referensi, f_nomorkwitansi, f_nama,
                             f_namaijazah, f_jeniskelamin, f_namasekolahasal, f_pilihan_satu, f_hargaformulir,
                             f_statusbayarformulir, f_datavalid, f_lock, f_sumbangan, f_progditerima,
                             f_statuscadangan, f_statusikutujiantulis, f_statusregistrasicadangan)
select u.f_angkatanpmb::text, v.jalur, 'R', v.ref, v.ref, v.nama, v.nama, v.kelamin, v.sekolah, v.progdi, 200000,
       'Y', 'Y', 'Y', v.sumbangan, v.progdi, v.cadangan, v.tulis, v.registrasi
  from t_utility u,
       (values ('nk.rahmat', 'G', 'RAHMAT HIDAYAT', 'L', 'SMA NEGERI 1 VODARPURA', 1, 0, 0, 0, 0),
               ('nk.sinta', 'G', 'SINTA MANURUNG', 'P', 'SMA NEGERI 2 KARSAWANGI', 3, 1500000, 0, 0, 0),
               ('kh.taufik', 'H', 'TAUFIK HIDAYAT', 'L', 'SLB NEGERI KARSAPURA', 7, 0, 0, 0, 0),
               ('dz.umar', 'O', 'UMAR BAKRI', 'L', 'SMK NEGERI 1 WIYATAGIRI', 1, 2000000, 0, 0, 0),
               ('vv.vina', 'A', 'VINA PANJAITAN', 'P', 'SMA NEGERI 15 KARSAPURA', 1, 2500000, 1, 1, 1))
         as v (ref, jalur, nama, kelamin, sekolah, progdi, sumbangan, cadangan, tulis, registrasi)
 where not exists (select 1 from t_mahasiswabaru m where m.f_referensi = v.ref);

-- Their bill items: SPP, DPP (when pledged), BKKFM, KTM, practicals and the
-- re-registration form.
insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo)
select m.f_mahasiswabaru_id, j.jenis, case when j.jenis = 2 then m.f_sumbangan else j.nilai end
  from t_mahasiswabaru m,
       (values (1, 2750000), (2, 0), (3, 350000), (6, 50000), (9, 400000), (17, 100000)) as j (jenis, nilai)
 where m.f_referensi in ('nk.rahmat', 'nk.sinta', 'kh.taufik', 'dz.umar', 'vv.vina')
   and (j.jenis <> 2 or m.f_sumbangan > 0)
on conflict do nothing;

-- The JSP bills in the host-to-host tables, and today's payments: one of a JSP applicant,
-- one of a student.
-- When the bank took a payment: this morning at that time, or as many minutes before the
-- demo is loaded (localtimestamp is the load's) when that comes first, never before today:
-- no payment is stamped after the demo that holds it was put in.
create function pg_temp.dibayar(jam time, menit integer) returns timestamp
language sql stable as $$
  select greatest(current_date::timestamp, least(current_date + jam, localtimestamp(0) - make_interval(mins => menit)))
$$;
select fn_sinkronisasitagihanjsp(u.f_angkatanpmb::text, to_char(current_date, 'DD/MM/YYYY'),
                                 to_char(current_date + 30, 'DD/MM/YYYY'))
  from t_utility u
 where not exists (select 1 from tagihan where id_record_tagihan like 'JSP%');
insert into pembayaran (id_record_tagihan, waktu_transaksi, nomor_pembayaran, kode_unik_transaksi_bank,
                        waktu_transaksi_bank, kode_bank, kanal_bayar_bank, kode_terminal_bank,
                        total_nilai_pembayaran, status_pembayaran, billref, metode_pembayaran, key_val_1)
select t.id_record_tagihan, pg_temp.dibayar('09:15', 90), t.nomor_pembayaran, 'TRX-JSP-DEMO-1',
       pg_temp.dibayar('09:15', 90), '008', 'TELLER', 'T0301', t.total_nilai_tagihan, 'LUNAS', 'BR-JSP-1', 'TUNAI',
       t.nama
  from tagihan t
 where t.id_record_tagihan like 'JSP%'
   and not exists (select 1 from pembayaran p where p.kode_unik_transaksi_bank = 'TRX-JSP-DEMO-1')
 order by t.id_record_tagihan limit 1;
insert into pembayaran (id_record_tagihan, waktu_transaksi, nomor_pembayaran, kode_unik_transaksi_bank,
                        waktu_transaksi_bank, kode_bank, kanal_bayar_bank, kode_terminal_bank,
                        total_nilai_pembayaran, status_pembayaran, billref, metode_pembayaran, key_val_1, key_val_2)
select t.id_record_tagihan, pg_temp.dibayar('10:40', 60), t.nomor_pembayaran, 'TRX-MHS-DEMO-1',
       pg_temp.dibayar('10:40', 60), '008', 'ATM', 'A0127', t.total_nilai_tagihan, 'LUNAS', 'BR-MHS-1', 'TRANSFER',
       t.nama, t.nomor_induk
  from tagihan t
 where t.id_record_tagihan = 'MHS-20252-0001'
   and not exists (select 1 from pembayaran p where p.kode_unik_transaksi_bank = 'TRX-MHS-DEMO-1');

-- The NKRI bills in the host-to-host tables too, and a transfer short of one of them: the
-- bank took it, it paid nothing and is listed to refund.
select fn_sinkronisasitagihanumpn_nkri(u.f_angkatanpmb::text, to_char(current_date, 'DD/MM/YYYY'),
                                       to_char(current_date + 30, 'DD/MM/YYYY'))
  from t_utility u
 where not exists (select 1 from tagihan where id_record_tagihan like 'CMRG%');
insert into pembayaran (id_record_tagihan, waktu_transaksi, nomor_pembayaran, kode_unik_transaksi_bank,
                        waktu_transaksi_bank, kode_bank, kanal_bayar_bank, kode_terminal_bank,
                        total_nilai_pembayaran, status_pembayaran, billref, metode_pembayaran, key_val_1)
select t.id_record_tagihan, pg_temp.dibayar('11:05', 30), t.nomor_pembayaran, 'TRX-NKRI-DEMO-1',
       pg_temp.dibayar('11:05', 30), '008', 'MBANKING', 'M0042', t.total_nilai_tagihan - 500000, 'LUNAS', 'BR-NKRI-1',
       'TRANSFER', t.nama
  from tagihan t
  join t_mahasiswabaru m on fn_idtagihancamaru(m.f_jalurmasuk, m.f_angkatan, m.f_mahasiswabaru_id) = t.id_record_tagihan
 where m.f_referensi = 'nk.sinta'
   and not exists (select 1 from pembayaran p where p.kode_unik_transaksi_bank = 'TRX-NKRI-DEMO-1');
