-- Demo web-track applicants of this admission year on every track, complete and
-- incomplete: JSP candidates of Konstruksi Sipil, BidikMisi candidates of Teknik Mesin,
-- cooperation applicants of Akuntansi and Administrasi Bisnis, written-test applicants;
-- part of them accepted and re-registered, with bill items, payments and temporary
-- numbers; and one re-registered written-test applicant without a number for the NIM
-- Generator.

insert into t_web_progdi (f_namaprogdi, f_progdi_id, f_progdisore, f_progdicadangan, f_jalurmasuk,
                          f_kelompokstudi, f_urutan)
select v.nama, v.pagi, v.sore, v.cadangan, v.jalur, v.kelompok, v.urutan
  from (values ('KONSTRUKSI SIPIL', 1, 2, 3, 'B', 'R', 1), ('TEKNIK MESIN', 3, null::integer, null::integer, 'B', 'R', 2),
               ('AKUNTANSI', 5, 6, null, 'B', 'T', 1),
               ('TEKNIK MESIN', 3, null, null, 'F', 'R', 1), ('KONSTRUKSI SIPIL', 1, null, null, 'F', 'R', 2),
               ('AKUNTANSI', 5, null, null, 'C', 'T', 1), ('ADMINISTRASI BISNIS', 6, null, null, 'C', 'T', 2),
               ('TEKNIK INFORMATIKA', 7, null, null, 'D', 'R', 1))
         as v (nama, pagi, sore, cadangan, jalur, kelompok, urutan)
 where not exists (select 1 from t_web_progdi w where w.f_jalurmasuk <> 'A');

insert into t_mahasiswabaru (f_angkatan, f_jalurmasuk, f_kelompokstudi, f_referensi, f_nomorkwitansi, f_nama,
                             f_namaijazah, f_tgllahir, f_jeniskelamin, f_alamat, f_hp, f_namasekolahasal,
                             f_rangkingsekolah, f_ipaips, f_rata_raport_4, f_rata_raport_5, f_rata_raport_6,
                             f_tanggungan, f_penghasilanortu, f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga,
                             f_tanggaldaftarweb, f_hargaformulir, f_tanggalbayarformulir, f_statusbayarformulir,
                             f_datavalid, f_lock, f_nilaijsp_admin_check, f_kandidatjsp, f_kelompokjsp,
                             f_totalnilaiujian, f_rangking_satu, f_rangking_dua, f_sumbangan, f_noujian,
                             f_progditerima, f_statusdaftarulang, f_tgldaftarulang, f_nimsementara,
                             f_statusikutujiantulis)
select u.f_angkatanpmb::text, v.jalur, v.kelompok, v.ref, coalesce(v.kwitansi, v.ref), v.nama, v.nama,
       v.lahir::date, v.kelamin, 'JL. LINTANG KARSA ' || v.urut, '0812' || lpad(v.urut::text, 8, '0'), v.sekolah,
       v.urut % 5 + 1, case when v.kelompok = 'R' then 'IA' else 'IS' end, 80 + v.urut % 7, 81 + v.urut % 5,
       case when v.urut % 3 = 0 then 0 else 82 end, v.urut % 4 + 1, (v.urut % 3 + 1)::text,
       v.p1, v.p2, v.p3, now() - (30 - v.urut) * interval '1 day', 200000,
       case when v.kwitansi is null then null else current_date - (30 - v.urut) end,
       case when v.kwitansi is null then 'T' else 'Y' end,
       'Y', 'Y', 'T', v.kandidat, v.kelompokjsp, v.nilai, v.rank1, v.rank2, v.sumbangan, 'W' || lpad(v.urut::text, 5, '0'),
       v.diterima, v.daftarulang, case when v.daftarulang = 1 then current_date - 3 end,
       right(u.f_angkatanpmb::text, 2) || 'X' || v.nim, 1
  from t_utility u,
       (values
          -- JSP: four candidates of Konstruksi Sipil, one accepted; one not nominated; one incomplete
          (1, 'B', 'R', 'jsp.agus', 'K0001', 'AGUS SETIAWAN', '2007-01-12', 'L', 'SMA NEGERI 3 KARSAPURA', 1, 3, 7,
           1, '1', 88.5, 1, 2, 2500000, 1, 0, null),
          (2, 'B', 'R', 'jsp.bella', 'K0002', 'BELLA SAFITRI', '2007-04-03', 'P', 'SMK NEGERI 7 KARSAPURA', 1, 2, null,
           1, '1', 91.0, 1, 1, 3000000, null, 0, null),
          (3, 'B', 'R', 'jsp.candra', 'K0003', 'CANDRA KUSUMA', '2006-11-30', 'L', 'SMA NEGERI 1 WIYATAKERTA', 1, 4, null,
           1, '2', 79.25, 3, 1, 0, null, 0, null),
          (4, 'B', 'R', 'jsp.dian', 'K0004', 'DIAN PERMATA', '2007-02-14', 'P', 'SMA NEGERI 5 KARSAPURA', 1, null, null,
           1, '3', 84.0, 4, 0, 1500000, null, 0, null),
          (5, 'B', 'R', 'jsp.eko', 'K0005', 'EKO PRASETYO', '2007-06-21', 'L', 'SMK NEGERI 1 KARSAGIRI', 1, 3, null,
           0, '1', 70.0, 5, 0, 0, null, 0, null),
          (6, 'B', 'R', 'jsp.fajar', null, 'FAJAR NUGROHO', '2007-03-08', 'L', 'SMA NEGERI 2 VODARSARI', 1, null, null,
           0, '', 0, 0, 0, 0, null, 0, null),
          -- BidikMisi: candidates of Teknik Mesin, one accepted and numbered; one incomplete
          (7, 'F', 'R', 'bm.gita', 'K0007', 'GITA RAHMAWATI', '2007-05-17', 'P', 'SMA NEGERI 1 TIRTAKARSA', 3, 1, null,
           3, '', 86.0, 1, 0, 0, 3, 1, '0030001'),
          (8, 'F', 'R', 'bm.hadi', 'K0008', 'HADI SUSANTO', '2006-12-01', 'L', 'SMK NEGERI 2 WANGSAREJO', 1, 3, null,
           3, '', 82.5, 0, 2, 0, null, 0, null),
          (9, 'F', 'R', 'bm.indah', 'K0009', 'INDAH LESTARI', '2007-07-07', 'P', 'SMA NEGERI 1 GIRIWIYATA', 3, 2, null,
           3, '', 80.0, 3, 0, 0, null, 0, null),
          (10, 'F', 'R', 'bm.joko', null, 'JOKO WIDAGDO', '2007-08-18', 'L', 'SMA NEGERI 1 SEKARVODAR', 3, null, null,
           0, '', 0, 0, 0, 0, null, 0, null),
          -- cooperation C: Akuntansi and Administrasi Bisnis; cooperation D: Teknik Informatika
          (11, 'C', 'T', 'ks.kartika', 'K0011', 'KARTIKA SARI', '2007-09-09', 'P', 'SMA NEGERI 4 KARSAPURA', 5, 6, null,
           0, '', 0, 0, 0, 0, 5, 1, '0050001'),
          (12, 'C', 'T', 'ks.lukman', 'K0012', 'LUKMAN HAKIM', '2006-10-10', 'L', 'SMA NEGERI 9 KARSAPURA', 6, 5, null,
           0, '', 0, 0, 0, 0, null, 0, null),
          (13, 'C', 'T', 'ks.maya', 'K0013', 'MAYA ANGGRAINI', '2007-01-25', 'P', 'SMK NEGERI 9 KARSAPURA', 5, null, null,
           0, '', 0, 0, 0, 0, 5, 1, null),
          (14, 'D', 'R', 'ks.nanda', 'K0014', 'NANDA PUTRA', '2007-03-03', 'L', 'SMK NEGERI 4 KARSAPURA', 7, null, null,
           0, '', 0, 0, 0, 0, null, 0, null),
          -- written test: accepted, one of them paid and re-registered
          (15, 'A', 'R', 'vv.oki', 'K0015', 'OKI FIRMANSYAH', '2007-02-02', 'L', 'SMA NEGERI 6 KARSAPURA', 1, 2, 3,
           0, '', 75.5, 0, 0, 0, 1, 1, null),
          (16, 'A', 'T', 'vv.putri', 'K0016', 'PUTRI AMELIA', '2007-04-04', 'P', 'SMA NEGERI 11 KARSAPURA', 5, 6, null,
           0, '', 72.0, 0, 0, 0, 5, 0, null),
          (17, 'A', 'R', 'vv.rudi', null, 'RUDI HARTONO', '2007-05-05', 'L', 'SMK NEGERI 3 KARSAPURA', 3, null, null,
           0, '', 0, 0, 0, 0, null, 0, null))
         as v (urut, jalur, kelompok, ref, kwitansi, nama, lahir, kelamin, sekolah, p1, p2, p3, kandidat, kelompokjsp,
               nilai, rank1, rank2, sumbangan, diterima, daftarulang, nim)
 where not exists (select 1 from t_mahasiswabaru);

-- Bill items of every accepted applicant: SPP, DPP, BKKFM, KTM and the re-registration
-- form; the re-registered ones paid SPP (one of them in part) and the first two their DPP.
insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo, f_jumlahbayar,
                                     f_tanggalbayar, f_statuslunas)
select m.f_mahasiswabaru_id, j.jenis, j.nilai,
       case when m.f_statusdaftarulang = 1 and j.jenis = 1 then
                 case when m.f_jalurmasuk = 'C' and m.f_nimsementara is null then 1000000 else j.nilai end
            when m.f_statusdaftarulang = 1 and j.jenis = 2 and m.f_nimsementara is not null then j.nilai
            else 0 end,
       '', 'T'
  from t_mahasiswabaru m,
       (values (1, 2750000), (2, 5000000), (3, 350000), (6, 50000), (17, 100000)) as j (jenis, nilai)
 where m.f_progditerima is not null
   and not exists (select 1 from t_keuanganmahasiswabaru);
update t_keuanganmahasiswabaru k
   set f_tanggalbayar = to_char(m.f_tgldaftarulang, 'DD/MM/YYYY'),
       f_statuslunas = case when k.f_jumlahbayar >= k.f_nilaisaldo then 'Y' else 'T' end
  from t_mahasiswabaru m
 where m.f_mahasiswabaru_id = k.f_mahasiswabaru_id and k.f_jumlahbayar > 0 and k.f_tanggalbayar = '';

-- A re-registered written-test applicant of Konstruksi Sipil, still without a number.
update t_camaru c set f_progdi_id = 1
 where c.f_camaru_id = (select min(f_camaru_id) from t_camaru where f_statusdaftarulang = 1 and f_noujian is not null)
   and not exists (select 1 from t_camaru where f_progdi_id is not null);
