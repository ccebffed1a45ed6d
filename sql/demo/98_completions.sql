-- What the earlier demo files leave out and the windows need, filled in once every row is
-- in. Every student has the religion, blood type and parents' status, post, work, income and
-- schooling the student editor saves (each a code of its list), invented from the id for
-- the students put in without them.
update t_mahasiswa m
   set f_agama = case when k.agama then m.f_agama else (array['1', '2', '1', '3', '1'])[m.f_mahasiswa_id % 5 + 1] end,
       f_golongandarah = case when k.darah then m.f_golongandarah
                              else (array['A', 'B', 'O', 'AB'])[m.f_mahasiswa_id % 4 + 1] end,
       f_jurusansmu = case when k.smu then m.f_jurusansmu else (array['IA', 'IS', 'TK'])[m.f_mahasiswa_id % 3 + 1] end,
       f_namaortu = coalesce(nullif(btrim(m.f_namaortu), ''),
                             (array['SUPARMAN', 'HARYANTO', 'SLAMET WIDODO', 'BAMBANG SUTRISNO'])[m.f_mahasiswa_id % 4 + 1]),
       f_statusortu = case when k.status then m.f_statusortu else '1' end,
       f_jabatanortu = case when k.jabatan then m.f_jabatanortu else (array['3', '4', '2'])[m.f_mahasiswa_id % 3 + 1] end,
       f_pekerjaanortu = case when k.kerja then m.f_pekerjaanortu
                              else (array['3', '4', '1', '5'])[m.f_mahasiswa_id % 4 + 1] end,
       f_penghasilanortu = case when k.hasil then m.f_penghasilanortu else (array['2', '3', '4'])[m.f_mahasiswa_id % 3 + 1] end,
       f_pendidikanayah = case when k.ayah then m.f_pendidikanayah else (array['3', '4', '5'])[m.f_mahasiswa_id % 3 + 1] end,
       f_pendidikanibu = case when k.ibu then m.f_pendidikanibu else (array['3', '5', '4'])[m.f_mahasiswa_id % 3 + 1] end
  from (select s.f_mahasiswa_id,
               exists (select 1 from k_agama c where c.f_kode = s.f_agama) as agama,
               exists (select 1 from k_golongandarah c where c.f_kode = s.f_golongandarah) as darah,
               exists (select 1 from k_jurusansmu c where c.f_kode = s.f_jurusansmu) as smu,
               exists (select 1 from k_statusortu c where c.f_kode = s.f_statusortu) as status,
               exists (select 1 from k_jabatanortu c where c.f_kode = s.f_jabatanortu) as jabatan,
               exists (select 1 from k_pekerjaanortu c where c.f_kode = s.f_pekerjaanortu) as kerja,
               exists (select 1 from k_penghasilan c where c.f_kode = s.f_penghasilanortu) as hasil,
               exists (select 1 from k_pendidikanortu c where c.f_kode = s.f_pendidikanayah) as ayah,
               exists (select 1 from k_pendidikanortu c where c.f_kode = s.f_pendidikanibu) as ibu
          from t_mahasiswa s) k
 where k.f_mahasiswa_id = m.f_mahasiswa_id
   and not (k.agama and k.darah and k.smu and k.status and k.jabatan and k.kerja and k.hasil and k.ayah and k.ibu
            and btrim(m.f_namaortu) <> '');

-- Accepted applicants hold the study programme the acceptance run puts them in: the one of
-- their admission programme at their class's lecture time (the evening for classes B and
-- C), on the campus numbered as their registration location, else the first that has it.
update t_camaru c
   set f_progdi_id = (select v.f_progdi_id from v_progdi v
                       where v.f_kelompokstudi = c.f_kelompokstudi and v.f_kodepmb = c.f_progditerima
                         and v.f_waktukuliah_id = case when c.f_kelas in ('B', 'C') then 'B' else 'A' end
                       order by v.f_lokasikampus_id::text is not distinct from btrim(c.f_lokasipendaftaran) desc,
                                v.f_lokasikampus_id, v.f_progdi_id
                       limit 1)
 where nullif(btrim(c.f_progditerima), '') is not null and c.f_kelas is not null and c.f_progdi_id is null;
