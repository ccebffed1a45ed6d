-- Demo SPC bills of programme 1 (department 1) for the active period with a due date a
-- month after loading, two more students of earlier intakes with open bills (one with a
-- ";" in the address), BNI result lines (one registered, two not yet) and Bank Mandiri
-- result lines of the day of loading (one registered, one not yet).

insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan,
                         f_angkatan, f_kurikulum, f_statusaktif, f_jalurmasuk, f_jeniskelamin, f_alamat)
select v.id, substr((split_part(p.f_thakad, '/', 1)::integer - v.umur)::text, 3, 2) || '01011' || v.nim, v.nama,
       1, 1, 'A', (split_part(p.f_thakad, '/', 1)::integer - v.umur)::text, '2008', 'A', 'A', v.jk, v.alamat
  from t_periodeaktif p
  cross join (values (9601, '601', 'EVI RAHMAWATI', 'P', 1, 'JL. KARSAREJO 12'),
                     (9602, '602', 'FAJAR NUGROHO', 'L', 2, 'JL. GIRI VODAR; GANG 3'))
         as v (id, nim, nama, jk, umur, alamat)
 where p.f_programpendidikan = 'A'
on conflict do nothing;
-- A database loaded with the earlier twelve-character numbers gets the ten-digit ones.
update t_mahasiswa set f_nim = right(f_angkatan, 2) || '01011' || right(replace(f_nim, '.', ''), 3)
 where f_mahasiswa_id in (9601, 9602) and f_nim like '3.11.%';
select fn_syncidentity('t_mahasiswa', 'f_mahasiswa_id');

select fn_prosestagihanmhs(m.f_mahasiswa_id, p.f_thakad, p.f_semester, 1::smallint, 'admin', 'DEMO')
  from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
 where m.f_mahasiswa_id in (9601, 9602);

insert into t_bataspembayaranregistrasi (f_thakad, f_semester, f_perkuliahan, f_duedate)
select p.f_thakad, p.f_semester, 1, current_date + 30
  from t_periodeaktif p where p.f_programpendidikan = 'A'
on conflict do nothing;

select fn_spc_tagihan(1, 1, p.f_thakad, p.f_semester, 1::smallint)
  from t_periodeaktif p
 where p.f_programpendidikan = 'A' and not exists (select 1 from t_spc_bni_export);
-- The BNI windows open on the department's first programme by code: its students are
-- billed as well, at the tariffs of programme 1, so the run opens on bills.
insert into t_tarifkeuanganmhs (f_jeniskeuangan_id, f_progdi_id, f_angkatan, f_thakad, f_semester, f_jalurmasuk, f_tarif)
select t.f_jeniskeuangan_id, 2, t.f_angkatan, t.f_thakad, t.f_semester, t.f_jalurmasuk, t.f_tarif
  from t_tarifkeuanganmhs t where t.f_progdi_id = 1
on conflict do nothing;
select fn_prosestagihanmhs(m.f_mahasiswa_id, p.f_thakad, p.f_semester, 1::smallint, 'admin', 'DEMO')
  from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
 where m.f_progdi_id = 2 and m.f_statusaktif = 'A';
select fn_spc_tagihan(1, 2, p.f_thakad, p.f_semester, 1::smallint)
  from t_periodeaktif p
 where p.f_programpendidikan = 'A' and not exists (select 1 from t_spc_bni_export e where e.f_progdi_id = 2);

-- A result line of the bank for a bill, as the bank writes it back (see fn_spc_import).
create or replace function pg_temp.demo_bni_line(mahasiswa_id integer, jurnal text) returns text
language sql as $$
  select concat_ws(';', e.f_billing_no, e.f_payee_id, e.f_bill_first_name, replace(e.f_address_1, ';', '.'),
                   e.f_bill_reff_1, e.f_bill_reff_2, e.f_bill_reff_3, e.f_bill_reff_4, e.f_bill_reff_5,
                   e.f_amount_total, e.f_amount_1, e.f_amount_2, e.f_amount_3, e.f_amount_4, e.f_amount_5,
                   e.f_amount_6, e.f_amount_7, e.f_amount_8, e.f_amount_9, e.f_amount_10, '', '',
                   to_char(current_date + 30, 'DD/MM/YYYY'), 'PAID', 'LUNAS',
                   to_char(current_date, 'DD/MM/YYYY') || ' 10:00:00', jurnal, 'TELLER', '0101', 'CASH', '')
    from t_spc_bni_export e
    join t_periodeaktif p on p.f_programpendidikan = 'A'
   where e.f_mahasiswa_id = demo_bni_line.mahasiswa_id and (e.f_thakad, e.f_semester) = (p.f_thakad, p.f_semester)
$$;

select fn_spc_import(pg_temp.demo_bni_line(9002, 'DEMO-BNI-1'));
select fn_registrasi_mahasiswa_spc() where not exists (select 1 from t_spc_bni_import where f_proceed = '1');
select fn_spc_import(pg_temp.demo_bni_line(9601, 'DEMO-BNI-2'));
-- The BNI import opens on the department's first programme by code, as the bill run does:
-- the bank's result line for the first of its bills, not yet registered, so its list
-- opens on a row.
select fn_spc_import(pg_temp.demo_bni_line(e.f_mahasiswa_id, 'DEMO-BNI-3'))
  from t_spc_bni_export e
  join t_periodeaktif p on p.f_programpendidikan = 'A'
 where e.f_progdi_id = (select f_progdi_id from t_progdi where f_jurusan_id = 1 order by f_kodeprogdi limit 1)
   and (e.f_thakad, e.f_semester) = (p.f_thakad, p.f_semester)
 order by e.f_angkatan, e.f_payee_id
 limit 1;

select fn_spc_mandiri_herregistrasi_import(concat_ws(';', to_char(current_date, 'DD/MM/YYYY'), v.ref, e.f_billing_no,
                                                     e.f_amount_total, 'HER REGISTRASI'))
  from (values (9003, 'DEMO-MDR-1')) as v (id, ref)
  join t_spc_bni_export e on e.f_mahasiswa_id = v.id;
select fn_registrasi_mahasiswa_bankmandiri(p.f_thakad, p.f_semester)
  from t_periodeaktif p
 where p.f_programpendidikan = 'A'
   and not exists (select 1 from t_bankmandiri_import_csv_herregistrasi where f_statusproses = 'Y');
select fn_spc_mandiri_herregistrasi_import(concat_ws(';', to_char(current_date, 'DD/MM/YYYY'), v.ref, e.f_billing_no,
                                                     e.f_amount_total, 'HER REGISTRASI'))
  from (values (9602, 'DEMO-MDR-2')) as v (id, ref)
  join t_spc_bni_export e on e.f_mahasiswa_id = v.id;
