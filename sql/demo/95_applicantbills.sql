-- Applicant bills of the demo cohort: a tariff per admission programme and class, the
-- posted lines of every accepted applicant, some paid at the desk and some by the bank,
-- temporary numbers for the re-registered applicants that are placed, and web form
-- sales paid and unpaid. Reloading changes no row.

insert into t_tarifcamaru (f_angkatan, f_kelompokstudi, f_kodepmb, f_kelas, f_kode, f_tarif)
select u.f_angkatanpmb::text, p.f_kelompokstudi, p.f_kodepmb, k.kelas, t.kode,
       case t.kode when '01' then case k.kelas when 'B' then 3250000 else 2750000 end
                   else case p.f_kelompokstudi when 'T' then 6000000 else 5000000 end end
  from t_utility u
 cross join t_progdipmb p
 cross join (values ('A'), ('B'), ('C')) k (kelas)
 cross join (values ('01'), ('02')) t (kode)
on conflict do nothing;

select fn_postingtagihancamaru(c.f_camaru_id)
  from t_camaru c join t_utility u on c.f_angkatan = u.f_angkatanpmb::text
 where coalesce(c.f_progditerima, '') <> '' and c.f_kelas in ('A', 'B', 'C');

-- The re-registered applicants paid their BPP: the first two at the bank, the others at
-- the desk; one of them paid a DPP instalment too.
with paid as (
  select k.f_keuangancamaru_id, row_number() over (order by c.f_nomorkwitansi, c.f_kelompokstudi) as n
    from t_keuangancamaru k join t_camaru c on c.f_camaru_id = k.f_camaru_id
   where c.f_statusdaftarulang = 1 and k.f_kode = '01')
update t_keuangancamaru k
   set f_statuslunas = 'Y', f_jumlahbayar = k.f_nilaisaldo,
       f_tanggalbayar = case when p.n <= 2 then '01/12/2026' else '03/12/2026' end,
       f_lokasibayar = case when p.n <= 2 then 'BANK MANDIRI' else 'MANUAL' end
  from paid p
 where p.f_keuangancamaru_id = k.f_keuangancamaru_id and k.f_statuslunas = 'T';

update t_keuangancamaru k
   set f_statuslunas = 'Y', f_jumlahbayar = 2500000, f_tanggalbayar = '03/12/2026', f_lokasibayar = 'MANUAL'
 where k.f_kode = '02' and k.f_statuslunas = 'T'
   and k.f_camaru_id = (select c.f_camaru_id from t_camaru c join t_keuangancamaru b on b.f_camaru_id = c.f_camaru_id
                         where c.f_statusdaftarulang = 1 and b.f_kode = '01' and b.f_lokasibayar = 'MANUAL'
                         order by c.f_nomorkwitansi, c.f_kelompokstudi limit 1);

-- Temporary numbers for the placed, re-registered applicants.
update t_camaru c
   set f_nimsementara = fn_nimsementara_berikut(c.f_angkatan, c.f_progdi_id),
       f_namaijazah = coalesce(nullif(c.f_namaijazah, ''), c.f_nama)
 where c.f_statusdaftarulang = 1 and c.f_progdi_id is not null and c.f_nimsementara is null
   and c.f_angkatan = (select f_angkatanpmb::text from t_utility limit 1);

insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, f_kelompokstudi, f_noujian, f_hargaformulir,
                                   f_jumlahbayar, f_statusbayar, f_tglbayar, f_bayarvia, f_konfirmasi_tanggal,
                                   f_konfirmasi_pemilikrekening, f_konfirmasi_bayar)
select u.f_angkatanpmb::text, v.nomor, v.nama, v.kelompok, v.noujian, 150000, v.bayar, v.status, v.tgl, v.via,
       v.konfirmasi, v.pemilik, v.konfirmasibayar
  from t_utility u
 cross join (values
   ('1000501', 'ANDI PRATAMA', 'R', 'R2600501', 150000, 'Y', '01/12/2026', 'BANK MANDIRI', '', '', 0),
   ('1000502', 'BUNGA LESTARI', 'R', 'R2600502', 150000, 'Y', '02/12/2026', 'MANUAL', '', '', 0),
   ('1000503', 'CANDRA WIJAYA', 'T', 'T2600503', 0, 'T', '', '', '02/12/2026', 'CANDRA WIJAYA', 150000),
   ('1000504', 'DEWI ANGGRAINI', 'T', '', 0, 'T', '', '', '', '', 0),
   ('1000505', 'EKO SAPUTRA', 'R', '', 0, 'T', '', '', '', '', 0)
 ) v (nomor, nama, kelompok, noujian, bayar, status, tgl, via, konfirmasi, pemilik, konfirmasibayar)
on conflict do nothing;
