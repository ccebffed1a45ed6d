-- Acceptance of applicants: what the admission lists, the information dialog and the
-- acceptance windows read about where an applicant is placed. An applicant is placed by
-- f_progditerima (the admission code of the programme, t_progdipmb.f_kodepmb of his
-- study group) and f_kelas ('A' morning, 'B' evening, 'C' reserve, 'D' non-regular, 'E'
-- non-regular reserve); f_progdi_id names the study programme once he is put in one.

-- The placement held before the evaluation after re-registration moved the applicant.
alter table t_camaru add column if not exists f_progditerima_original varchar(10);

-- The re-registration states an applicant can be in.
create table if not exists k_daftarulang (
  f_kode smallint primary key,
  f_nama varchar(30) not null
);
insert into k_daftarulang (f_kode, f_nama) values
  (0, 'T'), (1, 'Y'), (2, 'GUGUR'), (3, 'TIDAK DITERIMA')
on conflict (f_kode) do nothing;

-- The text of a re-registration state; '' for an unknown one.
create or replace function fn_statusdaftarulang(status integer) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nama from k_daftarulang where f_kode = status), '')
$$;

-- The priority an applicant gave: '1' engineering first ("TK"), '2' commerce first ("TN").
create or replace function fn_prioritas_text(prioritas text) returns text
language sql immutable parallel safe as $$
  select case btrim(coalesce(prioritas, '')) when '1' then 'TK' when '2' then 'TN' else '' end
$$;

-- The text of a class letter.
create or replace function fn_kelascamaru(kelas text) returns text
language sql immutable parallel safe as $$
  select case kelas when 'A' then 'KELAS PAGI' when 'B' then 'KELAS SORE'
                    when 'C' then 'CADANGAN SORE' when 'D' then 'NON REGULER'
                    when 'E' then 'CADANGAN NON REGULER' else '' end
$$;

-- Where an applicant is accepted, as the lists show it: the programme's code and name
-- and the class, e.g. "AK - AKUNTANSI (KELAS PAGI)"; '' when he is not accepted.
create or replace function fn_progditerima(camaru_id integer) returns text
language sql stable as $$
  select coalesce((
    select case when nullif(btrim(c.f_progditerima), '') is null then ''
                else coalesce(nullif(p.f_kodeprogdi, '') || ' - ', '')
                     || coalesce(p.f_namaprogdi, c.f_progditerima)
                     || coalesce(' (' || nullif(fn_kelascamaru(c.f_kelas), '') || ')', '') end
      from t_camaru c
      left join t_progdipmb p on p.f_kelompokstudi = c.f_kelompokstudi and p.f_kodepmb = c.f_progditerima
     where c.f_camaru_id = camaru_id), '')
$$;

-- The same for the placement held before the evaluation after re-registration.
create or replace function fn_progditerima_original(camaru_id integer) returns text
language sql stable as $$
  select coalesce((
    select case when nullif(btrim(c.f_progditerima_original), '') is null then ''
                else coalesce(nullif(p.f_kodeprogdi, '') || ' - ', '')
                     || coalesce(p.f_namaprogdi, c.f_progditerima_original)
                     || coalesce(' (' || nullif(fn_kelascamaru(c.f_kelas_original), '') || ')', '') end
      from t_camaru c
      left join t_progdipmb p on p.f_kelompokstudi = c.f_kelompokstudi
                             and p.f_kodepmb = c.f_progditerima_original
     where c.f_camaru_id = camaru_id), '')
$$;

-- "TN", "TK" or "TN/TK": "TK" for an engineering registration, "TN" for a commerce one,
-- "TN/TK" when exactly one registration of the other study group belongs to the same
-- person (same cohort, date of birth, school and school score). With two or more such
-- registrations the other one is not known, and the applicant counts in his own group.
create or replace function fn_statusambilduabidangstudicamaru(camaru_id integer) returns text
language sql stable as $$
  select coalesce((
    select case when (select count(*) from t_camaru o
                       where o.f_kelompokstudi is distinct from c.f_kelompokstudi
                         and o.f_angkatan = c.f_angkatan and o.f_tgllahir = c.f_tgllahir
                         and o.f_kodesmu = c.f_kodesmu and o.f_nilaisttb = c.f_nilaisttb
                         and coalesce(c.f_kodesmu, '') <> '') = 1 then 'TN/TK'
                when c.f_kelompokstudi = 'R' then 'TK'
                else 'TN' end
      from t_camaru c
     where c.f_camaru_id = camaru_id), '')
$$;

-- The study programme an applicant would be placed in on a campus: the programme under
-- his accepted admission code whose lecture time is his class's ('A' morning; 'B' and
-- 'C' evening; 'D' and 'E' the morning programme, where the non-regular classes sit).
-- Null when there is none.
create or replace function fn_idprogdi_camaru(camaru_id integer, lokasikampus integer) returns integer
language sql stable as $$
  select v.f_progdi_id
    from t_camaru c
    join v_progdi v on v.f_kelompokstudi = c.f_kelompokstudi and v.f_kodepmb = c.f_progditerima
   where c.f_camaru_id = camaru_id and v.f_lokasikampus_id = lokasikampus
     and v.f_waktukuliah_id = case when c.f_kelas in ('B', 'C') then 'B' else 'A' end
   order by v.f_progdi_id
   limit 1
$$;

-- The number of applicants of a cohort and study group accepted in an admission
-- programme and class.
create or replace function fn_totalditerimaprogdicamaru(angkatan text, kelompok text, kodepmb text, kelas text)
returns integer language sql stable as $$
  select count(*)::integer from t_camaru
   where f_angkatan = angkatan and f_kelompokstudi = kelompok and f_progditerima = kodepmb
     and f_kelas = kelas and f_statusdaftarulang in (0, 1)
$$;

-- Of those, the ones who re-registered.
create or replace function fn_totaldaftarulangcamaru(angkatan text, kelompok text, kodepmb text, kelas text)
returns integer language sql stable as $$
  select count(*)::integer from t_camaru
   where f_angkatan = angkatan and f_kelompokstudi = kelompok and f_progditerima = kodepmb
     and f_kelas = kelas and f_statusdaftarulang = 1
$$;

-- ---- names the acceptance lists show -----------------------------------------------------

-- The name of an admission programme by its programme code; the ranking list's print
-- names the three choices with it.
create or replace function fn_namaprogdipmb_kodeprogdi(kodeprogdi text) returns text
language sql stable as $$
  select fn_namaprogdi_kodeprogdipmb(kodeprogdi)
$$;

-- The cooperation university an applicant chose; '' for none or an unknown code.
create or replace function fn_pilihanuniversitas(kode text) returns text
language sql stable as $$
  select coalesce((select case when f_kode = '0' then '' else f_nama end
                     from k_pilihanuniversitas where f_kode = kode), '')
$$;

-- An applicant's address on one line: street and house number, RT/RW and postcode, each
-- part only when it is filled.
create or replace function fn_alamat_camaru(camaru_id integer) returns text
language sql stable as $$
  select coalesce((
    select concat_ws(' ',
             nullif(btrim(coalesce(f_alamat, '') || ' ' || coalesce(nullif(btrim(f_norumah), ''), '')), ''),
             case when coalesce(btrim(f_kodert), '') <> '' or coalesce(btrim(f_koderw), '') <> ''
                  then 'RT ' || coalesce(nullif(btrim(f_kodert), ''), '-') || '/RW '
                       || coalesce(nullif(btrim(f_koderw), ''), '-') end,
             nullif(btrim(f_kodepos), ''))
      from t_camaru where f_camaru_id = camaru_id), '')
$$;

-- ---- the evaluation run ------------------------------------------------------------------
--
-- The run of a cohort and registration location places the scored written-test ('A'
-- track) applicants of that location:
--   step 1 (fn_evaluasipenerimaancamaru) takes back the morning and evening places the
--     location's applicants hold and have not yet re-registered in, then fills the
--     morning classes (capacity kind 1, class 'A');
--   the re-sort (fn_prosespenerimaancamaru_pagisore_sort) orders every programme's
--     morning and evening applicants of the location by their choice and rank and puts
--     each in the study programme of his class;
--   step 2 (fn_evaluasipenerimaancamaru_step_2) fills the evening classes (kind 2,
--     class 'B') with the applicants still without a place; the re-sort runs again.
-- A filling goes by choice: first every applicant's first choice, then the second choice
-- of those still without a place, then the third. Within one programme and choice the
-- better rank (f_rangking_satu, _dua or _tiga) comes first, and a programme takes
-- applicants while it has room. An applicant refused by his first choice is thus taken
-- by his second when that has room after the first choices were placed.
-- Room is the programme's capacity of the cohort less the places of that class already
-- held in it by applicants of every location and track. The locations share the one
-- capacity: the run of a location keeps the places the other locations hold and fills
-- only what is left, so the location run first takes from the common capacity first.
-- Reserves and non-regular classes ('C', 'D', 'E'), dropped applicants (re-registration
-- state 2 or 3) and applicants who have re-registered (state 1) keep what they hold;
-- re-registered ones keep their places and count against the room. A repeated run gives
-- the same result: it takes back what the previous one gave and decides again on the
-- same scores and ranks.

-- The study programme an accepted applicant goes to: the programme of his class's lecture
-- time (fn_idprogdi_camaru) on the campus numbered as his registration location, else on
-- the first campus that has it.
create or replace function fn_progditempatcamaru(camaru_id integer) returns integer
language sql stable as $$
  select coalesce(fn_idprogdi_camaru(c.f_camaru_id, cint(case when c.f_lokasipendaftaran ~ '^\s*[0-9]+\s*$'
                                                                 then c.f_lokasipendaftaran end)),
                  (select fn_idprogdi_camaru(c.f_camaru_id, v.f_lokasikampus_id)
                     from v_progdi v
                    where v.f_kelompokstudi = c.f_kelompokstudi and v.f_kodepmb = c.f_progditerima
                      and fn_idprogdi_camaru(c.f_camaru_id, v.f_lokasikampus_id) is not null
                    order by v.f_lokasikampus_id limit 1))
    from t_camaru c where c.f_camaru_id = camaru_id
$$;

-- Fills one class ('A' with capacity kind 1, 'B' with kind 2) of the location's programmes
-- with the applicants without a place, choice by choice. Returns the number placed.
create or replace function fn_isikelascamaru(angkatan text, lokasipendaftaran text, kelas text, jenis integer)
returns integer language plpgsql as $$
declare
  pilihan integer;
  placed integer := 0;
  n integer;
  ids integer[];
  kodes text[];
begin
  for pilihan in 1 .. 3 loop
    with cand as (
      select c.f_camaru_id, c.f_kelompokstudi as kelompok,
             case pilihan when 1 then c.f_pilihan_satu when 2 then c.f_pilihan_dua else c.f_pilihan_tiga end as kodepmb,
             case pilihan when 1 then c.f_rangking_satu when 2 then c.f_rangking_dua else c.f_rangking_tiga end as rangking,
             c.f_noujian
        from t_camaru c
       where c.f_angkatan = angkatan and c.f_lokasipendaftaran = lokasipendaftaran and c.f_jalurmasuk = 'A'
         and c.f_statusdaftarulang = 0 and c.f_progditerima is null and c.f_kelas is null
         and c.f_noujian <> '' and c.f_totalnilaiujian is not null),
    -- Materialised: inlined into the window below, the room of a programme would be counted
    -- again for every candidate.
    room as materialized (
      select p.f_kelompokstudi as kelompok, p.f_kodepmb as kodepmb,
             fn_jumlahkapasitascamaru(p.f_kodeprogdi, angkatan, jenis)
               - (select count(*) from t_camaru t
                   where t.f_angkatan = angkatan and t.f_kelompokstudi = p.f_kelompokstudi
                     and t.f_progditerima = p.f_kodepmb and t.f_kelas = kelas
                     and t.f_statusdaftarulang in (0, 1)) as sisa
        from t_progdipmb p
       where exists (select 1 from cand where cand.kelompok = p.f_kelompokstudi and cand.kodepmb = p.f_kodepmb)),
    ordered as (
      select cand.f_camaru_id, cand.kodepmb, room.sisa,
             row_number() over (partition by cand.kelompok, cand.kodepmb
                                order by cand.rangking, cand.f_noujian, cand.f_camaru_id) as urut
        from cand join room on room.kelompok = cand.kelompok and room.kodepmb = cand.kodepmb
       where coalesce(cand.kodepmb, '') <> '' and coalesce(cand.rangking, 0) > 0)
    select array_agg(o.f_camaru_id), array_agg(o.kodepmb) into ids, kodes
      from ordered o where o.urut <= o.sisa;
    -- The chosen applicants are gathered first: joined to the table in one statement, a
    -- misjudged plan would rank the candidates again for every row.
    update t_camaru c
       set f_progditerima = u.kodepmb, f_kelas = kelas
      from unnest(ids, kodes) as u (id, kodepmb)
     where c.f_camaru_id = u.id;
    get diagnostics n = row_count;
    placed := placed + n;
  end loop;
  return placed;
end
$$;

-- Step 1: takes back the morning and evening places of the location's applicants who
-- have not re-registered, then fills the morning classes. Returns the number placed.
create or replace function fn_evaluasipenerimaancamaru(angkatan text, lokasipendaftaran text)
returns integer language plpgsql as $$
begin
  update t_camaru
     set f_progditerima = null, f_kelas = null, f_progdi_id = null
   where f_angkatan = angkatan and f_lokasipendaftaran = lokasipendaftaran and f_jalurmasuk = 'A'
     and f_statusdaftarulang = 0 and f_kelas in ('A', 'B');
  return fn_isikelascamaru(angkatan, lokasipendaftaran, 'A', 1);
end
$$;

-- Step 2: fills the evening classes with the applicants still without a place.
create or replace function fn_evaluasipenerimaancamaru_step_2(angkatan text, lokasipendaftaran text)
returns integer language plpgsql as $$
begin
  return fn_isikelascamaru(angkatan, lokasipendaftaran, 'B', 2);
end
$$;

-- The re-sort of the morning and evening classes of the location's programmes (of one
-- study group and admission programme when they are given): the applicants who hold a
-- morning or evening place there and have not re-registered are ordered by the choice
-- under which they hold it (the first before the second and the third) and by their rank
-- in it; the first take the morning places left after the other locations' and the
-- re-registered ones', the rest the evening class. Nobody gains or loses a place. Each
-- is then put in the study programme of his class. Returns the number ordered.
create or replace function fn_urutkanpagisorecamaru(angkatan text, lokasipendaftaran text, kelompok text,
                                                    kodepmb text)
returns integer language plpgsql as $$
declare
  n integer;
  ids integer[];
  kelas text[];
begin
  with held as (
    select c.f_camaru_id, c.f_kelompokstudi, c.f_progditerima,
           case when c.f_pilihan_satu = c.f_progditerima then 1 when c.f_pilihan_dua = c.f_progditerima then 2
                when c.f_pilihan_tiga = c.f_progditerima then 3 else 4 end as pilihan,
           case when c.f_pilihan_satu = c.f_progditerima then c.f_rangking_satu
                when c.f_pilihan_dua = c.f_progditerima then c.f_rangking_dua
                when c.f_pilihan_tiga = c.f_progditerima then c.f_rangking_tiga end as rangking,
           c.f_noujian
      from t_camaru c
     where c.f_angkatan = angkatan and c.f_lokasipendaftaran = lokasipendaftaran and c.f_jalurmasuk = 'A'
       and c.f_statusdaftarulang = 0 and c.f_kelas in ('A', 'B')
       and (kelompok is null or c.f_kelompokstudi = kelompok)
       and (fn_urutkanpagisorecamaru.kodepmb is null or c.f_progditerima = fn_urutkanpagisorecamaru.kodepmb)),
  pagi as materialized (
    select p.f_kelompokstudi, p.f_kodepmb,
           fn_jumlahkapasitascamaru(p.f_kodeprogdi, angkatan, 1)
             - (select count(*) from t_camaru t
                 where t.f_angkatan = angkatan and t.f_kelompokstudi = p.f_kelompokstudi
                   and t.f_progditerima = p.f_kodepmb and t.f_kelas = 'A' and t.f_statusdaftarulang in (0, 1)
                   and not (t.f_lokasipendaftaran = lokasipendaftaran and t.f_statusdaftarulang = 0
                            and t.f_jalurmasuk = 'A')) as sisa
      from t_progdipmb p
     where exists (select 1 from held h where h.f_kelompokstudi = p.f_kelompokstudi and h.f_progditerima = p.f_kodepmb)),
  ordered as (
    select h.f_camaru_id, p.sisa,
           row_number() over (partition by h.f_kelompokstudi, h.f_progditerima
                              order by h.pilihan, coalesce(h.rangking, 0) = 0, h.rangking, h.f_noujian,
                                       h.f_camaru_id) as urut
      from held h join pagi p on p.f_kelompokstudi = h.f_kelompokstudi and p.f_kodepmb = h.f_progditerima)
  select array_agg(o.f_camaru_id), array_agg(case when o.urut <= o.sisa then 'A' else 'B' end) into ids, kelas
    from ordered o;
  update t_camaru c
     set f_kelas = u.kelas
    from unnest(ids, kelas) as u (id, kelas)
   where c.f_camaru_id = u.id and c.f_kelas is distinct from u.kelas;

  -- The study programme of fn_progditempatcamaru, chosen for all of them in one join: the
  -- programme of the class's lecture time on the campus numbered as the location, else on
  -- the first campus that has one.
  with kampus as (
    select cint(case when lokasipendaftaran ~ '^\s*[0-9]+\s*$' then lokasipendaftaran end) as id),
  tempat as materialized (
    select distinct on (v.f_kelompokstudi, v.f_kodepmb, v.f_waktukuliah_id)
           v.f_kelompokstudi, v.f_kodepmb, v.f_waktukuliah_id, v.f_progdi_id
      from v_progdi v, kampus
     order by v.f_kelompokstudi, v.f_kodepmb, v.f_waktukuliah_id,
              v.f_lokasikampus_id is not distinct from kampus.id desc, v.f_lokasikampus_id, v.f_progdi_id)
  update t_camaru c
     set f_progdi_id = (select t.f_progdi_id from tempat t
                         where t.f_kelompokstudi = c.f_kelompokstudi and t.f_kodepmb = c.f_progditerima
                           and t.f_waktukuliah_id = case when c.f_kelas in ('B', 'C') then 'B' else 'A' end)
   where c.f_angkatan = angkatan and c.f_lokasipendaftaran = lokasipendaftaran and c.f_jalurmasuk = 'A'
     and c.f_statusdaftarulang = 0 and c.f_kelas in ('A', 'B')
     and (kelompok is null or c.f_kelompokstudi = kelompok)
     and (fn_urutkanpagisorecamaru.kodepmb is null or c.f_progditerima = fn_urutkanpagisorecamaru.kodepmb);
  get diagnostics n = row_count;
  return n;
end
$$;

create or replace function fn_prosespenerimaancamaru_pagisore_sort(angkatan text, lokasipendaftaran text)
returns integer language sql as $$
  select fn_urutkanpagisorecamaru(angkatan, lokasipendaftaran, null, null)
$$;

-- The re-sort of one admission programme of a study group at a location (the regular
-- acceptance window's "Sorting Ulang").
create or replace function fn_prosespenerimaancamaru_progdi_sort(angkatan text, kelompok text, kodepmb text,
                                                                 lokasipendaftaran text)
returns integer language sql as $$
  select fn_urutkanpagisorecamaru(angkatan, lokasipendaftaran, kelompok, kodepmb)
$$;

create index if not exists t_camaru_acceptance on t_camaru (f_angkatan, f_lokasipendaftaran, f_jalurmasuk);
