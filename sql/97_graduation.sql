-- Warning letters from absence, the master register's code names, and the officials and
-- staff numbers that sign letters.

-- Staff number to staff id: the signer of a letter is stored by id. 0 (the staff row that
-- stands for nobody) when no member of staff has that number.
create or replace function fn_pegawai_id(nip text) returns integer
language sql stable parallel safe as $$
  select coalesce((select p.f_pegawai_id from t_pegawai p where p.f_nip = fn_pegawai_id.nip), 0)
$$;

-- The head of a department, by name and by staff number as t_pegawai stores it.
create or replace function fn_namakajur(jurusan_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select fn_namapegawai(j.f_kajur) from t_jurusan j
                    where j.f_jurusan_id = fn_namakajur.jurusan_id), '')
$$;

create or replace function fn_nipkajur(jurusan_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select fn_nippegawai(j.f_kajur) from t_jurusan j
                    where j.f_jurusan_id = fn_nipkajur.jurusan_id), '')
$$;

-- The staff id of an institution official: 'direktur' and 'pudir1' to 'pudir4' stand in
-- the first faculty row by its order. 0 for another title or an empty post.
create or replace function fn_pejabat_id(jabatan text) returns integer
language sql stable parallel safe as $$
  select coalesce((select case lower(fn_pejabat_id.jabatan)
                            when 'direktur' then f.f_direktur
                            when 'pudir1' then f.f_pembantu1
                            when 'pudir2' then f.f_pembantu2
                            when 'pudir3' then f.f_pembantu3
                            when 'pudir4' then f.f_pembantu4
                            else 0 end
                     from t_fakultas f order by f.f_urutanfakultas, f.f_fakultas_id limit 1), 0)
$$;

-- The official's staff number exactly as t_pegawai holds it (no spacing added), so that
-- fn_pegawai_id finds the signer again.
create or replace function fn_nippejabat_1(jabatan text) returns text
language sql stable parallel safe as $$
  select fn_nippegawai(fn_pejabat_id(jabatan))
$$;

-- The semester a student is in during a period: two per academic year since the intake
-- (three for term-based programmes), counting the period's own.
create or replace function fn_semestermhs(mahasiswa_id integer, thakad text, semester smallint) returns integer
language sql stable parallel safe as $$
  select ((cint(left(fn_semestermhs.thakad, 4)) - cint(m.f_angkatan))
          * case when m.f_programpendidikan = 'A' then 2 else 3 end + fn_semestermhs.semester)::integer
    from t_mahasiswa m
   where m.f_mahasiswa_id = fn_semestermhs.mahasiswa_id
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
