-- Study programmes as the admission, finance and grade windows read them: one row per
-- programme with its department's code, name, level, programme type, lecture time and
-- campus. The admission windows name lecture times by letter ('A' morning, 'B'
-- afternoon, 'C' reserve), while departments keep the integer key of t_waktukuliah:
-- the letter column joins the two, and the view shows the letter as f_waktukuliah_id.

alter table t_waktukuliah add column if not exists f_kode varchar(1);
create unique index if not exists t_waktukuliah_kode on t_waktukuliah (f_kode);
update t_waktukuliah set f_kode = v.kode
  from (values (1, 'A'), (2, 'B')) as v (id, kode)
 where f_waktukuliah_id = v.id and f_kode is null
   and not exists (select 1 from t_waktukuliah w where w.f_kode = v.kode);
insert into t_waktukuliah (f_waktukuliah_id, f_kode, f_nama)
select 3, 'C', 'CADANGAN'
 where not exists (select 1 from t_waktukuliah where f_kode = 'C' or f_waktukuliah_id = 3);
select fn_syncidentity('t_waktukuliah', 'f_waktukuliah_id');

-- The lecture time's name by its letter; empty text for an unknown letter. Beside the
-- integer form, so both the departments' ids and the view's letters read a name.
create or replace function fn_waktukuliah(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nama from t_waktukuliah where f_kode = kode), '')
$$;

create or replace view v_progdi as
select p.f_progdi_id, p.f_kodeprogdi, p.f_namaprogdi, p.f_namaprogdi_ijazah, p.f_namaprogdi_eng,
       p.f_kurikulum, p.f_kodepmb, p.f_kodedikti, p.f_bebansks, p.f_kodekonsentrasi,
       p.f_kelompokstudi, p.f_jurusan_id, j.f_kodejurusan, j.f_namajurusan, j.f_jenjangstudi,
       j.f_programpendidikan, w.f_kode as f_waktukuliah_id, j.f_lokasikampus_id, j.f_fakultas_id
  from t_progdi p
  join t_jurusan j on j.f_jurusan_id = p.f_jurusan_id
  left join t_waktukuliah w on w.f_waktukuliah_id = j.f_waktukuliah_id;
