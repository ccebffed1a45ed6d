-- Demo attendance: the weekly lecture calendar of each department's active period, its
-- week 10 being the current week, and the attendance days of the demo classes on the
-- Monday to Wednesday of last week, with some hours of leave, sickness and absence and
-- some lateness.

insert into t_mingguperkuliahan (f_jurusan_id, f_thakad, f_semester, f_minggu_ke, f_tglawal, f_tglakhir)
select j.f_jurusan_id, a.f_thakad, a.f_semester, w, s.senin + (w - 1) * 7, s.senin + (w - 1) * 7 + 6
  from t_jurusan j
  join t_periodeaktif a on a.f_programpendidikan = j.f_programpendidikan
 cross join generate_series(1, 19) w
 cross join (select date_trunc('week', current_date)::date - 63 as senin) s
 where j.f_kodejurusan <> '00'
   -- the regular departments; the training departments (codes from 5) keep no lecture hours
   and j.f_kodejurusan < '5'
on conflict do nothing;

select fn_prepareabsensimhs(k.f_mahasiswa_id, k.f_thakad, k.f_semester, to_char(d, 'DD/MM/YYYY'),
                            fn_mingguperkuliahan(m.f_jurusan_id, k.f_thakad, k.f_semester,
                                                 to_char(d, 'DD/MM/YYYY'))::integer)
  from (select distinct f_mahasiswa_id, f_thakad, f_semester from v_krsmhs) k
  join t_mahasiswa m on m.f_mahasiswa_id = k.f_mahasiswa_id
  -- only the active period's classes: the past periods later demo files register keep
  -- the days those files give them, also when the demo is loaded again
  join t_jurusan j on j.f_jurusan_id = m.f_jurusan_id
  join t_periodeaktif a on a.f_programpendidikan = j.f_programpendidikan
                       and (a.f_thakad, a.f_semester) = (k.f_thakad, k.f_semester)
 cross join generate_series(date_trunc('week', current_date)::date - 7,
                            date_trunc('week', current_date)::date - 5, interval '1 day') d;

do $$
declare
  r record;
  n integer;
  h text[];
begin
  for r in select a.f_mahasiswaabsensi_id, a.f_mahasiswa_id, a.f_tanggal, m.f_jurusan_id
             from t_mahasiswaabsensi a join t_mahasiswa m on m.f_mahasiswa_id = a.f_mahasiswa_id
            where a.f_template = 0 loop
    n := least(fn_jamkuliah(r.f_jurusan_id, extract(isodow from r.f_tanggal)::integer), 9);
    h := array_fill(''::text, array[9]);
    for k in 1 .. n loop
      h[k] := 'H';
    end loop;
    if n >= 5 then
      case (r.f_mahasiswa_id + extract(day from r.f_tanggal)::integer) % 6
        when 0 then h[1] := 'I'; h[2] := 'I';
        when 1 then h[3] := 'S';
        when 2 then h[n] := 'T'; h[n - 1] := 'T';
        else null;
      end case;
    end if;
    update t_mahasiswaabsensi
       set f_hadir_jam_1 = h[1], f_hadir_jam_2 = h[2], f_hadir_jam_3 = h[3], f_hadir_jam_4 = h[4],
           f_hadir_jam_5 = h[5], f_hadir_jam_6 = h[6], f_hadir_jam_7 = h[7], f_hadir_jam_8 = h[8],
           f_hadir_jam_9 = h[9],
           f_terlambat = case when (r.f_mahasiswa_id + extract(day from r.f_tanggal)::integer) % 4 = 3 then 15 else 0 end, f_template = 1
     where f_mahasiswaabsensi_id = r.f_mahasiswaabsensi_id;
  end loop;
end
$$;
