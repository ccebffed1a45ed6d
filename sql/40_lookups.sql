-- The national code tables that the lookup dialogs search: place codes, provinces and
-- their regencies, schools, universities and the national study-programme codes.
-- The reference-data screens maintain them; the rows below are the few that every
-- installation starts with, so that the lookups show something before the first import.
-- They go in on the first load only: a row the operators delete stays deleted.

-- Place codes (birth places, home towns, parents' places).
create table if not exists k_kodetempat (
  f_kode varchar(10) primary key,
  f_nama varchar(100) not null default ''
);

create table if not exists k_propinsi (
  f_kode varchar(10) primary key,
  f_nama varchar(100) not null default ''
);

create table if not exists k_kabupaten (
  f_kode varchar(10) primary key,
  f_nama varchar(100) not null default '',
  f_kodepropinsi varchar(10) references k_propinsi (f_kode) on update cascade
);
create index if not exists k_kabupaten_propinsi on k_kabupaten (f_kodepropinsi);

create table if not exists k_smu (
  f_kode varchar(20) primary key,
  f_nama varchar(100) not null default '',
  f_kodekabupaten varchar(10) references k_kabupaten (f_kode) on update cascade
);
create index if not exists k_smu_kabupaten on k_smu (f_kodekabupaten);

-- Names are kept in upper case: the university lookup compares them as stored.
create table if not exists k_pti (
  f_kode varchar(10) primary key,
  f_nama varchar(150) not null default '',
  f_kota varchar(50) not null default ''
);

create table if not exists dikti_programstudi (
  f_kode varchar(10) primary key,
  f_nama varchar(150) not null default ''
);

insert into k_propinsi (f_kode, f_nama)
select * from (values
  ('31', 'DKI JAKARTA'),
  ('32', 'JAWA BARAT'),
  ('33', 'JAWA TENGAH'),
  ('34', 'DI YOGYAKARTA'),
  ('35', 'JAWA TIMUR')) v
 where (select isi_awal('k_propinsi'))
on conflict do nothing;

insert into k_kabupaten (f_kode, f_nama, f_kodepropinsi)
select * from (values
  ('3171', 'KOTA JAKARTA SELATAN', '31'),
  ('3273', 'KOTA BANDUNG', '32'),
  ('3374', 'KOTA SEMARANG', '33'),
  ('3322', 'KAB. SEMARANG', '33'),
  ('3471', 'KOTA YOGYAKARTA', '34'),
  ('3578', 'KOTA SURABAYA', '35')) v
 where (select isi_awal('k_kabupaten'))
on conflict do nothing;

insert into k_kodetempat (f_kode, f_nama)
select * from (values
  ('3171', 'JAKARTA SELATAN'),
  ('3273', 'BANDUNG'),
  ('3374', 'SEMARANG'),
  ('3322', 'UNGARAN'),
  ('3471', 'YOGYAKARTA'),
  ('3578', 'SURABAYA')) v
 where (select isi_awal('k_kodetempat'))
on conflict do nothing;

-- The schools and universities are invented; the regencies they lie in are reference data.
insert into k_smu (f_kode, f_nama, f_kodekabupaten)
select * from (values
  ('3374001', 'SMA NEGERI 1 KARSAPURA', '3374'),
  ('3374002', 'SMA NEGERI 2 KARSAPURA', '3374'),
  ('3374101', 'SMK NEGERI 1 KARSAPURA', '3374'),
  ('3322001', 'SMA NEGERI 1 WIYATAGIRI', '3322'),
  ('3471001', 'SMA NEGERI 1 VODARJO', '3471')) v
 where (select isi_awal('k_smu'))
on conflict do nothing;

insert into k_pti (f_kode, f_nama, f_kota)
select * from (values
  ('001001', 'UNIVERSITAS NEGERI KARSAPURA', 'KARSAPURA'),
  ('001002', 'INSTITUT TEKNOLOGI VODAR', 'VODARJO'),
  ('001003', 'UNIVERSITAS WIYATA RAYA', 'WIYATAGIRI')) v
 where (select isi_awal('k_pti'))
on conflict do nothing;

insert into dikti_programstudi (f_kode, f_nama)
select * from (values
  ('20301', 'TEKNIK LISTRIK'),
  ('21401', 'TEKNIK MESIN'),
  ('22401', 'TEKNIK SIPIL'),
  ('55401', 'TEKNIK INFORMATIKA'),
  ('62401', 'AKUNTANSI'),
  ('63411', 'ADMINISTRASI BISNIS')) v
 where (select isi_awal('dikti_programstudi'))
on conflict do nothing;
