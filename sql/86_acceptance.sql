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

-- "TN", "TK" or "TN/TK": the study groups in which the same person (same cohort, date of
-- birth, school and school score) returned a form.
create or replace function fn_statusambilduabidangstudicamaru(camaru_id integer) returns text
language sql stable as $$
  select coalesce((
    select case when bool_or(o.f_kelompokstudi = 'R') and bool_or(o.f_kelompokstudi <> 'R') then 'TN/TK'
                when bool_or(o.f_kelompokstudi = 'R') then 'TK'
                else 'TN' end
      from t_camaru c
      join t_camaru o on o.f_camaru_id = c.f_camaru_id
                      or (o.f_angkatan = c.f_angkatan and o.f_tgllahir is not distinct from c.f_tgllahir
                          and o.f_kodesmu = c.f_kodesmu and o.f_nilaisttb = c.f_nilaisttb
                          and c.f_tgllahir is not null and coalesce(c.f_kodesmu, '') <> '')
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
