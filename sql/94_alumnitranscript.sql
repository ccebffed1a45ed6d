-- Graduation and its documents: the date texts the bilingual prints use, the diploma
-- and English names of departments and programmes, the degree of each education level,
-- and the signing officials of the institution.

-- The graduate's document columns of t_mahasiswa (f_tgllulus, f_nostls, f_tglstls,
-- f_noijazah, f_nolembarijazah, f_nc, f_nomortranskrip, f_judultugasakhir) are made with
-- the register's columns, so that the student view carries them too.

-- Date as text. 'long': two-digit day, Indonesian month name and year
-- ("05 Desember 2026"); 'short': "05/12/2026". Empty text for no date and for the
-- 1899 placeholder; an unknown format is a caller's mistake and is refused.
create or replace function fn_cdate(tanggal date, format text) returns text
language plpgsql stable parallel safe as $$
begin
  if format is null or lower(format) not in ('long', 'short') then
    raise exception 'FORMAT TANGGAL TIDAK DIKENAL: %', coalesce(format, '(kosong)') using errcode = '22023';
  end if;
  if tanggal is null or extract(year from tanggal) < 1900 then
    return '';
  end if;
  if lower(format) = 'short' then
    return to_char(tanggal, 'DD/MM/YYYY');
  end if;
  return to_char(tanggal, 'DD') || ' '
      || (array['Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni', 'Juli',
                'Agustus', 'September', 'Oktober', 'November', 'Desember'])
           [extract(month from tanggal)::integer]
      || ' ' || to_char(tanggal, 'YYYY');
end
$$;

-- English ordinal suffix of the day of the month: "st" for 1, 21 and 31, "nd" for 2
-- and 22, "rd" for 3 and 23, "th" for every other day, 11 to 13 included. Empty text
-- for no date and for the 1899 placeholder.
create or replace function fn_cdate_abreviation(tanggal date) returns text
language sql stable parallel safe as $$
  select case
    when tanggal is null or extract(year from tanggal) < 1900 then ''
    when extract(day from tanggal) in (11, 12, 13) then 'th'
    when extract(day from tanggal)::integer % 10 = 1 then 'st'
    when extract(day from tanggal)::integer % 10 = 2 then 'nd'
    when extract(day from tanggal)::integer % 10 = 3 then 'rd'
    else 'th'
  end
$$;

-- Names printed on diplomas and transcripts. A department or programme without its own
-- diploma name prints its ordinary name; the English names are printed as stored.
create or replace function fn_namaprogdi_ijazah(progdi_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select coalesce(nullif(btrim(p.f_namaprogdi_ijazah), ''), p.f_namaprogdi, '')
                     from t_progdi p where p.f_progdi_id = fn_namaprogdi_ijazah.progdi_id), '')
$$;

create or replace function fn_namaprogdi_eng(progdi_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select p.f_namaprogdi_eng
                     from t_progdi p where p.f_progdi_id = fn_namaprogdi_eng.progdi_id), '')
$$;

create or replace function fn_namajurusan_ijazah(jurusan_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select coalesce(nullif(btrim(j.f_namajurusan_ijazah), ''), j.f_namajurusan, '')
                     from t_jurusan j where j.f_jurusan_id = fn_namajurusan_ijazah.jurusan_id), '')
$$;

create or replace function fn_namajurusan_eng(jurusan_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select j.f_namajurusan_eng
                     from t_jurusan j where j.f_jurusan_id = fn_namajurusan_eng.jurusan_id), '')
$$;

-- The degree that each education level confers, in Indonesian and English.
create table if not exists k_gelarjenjang (
  f_jenjangstudi varchar(1) primary key references k_jenjangstudi (f_kode),
  f_gelar varchar(100) not null default '',
  f_gelar_eng varchar(100) not null default ''
);
insert into k_gelarjenjang (f_jenjangstudi, f_gelar, f_gelar_eng) values
  ('A', 'DOKTOR', 'Doctor'),
  ('B', 'MAGISTER', 'Master'),
  ('C', 'SARJANA', 'Bachelor'),
  ('D', 'SARJANA SAINS TERAPAN', 'Bachelor of Applied Science'),
  ('E', 'AHLI MADYA', 'Associate Degree'),
  ('F', 'AHLI MUDA', 'Associate of Applied Science'),
  ('G', 'AHLI PRATAMA', 'Certificate of Applied Science')
on conflict do nothing;

-- Degree of a programme by the level of its department; empty for an unknown programme.
create or replace function fn_gelarjenjang(progdi_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select g.f_gelar
                     from v_progdi v join k_gelarjenjang g on g.f_jenjangstudi = v.f_jenjangstudi
                    where v.f_progdi_id = fn_gelarjenjang.progdi_id), '')
$$;

create or replace function fn_gelarjenjang_eng(progdi_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select g.f_gelar_eng
                     from v_progdi v join k_gelarjenjang g on g.f_jenjangstudi = v.f_jenjangstudi
                    where v.f_progdi_id = fn_gelarjenjang_eng.progdi_id), '')
$$;

-- The institution's officials are those of its first faculty (lowest display order,
-- then lowest id): 'direktur' and the vice-directors 'pudir1' to 'pudir4'. Staff id of
-- the office, 0 when the office is vacant or unknown.
create or replace function fn_pegawaipejabat(jabatan text) returns integer
language sql stable parallel safe as $$
  select coalesce((select case lower(btrim(jabatan))
                            when 'direktur' then f.f_direktur
                            when 'pudir1' then f.f_pembantu1
                            when 'pudir2' then f.f_pembantu2
                            when 'pudir3' then f.f_pembantu3
                            when 'pudir4' then f.f_pembantu4
                          end
                     from t_fakultas f
                    order by f.f_urutanfakultas, f.f_fakultas_id
                    limit 1), 0)
$$;

-- Name and staff number of an official; empty text for a vacant or unknown office.
create or replace function fn_namapejabat(jabatan text) returns text
language sql stable parallel safe as $$
  select fn_namapegawai(fn_pegawaipejabat(jabatan))
$$;

create or replace function fn_nippejabat(jabatan text) returns text
language sql stable parallel safe as $$
  select coalesce((select p.f_nip from t_pegawai p
                    where p.f_pegawai_id = fn_pegawaipejabat(jabatan) and p.f_pegawai_id <> 0), '')
$$;

-- English names of the institution's course groups, beside their Indonesian names.
create table if not exists k_kelompokmatakuliah_ikw_eng (
  f_kode varchar(10) primary key references k_kelompokmatakuliah_ikw (f_kode)
    on update cascade on delete cascade,
  f_nama_eng varchar(100) not null default ''
);
insert into k_kelompokmatakuliah_ikw_eng (f_kode, f_nama_eng)
select v.kode, v.nama
  from (values ('1', 'GENERAL'), ('2', 'BASIC EXPERTISE'), ('3', 'EXPERTISE'), ('4', 'ELECTIVE'))
       as v (kode, nama)
 where exists (select 1 from k_kelompokmatakuliah_ikw k where k.f_kode = v.kode)
on conflict do nothing;

-- English name of a course's group; empty text when the course, its group or the
-- group's English name is missing.
create or replace function fn_namakelompokmatakuliah_ikw_eng(matakuliah_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select e.f_nama_eng
                     from t_matakuliah m
                     join k_kelompokmatakuliah_ikw_eng e on e.f_kode = m.f_kelompokmatakuliah_ikw
                    where m.f_matakuliah_id = fn_namakelompokmatakuliah_ikw_eng.matakuliah_id), '')
$$;
