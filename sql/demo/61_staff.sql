-- Demo staff details, academic titles, fee types and the admission calendar.

update t_pegawai set f_nomorktp = s.ktp, f_tempatlahir = s.tempat, f_tgllahir = s.lahir,
       f_jeniskelamin = s.kelamin, f_pendidikantertinggi = s.pendidikan,
       f_jenispegawai = s.jenis, f_jabatanakademik = s.jabatan, f_statusikatankerja = 'A',
       f_statusaktivitas = 'A', f_semestermulai = s.mulai, f_nidn = s.nidn,
       f_kodeptiinduk = '001001', f_statusaktamengajar = 'Y', f_statussuratijinajarasal = 'Y'
  from (values
          (1, '3374010101650001', 'KARSAPURA', date '1965-01-01', 'L', 'B', 'D', 'D', '19901', '0001016501'),
          (2, '3374011203700002', 'VODARJO', date '1970-03-12', 'P', 'B', 'D', 'C', '19961', '0012037002'),
          (3, '3374012005780003', 'WIYATAKERTA', date '1978-05-20', 'L', 'B', 'D', 'B', '20052', '0020057803'),
          (4, '3374011402800004', 'KARSAGIRI', date '1980-02-14', 'P', 'C', 'K', '', '20061', ''),
          (6, '3374013011750006', 'VODARSARI', date '1975-11-30', 'L', 'B', 'D', 'C', '20011', '0030117506'),
          (7, '3374010707850007', 'LINTANGREJO', null, 'P', 'B', 'D', 'B', '20101', '0007078507'))
       as s (id, ktp, tempat, lahir, kelamin, pendidikan, jenis, jabatan, mulai, nidn)
 where f_pegawai_id = s.id and coalesce(f_nomorktp, '') = '';

insert into t_gelar (f_gelar_id, f_kodegelar, f_urutangelar, f_posisi) values
  (1, 'Prof.', 2, 0), (2, 'Dr.', 3, 0), (3, 'Ir.', 4, 0),
  (4, 'M.T.', 5, 1), (5, 'M.Kom.', 6, 1), (6, 'M.Eng.', 7, 1), (7, 'S.E.', 8, 1),
  (8, 'M.M.', 9, 1)
on conflict do nothing;
select fn_syncidentity('t_gelar', 'f_gelar_id');

-- The ids are those the finance reports name: 1 spp to 12 wisuda, and there is no 8; 17
-- is the re-registration form fee of the applicants' bills (their "FORMULIR" column).
insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan, f_keterangan,
                             f_nomorrekening, f_wajiblunas) values
  (1, 'SPP', 'Sumbangan Pembinaan Pendidikan', '1360012345678', 1),
  (2, 'PANGKAL', 'Uang pangkal (sumbangan pengembangan institusi)', '1360012345679', 0),
  (3, 'BKKFM', 'Biaya kegiatan kemahasiswaan', '1360012345680', 1),
  (4, 'EMAIL', 'Biaya akun email kampus', '1360012345681', 1),
  (5, 'PAKAIAN', 'Jas almamater dan pakaian praktek', '1360012345682', 1),
  (6, 'KTM', 'Kartu tanda mahasiswa', '1360012345683', 1),
  (7, 'KOPMA', 'Simpanan koperasi mahasiswa', '1360012345684', 0),
  (9, 'PRAKTEK', 'Biaya praktikum per semester', '1360012345685', 1),
  (10, 'BPKP', 'Biaya pengembangan kompetensi profesi', '1360012345686', 0),
  (11, 'DENDA', 'Denda keterlambatan pembayaran', '1360012345687', 1),
  (12, 'WISUDA', 'Biaya wisuda', '1360012345688', 1),
  (17, 'FORMULIR', 'Biaya formulir daftar ulang mahasiswa baru', '1360012345689', 1)
on conflict do nothing;
select fn_syncidentity('t_jeniskeuangan', 'f_jeniskeuangan_id');

insert into web_calendar (id, f_tglmulai, f_tglakhir, f_nama, f_lokasi, f_keterangan)
select v.id, current_date + v.mulai, current_date + v.akhir, v.nama, v.lokasi, v.ket
  from (values
          (1, 0, 30, 'Penjualan Formulir VOVU', 'Gedung A', 'Loket 1 sampai 3'),
          (2, 31, 31, 'Ujian Tulis VOVU', 'Kampus Induk', 'Membawa kartu ujian'),
          (3, 45, 45, 'Pengumuman Hasil Seleksi', 'Papan Pengumuman', ''),
          (4, 46, 52, 'Daftar Ulang', 'Gedung B', 'Membawa bukti pembayaran'))
       as v (id, mulai, akhir, nama, lokasi, ket)
on conflict do nothing;
select fn_syncidentity('web_calendar', 'id');
