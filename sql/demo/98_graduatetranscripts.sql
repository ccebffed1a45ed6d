-- The transcripts of the three graduates of KONSTRUKSI SIPIL's intake 2020 (ANDI WIBOWO,
-- BELLA KARTIKA and CANDRA PUTRA): the courses of curriculum 2008 over six semesters, as
-- the alumni transcript's graduate has them, each lettered, so that every graduate's
-- transcript prints its courses. The stored average is the one these letters give.

insert into t_transkrip (f_mahasiswa_id, f_matakuliah_id, f_thakad, f_semester, f_nilaihuruf, f_nilaikrs,
                         f_sumbernilai, f_username, f_komputer, f_tanggalupdate)
select g.mahasiswa_id, mk.f_matakuliah_id,
       (2020 + (mk.f_semester - 1) / 2)::text || '/' || (2021 + (mk.f_semester - 1) / 2)::text,
       1 + (mk.f_semester - 1) % 2, coalesce(n.huruf, g.huruf), coalesce(n.huruf, g.huruf), 'KRS', 'admin',
       'TU-AKADEMIK', timestamp '2023-07-31 10:00'
  from (values (9701, 'B'), (9702, 'A'), (9703, 'B')) as g (mahasiswa_id, huruf)
  cross join (values (1), (2), (3), (4), (9401), (5), (6), (9402), (9403), (7), (9404), (9405), (9406), (9407),
                     (9408), (9409), (9410), (9411), (8), (9412)) as c (matakuliah_id)
  join t_matakuliah mk on mk.f_matakuliah_id = c.matakuliah_id
  -- The letters that differ from each graduate's usual one.
  left join (values (9701, 1, 'A'), (9701, 3, 'A'), (9701, 4, 'A'), (9701, 6, 'A'), (9701, 7, 'A'),
                    (9701, 9407, 'A'), (9701, 9410, 'A'), (9701, 8, 'A'),
                    (9702, 2, 'B'), (9702, 6, 'B'), (9702, 9404, 'B'), (9702, 9405, 'B'), (9702, 9409, 'B'),
                    (9702, 9411, 'B'), (9702, 9402, 'B'),
                    (9703, 9404, 'A'), (9703, 3, 'A'), (9703, 9403, 'C')) as n (mahasiswa_id, matakuliah_id, huruf)
         on (n.mahasiswa_id, n.matakuliah_id) = (g.mahasiswa_id, c.matakuliah_id)
 where exists (select 1 from t_mahasiswa m where m.f_mahasiswa_id = g.mahasiswa_id)
on conflict (f_mahasiswa_id, f_matakuliah_id) do nothing;

select fn_ipk(m.f_mahasiswa_id) from t_mahasiswa m where m.f_mahasiswa_id in (9701, 9702, 9703);
