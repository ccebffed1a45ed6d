-- The study programmes with their department's code, name, programme type, lecture time
-- and campus.
create or replace view v_progdi as
  select p.f_progdi_id, p.f_kodeprogdi, p.f_namaprogdi, p.f_jurusan_id, p.f_kodepmb,
         p.f_kelompokstudi, j.f_jenjangstudi, j.f_kodejurusan, j.f_namajurusan,
         j.f_programpendidikan, j.f_waktukuliah_id, j.f_lokasikampus_id
    from t_progdi p
    join t_jurusan j on j.f_jurusan_id = p.f_jurusan_id;
