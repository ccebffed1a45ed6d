-- Demo web data: programmes offered online for both study groups, web registrations of
-- this admission year (one with an approved photo, one locked), capacities and colours of
-- the admission programmes, and re-registered applicants.

insert into t_web_progdi (f_namaprogdi, f_progdi_id, f_progdisore, f_progdicadangan, f_jalurmasuk,
                          f_kelompokstudi, f_urutan)
select v.nama, v.pagi, v.sore, null, 'A', v.kelompok, v.urutan
  from (values ('KONSTRUKSI SIPIL', 1, null::integer, 'R', 1), ('KONSTRUKSI GEDUNG', 2, null, 'R', 2),
               ('TEKNIK MESIN', 3, null, 'R', 3), ('TEKNIK INFORMATIKA', 7, null, 'R', 4),
               ('AKUNTANSI', 5, 6, 'T', 1)) as v (nama, pagi, sore, kelompok, urutan)
 where not exists (select 1 from t_web_progdi);

insert into web_registrasi (f_tgldaftarweb, email, passcode, aktif, f_lock, f_angkatan, f_jalurmasuk,
                            f_kelompokstudi, f_nama, tgllahir, jurusan, f_namakotalahir, f_agama,
                            f_jeniskelamin, f_alamat, f_hp, f_namasekolahasal, f_namaortu,
                            f_fotopath, f_fotoapproved, f_foto)
select now() - v.hari * interval '1 day', v.email, md5(v.email), v.aktif, v.kunci, u.f_angkatanpmb::text, 'A',
       v.kelompok, v.nama, v.lahir::date, v.jurusan, 'KARSAPURA', '1', v.kelamin, 'JL. PANJI KARSA 1',
       '081200000000', 'SMA NEGERI 1 KARSAPURA', 'ORANG TUA', v.foto, case when v.foto = '' then 'N' else 'Y' end,
       case when v.foto = '' then null
            else lo_from_bytea(0, (select lo_get(f_foto) from t_mahasiswa where f_foto is not null
                                    order by f_mahasiswa_id limit 1)) end
  from t_utility u,
       (values ('ANDI WIJAYA', 'andi@example.org', 'Y', '0', 'R', '2006-03-14', 'IA', 'L', 'andi.jpg', 2),
               ('BUNGA LESTARI', 'bunga@example.org', 'Y', '1', 'T', '2006-08-02', 'IS', 'P', '', 1),
               ('CITRA AYU', 'citra@example.org', 'N', '0', 'R', '2005-12-25', 'IA', 'P', '', 0))
         as v (nama, email, aktif, kunci, kelompok, lahir, jurusan, kelamin, foto, hari)
 where not exists (select 1 from web_registrasi);

-- The cohort's capacities are the written test's demo rows.

-- Colours as colour numbers (blue * 65536 + green * 256 + red), bright on the black screen.
update t_progdipmb p set f_warna = v.warna
  from (values ('KG', 65535), ('KS', 65535), ('MK', 65535), ('PM', 65280), ('PG', 16776960),
               ('PE', 16711935), ('PL', 33023), ('PT', 16744576), ('TI', 8454143), ('PA', 16777215),
               ('PJ', 8421631), ('AK', 65535), ('BK', 65280), ('AN', 16776960), ('PB', 16711935),
               ('MC', 33023)) as v (kode, warna)
 where p.f_kodeprogdi = v.kode and p.f_warna = 0;

-- Part of the recorded applicants accepted and re-registered.
update t_camaru c set f_progditerima = c.f_pilihan_satu, f_kelas = case when c.f_camaru_id % 3 = 0 then 'B' else 'A' end,
                      f_statusdaftarulang = 1
 where c.f_camaru_id % 2 = 0 and coalesce(c.f_pilihan_satu, '') <> '' and c.f_statusdaftarulang = 0
   and not exists (select 1 from t_camaru d where d.f_statusdaftarulang = 1);
