-- Demo registrations: every demo class of the active period registered on its schedule
-- rows (the active students whose class letter of the period is the row's letter), and
-- one mark entered, so the registration window shows a student it cannot reset.
select fn_inputkrspaket(j.f_jadwal_id, m.f_mahasiswa_id, 'admin', 'DEMO')
  from t_jadwal j
  join t_mahasiswa m on m.f_progdi_id = j.f_progdi_id and m.f_kurikulum = j.f_kurikulum
 where fn_kelasmahasiswa(m.f_mahasiswa_id, j.f_thakad, j.f_semester) = j.f_kelas
   and fn_statusaktifmhs_kode(m.f_mahasiswa_id, j.f_thakad, j.f_semester) = 'A'
 order by j.f_jadwal_id, m.f_mahasiswa_id;

update t_krs set f_tugas = 80
 where f_krs_id = (select min(f_krs_id) from t_krs)
   and num_nonnulls(f_tugas, f_uts, f_uas) = 0;
