-- The institution's structure beyond its core tables: the small code tables that the
-- code-table editor maintains and the screens' combos read, the code tables that no
-- screen edits, graduate predicates, the legal body, diploma-number groups of
-- departments, and the names shown beside codes.

-- Code tables of the editor: a code and a description, always in this order (the
-- editor reads them by position). The staff and course files make some of them too, with
-- the same rows; whichever loads first creates them. Codes are typed one character long (two for the
-- school streams), but longer codes stored by other means stay usable. The rows below go
-- in on the first load only, so a code the operators delete stays deleted.
call create_code_tables('k_jenismatakuliah', 'k_kelompokmatakuliah', 'k_kelompokmatakuliah_ikw', 'k_jeniskurikulum',
    'k_statusaktifdosen', 'k_pendidikantertinggi', 'k_ikatankerja', 'k_jabatanakademik',
    'k_jurusansmu', 'k_jeniskelamin', 'k_agama', 'k_statusaktifmhs', 'k_data',
    'k_pekerjaanortu', 'k_penghasilan', 'k_pendidikanortu', 'k_akreditasi',
    'k_pelaksanaupdatekurikulum', 'k_periodeupdatekurikulum', 'k_metodeperkuliahan',
    'k_metodeperkuliahansp',
    -- read by other screens, edited by none
    'k_jalurmasuk', 'k_statuskehadiranmhs');

insert into k_jenismatakuliah (f_kode, f_nama)
select * from (values
  ('A', 'WAJIB'), ('B', 'PILIHAN'), ('C', 'WAJIB PEMINATAN'), ('D', 'PILIHAN PEMINATAN'),
  ('S', 'TUGAS AKHIR')) v
 where (select isi_awal('k_jenismatakuliah'))
on conflict do nothing;
insert into k_kelompokmatakuliah (f_kode, f_nama)
select * from (values
  ('A', 'MPK'), ('B', 'MKK'), ('C', 'MKB'), ('D', 'MPB'), ('E', 'MBB')) v
 where (select isi_awal('k_kelompokmatakuliah'))
on conflict do nothing;
-- The institution's own groups; the code orders them on the course lists.
insert into k_kelompokmatakuliah_ikw (f_kode, f_nama)
select * from (values
  ('1', 'UMUM'), ('2', 'DASAR KEAHLIAN'), ('3', 'KEAHLIAN'), ('4', 'PILIHAN')) v
 where (select isi_awal('k_kelompokmatakuliah_ikw'))
on conflict do nothing;
insert into k_jeniskurikulum (f_kode, f_nama)
select * from (values
  ('A', 'INTI'), ('B', 'INSTITUSIONAL')) v
 where (select isi_awal('k_jeniskurikulum'))
on conflict do nothing;
insert into k_statusaktifdosen (f_kode, f_nama)
select * from (values
  ('A', 'AKTIF MENGAJAR'), ('C', 'CUTI'), ('K', 'KELUAR'), ('M', 'ALMARHUM'),
  ('P', 'PENSIUN'), ('S', 'STUDI LANJUT'), ('T', 'TUGAS DI INSTANSI LAIN')) v
 where (select isi_awal('k_statusaktifdosen'))
on conflict do nothing;
insert into k_pendidikantertinggi (f_kode, f_nama)
select * from (values
  ('A', 'S3'), ('B', 'S2'), ('C', 'S1'), ('D', 'D4'), ('E', 'D3'), ('F', 'D2'), ('G', 'D1'),
  ('H', 'SP-1'), ('I', 'SP-2'), ('J', 'PROFESI')) v
 where (select isi_awal('k_pendidikantertinggi'))
on conflict do nothing;
insert into k_ikatankerja (f_kode, f_nama)
select * from (values
  ('A', 'DOSEN TETAP'), ('B', 'DOSEN PNS DPK'), ('C', 'DOSEN TIDAK TETAP'),
  ('D', 'DOSEN HONORER PTN'), ('E', 'DOSEN TETAP BHMN')) v
 where (select isi_awal('k_ikatankerja'))
on conflict do nothing;
insert into k_jabatanakademik (f_kode, f_nama)
select * from (values
  ('A', 'TENAGA PENGAJAR'), ('B', 'ASISTEN AHLI'), ('C', 'LEKTOR'), ('D', 'LEKTOR KEPALA'),
  ('E', 'GURU BESAR')) v
 where (select isi_awal('k_jabatanakademik'))
on conflict do nothing;
insert into k_jurusansmu (f_kode, f_nama)
select * from (values
  ('IA', 'IPA'), ('IS', 'IPS'), ('BH', 'BAHASA'), ('TK', 'SMK TEKNIK'),
  ('BM', 'SMK BISNIS DAN MANAJEMEN'), ('LL', 'LAIN-LAIN')) v
 where (select isi_awal('k_jurusansmu'))
on conflict do nothing;
insert into k_jeniskelamin (f_kode, f_nama)
select * from (values
  ('L', 'LAKI-LAKI'), ('P', 'PEREMPUAN')) v
 where (select isi_awal('k_jeniskelamin'))
on conflict do nothing;
insert into k_agama (f_kode, f_nama)
select * from (values
  ('1', 'ISLAM'), ('2', 'KRISTEN'), ('3', 'KATOLIK'), ('4', 'HINDU'), ('5', 'BUDHA'),
  ('6', 'KONGHUCU'), ('9', 'LAINNYA')) v
 where (select isi_awal('k_agama'))
on conflict do nothing;
-- 'A' active and 'L' graduated ("LULUS") are the codes the register and graduation use.
insert into k_statusaktifmhs (f_kode, f_nama)
select * from (values
  ('A', 'AKTIF'), ('C', 'CUTI'), ('D', 'DROP OUT'), ('K', 'KELUAR'), ('L', 'LULUS'),
  ('N', 'NON AKTIF')) v
 where (select isi_awal('k_statusaktifmhs'))
on conflict do nothing;
insert into k_data (f_kode, f_nama)
select * from (values
  ('Y', 'ADA'), ('T', 'TIDAK ADA')) v
 where (select isi_awal('k_data'))
on conflict do nothing;
insert into k_pekerjaanortu (f_kode, f_nama)
select * from (values
  ('1', 'PEGAWAI NEGERI SIPIL'), ('2', 'TNI / POLRI'), ('3', 'PEGAWAI SWASTA'),
  ('4', 'WIRASWASTA'), ('5', 'PETANI / NELAYAN'), ('6', 'PENSIUNAN'), ('7', 'TIDAK BEKERJA'),
  ('9', 'LAINNYA')) v
 where (select isi_awal('k_pekerjaanortu'))
on conflict do nothing;
insert into k_penghasilan (f_kode, f_nama)
select * from (values
  ('1', 'KURANG DARI RP 1.000.000'), ('2', 'RP 1.000.000 - RP 2.500.000'),
  ('3', 'RP 2.500.001 - RP 5.000.000'), ('4', 'RP 5.000.001 - RP 10.000.000'),
  ('5', 'LEBIH DARI RP 10.000.000')) v
 where (select isi_awal('k_penghasilan'))
on conflict do nothing;
insert into k_pendidikanortu (f_kode, f_nama)
select * from (values
  ('0', 'TIDAK SEKOLAH'), ('1', 'SD'), ('2', 'SMP'), ('3', 'SMA / SMK'), ('4', 'DIPLOMA'),
  ('5', 'S1'), ('6', 'S2'), ('7', 'S3')) v
 where (select isi_awal('k_pendidikanortu'))
on conflict do nothing;
insert into k_akreditasi (f_kode, f_nama)
select * from (values
  ('A', 'A'), ('B', 'B'), ('C', 'C'), ('U', 'UNGGUL'), ('S', 'BAIK SEKALI'), ('K', 'BAIK'),
  ('T', 'BELUM TERAKREDITASI')) v
 where (select isi_awal('k_akreditasi'))
on conflict do nothing;
insert into k_pelaksanaupdatekurikulum (f_kode, f_nama)
select * from (values
  ('P', 'PROGRAM STUDI'), ('J', 'JURUSAN'), ('I', 'INSTITUSI')) v
 where (select isi_awal('k_pelaksanaupdatekurikulum'))
on conflict do nothing;
insert into k_periodeupdatekurikulum (f_kode, f_nama)
select * from (values
  ('1', 'SETIAP TAHUN'), ('2', 'SETIAP 2 TAHUN'), ('4', 'SETIAP 4 TAHUN'), ('5', 'SETIAP 5 TAHUN')) v
 where (select isi_awal('k_periodeupdatekurikulum'))
on conflict do nothing;
insert into k_metodeperkuliahan (f_kode, f_nama)
select * from (values
  ('T', 'TATAP MUKA'), ('P', 'PRAKTIKUM'), ('L', 'PRAKTEK LAPANGAN'), ('J', 'JARAK JAUH')) v
 where (select isi_awal('k_metodeperkuliahan'))
on conflict do nothing;
insert into k_metodeperkuliahansp (f_kode, f_nama)
select * from (values
  ('T', 'TATAP MUKA'), ('P', 'PRAKTIKUM'), ('M', 'MANDIRI TERSTRUKTUR')) v
 where (select isi_awal('k_metodeperkuliahansp'))
on conflict do nothing;

-- Admission tracks, as the admission windows name them.
insert into k_jalurmasuk (f_kode, f_nama)
select * from (values
  ('A', 'VOVU (UJIAN TULIS)'), ('B', 'JSP'), ('C', 'KERJASAMA C'), ('D', 'KERJASAMA D'),
  ('F', 'BIDIKMISI'), ('G', 'NKRI'), ('H', 'KHUSUS'), ('O', 'DOZ')) v
 where (select isi_awal('k_jalurmasuk'))
on conflict do nothing;

-- Attendance per lesson hour: present, excused, sick, absent without leave.
insert into k_statuskehadiranmhs (f_kode, f_nama)
select * from (values
  ('H', 'HADIR'), ('I', 'IJIN'), ('S', 'SAKIT'), ('T', 'TANPA KETERANGAN')) v
 where (select isi_awal('k_statuskehadiranmhs'))
on conflict do nothing;

-- Payment places; 9 stands for a bill line that is not paid. Group 2 are the banks.
create table if not exists k_lokasibayar (
  f_kode varchar(10) primary key,
  f_nama varchar(100) not null default '',
  f_kelompokbayar smallint not null default 1
);
insert into k_lokasibayar (f_kode, f_nama, f_kelompokbayar)
select * from (values
  ('1', 'LOKET KEUANGAN', 1),
  ('2', 'BANK MANDIRI', 2),
  ('3', 'BANK BNI', 2),
  ('4', 'BANK BRI', 2),
  ('9', 'BELUM BAYAR', 9)) v
 where (select isi_awal('k_lokasibayar'))
on conflict do nothing;

-- Graduate predicates by bands of the cumulative grade point average.
create table if not exists t_predikatlulusan (
  f_predikat_id integer generated by default as identity primary key,
  f_batasipkbawah numeric(4, 2) not null default 0,
  f_batasipkatas numeric(4, 2) not null default 0,
  f_predikat varchar(30) not null default '',
  f_predikat_eng varchar(30) not null default ''
);

-- Both bounds count as inside the band; with overlapping bands the higher band wins.
create or replace function fn_predikatlulusan_ind(ipk numeric) returns text
language sql stable parallel safe as $$
  select coalesce((select f_predikat from t_predikatlulusan
                    where ipk between f_batasipkbawah and f_batasipkatas
                    order by f_batasipkbawah desc limit 1), '')
$$;

create or replace function fn_predikatlulusan_eng(ipk numeric) returns text
language sql stable parallel safe as $$
  select coalesce((select f_predikat_eng from t_predikatlulusan
                    where ipk between f_batasipkbawah and f_batasipkatas
                    order by f_batasipkbawah desc limit 1), '')
$$;

-- The legal body: one row at most (the screen's update has no condition).
create table if not exists t_badanhukum (
  f_kodebadanhukum varchar(7) not null default '',
  f_namapt varchar(50) not null default '',
  f_alamatpt_1 varchar(30) not null default '',
  f_alamatpt_2 varchar(30) not null default '',
  f_kota varchar(20) not null default '',
  f_kodepos varchar(5) not null default '',
  f_notelepon varchar(20) not null default '',
  f_nofax varchar(20) not null default '',
  f_tglaktask date,
  f_noaktask varchar(30) not null default '',
  f_tglpengesahan date,
  f_nopengesahan varchar(30) not null default '',
  f_emailpt varchar(40) not null default '',
  f_homepagept varchar(40) not null default '',
  f_tglawalberdiri date
);
create unique index if not exists t_badanhukum_single on t_badanhukum ((true));

-- Diploma-number groups: departments in one group share the numbering of diplomas.
-- A department is in at most one group; a group of one is no group.
create table if not exists t_kelompokijazah (
  f_jurusan_id integer primary key references t_jurusan (f_jurusan_id) on delete cascade,
  f_kelompok integer not null
);
create index if not exists t_kelompokijazah_kelompok on t_kelompokijazah (f_kelompok);

-- The group number two departments share, 0 when they share none. A department is in
-- its own group exactly when it has one.
create or replace function fn_kelompokijazah(jurusan_id integer, jurusan_lain integer) returns integer
language sql stable parallel safe as $$
  select coalesce((select a.f_kelompok
                     from t_kelompokijazah a
                     join t_kelompokijazah b on b.f_kelompok = a.f_kelompok
                    where a.f_jurusan_id = jurusan_id and b.f_jurusan_id = jurusan_lain), 0)
$$;

-- Joins (aksi 1) the other department to the department's group, founding the group
-- when the department has none and taking the other one out of its former group; or
-- separates it (aksi 0). The department's own row only founds its group on 1 and is
-- left alone on 0: it leaves a group by being separated from the others. Groups that
-- shrink to one member are dissolved. Empty text when done, otherwise the reason.
create or replace function fn_proseskelompokijazah(jurusan_id integer, jurusan_lain integer,
                                                   aksi smallint) returns text
language plpgsql as $$
declare
  grp integer;
  old integer;
begin
  if aksi not in (0, 1) then
    return 'PILIHAN HARUS 0 ATAU 1';
  end if;
  if not exists (select 1 from t_jurusan where f_jurusan_id = jurusan_id)
     or not exists (select 1 from t_jurusan where f_jurusan_id = jurusan_lain) then
    return 'JURUSAN TIDAK DITEMUKAN';
  end if;
  select f_kelompok into grp from t_kelompokijazah k where k.f_jurusan_id = fn_proseskelompokijazah.jurusan_id;

  if aksi = 1 then
    if grp is null then
      -- Serialises the choice of a new group number.
      lock table t_kelompokijazah in share row exclusive mode;
      select coalesce(max(f_kelompok), 0) + 1 into grp from t_kelompokijazah;
      insert into t_kelompokijazah (f_jurusan_id, f_kelompok)
      values (fn_proseskelompokijazah.jurusan_id, grp);
    end if;
    if jurusan_lain <> fn_proseskelompokijazah.jurusan_id then
      select f_kelompok into old from t_kelompokijazah k where k.f_jurusan_id = jurusan_lain;
      insert into t_kelompokijazah (f_jurusan_id, f_kelompok) values (jurusan_lain, grp)
      on conflict (f_jurusan_id) do update set f_kelompok = excluded.f_kelompok;
      if old is not null and old <> grp then
        delete from t_kelompokijazah
         where f_kelompok = old
           and (select count(*) from t_kelompokijazah where f_kelompok = old) = 1;
      end if;
    end if;
  elsif grp is not null and jurusan_lain <> fn_proseskelompokijazah.jurusan_id then
    delete from t_kelompokijazah k where k.f_jurusan_id = jurusan_lain and k.f_kelompok = grp;
    delete from t_kelompokijazah
     where f_kelompok = grp
       and (select count(*) from t_kelompokijazah where f_kelompok = grp) = 1;
  end if;
  return '';
end
$$;

-- Names beside codes; empty text for an unknown or empty code.
create or replace function fn_progdidikti(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nama from dikti_programstudi where f_kode = kode), '')
$$;

create or replace function fn_kelompokstudi(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nama from t_kelompokstudi where f_kode = kode), '')
$$;
