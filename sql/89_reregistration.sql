-- Re-registration of accepted applicants: the biodata they confirm (as on their identity
-- card, their school and their parents), the two scanned pages of the re-registration
-- form, and the evaluation after re-registration with its counts.

alter table t_camaru
  add column if not exists f_namaijazah varchar(50),
  add column if not exists f_alamatktp varchar(50),
  add column if not exists f_norumahktp varchar(4),
  add column if not exists f_kodertktp varchar(2),
  add column if not exists f_koderwktp varchar(2),
  add column if not exists f_kodetempatktp varchar(5),
  add column if not exists f_kodeposktp varchar(5),
  add column if not exists f_teleponareaktp varchar(4),
  add column if not exists f_noteleponktp varchar(15),
  add column if not exists f_golongandarah varchar(10),
  add column if not exists f_anakke varchar(4),
  add column if not exists f_jumlahadik varchar(2),
  add column if not exists f_jumlahkakak varchar(2),
  add column if not exists f_namasekolahasal varchar(50),
  add column if not exists f_namaortu varchar(50),
  add column if not exists f_namajalanortu varchar(50),
  add column if not exists f_norumahortu varchar(4),
  add column if not exists f_kodertortu varchar(2),
  add column if not exists f_koderwortu varchar(2),
  add column if not exists f_kodetempatortu varchar(5),
  add column if not exists f_kodeposortu varchar(5),
  add column if not exists f_statusortu varchar(10),
  add column if not exists f_tgllahirortu date,
  add column if not exists f_teleponareaortu varchar(4),
  add column if not exists f_noteleponortu varchar(15),
  add column if not exists f_jabatanortu varchar(10),
  add column if not exists f_teleponareakantorortu varchar(4),
  add column if not exists f_noteleponkantorortu varchar(15);

-- The layouts of the two scanned pages of the re-registration form, beside the
-- registration layouts of t_formatscan (their field names are the columns without "f_"):
--   ulang1  152 characters: the identity-card page
--   ulang2  162 characters or more: the school and parents page; what follows column 162
--           is the reader's padding and is not read
-- Both pages start with the test number the applicant wrote on the sheet.
delete from t_formatscan where f_jenis in ('ulang1', 'ulang2');
insert into t_formatscan (f_jenis, f_urutan, f_field, f_posisi, f_panjang, f_keterangan)
select f.jenis, f.urutan, f.field,
       1 + coalesce(sum(f.panjang) over (partition by f.jenis order by f.urutan
                                         rows between unbounded preceding and 1 preceding), 0),
       f.panjang, f.keterangan
  from (values
    ('ulang1', 1, 'noujian', 6, 'nomor ujian'),
    ('ulang1', 2, 'namaijazah', 50, 'nama sesuai ijazah'),
    ('ulang1', 3, 'alamatktp', 50, 'alamat sesuai KTP'),
    ('ulang1', 4, 'norumahktp', 4, 'nomor rumah'),
    ('ulang1', 5, 'kodertktp', 2, 'RT'),
    ('ulang1', 6, 'koderwktp', 2, 'RW'),
    ('ulang1', 7, 'kodetempatktp', 5, 'kode tempat'),
    ('ulang1', 8, 'kodeposktp', 5, 'kodepos'),
    ('ulang1', 9, 'teleponareaktp', 4, 'kode area telepon'),
    ('ulang1', 10, 'noteleponktp', 15, 'telepon'),
    ('ulang1', 11, 'golongandarah', 2, 'golongan darah (k_golongandarah)'),
    ('ulang1', 12, 'anakke', 3, 'anak ke'),
    ('ulang1', 13, 'jumlahadik', 2, 'jumlah adik'),
    ('ulang1', 14, 'jumlahkakak', 2, 'jumlah kakak'),
    ('ulang2', 1, 'noujian', 6, 'nomor ujian'),
    ('ulang2', 2, 'namasekolahasal', 30, 'sekolah asal'),
    ('ulang2', 3, 'namaortu', 30, 'nama orang tua'),
    ('ulang2', 4, 'statusortu', 1, 'status orang tua (k_statusortu)'),
    ('ulang2', 5, 'namajalanortu', 30, 'alamat orang tua'),
    ('ulang2', 6, 'norumahortu', 4, 'nomor rumah'),
    ('ulang2', 7, 'kodertortu', 2, 'RT'),
    ('ulang2', 8, 'koderwortu', 2, 'RW'),
    ('ulang2', 9, 'kodetempatortu', 5, 'kode tempat'),
    ('ulang2', 10, 'kodeposortu', 5, 'kodepos'),
    ('ulang2', 11, 'tgllahirortu', 8, 'tanggal lahir orang tua DDMMYYYY, kosong bila tidak diisi'),
    ('ulang2', 12, 'teleponareaortu', 4, 'kode area telepon rumah'),
    ('ulang2', 13, 'noteleponortu', 15, 'telepon rumah'),
    ('ulang2', 14, 'jabatanortu', 1, 'jabatan orang tua (k_jabatanortu)'),
    ('ulang2', 15, 'teleponareakantorortu', 4, 'kode area telepon kantor'),
    ('ulang2', 16, 'noteleponkantorortu', 15, 'telepon kantor'))
    as f (jenis, urutan, field, panjang, keterangan);

-- The accepted applicant a re-registration desk works on; null when there is none.
create or replace function fn_camarudaftarulang(angkatan text, kelompok text, jalurmasuk text, noujian text,
                                                lokasi text) returns integer
language sql stable as $$
  select c.f_camaru_id from t_camaru c
   where (c.f_angkatan, c.f_kelompokstudi, c.f_jalurmasuk, c.f_noujian) = (angkatan, kelompok, jalurmasuk, noujian)
     and c.f_lokasipendaftaran = lokasi and c.f_progditerima is not null and c.f_kelas is not null
   limit 1
$$;

-- The verdict on a scanned re-registration page: '' when it may be stored, otherwise the
-- first fault found. A sheet belongs to the applicant on the desk only: its test number
-- must be his.
create or replace function fn_verifikasidaftarulang(jenis text, angkatan text, kelompok text, baris text,
                                                    jalurmasuk text, noujian text, lokasi text)
returns text language plpgsql stable as $$
declare
  nomor text := fn_fieldscan(jenis, 'noujian', baris);
  kode text;
  known boolean;
  k record;
begin
  if length(coalesce(baris, '')) < fn_panjangformatscan(jenis) then
    return 'PANJANG BARIS ' || length(coalesce(baris, '')) || ' KURANG DARI ' || fn_panjangformatscan(jenis);
  end if;
  if nomor is distinct from noujian then
    return 'NOMOR UJIAN ' || coalesce(nomor, '') || ' PADA LEMBAR SCAN BUKAN NOMOR UJIAN CAMARU ' || coalesce(noujian, '');
  end if;
  if fn_camarudaftarulang(angkatan, kelompok, jalurmasuk, noujian, lokasi) is null then
    return 'NOMOR UJIAN ' || nomor || ' TIDAK ADA DALAM DAFTAR CAMARU YANG LOLOS UJIAN';
  end if;
  for k in select * from (values ('golongandarah', 'k_golongandarah'), ('statusortu', 'k_statusortu'),
                                 ('jabatanortu', 'k_jabatanortu')) as t (field, tabel) loop
    kode := fn_fieldscan(jenis, k.field, baris);
    execute format('select exists (select 1 from %I where f_kode = $1)', k.tabel) into known using kode;
    if coalesce(kode, '') <> '' and not known then
      return 'KODE ' || upper(k.field) || ' (' || kode || ') TIDAK DIKENAL';
    end if;
  end loop;
  kode := fn_fieldscan(jenis, 'tgllahirortu', baris);
  if coalesce(kode, '') <> '' and fn_tanggalscan(kode) is null then
    return 'TANGGAL LAHIR ORANG TUA ' || kode || ' TIDAK BENAR';
  end if;
  return '';
end
$$;

create or replace function fn_konversidaftarulang_page1_verifikasi(angkatan text, kelompok text, baris text,
                                                                  jalurmasuk text, noujian text, lokasipendaftaran text)
returns text language sql stable as $$
  select fn_verifikasidaftarulang('ulang1', angkatan, kelompok, baris, jalurmasuk, noujian, lokasipendaftaran)
$$;

create or replace function fn_konversidaftarulang_page2_verifikasi(angkatan text, kelompok text, baris text,
                                                                  jalurmasuk text, noujian text, lokasipendaftaran text)
returns text language sql stable as $$
  select fn_verifikasidaftarulang('ulang2', angkatan, kelompok, baris, jalurmasuk, noujian, lokasipendaftaran)
$$;

-- Stores a verified page into the applicant's record; a blank field stores no value. A line
-- the verification refuses is refused here too, so nothing is stored from it.
create or replace function fn_konversidaftarulang_page1(angkatan text, kelompok text, baris text,
                                                       jalurmasuk text, noujian text, lokasipendaftaran text)
returns text language plpgsql as $$
declare
  verdict text := fn_verifikasidaftarulang('ulang1', angkatan, kelompok, baris, jalurmasuk, noujian, lokasipendaftaran);
  f text := 'ulang1';
begin
  if verdict <> '' then
    raise exception '%', verdict using errcode = '22023';
  end if;
  update t_camaru set
    f_namaijazah = nullif(fn_fieldscan(f, 'namaijazah', baris), ''),
    f_alamatktp = nullif(fn_fieldscan(f, 'alamatktp', baris), ''),
    f_norumahktp = nullif(fn_fieldscan(f, 'norumahktp', baris), ''),
    f_kodertktp = nullif(fn_fieldscan(f, 'kodertktp', baris), ''),
    f_koderwktp = nullif(fn_fieldscan(f, 'koderwktp', baris), ''),
    f_kodetempatktp = nullif(fn_fieldscan(f, 'kodetempatktp', baris), ''),
    f_kodeposktp = nullif(fn_fieldscan(f, 'kodeposktp', baris), ''),
    f_teleponareaktp = nullif(fn_fieldscan(f, 'teleponareaktp', baris), ''),
    f_noteleponktp = nullif(fn_fieldscan(f, 'noteleponktp', baris), ''),
    f_golongandarah = nullif(fn_fieldscan(f, 'golongandarah', baris), ''),
    f_anakke = nullif(fn_fieldscan(f, 'anakke', baris), ''),
    f_jumlahadik = nullif(fn_fieldscan(f, 'jumlahadik', baris), ''),
    f_jumlahkakak = nullif(fn_fieldscan(f, 'jumlahkakak', baris), ''),
    f_tanggalupdate = now()
  where f_camaru_id = fn_camarudaftarulang(angkatan, kelompok, jalurmasuk, noujian, lokasipendaftaran);
  return noujian;
end
$$;

-- The second page takes the track before the line.
create or replace function fn_konversidaftarulang_page2(angkatan text, kelompok text, jalurmasuk text,
                                                       baris text, noujian text, lokasipendaftaran text)
returns text language plpgsql as $$
declare
  verdict text := fn_verifikasidaftarulang('ulang2', angkatan, kelompok, baris, jalurmasuk, noujian, lokasipendaftaran);
  f text := 'ulang2';
begin
  if verdict <> '' then
    raise exception '%', verdict using errcode = '22023';
  end if;
  update t_camaru set
    f_namasekolahasal = nullif(fn_fieldscan(f, 'namasekolahasal', baris), ''),
    f_namaortu = nullif(fn_fieldscan(f, 'namaortu', baris), ''),
    f_statusortu = nullif(fn_fieldscan(f, 'statusortu', baris), ''),
    f_namajalanortu = nullif(fn_fieldscan(f, 'namajalanortu', baris), ''),
    f_norumahortu = nullif(fn_fieldscan(f, 'norumahortu', baris), ''),
    f_kodertortu = nullif(fn_fieldscan(f, 'kodertortu', baris), ''),
    f_koderwortu = nullif(fn_fieldscan(f, 'koderwortu', baris), ''),
    f_kodetempatortu = nullif(fn_fieldscan(f, 'kodetempatortu', baris), ''),
    f_kodeposortu = nullif(fn_fieldscan(f, 'kodeposortu', baris), ''),
    f_tgllahirortu = fn_tanggalscan(fn_fieldscan(f, 'tgllahirortu', baris)),
    f_teleponareaortu = nullif(fn_fieldscan(f, 'teleponareaortu', baris), ''),
    f_noteleponortu = nullif(fn_fieldscan(f, 'noteleponortu', baris), ''),
    f_jabatanortu = nullif(fn_fieldscan(f, 'jabatanortu', baris), ''),
    f_teleponareakantorortu = nullif(fn_fieldscan(f, 'teleponareakantorortu', baris), ''),
    f_noteleponkantorortu = nullif(fn_fieldscan(f, 'noteleponkantorortu', baris), ''),
    f_tanggalupdate = now()
  where f_camaru_id = fn_camarudaftarulang(angkatan, kelompok, jalurmasuk, noujian, lokasipendaftaran);
  return noujian;
end
$$;

-- The evaluation after re-registration, for one applicant: a reserve ('C') who has
-- re-registered moves into a place that a dropped applicant freed in his programme's
-- morning class ('A'), else its evening class ('B'). A place is free while the class holds
-- fewer applicants who have not dropped out than its capacity. The class and programme
-- held before are kept (f_kelas_original, f_progditerima_original) and he is placed in
-- the study programme of his new class on the given campus. Anyone else stays as he is.
-- Returns the class he moved into, or ''.
create or replace function fn_evaluasidaftarulangcamaru_cadangan(camaru_id integer, lokasikampus integer)
returns text language plpgsql as $$
declare
  c t_camaru%rowtype;
  kodeprogdi text;
  kelas text;
  jenis integer;
begin
  select * into c from t_camaru where f_camaru_id = camaru_id for update;
  if not found or c.f_kelas is distinct from 'C' or c.f_statusdaftarulang <> 1 then
    return '';
  end if;
  select p.f_kodeprogdi into kodeprogdi from t_progdipmb p
   where p.f_kelompokstudi = c.f_kelompokstudi and p.f_kodepmb = c.f_progditerima;
  foreach kelas in array array['A', 'B'] loop
    jenis := case kelas when 'A' then 1 else 2 end;
    if fn_totalditerimaprogdicamaru(c.f_angkatan, c.f_kelompokstudi, c.f_progditerima, kelas)
       < fn_jumlahkapasitascamaru(kodeprogdi, c.f_angkatan, jenis) then
      update t_camaru set f_kelas_original = coalesce(f_kelas_original, f_kelas),
                          f_progditerima_original = coalesce(f_progditerima_original, f_progditerima),
                          f_kelas = kelas
       where f_camaru_id = camaru_id;
      update t_camaru set f_progdi_id = coalesce(fn_idprogdi_camaru(camaru_id, lokasikampus), f_progdi_id)
       where f_camaru_id = camaru_id;
      return kelas;
    end if;
  end loop;
  return '';
end
$$;
