-- Bank Mandiri's host-to-host billing: the bank connector's database user, the stock of
-- registration billing numbers and the view that gives each of them as the 57 fields of
-- a bill upload file line. The bill tables themselves (tagihan, detil_tagihan,
-- pembayaran, detil_pembayaran) are the ledger's.
-- Holds the definer functions that post a host-to-host payment
-- (fn_pembayaranh2h_posting, fn_postingpembayaranh2h, fn_pembayaranh2h_pindah): the roles,
-- what each may write and why these functions need their owner's rights are said in
-- sql/01_roles.sql.

-- The connector (artajasa, sql/01_roles.sql) reads the bills and records the payments. Of a
-- bill it writes only what describes it: who it is for, the items, their amounts and
-- lines, and its key are the office's, since a payment pays what they name; a bill it
-- withdrew or the office withdrew stays withdrawn to it (tagihan_tetapditarik). Of a
-- payment it writes all but its key and its bill: moving a payment is the office's
-- ("Ubah ID Tagihan"); its amount and payer stay as posted (pembayaran_tetap). Its rights
-- are declared in sql/01_roles.sql.

create or replace function fn_tagihan_tetapditarik() returns trigger
language plpgsql set search_path = pg_catalog, public, pg_temp as $$
begin
  -- The connector is artajasa and every login made a member of it; a superuser, who counts
  -- as a member of every role, is not the connector by that alone.
  if old.is_tagihan_aktif = 0 and new.is_tagihan_aktif <> 0 and pg_has_role(current_user, 'artajasa', 'member')
     and not (select r.rolsuper from pg_roles r where r.rolname = current_user) then
    raise exception 'TAGIHAN % SUDAH DITARIK DAN TIDAK DAPAT DIAKTIFKAN KEMBALI', old.id_record_tagihan
      using errcode = 'insufficient_privilege';
  end if;
  return new;
end
$$;
create or replace trigger tagihan_tetapditarik
before update of is_tagihan_aktif on tagihan
for each row execute function fn_tagihan_tetapditarik();

-- ---- registration billing numbers ---------------------------------------------------------

-- One billing number per form put on sale through the bank: the cohort, the number of
-- programme choices the form allows (1 to 3, its price follows the settings' tariff) and
-- the payment window. The number is the cohort, the choices and a running number.
create table if not exists t_billingformulir (
  f_billing_no varchar(20) primary key,
  f_angkatan integer not null,
  f_jumlahpilihan smallint not null check (f_jumlahpilihan between 1 and 3),
  f_urutan integer not null,
  f_hargaformulir numeric(12, 0) not null default 0,
  f_tanggalawal date not null,
  f_tanggalakhir date not null,
  f_tanggalbuat timestamp not null default now(),
  constraint t_billingformulir_urutan unique (f_angkatan, f_jumlahpilihan, f_urutan)
);

-- Makes `formulir` new billing numbers per number of choices for the admission cohort of
-- the settings, continuing after the highest running number already made; the payment
-- window runs from today to the end of the cohort's year. Returns how many were made.
create or replace function fn_export_data_bankmandiri(formulir integer) returns integer
language plpgsql as $$
declare
  cohort integer;
  made integer := 0;
  choice integer;
  price numeric(12, 0);
  last_no integer;
begin
  if formulir is null or formulir <= 0 then
    return 0;
  end if;
  select f_angkatanpmb into cohort from t_utility limit 1;
  if cohort is null then
    raise exception 'Setting penerimaan mahasiswa baru belum ada' using errcode = '22023';
  end if;
  for choice in 1 .. 3 loop
    select case choice when 1 then f_tarifsatupilihan when 2 then f_tarifduapilihan else f_tariftigapilihan end
      into price from t_utility limit 1;
    select coalesce(max(f_urutan), 0) into last_no
      from t_billingformulir where f_angkatan = cohort and f_jumlahpilihan = choice;
    insert into t_billingformulir (f_billing_no, f_angkatan, f_jumlahpilihan, f_urutan, f_hargaformulir,
                                   f_tanggalawal, f_tanggalakhir)
    select cohort::text || choice::text || lpad(n::text, 6, '0'), cohort, choice, n, price,
           current_date, greatest(current_date, make_date(cohort, 12, 31))
      from generate_series(last_no + 1, last_no + formulir) as n;
    made := made + formulir;
  end loop;
  return made;
end
$$;

-- The bills of the settings' cohort, one column per file field, f_1 the billing number.
create or replace view web_export_mandiri as
select
       b.f_billing_no as f_1,
       ''::text as f_2,
       ''::text as f_3,
       'IDR'::text as f_4,
       'FORMULIR CAMARU IKW '::text as f_5,
       b.f_jumlahpilihan || ' PILIHAN' as f_6,
       b.f_angkatan::text as f_7,
       ''::text as f_8,
       ''::text as f_9,
       ''::text as f_10,
       ''::text as f_11,
       ''::text as f_12,
       ''::text as f_13,
       ''::text as f_14,
       ''::text as f_15,
       ''::text as f_16,
       ''::text as f_17,
       ''::text as f_18,
       ''::text as f_19,
       ''::text as f_20,
       ''::text as f_21,
       ''::text as f_22,
       ''::text as f_23,
       ''::text as f_24,
       ''::text as f_25,
       ''::text as f_26,
       ''::text as f_27,
       ''::text as f_28,
       ''::text as f_29,
       to_char(b.f_tanggalawal, 'YYYYMMDD') as f_30,
       to_char(b.f_tanggalakhir, 'YYYYMMDD') as f_31,
       '01\TOTAL\TOTAL\' || b.f_hargaformulir::text as f_32,
       '\\\'::text as f_33,
       '\\\'::text as f_34,
       '\\\'::text as f_35,
       '\\\'::text as f_36,
       '\\\'::text as f_37,
       '\\\'::text as f_38,
       '\\\'::text as f_39,
       '\\\'::text as f_40,
       '\\\'::text as f_41,
       '\\\'::text as f_42,
       '\\\'::text as f_43,
       '\\\'::text as f_44,
       '\\\'::text as f_45,
       '\\\'::text as f_46,
       '\\\'::text as f_47,
       '\\\'::text as f_48,
       '\\\'::text as f_49,
       '\\\'::text as f_50,
       '\\\'::text as f_51,
       '\\\'::text as f_52,
       '\\\'::text as f_53,
       '\\\'::text as f_54,
       '\\\'::text as f_55,
       '\\\'::text as f_56,
       '~'::text as f_57
  from t_billingformulir b
 where b.f_angkatan = (select f_angkatanpmb from t_utility limit 1);

-- ---- form-buyer accounts per admission track -----------------------------------------------

-- A web applicant buys his registration form by paying, at the bank, the bill whose key is
-- his account's user name. The password is kept only as a hash: the web front end hands
-- the buyer his password once the form is paid, so no list, file or log ever holds it.
create table if not exists t_web_account_kerjasama (
  f_web_account_kerjasama_id integer generated by default as identity primary key,
  f_jalurmasuk varchar(10) not null references k_jalurmasuk (f_kode),
  f_angkatan varchar(4) not null,
  f_urutan integer not null,
  f_username varchar(30) not null unique,
  f_password varchar(64) not null,
  f_hargaformulir numeric(12, 0) not null default 0,
  unique (f_angkatan, f_jalurmasuk, f_urutan)
);

create table if not exists t_web_account_vovu (
  f_web_account_vovu_id integer generated by default as identity primary key,
  f_jalurmasuk varchar(10) not null references k_jalurmasuk (f_kode),
  f_angkatan varchar(4) not null,
  f_jumlahpilihan smallint not null check (f_jumlahpilihan between 1 and 3),
  f_urutan integer not null,
  f_username varchar(30) not null unique,
  f_password varchar(64) not null,
  f_hargaformulir numeric(12, 0) not null default 0,
  unique (f_angkatan, f_jalurmasuk, f_jumlahpilihan, f_urutan)
);

create table if not exists t_web_account_jsp (
  f_web_account_jsp_id integer generated by default as identity primary key,
  f_angkatan varchar(4) not null,
  f_kodesmu varchar(20) not null,
  f_urutan integer not null,
  f_username varchar(30) not null unique,
  f_password varchar(64) not null,
  f_used smallint not null default 0,
  f_lastlogin timestamp,
  f_hargaformulir numeric(12, 0) not null default 0,
  unique (f_angkatan, f_kodesmu, f_urutan)
);

-- The hash of a fresh random password nobody sees.
create or replace function fn_passwordaccountbaru() returns varchar
language sql volatile as $$
  select upper(md5(gen_random_uuid()::text || clock_timestamp()::text))
$$;

create or replace function fn_cekangkatanaccount(angkatan text) returns varchar
language plpgsql immutable as $$
begin
  if coalesce(btrim(angkatan), '') !~ '^[0-9]{4}$' then
    raise exception 'Angkatan "%" tidak sah', angkatan using errcode = '22023';
  end if;
  return btrim(angkatan);
end
$$;

-- The price of a form allowing that many programme choices, from the admission settings.
create or replace function fn_hargaformulirpilihan(jumlahpilihan integer) returns numeric
language sql stable as $$
  select coalesce((select case jumlahpilihan when 1 then f_tarifsatupilihan when 2 then f_tarifduapilihan
                                             else f_tariftigapilihan end
                     from t_utility limit 1), 0)
$$;

-- `jumlah` new accounts per cooperation track (C and D) of the year, numbered on after the
-- highest running number of the track: "KS" + year + track + running number. Returns how
-- many were made.
create or replace function fn_generateaccount_kerjasama(angkatan text, jumlah integer default 50)
returns integer language plpgsql as $$
declare
  tahun varchar := fn_cekangkatanaccount(angkatan);
  made integer := 0;
  jalur text;
  terakhir integer;
begin
  foreach jalur in array array['C', 'D'] loop
    select coalesce(max(f_urutan), 0) into terakhir
      from t_web_account_kerjasama a where a.f_angkatan = tahun and a.f_jalurmasuk = jalur;
    insert into t_web_account_kerjasama (f_jalurmasuk, f_angkatan, f_urutan, f_username, f_password, f_hargaformulir)
    select jalur, tahun, n, 'KS' || tahun || jalur || lpad(n::text, 5, '0'), fn_passwordaccountbaru(),
           fn_hargaformulirpilihan(1)
      from generate_series(terakhir + 1, terakhir + greatest(jumlah, 0)) n;
    made := made + greatest(jumlah, 0);
  end loop;
  return made;
end
$$;

-- `jumlah` new written-test (VOVU, track A) accounts per number of choices:
-- "VV" + year + choices + running number, priced by the number of choices.
create or replace function fn_generateaccount_vovu(angkatan text, jumlah integer default 50)
returns integer language plpgsql as $$
declare
  tahun varchar := fn_cekangkatanaccount(angkatan);
  made integer := 0;
  pilihan integer;
  terakhir integer;
begin
  for pilihan in 1 .. 3 loop
    select coalesce(max(f_urutan), 0) into terakhir
      from t_web_account_vovu a
     where a.f_angkatan = tahun and a.f_jalurmasuk = 'A' and a.f_jumlahpilihan = pilihan;
    insert into t_web_account_vovu (f_jalurmasuk, f_angkatan, f_jumlahpilihan, f_urutan, f_username, f_password,
                                    f_hargaformulir)
    select 'A', tahun, pilihan, n, 'VV' || tahun || pilihan || lpad(n::text, 5, '0'), fn_passwordaccountbaru(),
           fn_hargaformulirpilihan(pilihan)
      from generate_series(terakhir + 1, terakhir + greatest(jumlah, 0)) n;
    made := made + greatest(jumlah, 0);
  end loop;
  return made;
end
$$;

-- `jumlah` new JSP accounts per school of the school register: "JS" + year + "-" + school
-- code + "-" + running number; a JSP form allows one choice.
create or replace function fn_generateaccount_jsp(angkatan text, jumlah integer default 5)
returns integer language plpgsql as $$
declare
  tahun varchar := fn_cekangkatanaccount(angkatan);
  made integer;
begin
  with sekolah as (
    select s.f_kode as kodesmu,
           coalesce((select max(a.f_urutan) from t_web_account_jsp a
                      where a.f_angkatan = tahun and a.f_kodesmu = s.f_kode), 0) as terakhir
      from k_smu s
  )
  insert into t_web_account_jsp (f_angkatan, f_kodesmu, f_urutan, f_username, f_password, f_hargaformulir)
  select tahun, s.kodesmu, n, 'JS' || tahun || '-' || s.kodesmu || '-' || lpad(n::text, 3, '0'),
         fn_passwordaccountbaru(), fn_hargaformulirpilihan(1)
    from sekolah s cross join lateral generate_series(s.terakhir + 1, s.terakhir + greatest(jumlah, 0)) n;
  get diagnostics made = row_count;
  return made;
end
$$;

-- ---- re-registration bills of the web-track applicants -------------------------------------

-- The initial re-registration bill of an accepted web-track applicant: one item per fee
-- type of his programme's tariff for his year and track in the first semester of his
-- first academic year, and the development contribution (fee type 2) he pledged when the
-- tariff has none. Items already paid keep their amount; the others take the tariff's.
-- An id that is no web-track applicant posts nothing. Returns the items written.
create or replace function fn_postingtagihanmahasiswabaru(camaru_id integer) returns integer
language plpgsql as $$
declare
  m t_mahasiswabaru;
  written integer := 0;
  n integer;
begin
  select * into m from t_mahasiswabaru where f_mahasiswabaru_id = camaru_id;
  if not found then
    return 0;
  end if;
  if m.f_progditerima is null then
    raise exception 'Camaru % belum diterima di program studi manapun', m.f_nama using errcode = '22023';
  end if;
  perform fn_kuncitagihanmahasiswabaru(camaru_id);
  insert into t_keuanganmahasiswabaru as k (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo)
  select m.f_mahasiswabaru_id, t.f_jeniskeuangan_id, t.f_tarif
    from t_tarifkeuanganmhs t
   where t.f_progdi_id = m.f_progditerima and t.f_angkatan = m.f_angkatan and t.f_jalurmasuk = m.f_jalurmasuk
     and t.f_semester = 1 and t.f_thakad = m.f_angkatan || '/' || (m.f_angkatan::integer + 1)
     and t.f_tarif > 0
  on conflict (f_mahasiswabaru_id, f_jeniskeuangan_id)
  do update set f_nilaisaldo = excluded.f_nilaisaldo where k.f_jumlahbayar = 0;
  get diagnostics written = row_count;
  if m.f_sumbangan > 0 then
    insert into t_keuanganmahasiswabaru as k (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo)
    values (m.f_mahasiswabaru_id, 2, m.f_sumbangan)
    on conflict (f_mahasiswabaru_id, f_jeniskeuangan_id) do nothing;
    get diagnostics n = row_count;
    written := written + n;
  end if;
  return written;
end
$$;

-- Takes back a web-track applicant's initial bill: the items nothing was paid on go,
-- paid ones stay. Returns the items removed.
create or replace function fn_resettagihanmahasiswabaru(camaru_id integer) returns integer
language plpgsql as $$
declare
  removed integer;
begin
  perform fn_kuncitagihanmahasiswabaru(camaru_id);
  delete from t_keuanganmahasiswabaru where f_mahasiswabaru_id = camaru_id and f_jumlahbayar = 0;
  get diagnostics removed = row_count;
  return removed;
end
$$;

-- The key of an applicant's re-registration bill in the host-to-host tables; JSP bills
-- begin "JSP", which is how the payment report tells them.
create or replace function fn_idtagihancamaru(jalurmasuk text, angkatan text, mahasiswabaru_id integer)
returns varchar language sql immutable as $$
  select case when jalurmasuk = 'B' then 'JSP' else 'CMR' || jalurmasuk end || '-' || angkatan || '-' ||
         mahasiswabaru_id
$$;

-- Whether an applicant is listed by the bill window of his track: accepted, and on the
-- written-test track regular ('reguler') or a registered reserve ('cadangan').
create or replace function fn_terdaftartagihanjalur(m t_mahasiswabaru, syarat text) returns boolean
language sql immutable as $$
  select m.f_progditerima is not null
     and case syarat
           when 'reguler' then m.f_statuscadangan = 0 and m.f_statusikutujiantulis = 1
           when 'cadangan' then m.f_statuscadangan in (1, 2) and m.f_statusregistrasicadangan = 1
                                and m.f_statusikutujiantulis = 1
           else true end
$$;

-- Puts the re-registration bills of the year's listed applicants of one track into the
-- host-to-host tables, for the payment window given as "DD/MM/YYYY" texts (taken as they
-- stand, also when the first lies after the second). One bill per applicant, its items
-- what is still open of the applicant's bill items (fn_sisatagihancamaru), its total their
-- sum; syncing again brings the same bill up to date instead of adding one. A bill the
-- bank already took a payment on stays as it is. An applicant with nothing open has no
-- bill: one no payment names is taken back. Returns the bills written.
-- A bill and a payment of it take turns: the bill's row is locked ("for update") before
-- its payments are looked at, and the connector's insert of a payment holds the same row
-- by its key until it commits (its posting, fn_postingpembayaranh2h, runs in that
-- transaction). So a payment recorded first makes the sync skip the bill, and one recorded
-- after pays the bill as the sync left it; the wait for a payment being recorded is
-- bounded like every wait, never a foreign-key refusal. The applicant's lock
-- (fn_kuncitagihanmahasiswabaru) is taken after the bill's row, in the posting's order, so
-- the items are read once every desk writing them has committed.
create or replace function fn_sinkronisasitagihanjalur(angkatan text, jalur text, syarat text, tanggal1 text,
                                                      tanggal2 text)
returns integer language plpgsql as $$
declare
  mulai timestamp := to_date(tanggal1, 'DD/MM/YYYY');
  akhir timestamp := to_date(tanggal2, 'DD/MM/YYYY') + interval '23:59:59';
  m t_mahasiswabaru;
  kunci varchar;
  total numeric;
  written integer := 0;
begin
  if mulai is null or akhir is null then
    raise exception 'Batas pembayaran belum diisi' using errcode = '22023';
  end if;
  for m in select * from t_mahasiswabaru t
            where (t.f_angkatan, t.f_jalurmasuk) = (angkatan, jalur) and fn_terdaftartagihanjalur(t, syarat)
            order by t.f_mahasiswabaru_id loop
    kunci := fn_idtagihancamaru(jalur, m.f_angkatan, m.f_mahasiswabaru_id);
    perform 1 from tagihan t where t.id_record_tagihan = kunci for update;
    continue when exists (select 1 from pembayaran p where p.id_record_tagihan = kunci);
    perform fn_kuncitagihanmahasiswabaru(m.f_mahasiswabaru_id);
    total := fn_sisatagihancamaru(m.f_mahasiswabaru_id, 0);
    if total <= 0 then
      delete from tagihan where id_record_tagihan = kunci;
      continue;
    end if;
    insert into tagihan as t (id_record_tagihan, nomor_pembayaran, nama, kode_fakultas, nama_fakultas, kode_prodi,
                              nama_prodi, kode_periode, nama_periode, is_tagihan_aktif, waktu_berlaku,
                              waktu_berakhir, strata, angkatan, urutan_antrian, total_nilai_tagihan, nomor_induk)
    select kunci, m.f_referensi, m.f_nama, coalesce(j.f_kodejurusan, ''), coalesce(j.f_namajurusan, ''),
           coalesce(p.f_kodeprogdi, ''), fn_namaprogdi_waktu(m.f_progditerima), m.f_angkatan,
           'DAFTAR ULANG ' || m.f_angkatan, 1, mulai, akhir, 'D3', m.f_angkatan, 1, total,
           coalesce(m.f_nimsementara, '')
      from (select 1) one
      left join t_progdi p on p.f_progdi_id = m.f_progditerima
      left join t_jurusan j on j.f_jurusan_id = p.f_jurusan_id
    on conflict (id_record_tagihan) do update
       set nomor_pembayaran = excluded.nomor_pembayaran, nama = excluded.nama,
           kode_fakultas = excluded.kode_fakultas, nama_fakultas = excluded.nama_fakultas,
           kode_prodi = excluded.kode_prodi, nama_prodi = excluded.nama_prodi, is_tagihan_aktif = 1,
           waktu_berlaku = excluded.waktu_berlaku, waktu_berakhir = excluded.waktu_berakhir,
           total_nilai_tagihan = excluded.total_nilai_tagihan, nomor_induk = excluded.nomor_induk;
    delete from detil_tagihan where id_record_tagihan = kunci;
    insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, label_jenis_biaya, label_jenis_biaya_panjang,
                               nilai_tagihan)
    select kunci, lpad(k.f_jeniskeuangan_id::text, 2, '0'), coalesce(j.f_namajeniskeuangan, ''),
           coalesce(j.f_keterangan, ''), k.f_nilaisaldo - k.f_jumlahbayar
      from t_keuanganmahasiswabaru k
      left join t_jeniskeuangan j on j.f_jeniskeuangan_id = k.f_jeniskeuangan_id
     where k.f_mahasiswabaru_id = m.f_mahasiswabaru_id and k.f_nilaisaldo > k.f_jumlahbayar
     order by k.f_jeniskeuangan_id;
    written := written + 1;
  end loop;
  return written;
end
$$;

create or replace function fn_sinkronisasitagihanjsp(angkatan text, tanggal1 text, tanggal2 text)
returns integer language sql as $$ select fn_sinkronisasitagihanjalur(angkatan, 'B', '', tanggal1, tanggal2) $$;
create or replace function fn_sinkronisasitagihanumpn(angkatan text, tanggal1 text, tanggal2 text)
returns integer language sql as $$ select fn_sinkronisasitagihanjalur(angkatan, 'A', 'reguler', tanggal1, tanggal2) $$;
create or replace function fn_sinkronisasitagihanumpn_cadangan(angkatan text, tanggal1 text, tanggal2 text)
returns integer language sql as $$ select fn_sinkronisasitagihanjalur(angkatan, 'A', 'cadangan', tanggal1, tanggal2) $$;
create or replace function fn_sinkronisasitagihanumpn_nkri(angkatan text, tanggal1 text, tanggal2 text)
returns integer language sql as $$ select fn_sinkronisasitagihanjalur(angkatan, 'G', '', tanggal1, tanggal2) $$;
create or replace function fn_sinkronisasitagihanumpn_slb(angkatan text, tanggal1 text, tanggal2 text)
returns integer language sql as $$ select fn_sinkronisasitagihanjalur(angkatan, 'H', '', tanggal1, tanggal2) $$;
create or replace function fn_sinkronisasitagihanumpn_doz(angkatan text, tanggal1 text, tanggal2 text)
returns integer language sql as $$ select fn_sinkronisasitagihanjalur(angkatan, 'O', '', tanggal1, tanggal2) $$;

-- ---- host-to-host payments -----------------------------------------------------------------

-- The web-track applicant whose re-registration bill the key names (fn_idtagihancamaru);
-- null for any other bill.
create or replace function fn_mahasiswabarutagihan(id_record_tagihan text) returns integer
language sql stable set search_path = pg_catalog, public, pg_temp as $$
  select m.f_mahasiswabaru_id
    from t_mahasiswabaru m
   where m.f_mahasiswabaru_id = (substring(id_record_tagihan from '^(?:JSP|CMR[A-Z]+)-[0-9]+-([0-9]+)$'))::integer
     and fn_idtagihancamaru(m.f_jalurmasuk, m.f_angkatan, m.f_mahasiswabaru_id) = id_record_tagihan
$$;

-- What became of each host-to-host payment the connector recorded: what of it was posted to
-- the bill lines and items its bill carries, and what nothing took and so is to be
-- refunded (f_dikembalikan, with the reason). One row per payment, written once, in the
-- connector's own transaction; t_pembayaranh2h_baris holds the lines and items it paid.
create table if not exists t_pembayaranh2h (
  id_record_pembayaran integer primary key
    constraint t_pembayaranh2h_pembayaran references pembayaran (id_record_pembayaran) on delete restrict,
  f_diposting numeric(15, 0) not null default 0,
  f_dikembalikan numeric(15, 0) not null default 0,
  f_keterangan varchar(200) not null default '',
  f_waktu timestamp not null default now()
);
create table if not exists t_pembayaranh2h_baris (
  f_id integer generated by default as identity primary key,
  id_record_pembayaran integer not null
    constraint t_pembayaranh2h_baris_pembayaran references t_pembayaranh2h (id_record_pembayaran) on delete restrict,
  f_keuangan_id integer
    constraint t_pembayaranh2h_baris_keuangan references t_keuangan (f_keuangan_id) on delete restrict,
  f_keuanganmahasiswabaru_id integer
    constraint t_pembayaranh2h_baris_mahasiswabaru references t_keuanganmahasiswabaru (f_keuanganmahasiswabaru_id)
    on delete restrict,
  f_nominal numeric(15, 0) not null
);
create index if not exists t_pembayaranh2h_baris_pembayaran on t_pembayaranh2h_baris (id_record_pembayaran);

-- A host-to-host payment is posted once, or listed for a refund, never both, never neither.
-- The rule lives here and in the trigger below; under the one lock of the person its bill
-- carries the lines of (fn_kuncimahasiswa for each student, lower id first, or
-- fn_kuncitagihanmahasiswabaru for a web-track applicant), which every desk, run and
-- delete of those lines also takes, the payment pays:
-- - a student bill line its bill carries (detil_tagihan.f_keuangan_id) of the student the
--   bill is for (its nomor_pembayaran or nomor_induk is his number), unpaid and still of
--   the amount billed: marked paid at Bank Mandiri (place '2') with the bank's transaction
--   code as proof; a line already paid at that place under that code (by this payment,
--   before its posting was recorded) counts as this one's, while one a desk paid under a
--   receipt number equal to the code is a line paid elsewhere;
-- - an item of the applicant's re-registration bill (kode_jenis_biaya is its fee type):
--   what the bank billed of it, up to what is still open of it; an applicant it paid
--   anything of is marked re-registered on the bank's date, as the payment dialog marks
--   him, unless he was already.
-- What none of them took is listed for a refund (v_h2h_kelebihanbayar), naming why: paid
-- at a desk meanwhile or an amount changed, a line or item removed since the bill was
-- made (a student's line deleted, an applicant's bill reset), a line of another student,
-- or money above the bill; a payment short of its bill posts nothing and is listed whole.
-- A payment already seen is left as it is. The desks need no rule of their own: the
-- combined payment (finance/billlines.cpp), the bill-line dialog and the web-track payment
-- dialog (admission/webtrack/unitHerregistrasicamaru.cpp) take the same lock and write a
-- line only while it holds what they read, so they see the payment once it is posted and
-- never take a line the bank paid; the sync (fn_sinkronisasitagihanjalur) bills only what
-- is open and skips a bill a payment names; the resets (fn_resettagihanmahasiswabaru) keep
-- a paid item; fn_hapusmahasiswa locks and withdraws the student's bills before a payment
-- can reach them. It runs as tarvelo_h2h (sql/01_roles.sql): the connector's role writes
-- no bill line itself.
create or replace function fn_postingpembayaranh2h(id_record_pembayaran integer) returns void
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
  p public.pembayaran;
  t public.tagihan;
  r record;
  mahasiswabaru integer;
  tanggal date;
  bukti text;
  lokasi text;
  dibawa numeric;
  diposting numeric := 0;
  dicamaru numeric := 0;
  jumlah numeric;
  baris integer;
  lain boolean := false;
  hilang boolean := false;
  bukan boolean := false;
  alasan text := '';
begin
  if exists (select 1 from public.t_pembayaranh2h h
              where h.id_record_pembayaran = fn_postingpembayaranh2h.id_record_pembayaran) then
    return;
  end if;
  select * into p from public.pembayaran b where b.id_record_pembayaran = fn_postingpembayaranh2h.id_record_pembayaran;
  if not found then
    return;
  end if;
  perform public.fn_kuncimahasiswa(k.f_mahasiswa_id)
     from (select distinct k.f_mahasiswa_id
             from public.detil_tagihan d join public.t_keuangan k on k.f_keuangan_id = d.f_keuangan_id
            where d.id_record_tagihan = p.id_record_tagihan
            order by k.f_mahasiswa_id) k;
  mahasiswabaru := public.fn_mahasiswabarutagihan(p.id_record_tagihan);
  if mahasiswabaru is not null then
    perform public.fn_kuncitagihanmahasiswabaru(mahasiswabaru);
  end if;
  select * into t from public.tagihan b where b.id_record_tagihan = p.id_record_tagihan;
  tanggal := coalesce(p.waktu_transaksi_bank, p.waktu_transaksi, now())::date;
  bukti := coalesce(nullif(btrim(p.kode_unik_transaksi_bank), ''), 'H2H-' || p.id_record_pembayaran::text);
  lokasi := coalesce((select l.f_kode from public.k_lokasibayar l where l.f_kode = '2'),
                     (select l.f_kode from public.k_lokasibayar l where l.f_kelompokbayar = 2 order by l.f_kode limit 1));
  select coalesce(sum(d.nilai_tagihan), 0) into dibawa
    from public.detil_tagihan d where d.id_record_tagihan = p.id_record_tagihan;
  insert into public.t_pembayaranh2h (id_record_pembayaran) values (p.id_record_pembayaran);
  if dibawa <= 0 then
    alasan := 'TAGIHAN TIDAK MEMUAT RINCIAN YANG DAPAT DIBAYAR';
  elsif p.total_nilai_pembayaran < dibawa then
    alasan := 'NOMINAL KURANG DARI TAGIHAN';
  else
    for r in select * from public.detil_tagihan d where d.id_record_tagihan = p.id_record_tagihan and d.nilai_tagihan > 0
              order by d.id_record_detil_tagihan loop
      baris := null;
      jumlah := 0;
      if r.f_keuangan_id is not null then
        if not exists (select 1 from public.t_keuangan k join public.t_mahasiswa m on m.f_mahasiswa_id = k.f_mahasiswa_id
                        where k.f_keuangan_id = r.f_keuangan_id and m.f_nim <> ''
                          and m.f_nim in (t.nomor_pembayaran, t.nomor_induk)) then
          bukan := true;
          continue;
        end if;
        update public.t_keuangan k
           set f_statuslunas = 1, f_statuskirim = 0, f_tanggal = tanggal, f_lokasibayar = lokasi, f_nomorbukti = bukti,
               f_userupdate = 'H2H', f_komputer = 'H2H MANDIRI', f_tanggalupdate = now()
         where k.f_keuangan_id = r.f_keuangan_id and k.f_statuslunas = 0 and k.f_nilaisaldo = r.nilai_tagihan
        returning k.f_keuangan_id, k.f_nilaisaldo into baris, jumlah;
        if baris is null then
          select k.f_keuangan_id, k.f_nilaisaldo into baris, jumlah
            from public.t_keuangan k
           where k.f_keuangan_id = r.f_keuangan_id and k.f_statuslunas = 1 and k.f_nomorbukti = bukti
             and k.f_nilaisaldo = r.nilai_tagihan and k.f_lokasibayar = lokasi
             and not exists (select 1 from public.t_pembayaranh2h_baris b where b.f_keuangan_id = k.f_keuangan_id);
        end if;
        if baris is not null then
          insert into public.t_pembayaranh2h_baris (id_record_pembayaran, f_keuangan_id, f_nominal)
          values (p.id_record_pembayaran, baris, jumlah);
        end if;
      elsif mahasiswabaru is not null and r.kode_jenis_biaya ~ '^[0-9]{1,4}$' then
        if not exists (select 1 from public.t_keuanganmahasiswabaru k
                        where k.f_mahasiswabaru_id = mahasiswabaru
                          and k.f_jeniskeuangan_id = r.kode_jenis_biaya::integer) then
          hilang := true;
          continue;
        end if;
        select k.f_keuanganmahasiswabaru_id, least(r.nilai_tagihan, k.f_nilaisaldo - k.f_jumlahbayar)
          into baris, jumlah
          from public.t_keuanganmahasiswabaru k
         where k.f_mahasiswabaru_id = mahasiswabaru and k.f_jeniskeuangan_id = r.kode_jenis_biaya::integer
           and k.f_nilaisaldo > k.f_jumlahbayar;
        update public.t_keuanganmahasiswabaru k
           set f_jumlahbayar = k.f_jumlahbayar + jumlah,
               f_statuslunas = case when k.f_jumlahbayar + jumlah >= k.f_nilaisaldo then 'Y' else 'T' end,
               f_tanggalbayar = to_char(tanggal, 'DD/MM/YYYY'),
               f_username = 'H2H', f_komputer = 'H2H MANDIRI', f_tanggalupdate = now()
         where k.f_keuanganmahasiswabaru_id = baris;
        if baris is not null then
          insert into public.t_pembayaranh2h_baris (id_record_pembayaran, f_keuanganmahasiswabaru_id, f_nominal)
          values (p.id_record_pembayaran, baris, jumlah);
          dicamaru := dicamaru + jumlah;
        end if;
      elsif r.f_keuangan_id is null and mahasiswabaru is null then
        -- a student's line deleted since: its item no longer names it
        hilang := true;
        continue;
      end if;
      jumlah := coalesce(jumlah, 0);
      diposting := diposting + jumlah;
      if jumlah < r.nilai_tagihan then
        lain := true;
      end if;
    end loop;
    if diposting < dibawa then
      alasan := concat_ws('; ', case when lain then 'TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN' end,
                          case when hilang then 'RINCIAN TAGIHAN SUDAH DIHAPUS ATAU DIRESET' end,
                          case when bukan then 'RINCIAN TAGIHAN MILIK MAHASISWA LAIN' end);
    elsif p.total_nilai_pembayaran > dibawa then
      alasan := 'NOMINAL MELEBIHI TAGIHAN';
    end if;
  end if;
  if dicamaru > 0 then
    update public.t_mahasiswabaru m
       set f_statusdaftarulang = 1, f_tgldaftarulang = tanggal
     where m.f_mahasiswabaru_id = mahasiswabaru and m.f_statusdaftarulang = 0;
  end if;
  update public.t_pembayaranh2h h
     set f_diposting = diposting, f_dikembalikan = greatest(p.total_nilai_pembayaran - diposting, 0),
         f_keterangan = alasan
   where h.id_record_pembayaran = p.id_record_pembayaran;
end
$$;

-- The connector's insert of a payment posts it (fn_postingpembayaranh2h) in the same
-- transaction. A bill withdrawn from the bank (is_tagihan_aktif 0: its student deleted,
-- fn_hapusmahasiswa) takes no payment: the insert is refused and the bank keeps its money.
create or replace function fn_pembayaranh2h_posting() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  if exists (select 1 from public.tagihan t
              where t.id_record_tagihan = new.id_record_tagihan and t.is_tagihan_aktif = 0) then
    raise exception 'TAGIHAN % TIDAK AKTIF, PEMBAYARAN DITOLAK', new.id_record_tagihan
      using errcode = 'check_violation';
  end if;
  perform public.fn_postingpembayaranh2h(new.id_record_pembayaran);
  return null;
end
$$;
create or replace trigger pembayaran_posting
after insert on pembayaran
for each row execute function fn_pembayaranh2h_posting();

-- A payment is of some money: one of 0 rupiah or less pays nothing and would be listed as
-- nothing to refund, so it is refused naming the field. Its amount and who paid it (the
-- payment number, the payer's name and number of key_val_1 and key_val_2) and the bank's
-- code its lines carry as proof are what its posting paid and listed, and the payment is
-- posted by the statement that records it (pembayaran_posting): afterwards they stay as
-- posted, whoever writes them, refused naming the payment. Older rows keep what they hold.
create or replace function fn_pembayaran_tetap() returns trigger
language plpgsql set search_path = pg_catalog, pg_temp as $$
begin
  if tg_op = 'INSERT' then
    if new.total_nilai_pembayaran is null or new.total_nilai_pembayaran <= 0 then
      raise exception 'NOMINAL PEMBAYARAN (total_nilai_pembayaran) HARUS LEBIH DARI 0: %',
        coalesce(new.total_nilai_pembayaran::text, 'KOSONG')
        using errcode = 'check_violation', column = 'total_nilai_pembayaran';
    end if;
  elsif (new.total_nilai_pembayaran, new.nomor_pembayaran, new.key_val_1, new.key_val_2, new.kode_unik_transaksi_bank)
        is distinct from (old.total_nilai_pembayaran, old.nomor_pembayaran, old.key_val_1, old.key_val_2,
                          old.kode_unik_transaksi_bank) then
    raise exception 'PEMBAYARAN % SUDAH DIPOSTING: NOMINAL, PEMBAYAR DAN KODE TRANSAKSINYA TIDAK DAPAT DIUBAH',
      coalesce(nullif(btrim(old.kode_unik_transaksi_bank), ''), 'H2H-' || old.id_record_pembayaran::text)
      using errcode = 'restrict_violation';
  end if;
  return new;
end
$$;
create or replace trigger pembayaran_tetap
before insert or update of total_nilai_pembayaran, nomor_pembayaran, key_val_1, key_val_2, kode_unik_transaksi_bank
on pembayaran for each row execute function fn_pembayaran_tetap();

-- A payment moved to another bill ("Ubah ID Tagihan" of the ledger) takes its posting
-- along only when it posted nothing: then it is posted to its new bill as if recorded
-- there (what it posted and listed before is replaced, so its money counts once). One that
-- posted something keeps its bill, since the lines it paid are that bill's person's; and a
-- withdrawn bill takes no payment, as it takes no new one. Refused naming the payment.
create or replace function fn_pembayaranh2h_pindah() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  if new.id_record_tagihan is not distinct from old.id_record_tagihan then
    return null;
  end if;
  if exists (select 1 from public.t_pembayaranh2h_baris b where b.id_record_pembayaran = old.id_record_pembayaran) then
    raise exception 'PEMBAYARAN % SUDAH DIPOSTING KE TAGIHAN %: PEMBAYARAN TIDAK DAPAT DIPINDAH',
      coalesce(nullif(btrim(old.kode_unik_transaksi_bank), ''), 'H2H-' || old.id_record_pembayaran::text),
      old.id_record_tagihan
      using errcode = 'restrict_violation';
  end if;
  if exists (select 1 from public.tagihan t
              where t.id_record_tagihan = new.id_record_tagihan and t.is_tagihan_aktif = 0) then
    raise exception 'TAGIHAN % TIDAK AKTIF, PEMBAYARAN DITOLAK', new.id_record_tagihan
      using errcode = 'check_violation';
  end if;
  delete from public.t_pembayaranh2h h where h.id_record_pembayaran = new.id_record_pembayaran;
  perform public.fn_postingpembayaranh2h(new.id_record_pembayaran);
  return null;
end
$$;
create or replace trigger pembayaran_pindah
after update of id_record_tagihan on pembayaran
for each row execute function fn_pembayaranh2h_pindah();

-- Only the insert's trigger, a move and the load below post a payment.
revoke execute on function fn_postingpembayaranh2h(integer) from public;

-- The posting's owner (sql/01_roles.sql declares what it reads and writes). A student's
-- row is locked "for no key update", which asks for the right to update one of its
-- columns; the posting updates none. The triggers of the rows it writes run as it and read
-- what their rules need.
alter function fn_postingpembayaranh2h(integer) owner to tarvelo_h2h;
alter function fn_pembayaranh2h_posting() owner to tarvelo_h2h;
alter function fn_pembayaranh2h_pindah() owner to tarvelo_h2h;

-- What the bank paid into an applicant's item stays paid: a desk (the web-track payment
-- dialog) may add to it but never write the item below it, so the bank's money is never
-- taken back into an open item that a desk or the next bill collects again.
create or replace function fn_keuanganmahasiswabaru_bayarh2h() returns trigger
language plpgsql set search_path = pg_catalog, public, pg_temp as $$
declare
  bank numeric;
begin
  if new.f_jumlahbayar < old.f_jumlahbayar then
    select coalesce(sum(b.f_nominal), 0) into bank
      from t_pembayaranh2h_baris b where b.f_keuanganmahasiswabaru_id = old.f_keuanganmahasiswabaru_id;
    if new.f_jumlahbayar < bank then
      raise exception '% SUDAH DIBAYAR % MELALUI H2H MANDIRI, JUMLAH BAYAR TIDAK BISA DIKURANGI',
                      fn_jeniskeuangan(old.f_jeniskeuangan_id), to_char(bank, 'FM999,999,999,990')
        using errcode = 'check_violation';
    end if;
  end if;
  return new;
end
$$;
create or replace trigger t_keuanganmahasiswabaru_bayarh2h
before update of f_jumlahbayar on t_keuanganmahasiswabaru
for each row execute function fn_keuanganmahasiswabaru_bayarh2h();

-- A database that held payments before they were posted has each posted once, as the
-- connector's insert would have (the oldest first), with the posting's rights given first.
call peran.berikan();
select fn_postingpembayaranh2h(p.id_record_pembayaran)
  from pembayaran p
 where not exists (select 1 from t_pembayaranh2h h where h.id_record_pembayaran = p.id_record_pembayaran)
 order by p.id_record_pembayaran;

-- Host-to-host payments, or what of them, that no bill line or item took: money to refund,
-- beside the students' (v_spc_kelebihanbayar) and the applicants' (v_mutasicamaru_kelebihanbayar)
-- lists. One row per payment: its bill, payment number, who paid, the amount to refund,
-- the reason, the bank's code and the time of the payment.
create or replace view v_h2h_kelebihanbayar as
select p.id_record_pembayaran, p.id_record_tagihan, p.nomor_pembayaran, coalesce(t.nama, p.key_val_1) as nama,
       h.f_dikembalikan as f_nominal, h.f_keterangan, p.kode_unik_transaksi_bank, p.waktu_transaksi
  from t_pembayaranh2h h
  join pembayaran p on p.id_record_pembayaran = h.id_record_pembayaran
  left join tagihan t on t.id_record_tagihan = p.id_record_tagihan
 where h.f_dikembalikan > 0;

-- Who a payment is from, for the payment report: the student of its payment number
-- ("NIM - NAME - PROGRAMME"), else the name and programme of the bill it pays; '' for
-- an unknown payment.
create or replace function fn_informasi_nomorpembayaran(id_record_pembayaran integer) returns text
language sql stable as $$
  select coalesce(
           (select s.f_nim || ' - ' || coalesce(s.f_nama, '') || ' - ' || coalesce(fn_namaprogdi(s.f_progdi_id), '')
              from t_mahasiswa s where s.f_nim in (p.nomor_pembayaran, p.key_val_2)
             order by s.f_nim = p.nomor_pembayaran desc limit 1),
           (select t.nama || case when t.nama_prodi <> '' then ' - ' || t.nama_prodi else '' end
              from tagihan t where t.id_record_tagihan = p.id_record_tagihan),
           '')
    from pembayaran p
   where p.id_record_pembayaran = fn_informasi_nomorpembayaran.id_record_pembayaran
$$;
