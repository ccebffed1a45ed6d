-- A code or a reference row that other rows still use is never deleted: the delete is
-- refused in the operators' words, naming what uses it. The keys declared in the schema
-- would refuse it too, but in the server's own text naming tables and constraints; many
-- code columns have no key at all (they hold '' for "not given", and scanned forms and web
-- registrations bring codes from outside), and there a delete would leave rows with a code
-- that names nothing. So one check runs before the delete of every such row: the declared
-- keys that do not cascade, and the code columns listed below.

-- What the operators call the tables that use codes and reference rows.
create or replace function fn_namatabel(tabel text) returns text
language sql immutable parallel safe as $$
  select coalesce((select v.nama from (values
      ('t_mahasiswa', 'DATA MAHASISWA'),
      ('t_mahasiswahistori', 'RIWAYAT STATUS MAHASISWA'),
      ('t_mahasiswabaru', 'DATA MAHASISWA BARU'),
      ('t_camaru', 'DATA CAMARU'),
      ('t_camaru_web', 'DATA CAMARU WEB'),
      ('web_registrasi', 'DATA REGISTRASI WEB'),
      ('t_pegawai', 'DATA PEGAWAI'),
      ('t_matakuliah', 'DATA MATAKULIAH'),
      ('t_fakultas', 'DATA FAKULTAS'),
      ('t_jurusan', 'DATA JURUSAN'),
      ('t_progdi', 'DATA PROGRAM STUDI'),
      ('t_progdipmb', 'PROGRAM STUDI PMB'),
      ('t_ruang', 'DATA RUANG'),
      ('t_jadwal', 'JADWAL KULIAH'),
      ('t_jadwaldosen', 'JADWAL DOSEN'),
      ('t_jadwalpertemuan', 'JADWAL PERTEMUAN'),
      ('t_jadwalujian', 'JADWAL UJIAN'),
      ('t_transkrip', 'TRANSKRIP NILAI'),
      ('t_penandatangan', 'PENANDATANGAN'),
      ('t_suratperingatan', 'SURAT PERINGATAN'),
      ('t_keuangan', 'KEUANGAN MAHASISWA'),
      ('t_keuanganmahasiswabaru', 'KEUANGAN MAHASISWA BARU'),
      ('t_jenisreduksi', 'JENIS REDUKSI'),
      ('k_kabupaten', 'TABEL KABUPATEN'),
      ('k_smu', 'TABEL SMU'),
      ('k_gelarjenjang', 'GELAR JENJANG STUDI'),
      ('t_daftarpilihanjurusankerjasama', 'PILIHAN KERJASAMA'),
      ('t_penjualanformulir', 'PENJUALAN FORMULIR'),
      ('t_tarifcamaru', 'TARIF CAMARU'),
      ('t_materiujian', 'MATERI UJIAN'),
      ('t_kodemateriujian', 'KODE MATERI UJIAN'),
      ('t_web_progdi', 'PROGRAM STUDI WEB'),
      ('t_kurikulum', 'DATA KURIKULUM'),
      ('t_absensidosen', 'ABSENSI DOSEN')) v (tabel, nama)
     where v.tabel = fn_namatabel.tabel),
    'TABEL ' || upper(regexp_replace(tabel, '^[tk]_', '')))
$$;

-- The code columns that no key ties to their table: the table and column of the code,
-- the table and column that hold it.
create or replace function fn_kodetanpakunci()
returns table (tabelkode text, kolomkode text, tabel text, kolom text)
language sql immutable parallel safe as $$
  select * from (values
    ('k_agama', 'f_kode', 't_mahasiswa', 'f_agama'),
    ('k_agama', 'f_kode', 't_camaru', 'f_agama'),
    ('k_agama', 'f_kode', 't_camaru_web', 'f_agama'),
    ('k_agama', 'f_kode', 'web_registrasi', 'f_agama'),
    ('k_jurusansmu', 'f_kode', 't_mahasiswa', 'f_jurusansmu'),
    ('k_jurusansmu', 'f_kode', 't_camaru', 'f_jurusansmu'),
    ('k_jurusansmu', 'f_kode', 't_camaru_web', 'f_jurusansmu'),
    ('k_jeniskelamin', 'f_kode', 't_mahasiswa', 'f_jeniskelamin'),
    ('k_jeniskelamin', 'f_kode', 't_camaru', 'f_jeniskelamin'),
    ('k_jeniskelamin', 'f_kode', 't_camaru_web', 'f_jeniskelamin'),
    ('k_jeniskelamin', 'f_kode', 'web_registrasi', 'f_jeniskelamin'),
    ('k_jeniskelamin', 'f_kode', 't_mahasiswabaru', 'f_jeniskelamin'),
    ('k_jeniskelamin', 'f_kode', 't_pegawai', 'f_jeniskelamin'),
    ('k_kodetempat', 'f_kode', 't_mahasiswa', 'f_kodetempat'),
    ('k_kodetempat', 'f_kode', 't_mahasiswa', 'f_kodettl'),
    ('k_kodetempat', 'f_kode', 't_mahasiswa', 'f_kodetempatortu'),
    ('k_kodetempat', 'f_kode', 't_camaru', 'f_kodetempat'),
    ('k_kodetempat', 'f_kode', 't_camaru', 'f_kodettl'),
    ('k_kodetempat', 'f_kode', 't_camaru', 'f_kodetempatortu'),
    ('k_pekerjaanortu', 'f_kode', 't_mahasiswa', 'f_pekerjaanortu'),
    ('k_pekerjaanortu', 'f_kode', 't_camaru', 'f_pekerjaanortu'),
    ('k_penghasilan', 'f_kode', 't_mahasiswa', 'f_penghasilanortu'),
    ('k_penghasilan', 'f_kode', 't_camaru', 'f_penghasilanortu'),
    ('k_pendidikanortu', 'f_kode', 't_mahasiswa', 'f_pendidikanayah'),
    ('k_pendidikanortu', 'f_kode', 't_mahasiswa', 'f_pendidikanibu'),
    ('k_pendidikanortu', 'f_kode', 't_camaru', 'f_pendidikanayah'),
    ('k_pendidikanortu', 'f_kode', 't_camaru', 'f_pendidikanibu'),
    ('k_statusaktifmhs', 'f_kode', 't_mahasiswa', 'f_statusaktif'),
    ('k_statusaktifmhs', 'f_kode', 't_mahasiswahistori', 'f_statusaktif'),
    ('k_pendidikantertinggi', 'f_kode', 't_pegawai', 'f_pendidikantertinggi'),
    ('k_jabatanakademik', 'f_kode', 't_pegawai', 'f_jabatanakademik'),
    ('k_ikatankerja', 'f_kode', 't_pegawai', 'f_statusikatankerja'),
    ('k_statusaktifdosen', 'f_kode', 't_pegawai', 'f_statusaktivitas'),
    ('k_data', 'f_kode', 't_pegawai', 'f_statusaktamengajar'),
    ('k_data', 'f_kode', 't_pegawai', 'f_statussuratijinajarasal'),
    ('k_data', 'f_kode', 't_camaru', 'f_data'),
    ('k_jenismatakuliah', 'f_kode', 't_matakuliah', 'f_jenismatakuliah'),
    ('k_kelompokmatakuliah', 'f_kode', 't_matakuliah', 'f_kelompokmk'),
    ('k_kelompokmatakuliah_ikw', 'f_kode', 't_matakuliah', 'f_kelompokmatakuliah_ikw'),
    ('k_jeniskurikulum', 'f_kode', 't_matakuliah', 'f_jeniskurikulum'),
    ('k_smu', 'f_kode', 't_mahasiswa', 'f_kodesmu'),
    ('k_smu', 'f_kode', 't_camaru', 'f_kodesmu'),
    ('k_pti', 'f_kode', 't_pegawai', 'f_kodeptiinduk'),
    ('t_fakultas', 'f_fakultas_id', 't_jurusan', 'f_fakultas_id'),
    ('t_jurusan', 'f_jurusan_id', 't_mahasiswa', 'f_jurusan_id'),
    ('t_progdi', 'f_progdi_id', 't_mahasiswa', 'f_progdi_id'),
    ('t_progdi', 'f_progdi_id', 't_camaru', 'f_progdi_id'),
    ('t_kurikulum', 'f_kurikulum', 't_progdi', 'f_kurikulum'),
    ('t_kurikulum', 'f_kurikulum', 't_matakuliah', 'f_kurikulum'),
    ('t_pegawai', 'f_pegawai_id', 't_absensidosen', 'f_pegawai_id')) v
$$;

-- Refuses the delete of a row that another row still uses, naming the first user found.
-- Keys that cascade or set null on delete leave the delete to them.
create or replace function fn_tolakhapusdipakai() returns trigger
language plpgsql as $$
declare
  lama constant jsonb := to_jsonb(old);
  r record;
  dipakai boolean;
begin
  for r in
    select c.conrelid::regclass::text as tabel,
           format('select exists (select 1 from %s where (%s) = (%s))', c.conrelid::regclass,
                  string_agg(quote_ident(fa.attname), ', ' order by k.n),
                  string_agg(format('($1 ->> %L)::%s', pa.attname, format_type(pa.atttypid, pa.atttypmod)),
                             ', ' order by k.n)) as periksa
      from pg_constraint c
      cross join lateral unnest(c.conkey, c.confkey) with ordinality k (fk, pk, n)
      join pg_attribute fa on fa.attrelid = c.conrelid and fa.attnum = k.fk
      join pg_attribute pa on pa.attrelid = c.confrelid and pa.attnum = k.pk
     where c.contype = 'f' and c.confrelid = tg_relid and c.confdeltype in ('a', 'r')
     group by c.oid, c.conrelid
    union all
    select p.tabel,
           format('select exists (select 1 from %I where %I::text = ($1 ->> %L))', p.tabel, p.kolom, p.kolomkode)
      from fn_kodetanpakunci() p
     where p.tabelkode = tg_table_name and to_regclass(p.tabel) is not null
  loop
    execute r.periksa into dipakai using lama;
    if dipakai then
      raise exception '% MASIH DIPAKAI DI %, TIDAK DAPAT DIHAPUS',
        coalesce('KODE ' || (lama ->> 'f_kode'), 'DATA'), fn_namatabel(r.tabel)
        using errcode = '23503';
    end if;
  end loop;
  return old;
end
$$;

-- The code tables and the reference data that the reference windows delete from, as the
-- declaration of our triggers names them (peran.picu, sql/01_roles.sql).
do $$
declare
  t text;
begin
  for t in select p.tabel from peran.picu p where p.fungsi = 'public.fn_tolakhapusdipakai()' loop
    if to_regclass(t) is not null then
      execute format('create or replace trigger %I before delete on %I
                        for each row execute function fn_tolakhapusdipakai()', t || '_dipakai', t);
    end if;
  end loop;
end
$$;
