-- Demo behaviour grades: the students registered on the first demo class get "B" in its
-- period, the last of them "C", so the behaviour window opens on stored grades. Grades
-- already given stay as they are.
update t_mahasiswahistori h set f_kelakuan = case when k.n = k.total then 'C' else 'B' end
  from (select k.f_mahasiswa_id, k.f_thakad, k.f_semester,
               row_number() over (order by k.f_mahasiswa_id) as n, count(*) over () as total
          from t_krs k where k.f_jadwal_id = 1) k
 where (h.f_mahasiswa_id, h.f_thakad, h.f_semester) = (k.f_mahasiswa_id, k.f_thakad, k.f_semester)
   and h.f_kelakuan = '';
