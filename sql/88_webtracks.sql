-- The web-track applicants: the record the web registration front end creates for every
-- track it runs (JSP, BidikMisi, cooperation and the others), their re-registration bill
-- items, and what the acceptance, payment, temporary-number and posting windows read and
-- call. The front end creates the rows; the client writes only the acceptance, the
-- re-registration, the temporary number and the amounts paid. The bank billing windows
-- bill the same record: f_mahasiswabaru_id comes from the applicants' one id sequence
-- (seq_camaru_id), so one id never names both a web-track applicant and a t_camaru one.

-- ---- the record ---------------------------------------------------------------------------

-- f_nomorkwitansi equals f_referensi (the web user name) while the registration data is
-- incomplete. The choices and f_progditerima are programme ids (t_progdi). f_kandidatjsp
-- is 1 for a JSP candidate and, on the BidikMisi track, the programme id the applicant is
-- a candidate for. f_nimsementara is null before a number is given and '' after a reset.
create table if not exists t_mahasiswabaru (
  f_mahasiswabaru_id integer primary key default nextval('seq_camaru_id'),
  f_angkatan varchar(4) not null default '',
  f_jalurmasuk varchar(10) not null default 'A' references k_jalurmasuk (f_kode),
  f_kelompokstudi varchar(1) references t_kelompokstudi (f_kode),
  f_referensi varchar(50) not null,
  f_nomorkwitansi varchar(50) not null,
  f_nama varchar(100) not null default '',
  f_namaijazah varchar(100) not null default '',
  f_tgllahir date,
  f_jeniskelamin varchar(10) not null default '',
  f_alamat varchar(200) not null default '',
  f_norumah varchar(10) not null default '',
  f_kodert varchar(5) not null default '',
  f_koderw varchar(5) not null default '',
  f_teleponarea varchar(10) not null default '',
  f_telepon varchar(30) not null default '',
  f_hp varchar(30) not null default '',
  f_namasekolahasal varchar(100) not null default '',
  f_rangkingsekolah integer not null default 0,
  f_ipaips varchar(10) not null default '',
  f_rata_raport_4 numeric(5, 2) not null default 0,
  f_rata_raport_5 numeric(5, 2) not null default 0,
  f_rata_raport_6 numeric(5, 2) not null default 0,
  f_tanggungan smallint not null default 0,
  f_penghasilanortu varchar(10) not null default '',
  f_pilihan_satu integer references t_progdi (f_progdi_id),
  f_pilihan_dua integer references t_progdi (f_progdi_id),
  f_pilihan_tiga integer references t_progdi (f_progdi_id),
  f_tanggaldaftarweb timestamp not null default now(),
  f_hargaformulir numeric(12, 0) not null default 0,
  f_tanggalbayarformulir date,
  f_carabayarformulir varchar(30) not null default '',
  f_statusbayarformulir varchar(1) not null default 'T',
  f_datavalid varchar(1) not null default 'T',
  f_lock varchar(1) not null default 'T',
  f_nilaijsp_admin_check varchar(1) not null default 'F',
  f_kandidatjsp integer not null default 0,
  f_kelompokjsp varchar(10) not null default '',
  f_totalnilaiujian numeric(9, 3) not null default 0,
  f_rangking_satu integer not null default 0,
  f_rangking_dua integer not null default 0,
  f_sumbangan numeric(12, 0) not null default 0,
  f_noujian varchar(20),
  f_progditerima integer references t_progdi (f_progdi_id),
  -- 0 not yet, 1 re-registered
  f_statusdaftarulang smallint not null default 0,
  f_tgldaftarulang date,
  f_nimsementara varchar(10),
  -- the written-test track's lists: 0 regular, 1 or 2 reserve; took the test; reserve
  -- registered; 0 not dropped
  f_statuscadangan smallint not null default 0,
  f_statusikutujiantulis smallint not null default 0,
  f_statusregistrasicadangan smallint not null default 0,
  f_statusgugur smallint not null default 0
);
create index if not exists t_mahasiswabaru_track on t_mahasiswabaru (f_angkatan, f_jalurmasuk);
create index if not exists t_mahasiswabaru_accepted on t_mahasiswabaru (f_angkatan, f_progditerima);
create unique index if not exists t_mahasiswabaru_nim on t_mahasiswabaru (f_nimsementara)
  where coalesce(f_nimsementara, '') <> '';

-- A web-track applicant whose form fee is paid records that money on his own row, so he
-- is never deleted, whoever deletes him (the web front end included): the delete is
-- refused naming him, as the applicant browse names one his payments keep. His bill
-- items keep him by their key (t_keuanganmahasiswabaru_mahasiswabaru).
create or replace function fn_mahasiswabaru_simpanbayar() returns trigger
language plpgsql as $$
begin
  if old.f_statusbayarformulir = 'Y' then
    raise exception 'CALON MAHASISWA % SUDAH MEMBAYAR FORMULIR', coalesce(old.f_nama, '')
      using errcode = 'restrict_violation';
  end if;
  return old;
end
$$;
create or replace trigger t_mahasiswabaru_simpanbayar
before delete on t_mahasiswabaru
for each row execute function fn_mahasiswabaru_simpanbayar();

-- The re-registration bill items, one per fee type. Amounts are whole rupiah; the date
-- paid is kept as the client writes it, "DD/MM/YYYY" or '' while nothing is paid.
create table if not exists t_keuanganmahasiswabaru (
  f_keuanganmahasiswabaru_id integer generated by default as identity primary key,
  f_mahasiswabaru_id integer not null
    constraint t_keuanganmahasiswabaru_mahasiswabaru references t_mahasiswabaru (f_mahasiswabaru_id)
    on delete restrict,
  f_jeniskeuangan_id integer not null references t_jeniskeuangan (f_jeniskeuangan_id),
  f_nilaisaldo numeric(12, 0) not null default 0 check (f_nilaisaldo >= 0),
  f_jumlahbayar numeric(12, 0) not null default 0 check (f_jumlahbayar >= 0),
  f_tanggalbayar varchar(10) not null default ''
    check (f_tanggalbayar = '' or f_tanggalbayar ~ '^[0-9]{2}/[0-9]{2}/[0-9]{4}$'),
  f_statuslunas varchar(1) not null default 'T' check (f_statuslunas in ('Y', 'T')),
  unique (f_mahasiswabaru_id, f_jeniskeuangan_id)
);
-- The last desk that wrote the item's payment: the operator, the workstation and the
-- server time; empty until a desk writes it.
alter table t_keuanganmahasiswabaru
  add column if not exists f_username varchar(30),
  add column if not exists f_komputer varchar(50),
  add column if not exists f_tanggalupdate timestamp;
-- An item keeps its applicant: a paid or part-paid item records money, so an applicant
-- with items cannot be deleted; none goes with him.
call keep_reference('t_keuanganmahasiswabaru', 'f_mahasiswabaru_id', 't_mahasiswabaru', 'f_mahasiswabaru_id',
                    't_keuanganmahasiswabaru_mahasiswabaru');

-- One lock per web-track applicant over his bill items, taken first by everything that
-- writes them or decides on what they still hold: fn_postingtagihanmahasiswabaru and
-- fn_resettagihanmahasiswabaru (sql/92_bank.sql, also reached through
-- fn_postingtagihancamaru and fn_resettagihancamaru) and the re-registration payment
-- dialog (admission/webtrack/unitHerregistrasicamaru.cpp) before it reads what remains,
-- the posting of a host-to-host payment of his bill (fn_postingpembayaranh2h) and the
-- track-bill sync (fn_sinkronisasitagihanjalur), both after the bill's row;
-- the row trigger below takes it on every other write (the web front end's included) as a
-- backstop. Lock class 62003 is these items; 62002 the written-test applicants' bill
-- lines (fn_kuncitagihancamaru); the students' bills lock their own rows.
create or replace function fn_kuncitagihanmahasiswabaru(mahasiswabaru_id integer) returns void
language sql as $$
  select pg_advisory_xact_lock(62003, fn_kuncitagihanmahasiswabaru.mahasiswabaru_id)
$$;

-- Its search path is fixed, as it also runs inside the host-to-host posting.
create or replace function fn_kuncitagihanmahasiswabaru_baris() returns trigger
language plpgsql set search_path = pg_catalog, public, pg_temp as $$
begin
  if tg_op <> 'INSERT' then
    perform fn_kuncitagihanmahasiswabaru(old.f_mahasiswabaru_id);
  end if;
  if tg_op <> 'DELETE' then
    perform fn_kuncitagihanmahasiswabaru(new.f_mahasiswabaru_id);
    return new;
  end if;
  return old;
end
$$;

create or replace trigger t_keuanganmahasiswabaru_kunci
before insert or update or delete on t_keuanganmahasiswabaru
for each row execute function fn_kuncitagihanmahasiswabaru_baris();

-- The JSP groups the nomination sorts by first.
call create_code_tables('k_kelompokjsp');
insert into k_kelompokjsp (f_kode, f_nama) values
  ('1', 'PRESTASI AKADEMIK'), ('2', 'PRESTASI NON AKADEMIK'), ('3', 'SEKOLAH MITRA')
on conflict do nothing;

-- ---- names ---------------------------------------------------------------------------------

-- A programme's name with its level ("D3 KONSTRUKSI SIPIL"); '' for a null or unknown id.
create or replace function fn_namaprogdi_jenjang(progdi_id integer) returns text
language sql stable as $$
  select coalesce((select btrim(coalesce(nullif(fn_namajenjang(v.f_jenjangstudi), '') || ' ', '') || v.f_namaprogdi)
                     from v_progdi v where v.f_progdi_id = fn_namaprogdi_jenjang.progdi_id), '')
$$;

create or replace function fn_kelompokjsp(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nama from k_kelompokjsp where f_kode = kode), '')
$$;

create or replace function fn_penghasilanortu(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nama from k_penghasilan where f_kode = kode), '')
$$;

create or replace function fn_jeniskeuangan(jeniskeuangan_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select f_namajeniskeuangan from t_jeniskeuangan
                    where f_jeniskeuangan_id = jeniskeuangan_id), '')
$$;

-- ---- bill components and payments ----------------------------------------------------------

-- Whether an item of fee type jenis belongs to component komponen (as fn_tagihancamaru
-- names them below): the one filter of fn_tagihancamaru and fn_sisatagihancamaru over both
-- kinds of items. Not strict, so komponen 0 takes an item without a fee type as well; a SQL
-- function, inlined where it is called.
create or replace function fn_komponentagihancamaru(jenis integer, komponen integer) returns boolean
language sql immutable parallel safe as $$
  select case komponen when 0 then true
                       when 100 then jenis <> 2
                       else jenis = komponen end
$$;

-- One component of an applicant's re-registration bill: komponen 0 the whole bill, 100
-- the bill without the DPP (fee type 2), any other value the items of that fee type (1 SPP,
-- 2 DPP, 3 BKKFM, ... 16 BPP, 17 form). A web-track applicant's items are his fee types; a
-- written-test applicant's are his bill lines (t_keuangancamaru), whose codes name their
-- component ("01" BPP 16, "02" DPP 2). Ids come from one sequence, so an id is one or the
-- other. 0 for an id without items.
create or replace function fn_tagihancamaru(mahasiswabaru_id integer, komponen integer) returns numeric
language plpgsql stable as $$
declare
  jumlah numeric;
begin
  select sum(k.f_nilaisaldo) into jumlah
    from t_keuanganmahasiswabaru k
   where k.f_mahasiswabaru_id = fn_tagihancamaru.mahasiswabaru_id
     and fn_komponentagihancamaru(k.f_jeniskeuangan_id, komponen);
  if jumlah is null then
    select sum(k.f_nilaisaldo) into jumlah
      from t_keuangancamaru k join k_tagihancamaru t on t.f_kode = k.f_kode
     where k.f_camaru_id = fn_tagihancamaru.mahasiswabaru_id
       and fn_komponentagihancamaru(t.f_komponen, komponen);
  end if;
  return coalesce(jumlah, 0);
end
$$;

-- What is still open of one component of an applicant's re-registration bill, komponen as
-- in fn_tagihancamaru: each item's amount less what is paid of it (a written-test
-- applicant's line marked paid has nothing open). Every bank bill and bill file of an
-- applicant carries this, never fn_tagihancamaru's whole bill: the track-bill sync
-- (fn_sinkronisasitagihanjalur, sql/92_bank.sql) and the DOV bill file
-- (bank/unitExportTagihanMandiriDOV.cpp), so a desk's payment is not billed again.
create or replace function fn_sisatagihancamaru(mahasiswabaru_id integer, komponen integer) returns numeric
language plpgsql stable as $$
declare
  jumlah numeric;
begin
  select sum(greatest(k.f_nilaisaldo - k.f_jumlahbayar, 0)) into jumlah
    from t_keuanganmahasiswabaru k
   where k.f_mahasiswabaru_id = fn_sisatagihancamaru.mahasiswabaru_id
     and fn_komponentagihancamaru(k.f_jeniskeuangan_id, komponen);
  if jumlah is null then
    select sum(case when k.f_statuslunas = 'Y' then 0 else greatest(k.f_nilaisaldo - k.f_jumlahbayar, 0) end)
      into jumlah
      from t_keuangancamaru k join k_tagihancamaru t on t.f_kode = k.f_kode
     where k.f_camaru_id = fn_sisatagihancamaru.mahasiswabaru_id
       and fn_komponentagihancamaru(t.f_komponen, komponen);
  end if;
  return coalesce(jumlah, 0);
end
$$;

-- What is paid of one fee type.
create or replace function fn_pembayarancamaru(mahasiswabaru_id integer, jeniskeuangan integer) returns numeric
language sql stable as $$
  select coalesce(sum(k.f_jumlahbayar), 0)
    from t_keuanganmahasiswabaru k
   where k.f_mahasiswabaru_id = fn_pembayarancamaru.mahasiswabaru_id and k.f_jeniskeuangan_id = jeniskeuangan
$$;

-- The date that fee type was paid ("DD/MM/YYYY"); '' while it is unpaid.
create or replace function fn_pembayarancamaru_tanggal(mahasiswabaru_id integer, jeniskeuangan integer)
returns text language sql stable as $$
  select coalesce((select k.f_tanggalbayar from t_keuanganmahasiswabaru k
                    where k.f_mahasiswabaru_id = fn_pembayarancamaru_tanggal.mahasiswabaru_id
                      and k.f_jeniskeuangan_id = jeniskeuangan and k.f_tanggalbayar <> ''
                    order by to_date(k.f_tanggalbayar, 'DD/MM/YYYY') desc limit 1), '')
$$;

-- ---- temporary student numbers --------------------------------------------------------------

-- A temporary student number is ten characters: the intake year's last two digits, 'X',
-- the programme id in three digits (its last three) and a running number of four digits
-- within that prefix, e.g. "31X0010007". A number is never given twice: one taken by a
-- web-track applicant, a written-test applicant or a student is skipped.
create or replace function fn_nimsementara_berikut(angkatan text, progdi_id integer) returns text
language plpgsql as $$
declare
  awalan text := right(btrim(angkatan), 2) || 'X' || lpad((progdi_id % 1000)::text, 3, '0');
  nomor integer;
  nim text;
begin
  if btrim(coalesce(angkatan, '')) !~ '^[0-9]{4}$' or progdi_id is null then
    raise exception 'Angkatan % atau program studi % tidak sah', angkatan, progdi_id using errcode = '22023';
  end if;
  -- One run at a time per prefix, so two workstations never draw the same number.
  perform pg_advisory_xact_lock(88, hashtext(awalan));
  select coalesce(max(substr(n, 7)::integer), 0) + 1 into nomor
    from (select f_nimsementara as n from t_mahasiswabaru
          union all select f_nimsementara from t_camaru
          union all select f_nim from t_mahasiswa) t
   where n ~ ('^' || awalan || '[0-9]{4}$');
  loop
    if nomor > 9999 then
      raise exception 'Nomor NIM sementara untuk % sudah habis', awalan using errcode = '22023';
    end if;
    nim := awalan || lpad(nomor::text, 4, '0');
    exit when not exists (select 1 from t_mahasiswabaru where f_nimsementara = nim)
          and not exists (select 1 from t_camaru where f_nimsementara = nim)
          and not exists (select 1 from t_mahasiswa where f_nim = nim);
    nomor := nomor + 1;
  end loop;
  return nim;
end
$$;

-- Numbers the programme's re-registered web-track applicants of the year that hold no
-- number yet (null or ''), by track and name; a number already given stays. Returns how
-- many were numbered.
create or replace function fn_prosespemberiannim(angkatan text, progdi_id integer) returns integer
language plpgsql as $$
declare
  r record;
  n integer := 0;
begin
  for r in select m.f_mahasiswabaru_id from t_mahasiswabaru m
            where m.f_angkatan = fn_prosespemberiannim.angkatan and m.f_progditerima = fn_prosespemberiannim.progdi_id
              and m.f_statusdaftarulang = 1 and coalesce(m.f_nimsementara, '') = ''
            order by m.f_jalurmasuk, m.f_namaijazah, m.f_mahasiswabaru_id
            for update
  loop
    update t_mahasiswabaru set f_nimsementara = fn_nimsementara_berikut(angkatan, progdi_id)
     where f_mahasiswabaru_id = r.f_mahasiswabaru_id;
    n := n + 1;
  end loop;
  return n;
end
$$;

-- The same for one re-registered written-test applicant of the programme and year; one
-- who holds a number keeps it. Returns his number ('' when he is not such an applicant).
create or replace function fn_prosespemberiannimcamaru(camaru_id integer, angkatan text, progdi_id integer)
returns text language plpgsql as $$
declare
  lama text;
begin
  select coalesce(c.f_nimsementara, '') into lama from t_camaru c
   where c.f_camaru_id = fn_prosespemberiannimcamaru.camaru_id and c.f_angkatan = fn_prosespemberiannimcamaru.angkatan
     and c.f_progdi_id = fn_prosespemberiannimcamaru.progdi_id and c.f_statusdaftarulang = 1
   for update;
  if not found then
    return '';
  end if;
  if lama <> '' then
    return lama;
  end if;
  lama := fn_nimsementara_berikut(angkatan, progdi_id);
  update t_camaru set f_nimsementara = lama where f_camaru_id = fn_prosespemberiannimcamaru.camaru_id;
  return lama;
end
$$;

-- 'SUDAH' once a student holds the temporary number (the applicant is posted), else ''.
-- A posted number is never reset.
create or replace function fn_statusdaftarulangcamaru(nimsementara text) returns text
language sql stable as $$
  select case when btrim(coalesce(nimsementara, '')) <> ''
                   and exists (select 1 from t_mahasiswa where f_nim = nimsementara)
              then 'SUDAH' else '' end
$$;

-- ---- posting into the student register ------------------------------------------------------

-- Posts an accepted, re-registered web-track applicant into the student register under
-- his temporary number: a new student, or the student of that number brought up to date
-- when he was posted before, so posting again never makes a second student. An applicant
-- without a number (null or ''), not accepted or not re-registered posts nothing.
-- Returns the student's id, or null when nothing was posted.
create or replace function fn_postingcamarutomahasiswa(camaru_id integer) returns integer
language plpgsql as $$
declare
  m t_mahasiswabaru%rowtype;
  p record;
  hasil integer;
begin
  select * into m from t_mahasiswabaru where f_mahasiswabaru_id = camaru_id;
  if not found or btrim(coalesce(m.f_nimsementara, '')) = '' or m.f_progditerima is null
     or m.f_statusdaftarulang <> 1 then
    return null;
  end if;
  select v.f_jurusan_id, v.f_programpendidikan, v.f_kurikulum into p from v_progdi v
   where v.f_progdi_id = m.f_progditerima;
  insert into t_mahasiswa as s (f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan, f_angkatan,
                                f_kurikulum, f_statusaktif, f_jalurmasuk, f_kelompokpembayaranmhs_id, f_tglmasuk,
                                f_tgllahir, f_jeniskelamin, f_alamat, f_norumah, f_kodert, f_koderw, f_teleponarea,
                                f_notelepon, f_hp, f_namasekolahasal, f_penghasilanortu, f_username, f_tanggalupdate)
  values (m.f_nimsementara, coalesce(nullif(btrim(m.f_namaijazah), ''), m.f_nama), p.f_jurusan_id, m.f_progditerima,
          coalesce(p.f_programpendidikan, 'A'), m.f_angkatan, coalesce(p.f_kurikulum, ''), 'A', m.f_jalurmasuk,
          case when m.f_jalurmasuk = 'F' then 2 when m.f_jalurmasuk in ('C', 'D') then 3 else 1 end,
          coalesce(m.f_tgldaftarulang, current_date), m.f_tgllahir, left(m.f_jeniskelamin, 10),
          left(m.f_alamat, 200), left(m.f_norumah, 4), left(m.f_kodert, 4), left(m.f_koderw, 4),
          left(m.f_teleponarea, 5), left(m.f_telepon, 16), left(m.f_hp, 15), left(m.f_namasekolahasal, 100),
          m.f_penghasilanortu, session_user, now())
  on conflict (f_nim) do update
     set f_nama = excluded.f_nama, f_jurusan_id = excluded.f_jurusan_id, f_progdi_id = excluded.f_progdi_id,
         f_programpendidikan = excluded.f_programpendidikan, f_angkatan = excluded.f_angkatan,
         f_kurikulum = excluded.f_kurikulum, f_jalurmasuk = excluded.f_jalurmasuk,
         f_kelompokpembayaranmhs_id = excluded.f_kelompokpembayaranmhs_id, f_tglmasuk = excluded.f_tglmasuk,
         f_tgllahir = excluded.f_tgllahir, f_jeniskelamin = excluded.f_jeniskelamin, f_alamat = excluded.f_alamat,
         f_norumah = excluded.f_norumah, f_kodert = excluded.f_kodert, f_koderw = excluded.f_koderw,
         f_teleponarea = excluded.f_teleponarea, f_notelepon = excluded.f_notelepon, f_hp = excluded.f_hp,
         f_namasekolahasal = excluded.f_namasekolahasal, f_penghasilanortu = excluded.f_penghasilanortu,
         f_username = excluded.f_username, f_tanggalupdate = excluded.f_tanggalupdate
  returning s.f_mahasiswa_id into hasil;
  return hasil;
end
$$;
