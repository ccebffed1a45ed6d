-- Demo rows of the structure screens: graduate predicates, the legal body and one
-- diploma-number group (civil and mechanical engineering number their diplomas together).

insert into t_predikatlulusan (f_predikat_id, f_batasipkbawah, f_batasipkatas, f_predikat, f_predikat_eng) values
  (1, 2.00, 2.75, 'MEMUASKAN', 'SATISFACTORY'),
  (2, 2.76, 3.50, 'SANGAT MEMUASKAN', 'VERY SATISFACTORY'),
  (3, 3.51, 4.00, 'DENGAN PUJIAN', 'CUM LAUDE')
on conflict do nothing;
select fn_syncidentity('t_predikatlulusan', 'f_predikat_id');

insert into t_badanhukum (f_kodebadanhukum, f_namapt, f_alamatpt_1, f_alamatpt_2, f_kota, f_kodepos,
                          f_notelepon, f_nofax, f_tglaktask, f_noaktask, f_tglpengesahan,
                          f_nopengesahan, f_emailpt, f_homepagept, f_tglawalberdiri)
select '0050123', 'INSTITUT VODAR WIYATA', 'JL. WIYATA UTAMA NO. 9', 'WIYATAREJO', 'KARSAPURA', '07275',
       '(010) 7473417', '(010) 7472396', '1982-08-14', '0175/O/1982', '1982-09-02',
       '0398/DIKTI/1982', 'info@vodarwiyata.example', 'www.vodarwiyata.example', '1982-09-01'
 where not exists (select 1 from t_badanhukum);

insert into t_kelompokijazah (f_jurusan_id, f_kelompok)
select j.f_jurusan_id, 1 from t_jurusan j where j.f_jurusan_id in (1, 2)
on conflict do nothing;
