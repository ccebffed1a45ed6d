-- Graduation and its cancellation, the register view's graduation columns, warning letters
-- from absence, the master register's code names, and the staff numbers that sign letters.

-- Staff number to staff id: the signer of a letter is stored by id. 0 (the staff row that
-- stands for nobody) when no member of staff has that number.
create or replace function fn_pegawai_id(nip text) returns integer
language sql stable parallel safe as $$
  select coalesce((select p.f_pegawai_id from t_pegawai p where p.f_nip = fn_pegawai_id.nip), 0)
$$;

-- The official's staff number exactly as t_pegawai holds it (no spacing added), so that
-- fn_pegawai_id finds the signer again.
create or replace function fn_nippejabat_1(jabatan text) returns text
language sql stable parallel safe as $$
  select fn_nippegawai(fn_pegawaipejabat(jabatan))
$$;

-- Unexcused lesson hours of a student in a period, and the first and last day the
-- attendance of the period holds for him. Daily attendance records regular teaching
-- (mode 1) only.
create or replace function fn_alpasemester(mahasiswa_id integer, thakad text, semester smallint,
                                           perkuliahan smallint) returns integer
language sql stable parallel safe as $$
  select coalesce(sum(a.f_jam_alpha), 0)::integer
    from t_mahasiswaabsensi a
   where (a.f_mahasiswa_id, a.f_thakad, a.f_semester)
         = (fn_alpasemester.mahasiswa_id, fn_alpasemester.thakad, fn_alpasemester.semester)
     and fn_alpasemester.perkuliahan = 1
$$;

create or replace function fn_awalabsensimahasiswa(mahasiswa_id integer, thakad text, semester smallint,
                                                   perkuliahan smallint) returns date
language sql stable parallel safe as $$
  select min(a.f_tanggal)
    from t_mahasiswaabsensi a
   where (a.f_mahasiswa_id, a.f_thakad, a.f_semester)
         = (fn_awalabsensimahasiswa.mahasiswa_id, fn_awalabsensimahasiswa.thakad, fn_awalabsensimahasiswa.semester)
     and fn_awalabsensimahasiswa.perkuliahan = 1
$$;

create or replace function fn_akhirabsensimahasiswa(mahasiswa_id integer, thakad text, semester smallint,
                                                    perkuliahan smallint) returns date
language sql stable parallel safe as $$
  select max(a.f_tanggal)
    from t_mahasiswaabsensi a
   where (a.f_mahasiswa_id, a.f_thakad, a.f_semester)
         = (fn_akhirabsensimahasiswa.mahasiswa_id, fn_akhirabsensimahasiswa.thakad, fn_akhirabsensimahasiswa.semester)
     and fn_akhirabsensimahasiswa.perkuliahan = 1
$$;

-- One warning letter per student, academic year, semester and level ('1' to '3'); it
-- goes with the student. The signer is a staff id.
create table if not exists t_suratperingatan (
  f_mahasiswa_id integer not null references t_mahasiswa (f_mahasiswa_id) on delete cascade,
  f_thakad varchar(9) not null,
  f_semester smallint not null,
  f_jenissp varchar(1) not null check (f_jenissp in ('1', '2', '3')),
  f_nomorsurat varchar(25) not null default '',
  f_tglsurat date,
  f_penandatangan integer not null default 0 references t_pegawai (f_pegawai_id),
  f_tglawalabsensi date,
  f_tglalkhirabsensi date,
  f_jumlahjam integer not null default 0,
  primary key (f_mahasiswa_id, f_thakad, f_semester, f_jenissp)
);

create or replace view v_suratperingatan as
  select s.f_mahasiswa_id, s.f_thakad, s.f_semester, s.f_jenissp, s.f_nomorsurat, s.f_tglsurat,
         s.f_penandatangan, s.f_tglawalabsensi, s.f_tglalkhirabsensi, s.f_jumlahjam,
         m.f_nim, m.f_nama, m.f_jurusan_id, m.f_progdi_id, m.fn_namaprogdi, m.fn_namajurusan, m.fn_waktukuliah
    from t_suratperingatan s
    join v_mahasiswa m on m.f_mahasiswa_id = s.f_mahasiswa_id;

-- Names of the register's codes; empty for an unknown code.
create or replace function fn_pendidikanterakhirortu(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select k.f_nama from k_pendidikanortu k where k.f_kode = kode), '')
$$;

create or replace function fn_pekerjaanortu(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select k.f_nama from k_pekerjaanortu k where k.f_kode = kode), '')
$$;

create or replace function fn_golongandarah(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select k.f_nama from k_golongandarah k where k.f_kode = kode), '')
$$;

create or replace function fn_kelamin(kode text) returns text
language sql stable parallel safe as $$
  select coalesce((select k.f_nama from k_jeniskelamin k where k.f_kode = kode), '')
$$;

-- Credit units a student has completed: the lettered courses of his transcript.
create or replace function fn_skstempuh(mahasiswa_id integer) returns integer
language sql stable parallel safe as $$
  select coalesce(sum(mk.f_sks), 0)::integer
    from t_transkrip t
    join t_matakuliah mk on mk.f_matakuliah_id = t.f_matakuliah_id
   where t.f_mahasiswa_id = fn_skstempuh.mahasiswa_id
     and btrim(t.f_nilaihuruf) <> ''
$$;

-- The programme's level in words, as certificates print it ("DIPLOMA III").
create or replace function fn_keteranganjenjang(progdi_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select case v.f_jenjangstudi
                            when 'A' then 'DOKTOR (S3)'
                            when 'B' then 'MAGISTER (S2)'
                            when 'C' then 'SARJANA (S1)'
                            when 'D' then 'DIPLOMA IV'
                            when 'E' then 'DIPLOMA III'
                            when 'F' then 'DIPLOMA II'
                            when 'G' then 'DIPLOMA I'
                            else '' end
                     from v_progdi v where v.f_progdi_id = fn_keteranganjenjang.progdi_id), '')
$$;

-- Graduation: an active or graduated student with a graduation date (the 1899 placeholder
-- of an empty date is none) becomes 'L'; one without is passed over. Returns the status
-- the student has afterwards. A student who is neither active nor graduated is refused.
create or replace function fn_proseskelulusanmhs(mahasiswa_id integer) returns text
language plpgsql as $$
declare
  m record;
begin
  select f_statusaktif, f_tgllulus into m from t_mahasiswa where f_mahasiswa_id = fn_proseskelulusanmhs.mahasiswa_id
     for update;
  if not found then
    raise exception 'MAHASISWA TIDAK DITEMUKAN' using errcode = 'P0002';
  end if;
  if m.f_statusaktif not in ('A', 'L') then
    raise exception 'STATUS MAHASISWA BUKAN AKTIF ATAU LULUS' using errcode = '22023';
  end if;
  if m.f_tgllulus is null or extract(year from m.f_tgllulus) < 1900 then
    return m.f_statusaktif;
  end if;
  update t_mahasiswa set f_statusaktif = 'L' where f_mahasiswa_id = fn_proseskelulusanmhs.mahasiswa_id;
  return 'L';
end
$$;

-- Cancelling graduation: a graduate becomes active again; his graduation date stays for a
-- later graduation. An active student stays as he is; any other status is refused.
create or replace function fn_prosesbatalkelulusanmhs(mahasiswa_id integer) returns text
language plpgsql as $$
declare
  status text;
begin
  select f_statusaktif into status from t_mahasiswa where f_mahasiswa_id = fn_prosesbatalkelulusanmhs.mahasiswa_id
     for update;
  if not found then
    raise exception 'MAHASISWA TIDAK DITEMUKAN' using errcode = 'P0002';
  end if;
  if status not in ('A', 'L') then
    raise exception 'STATUS MAHASISWA BUKAN AKTIF ATAU LULUS' using errcode = '22023';
  end if;
  update t_mahasiswa set f_statusaktif = 'A' where f_mahasiswa_id = fn_prosesbatalkelulusanmhs.mahasiswa_id;
  return 'A';
end
$$;
