-- Demo re-registration of the accepted written-test applicants of the cohort, once: in
-- every programme the first morning applicant re-registered with his biodata and the
-- next one has not come yet, an evening applicant dropped out and a re-registered reserve
-- moved into the place that freed, and one reserve is accepted nowhere after all.
do $$
declare
  cohort text := (select f_angkatanpmb::text from t_utility limit 1);
  r record;
  n integer := 0;
begin
  if exists (select 1 from t_camaru where f_angkatan = cohort and f_jalurmasuk = 'A' and f_namaijazah is not null) then
    return;
  end if;
  for r in select f_camaru_id, f_nama, row_number() over (partition by f_kelompokstudi, f_progditerima
                                                          order by f_noujian) as urut
             from t_camaru
            where f_angkatan = cohort and f_jalurmasuk = 'A' and f_kelas = 'A'
  loop
    if r.urut = 1 then
      n := n + 1;
      update t_camaru set f_statusdaftarulang = 1, f_namaijazah = f_nama, f_alamatktp = coalesce(nullif(f_alamat, ''), 'JL. LINTANG KARSA'),
             f_norumahktp = '1' || n, f_kodertktp = '01', f_koderwktp = '02', f_kodeposktp = '07231',
             f_teleponareaktp = '010', f_noteleponktp = '70000' || n, f_golongandarah = 'O', f_anakke = '1',
             f_jumlahadik = '1', f_jumlahkakak = '0', f_namasekolahasal = 'SMA NEGERI ' || n || ' KARSAPURA',
             f_namaortu = 'ORANG TUA ' || f_nama, f_statusortu = '1', f_namajalanortu = 'JL. LINTANG KARSA',
             f_norumahortu = '1' || n, f_kodertortu = '01', f_koderwortu = '02', f_kodeposortu = '07231',
             f_tgllahirortu = date '1970-01-01' + n * 40, f_teleponareaortu = '010', f_noteleponortu = '71000' || n,
             f_jabatanortu = '3', f_teleponareakantorortu = '010', f_noteleponkantorortu = '72000' || n,
             f_username = 'admin', f_komputer = 'DEMO', f_tanggalupdate = now()
       where f_camaru_id = r.f_camaru_id;
    elsif r.urut = 2 then
      update t_camaru set f_statusdaftarulang = 0 where f_camaru_id = r.f_camaru_id;
    end if;
  end loop;
  -- An evening applicant who did not come drops out; a reserve of his programme who
  -- re-registered takes the freed place through the evaluation.
  -- The demo's evening classes are full after acceptance; each such programme opens one
  -- more evening place, so the freed place is really free.
  for r in select distinct on (b.f_kelompokstudi, b.f_progditerima) b.f_camaru_id as gugur, c.f_camaru_id as cadangan,
                  b.f_kelompokstudi as kelompok, b.f_progditerima as kodepmb
             from t_camaru b
             join t_camaru c on c.f_angkatan = b.f_angkatan and c.f_kelompokstudi = b.f_kelompokstudi
                            and c.f_progditerima = b.f_progditerima and c.f_kelas = 'C' and c.f_jalurmasuk = 'A'
            where b.f_angkatan = cohort and b.f_jalurmasuk = 'A' and b.f_kelas = 'B'
            order by b.f_kelompokstudi, b.f_progditerima, b.f_noujian, c.f_noujian
  loop
    update t_kapasitascamaru k set f_sore = k.f_sore + 1
      from t_progdipmb p
     where p.f_progdipmb_id = k.f_progdipmb_id and p.f_kelompokstudi = r.kelompok and p.f_kodepmb = r.kodepmb
       and k.f_angkatan = cohort;
    update t_camaru set f_statusdaftarulang = 2 where f_camaru_id = r.gugur;
    update t_camaru set f_statusdaftarulang = 1 where f_camaru_id = r.cadangan;
    perform fn_evaluasidaftarulangcamaru_cadangan(r.cadangan, 1);
  end loop;
  update t_camaru set f_statusdaftarulang = 3
   where f_camaru_id = (select f_camaru_id from t_camaru where f_angkatan = cohort and f_jalurmasuk = 'A'
                                                         and f_kelas in ('C', 'D', 'E') and f_statusdaftarulang = 0
                                                         order by f_kelas desc, f_noujian desc limit 1);
end
$$;
