-- Main-menu commands and the rights of each group to them.
--
-- A command is keyed by its menu item's name without the "MN" that every item name
-- starts with ("9_2_6" for the item MN9_2_6). The group choice adds the "MN" back
-- when it matches rows to items, while the rights editor registers and edits codes
-- as item names; the trigger below and fn_updatemenu strip the prefix, so both
-- always meet the same rows.

create table if not exists t_menu (
  f_kodemenu varchar(20) primary key check (f_kodemenu <> ''),
  f_namamenu varchar(100) default '',
  f_mainmenu smallint not null default 0,
  f_submenu smallint not null default 0,
  f_used smallint not null default 1
);

create or replace function fn_kodemenu(kode text) returns text
language sql immutable parallel safe as $$
  select regexp_replace(btrim(coalesce(kode, '')), '^[Mm][Nn]', '')
$$;

create or replace function fn_t_menu_kodemenu() returns trigger
language plpgsql as $$
begin
  new.f_kodemenu := fn_kodemenu(new.f_kodemenu);
  return new;
end
$$;
create or replace trigger t_menu_kodemenu before insert or update of f_kodemenu on t_menu
  for each row execute function fn_t_menu_kodemenu();

-- A row grants the command to the group; withdrawing a right deletes the row. The
-- rights follow a command whose code is changed and go with a deleted command or group.
create table if not exists t_otoritasmenu (
  f_otoritas_id integer not null references t_otoritas (f_otoritas_id) on delete cascade,
  f_kodemenu varchar(20) not null references t_menu (f_kodemenu)
    on update cascade on delete cascade,
  primary key (f_otoritas_id, f_kodemenu)
);

-- Non-zero when the group may use the command. The supervisors' group (4) may use
-- every command: the rights editor never shows it, so its rights could not be set.
-- A command that is not registered is open to nobody else.
create or replace function fn_menu(otoritas_id integer, kodemenu text) returns integer
language sql stable as $$
  select case
    when otoritas_id = 4 and exists (select 1 from t_otoritas where f_otoritas_id = 4) then 1
    when exists (select 1 from t_otoritasmenu r
                  where r.f_otoritas_id = otoritas_id
                    and r.f_kodemenu = fn_kodemenu(kodemenu)) then 1
    else 0 end
$$;

-- Grants (cek non-zero) or withdraws (cek 0) one command to a group. Empty text when
-- done, otherwise the reason.
create or replace function fn_menu_edit(otoritas_id integer, kodemenu text, cek integer)
returns text
language plpgsql as $$
declare
  kode text := fn_kodemenu(kodemenu);
begin
  if not exists (select 1 from t_otoritas where f_otoritas_id = otoritas_id) then
    return 'GROUP OTORITAS TIDAK DITEMUKAN';
  end if;
  if not exists (select 1 from t_menu where f_kodemenu = kode) then
    return 'KODE MENU ' || kode || ' TIDAK DITEMUKAN';
  end if;
  if coalesce(cek, 0) <> 0 then
    insert into t_otoritasmenu (f_otoritas_id, f_kodemenu) values (otoritas_id, kode)
    on conflict do nothing;
  else
    delete from t_otoritasmenu where f_otoritas_id = otoritas_id and f_kodemenu = kode;
  end if;
  return '';
end
$$;

-- Registers one menu item (its name and caption) and marks it used. A new command
-- takes its main and sub numbers from its code ("9_7_1": 9 and 7); an existing one
-- keeps the numbers it was given and takes the caption. The group choice has by then
-- put the dotted code in front of every caption ("9.2.6  Setup Jurusan"); that
-- prefix is not part of the command's name and is dropped.
create or replace function fn_updatemenu(kode text, nama text) returns text
language plpgsql as $$
declare
  k text := fn_kodemenu(kode);
  n text := btrim(coalesce(nama, ''));
  part text[];
  prefix text;
  fresh boolean;
begin
  if k = '' then
    return 'KODE MENU MASIH KOSONG';
  end if;
  prefix := replace(k, '_', '.');
  if left(n, length(prefix)) = prefix and substr(n, length(prefix) + 1, 1) = ' ' then
    n := btrim(substr(n, length(prefix) + 1));
  end if;
  part := string_to_array(k, '_');
  fresh := not exists (select 1 from t_menu where f_kodemenu = k);
  insert into t_menu (f_kodemenu, f_namamenu, f_mainmenu, f_submenu, f_used)
  values (k, n,
          case when part[1] ~ '^[0-9]{1,4}$' then part[1]::smallint else 0 end,
          case when part[2] ~ '^[0-9]{1,4}$' then part[2]::smallint else 0 end,
          1)
  on conflict (f_kodemenu) do update set f_namamenu = excluded.f_namamenu, f_used = 1;
  -- A command the menu brings for the first time is open to the administrators, as
  -- every delivered command is; the rights editor gives it to the other groups.
  if fresh then
    insert into t_otoritasmenu (f_otoritas_id, f_kodemenu)
    select f_otoritas_id, k from t_otoritas where f_otoritas_id = 1
    on conflict do nothing;
  end if;
  return '';
end
$$;

-- The commands of the delivered main menu, so that rights can be given before the
-- first menu reload. The administrators get each command when it is first registered;
-- loading again leaves the rights given or withdrawn since then as they are.
with seeded as (
insert into t_menu (f_kodemenu, f_namamenu, f_mainmenu, f_submenu) values
  ('1', 'Camaru', 1, 0),
  ('1_1', 'Formulir Pendaftaran', 1, 1),
  ('1_1_1', 'Export Formulir Pendaftaran Program Kerjasama', 1, 1),
  ('1_1_2', 'Export Formulir Pendaftaran VOVU', 1, 1),
  ('1_1_3', 'Export Formulir Pendaftaran JSP', 1, 1),
  ('1_2', 'Import Transaksi Penjualan Formulir', 1, 2),
  ('1_2_1', 'JSP', 1, 2),
  ('1_2_2', 'Rirar', 1, 2),
  ('1_3', 'Mahasiswa Baru', 1, 3),
  ('1_3_1', 'Browse Mahasiswa Baru', 1, 3),
  ('1_4', 'Proses Penerimaan Mahasiswa Baru', 1, 4),
  ('1_4_1', 'Edit Penerimaan Maba JSP', 1, 4),
  ('1_4_2', 'Edit Penerimaan Maba BidikMisi', 1, 4),
  ('1_4_3', 'Edit Penerimaan Maba Kerjasama', 1, 4),
  ('1_5', 'Tagihan Daftar Ulang Mahasiswa Baru', 1, 5),
  ('1_5_1', 'Export Tagihan JSP => Point2Host Bank Mandiri', 1, 5),
  ('1_5_2', 'Export Tagihan DOV => Point2Host Bank Mandiri', 1, 5),
  ('1_5_3', 'Export Tagihan VOVU => Point2Host Bank Mandiri', 1, 5),
  ('1_5_4', 'Export Tagihan  Cadangan VOVU => Point2Host Bank Mandiri', 1, 5),
  ('1_5_5', 'Export Tagihan NKRI => Point2Host Bank Mandiri', 1, 5),
  ('1_5_6', 'Export Tagihan SLB => Point2Host Bank Mandiri', 1, 5),
  ('1_5_7', 'Export Tagihan DOZ -> H2H Mandiri', 1, 5),
  ('1_6', 'Daftar Ulang Mahasiswa Baru', 1, 6),
  ('1_6_1', 'Import Pembayaran Her Registrasi Camaru', 1, 6),
  ('1_6_2', 'Proses Pemberian NIM Per Program Studi', 1, 6),
  ('1_6_3', 'Proses Posting Maba => Mahasiswa', 1, 6),
  ('2', 'Mahasiswa', 2, 0),
  ('2_1', 'Biodata Mahasiswa', 2, 1),
  ('2_1_1', 'Input / Edit  Biodata Mahasiswa', 2, 1),
  ('2_1_2', 'Browse Biodata Mahasiswa', 2, 1),
  ('2_1_3', 'KPSPP', 2, 1),
  ('2_2', 'Nilai Vevuzova Mahasiswa', 2, 2),
  ('2_2_1', 'Browse Nilai Semester', 2, 2),
  ('2_2_2', 'Browse Nilai Kumulatif', 2, 2),
  ('2_3', 'Status Vevuzova Mahasiswa', 2, 3),
  ('2_3_1', 'Input / Edit Status Vevuzova Mahasiswa', 2, 3),
  ('2_3_2', 'Input Status Lulus Mahasiswa', 2, 3),
  ('2_3_3', 'Browse Status Vevuzova Mahasiswa', 2, 3),
  ('2_4', 'Administrasi PA Mahasiswa', 2, 4),
  ('2_4_1', 'Input Pembimbing Vevuzova Mahasiswa', 2, 4),
  ('2_4_2', 'Browse Pembimbing Vevuzova Mahasiswa', 2, 4),
  ('2_4_3', 'Cetak Pembimbing Vevuzova Mahasiswa', 2, 4),
  ('2_5', 'Alumni', 2, 5),
  ('2_5_1', 'Input / Edit STLS Alumni', 2, 5),
  ('2_5_2', 'Browse STLS Alumni', 2, 5),
  ('2_5_3', 'Cetak STLS Alumni', 2, 5),
  ('2_5_4', 'Cetak Transkrip Alumni', 2, 5),
  ('2_5_5', 'Cetak Ijazah Alumni', 2, 5),
  ('2_5_6', 'Cetak Buku Induk Alumni', 2, 5),
  ('2_5_7', 'Cetak Tanda Terima Ijazah', 2, 5),
  ('2_6', 'Buku Induk Mahasiswa', 2, 6),
  ('2_6_1', 'Browse Buku Induk', 2, 6),
  ('2_6_2', 'Cetak Buku Induk', 2, 6),
  ('2_7', 'Cari Password Mahasiswa', 2, 7),
  ('3', 'Keuangan', 3, 0),
  ('3_1', 'Administrasi Keuangan Mahasiswa', 3, 1),
  ('3_1_1', 'Input Keuangan Mahasiswa', 3, 1),
  ('3_1_2', 'Browse Keuangan Mahasiswa', 3, 1),
  ('3_1_3', 'Cetak Tagihan Mahasiswa', 3, 1),
  ('3_1_4', 'Cetak Tagihan Cicilan Mahasiswa', 3, 1),
  ('3_2', 'Registrasi Mahasiswa', 3, 2),
  ('3_2_2', 'Input Registrasi Mahasiswa Cicilan', 3, 2),
  ('3_2_3', 'Input Registrasi Mahasiswa Cuti', 3, 2),
  ('3_2_4', 'Input Reduksi Mahasiswa', 3, 2),
  ('3_2_5', 'Browse Registrasi Mahasiswa Aktif', 3, 2),
  ('3_2_6', 'Browse Registrasi Mahasiswa Cuti', 3, 2),
  ('3_2_7', 'Browse Mahasiswa Belum Registrasi', 3, 2),
  ('3_3', 'Input Tagihan Mahasiswa Per Semester', 3, 3),
  ('3_4', 'Beasiswa', 3, 4),
  ('3_4_1', 'Input / Edit  Donor Beasiswa', 3, 4),
  ('3_4_2', 'Input / Edit Beasiswa', 3, 4),
  ('3_4_3', 'Input / Edit Penerima Beasiswa', 3, 4),
  ('3_4_4', 'Laporan Keuangan Donor Beasiswa', 3, 4),
  ('3_4_5', 'Laporan Keuangan Penerima Beasiswa Per Program Studi', 3, 4),
  ('3_4_6', 'Rekapitulasi Keuangan Penerima Beasiswa', 3, 4),
  ('3_5', 'Laporan', 3, 5),
  ('3_5_1', 'Laporan Keuangan Mahasiswa Per Semester', 3, 5),
  ('3_5_2', 'Laporan Histori Keuangan Per Mahasiswa', 3, 5),
  ('3_5_3', 'Laporan Keuangan Pembayaran Mahasiswa Per Program Studi', 3, 5),
  ('3_5_4', 'Laporan Keuangan Cicilan Mahasiswa Per Semester', 3, 5),
  ('3_5_5', 'Laporan Pembayaran Mhs Per Jenis Tagihan', 3, 5),
  ('3_5_6', 'Laporan Pembayaran Gabungan', 3, 5),
  ('3_5_7', 'Laporan Rekapitulasi Total Pembayaran Lunas', 3, 5),
  ('3_5_8', 'Laporan Rekapitulasi Total Pembayaran Cicilan', 3, 5),
  ('3_5_9', 'Laporan Monitoring Cicilan Mahasiswa', 3, 5),
  ('3_5_10', 'Laporan Realtime Pembayaran Host2Host Mandiri', 3, 5),
  ('3_6', 'Rekapitulasi', 3, 6),
  ('3_6_1', 'Rekapitulasi Penerimaan Dana Mahasiswa', 3, 6),
  ('3_7', 'Setup', 3, 7),
  ('3_7_1', 'Tarif Keuangan Mahasiswa', 3, 7),
  ('3_7_2', 'Jenis Transaksi Keuangan Mhs', 3, 7),
  ('4', 'Matakuliah', 4, 0),
  ('4_1', 'Input / Edit Matakuliah', 4, 1),
  ('4_1_1', 'Edit Master Matakuliah', 4, 1),
  ('4_1_2', 'Edit Kelompok Matakuliah', 4, 1),
  ('4_2', 'Laporan', 4, 2),
  ('4_2_1', 'Cetak Master Matakuliah', 4, 2),
  ('4_3', 'Setup', 4, 3),
  ('4_3_1', 'Jenis Matakuliah', 4, 3),
  ('4_3_2', 'Kelompok Matakuliah', 4, 3),
  ('4_3_3', 'Kelompok Matakuliah IKW', 4, 3),
  ('4_3_4', 'Jenis Kurikulum', 4, 3),
  ('5', 'Jadwal dan KRS', 5, 0),
  ('5_1', 'Jadwal Perkuliahan', 5, 1),
  ('5_1_1', 'Input / Edit Jadwal Perkuliahan', 5, 1),
  ('5_1_2', 'Browse Jadwal Perkuliahan', 5, 1),
  ('5_1_3', 'Cetak Jadwal Perkuliahan', 5, 1),
  ('5_2', 'Administrasi KRS', 5, 2),
  ('5_2_1', 'Input / Edit KRS Paket', 5, 2),
  ('5_3', 'Kelas Mahasiswa', 5, 3),
  ('5_3_1', 'Pindah Kelas Mahasiswa', 5, 3),
  ('5_3_2', 'Cetak Daftar Hadir Kelas', 5, 3),
  ('5_4', 'Jadwal Ujian UAS', 5, 4),
  ('5_4_1', 'Input / Edit  Jadwal UAS', 5, 4),
  ('5_4_2', 'Browse Jadwal UAS', 5, 4),
  ('5_4_3', 'Cetak Jadwal Ujian UAS', 5, 4),
  ('5_5', 'Absensi', 5, 5),
  ('5_5_1', 'Input / Edit Absensi Mengajar Dosen', 5, 5),
  ('5_5_2', 'Browse Absensi Mengajar Dosen', 5, 5),
  ('5_5_3', 'Cetak Absensi Mengajar Dosen', 5, 5),
  ('5_5_4', 'Input  Absensi Mahasiswa', 5, 5),
  ('5_5_5', 'Edit Absensi Mahasiswa', 5, 5),
  ('5_5_6', 'Browse Absensi Mahasiswa', 5, 5),
  ('5_6', 'Kompensasi', 5, 6),
  ('5_6_1', 'Browse Kompensasi Mahasiswa Mingguan', 5, 6),
  ('5_6_2', 'Cetak Kompensasi Mahasiswa Mingguan', 5, 6),
  ('5_7', 'Surat Peringatan', 5, 7),
  ('5_7_1', 'Browse Daftar Calon Penerima SP-1', 5, 7),
  ('5_7_2', 'Cetak SP-1', 5, 7),
  ('5_7_3', 'Browse Daftar Calon Penerima SP-2', 5, 7),
  ('5_7_4', 'Cetak SP-2', 5, 7),
  ('5_7_5', 'Browse Daftar Calon Penerima SP-3', 5, 7),
  ('5_7_6', 'Cetak SP-3', 5, 7),
  ('5_8', 'Setup', 5, 8),
  ('5_8_1', 'Ubah Jumlah Jam Kuliah Per Hari', 5, 8),
  ('5_8_2', 'Pengelolaan Ruang Kuliah Jurusan', 5, 8),
  ('5_8_3', 'Ubah Kalender Mingguan Perkuliahan', 5, 8),
  ('6', 'Pengolahan Nilai', 6, 0),
  ('6_1', 'Administrasi Nilai UTS/UAS', 6, 1),
  ('6_1_1', 'Batas Input Nilai UTS / UAS', 6, 1),
  ('6_1_2', 'Cetak Form Isian Nilai UTS/UAS Dosen', 6, 1),
  ('6_1_3', 'Input Nilai UTS/UAS', 6, 1),
  ('6_1_4', 'Cetak Daftar Nilai UTS / UAS', 6, 1),
  ('6_1_5', 'Rekapitulasi Nilai Semester', 6, 1),
  ('6_1_6', 'Input Nilai Softskill', 6, 1),
  ('6_2', 'Nilai Transkrip', 6, 2),
  ('6_2_1', 'Edit Nilai Transkrip Mahasiswa', 6, 2),
  ('6_2_2', 'Input Penyetaraan Nilai Mhs Pindahan', 6, 2),
  ('6_3', 'Evaluasi Nilai', 6, 3),
  ('6_3_1', 'Evaluasi Kelulusan Semester', 6, 3),
  ('6_3_2', 'Evaluasi Kelakuan Mahasiswa', 6, 3),
  ('6_3_3', 'Cetak  MarkSheet Semester', 6, 3),
  ('6_3_4', 'Cetak Rangking Mahasiswa', 6, 3),
  ('7', 'Dosen', 7, 0),
  ('7_1', 'Input Nilai Ujian', 7, 1),
  ('7_1_1', 'Input Nilai UTS', 7, 1),
  ('7_1_2', 'Input Nilai UAS', 7, 1),
  ('8', 'Pegawai', 8, 0),
  ('8_1', 'Input / Edit Pegawai', 8, 1),
  ('8_2', 'Setup', 8, 2),
  ('8_2_1', 'Setup Gelar Pegawai', 8, 2),
  ('8_2_2', 'Status Aktif Dosen', 8, 2),
  ('8_2_3', 'Pendidikan Tertinggi', 8, 2),
  ('8_2_5', 'Ikatan Kerja', 8, 2),
  ('8_2_6', 'Jabatan Vevuzova', 8, 2),
  ('9', 'Setup', 9, 0),
  ('9_1', 'Ubah Password Anda', 9, 1),
  ('9_2', 'Perguruan Tinggi', 9, 2),
  ('9_2_1', 'Setup Badan Hukum', 9, 2),
  ('9_2_2', 'Setup Jenjang', 9, 2),
  ('9_2_3', 'Setup Kelompok Studi', 9, 2),
  ('9_2_5', 'Setup Fakultas', 9, 2),
  ('9_2_6', 'Setup Jurusan', 9, 2),
  ('9_2_7', 'Setup Program Studi', 9, 2),
  ('9_2_8', 'Setup Predikat Lulus', 9, 2),
  ('9_2_9', 'Setup Kurikulum', 9, 2),
  ('9_3', 'Penerimaan Mahasiswa Baru', 9, 3),
  ('9_3_1', 'Setup Variable PMB', 9, 3),
  ('9_3_2', 'Setup Program Studi PMB Online', 9, 3),
  ('9_3_3', 'Daya Tampung Program Studi', 9, 3),
  ('9_3_4', 'Lokasi File Scanning OMR VOVU', 9, 3),
  ('9_3_5', 'Setup Kalender Kegiatan VOVU', 9, 3),
  ('9_3_6', 'Setup Ruang Ujian Camaru', 9, 3),
  ('9_3_7', 'Setup Alokasi Ruang Ujian', 9, 3),
  ('9_3_8', 'Export Data Formulir Camaru -> Bank Mandiri', 9, 3),
  ('9_3_9', 'Setup Data Pilihan Jurusan Kerjasama', 9, 3),
  ('9_4', 'Periode Vevuzova Aktif', 9, 4),
  ('9_5', 'Setup SMU', 9, 5),
  ('9_5_1', 'Setup Jurusan SMU', 9, 5),
  ('9_5_2', 'Setup Daftar SMU', 9, 5),
  ('9_6', 'Setup Daerah', 9, 6),
  ('9_6_1', 'Setup Propinsi', 9, 6),
  ('9_6_2', 'Setup Kabupaten / Kodya', 9, 6),
  ('9_6_3', 'Setup Kode Tempat', 9, 6),
  ('9_7', 'User', 9, 7),
  ('9_7_1', 'Group Otoritas User', 9, 7),
  ('9_7_2', 'Setup User', 9, 7),
  ('9_8', 'Tabel Utility', 9, 8),
  ('9_8_1', 'Jenis Kelamin', 9, 8),
  ('9_8_2', 'Agama', 9, 8),
  ('9_8_3', 'Status Aktif Mahasiswa', 9, 8),
  ('9_8_4', 'Distribusi Data', 9, 8),
  ('9_8_5', 'Pekerjaan Orangtua', 9, 8),
  ('9_8_6', 'Penghasilan Orangtua', 9, 8),
  ('9_8_7', 'Pendidikan Orangtua', 9, 8),
  ('9_9', 'Pengelolaan Ruang Kuliah Terpusat', 9, 9),
  ('9_10', 'Pengumuman Mahasiswa', 9, 10)
on conflict do nothing
returning f_kodemenu)
insert into t_otoritasmenu (f_otoritas_id, f_kodemenu)
select o.f_otoritas_id, s.f_kodemenu from seeded s join t_otoritas o on o.f_otoritas_id = 1
on conflict do nothing;
