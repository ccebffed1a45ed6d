-- Instalments: the agreement of a period (SPP and DPP in up to three instalments each),
-- the registration of a period by its first instalment, the slip rows of one instalment
-- with the late fine, the monitoring view and the signatories of the letters.

-- Who signs the finance office's letters: code '01' signs the instalment agreement.
create table if not exists t_penandatangan (
  f_kode varchar(2) primary key,
  f_pegawai_id integer not null references t_pegawai (f_pegawai_id),
  f_jabatan varchar(100) not null default ''
);

-- The staff number beside fn_namapegawai; row 0 ("nobody") and an unknown id give ''.
create or replace function fn_nippegawai(pegawai_id integer) returns text
language sql stable parallel safe as $$
  select coalesce((select f_nip from t_pegawai
                    where f_pegawai_id = pegawai_id and f_pegawai_id <> 0), '')
$$;

-- The periods a student has been active in, up to and including the given one.
create or replace function fn_jumlahsemesteraktifmhs(mahasiswa_id integer, thakad text, semester smallint,
                                                     perkuliahan smallint)
returns integer
language sql stable parallel safe as $$
  select count(*)::integer from t_mahasiswahistori h
   where h.f_mahasiswa_id = fn_jumlahsemesteraktifmhs.mahasiswa_id and h.f_statusaktif = 'A'
     and (h.f_thakad, h.f_semester) <= (thakad, semester)
$$;

-- Agreements -----------------------------------------------------------------------------

-- A registration by instalment remembers the period's status before it, so that its
-- cancel puts that status back (no history row when there was none).
create table if not exists t_registrasicicilan (
  f_mahasiswa_id integer not null references t_mahasiswa (f_mahasiswa_id) on delete cascade,
  f_thakad varchar(9) not null,
  f_semester smallint not null,
  f_perkuliahan smallint not null default 1,
  f_statussebelum varchar(1),
  f_userupdate varchar(20),
  f_komputer varchar(50),
  f_tanggalupdate timestamp not null default now(),
  primary key (f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan)
);

-- Whether the agreement of the period holds any instalment: an agreement of zeros only
-- is no agreement.
create or replace function fn_adaperjanjiancicilan(mahasiswa_id integer, thakad text, semester smallint,
                                                   perkuliahan smallint)
returns boolean
language sql stable parallel safe as $$
  select exists (select 1 from t_keuanganmhscicilan c
                  where c.f_mahasiswa_id = fn_adaperjanjiancicilan.mahasiswa_id and c.f_thakad = thakad
                    and c.f_semester = semester and c.f_perkuliahan = perkuliahan
                    and (c.f_bayar_1 <> 0 or c.f_bayar_2 <> 0 or c.f_bayar_3 <> 0
                         or c.f_bayardpp_1 <> 0 or c.f_bayardpp_2 <> 0 or c.f_bayardpp_3 <> 0))
$$;

-- Mode 0: the agreement row of the period exists and holds the period's SPP bill (fee
-- type 1) and DPP bill (fee type 2) in whole rupiah. Mode 1 (every close of the agreement
-- dialog): a row whose instalments are all 0 goes, unless the period is registered by
-- instalment, so only real agreements reach the lists. The bills are read under the
-- student's lock (fn_kuncimahasiswa), as every writer of his lines reads them. Returns the
-- rows written.
create or replace function fn_preparecicilanmhs(mahasiswa_id integer, thakad text, semester smallint,
                                                perkuliahan smallint, mode integer)
returns integer
language plpgsql as $$
declare
  n integer;
begin
  perform fn_cekperiodemhs(mahasiswa_id, thakad, semester);
  if mode = 0 then
    perform fn_kuncimahasiswa(mahasiswa_id);
    insert into t_keuanganmhscicilan (f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan, f_tagihan, f_tagihan_dpp)
    values (mahasiswa_id, thakad, semester, perkuliahan,
            realtoint(fn_tagihanmhs(mahasiswa_id, 1, thakad, semester, perkuliahan)),
            realtoint(fn_tagihanmhs(mahasiswa_id, 2, thakad, semester, perkuliahan)))
    on conflict on constraint t_keuanganmhscicilan_periode
    do update set f_tagihan = excluded.f_tagihan, f_tagihan_dpp = excluded.f_tagihan_dpp;
  elsif mode = 1 then
    delete from t_keuanganmhscicilan c
     where c.f_mahasiswa_id = fn_preparecicilanmhs.mahasiswa_id and c.f_thakad = thakad
       and c.f_semester = semester and c.f_perkuliahan = perkuliahan
       and c.f_bayar_1 = 0 and c.f_bayar_2 = 0 and c.f_bayar_3 = 0
       and c.f_bayardpp_1 = 0 and c.f_bayardpp_2 = 0 and c.f_bayardpp_3 = 0
       and not exists (select 1 from t_registrasicicilan r
                        where r.f_mahasiswa_id = c.f_mahasiswa_id and r.f_thakad = c.f_thakad
                          and r.f_semester = c.f_semester and r.f_perkuliahan = c.f_perkuliahan);
  else
    raise exception 'MODE % TIDAK SAH', coalesce(mode::text, '') using errcode = '22023';
  end if;
  get diagnostics n = row_count;
  return n;
end
$$;

-- Registers the period by instalment: status 'A'. A period without a saved agreement is
-- refused; a period already registered by instalment stays as it is. True when this call
-- registered it. The period's status is written under the student's lock, so it never
-- crosses a payment that registers the period at the same time.
create or replace function fn_registrasimhscicil(mahasiswa_id integer, thakad text, semester smallint,
                                                 perkuliahan smallint, username text, komputer text)
returns boolean
language plpgsql as $$
begin
  perform fn_cekperiodemhs(mahasiswa_id, thakad, semester);
  perform fn_kuncimahasiswa(mahasiswa_id);
  if not fn_adaperjanjiancicilan(mahasiswa_id, thakad, semester, perkuliahan) then
    raise exception 'PERJANJIAN CICILAN PERIODE % BELUM DISIMPAN', thakad using errcode = '22023';
  end if;
  if exists (select 1 from t_registrasicicilan r
              where r.f_mahasiswa_id = mahasiswa_id and r.f_thakad = thakad
                and r.f_semester = semester and r.f_perkuliahan = perkuliahan) then
    return false;
  end if;
  insert into t_registrasicicilan (f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan, f_statussebelum,
                                   f_userupdate, f_komputer)
  values (mahasiswa_id, thakad, semester, perkuliahan,
          (select h.f_statusaktif from t_mahasiswahistori h
            where h.f_mahasiswa_id = mahasiswa_id and h.f_thakad = thakad
              and h.f_semester = semester),
          username, komputer);
  perform fn_proseshistorimahasiswa(mahasiswa_id, thakad, semester, 'A');
  return true;
end
$$;

-- Cancels a registration by instalment: the period's status is what it was before. A
-- period not registered by instalment is left alone (false), so the cancel can be pressed
-- freely. Under the student's lock, as the registration.
create or replace function fn_registrasimhsbatalcicil(mahasiswa_id integer, thakad text, semester smallint,
                                                      perkuliahan smallint)
returns boolean
language plpgsql as $$
declare
  reg t_registrasicicilan%rowtype;
begin
  perform fn_kuncimahasiswa(mahasiswa_id);
  delete from t_registrasicicilan r
   where r.f_mahasiswa_id = fn_registrasimhsbatalcicil.mahasiswa_id and r.f_thakad = thakad
     and r.f_semester = semester and r.f_perkuliahan = perkuliahan
  returning * into reg;
  if not found then
    return false;
  end if;
  if reg.f_statussebelum is null then
    delete from t_mahasiswahistori h
     where h.f_mahasiswa_id = reg.f_mahasiswa_id and h.f_thakad = reg.f_thakad and h.f_semester = reg.f_semester;
  else
    update t_mahasiswahistori h set f_statusaktif = reg.f_statussebelum
     where h.f_mahasiswa_id = reg.f_mahasiswa_id and h.f_thakad = reg.f_thakad and h.f_semester = reg.f_semester;
  end if;
  return true;
end
$$;

-- Instalment slips -----------------------------------------------------------------------

-- The deadline of instalment n of the agreement: the SPP deadline, else the DPP one.
create or replace function fn_batascicilan(mahasiswa_id integer, thakad text, semester smallint,
                                           perkuliahan smallint, cicilanke integer)
returns date
language sql stable parallel safe as $$
  select case cicilanke when 1 then coalesce(c.f_batasbayar_1, c.f_batasbayardpp_1)
                        when 2 then coalesce(c.f_batasbayar_2, c.f_batasbayardpp_2)
                        when 3 then coalesce(c.f_batasbayar_3, c.f_batasbayardpp_3) end
    from t_keuanganmhscicilan c
   where c.f_mahasiswa_id = fn_batascicilan.mahasiswa_id and c.f_thakad = thakad
     and c.f_semester = semester and c.f_perkuliahan = perkuliahan
$$;

-- The deadline of instalment n as "DD/MM/YYYY"; empty text when there is none.
create or replace function fn_batasdendatagihancicilan(mahasiswa_id integer, thakad text, semester smallint,
                                                       perkuliahan smallint, cicilanke integer)
returns text
language sql stable parallel safe as $$
  select coalesce(to_char(fn_batascicilan(mahasiswa_id, thakad, semester, perkuliahan, cicilanke), 'DD/MM/YYYY'), '')
$$;

-- What is still open of instalment n of the agreement for SPP (fee type 1) or DPP (fee
-- type 2): what remains unpaid of the fee type's bill, less what the later instalments
-- are agreed to take, never more than instalment n itself (a waived first SPP instalment,
-- 1, takes nothing). Payments settle the earliest instalments first, so an instalment
-- whose share is paid asks nothing. 0 without an agreement.
create or replace function fn_sisacicilanmhs(mahasiswa_id integer, thakad text, semester smallint,
                                             perkuliahan smallint, cicilanke integer, jeniskeuangan integer)
returns numeric
language sql stable parallel safe as $$
  select coalesce((
    select greatest(0, least(b.bagian[cicilanke],
                             fn_tagihanmhs(mahasiswa_id, jeniskeuangan, thakad, semester, perkuliahan)
                             - fn_pembayaranmhs(mahasiswa_id, jeniskeuangan, thakad, semester, perkuliahan)
                             - (select coalesce(sum(x), 0) from unnest(b.bagian[cicilanke + 1:3]) x)))
      from t_keuanganmhscicilan c
     cross join lateral (
       select case jeniskeuangan
                when 1 then array[case when c.f_bayar_1 = 1 then 0 else c.f_bayar_1 end, c.f_bayar_2, c.f_bayar_3]
                when 2 then array[c.f_bayardpp_1, c.f_bayardpp_2, c.f_bayardpp_3] end) b (bagian)
     where c.f_mahasiswa_id = fn_sisacicilanmhs.mahasiswa_id and c.f_thakad = thakad
       and c.f_semester = semester and c.f_perkuliahan = perkuliahan
       and cicilanke between 1 and 3 and jeniskeuangan in (1, 2)), 0)
$$;

-- The question of the late fine when the payment date ("DD/MM/YYYY") lies after the
-- deadline of instalment n and something of it is still open; empty text otherwise (no
-- deadline, paid in time, or nothing left to pay: no fine is asked for a paid instalment).
create or replace function fn_cekbatasdendatagihancicilan(mahasiswa_id integer, thakad text, semester smallint,
                                                          perkuliahan smallint, cicilanke integer, tanggal text)
returns text
language plpgsql stable as $$
declare
  batas date;
  bayar date;
begin
  if tanggal is null or tanggal !~ '^\d{2}/\d{2}/\d{4}$' then
    raise exception 'TANGGAL BAYAR % TIDAK SAH', coalesce(tanggal, '') using errcode = '22023';
  end if;
  bayar := to_date(tanggal, 'DD/MM/YYYY');
  batas := fn_batascicilan(mahasiswa_id, thakad, semester, perkuliahan, cicilanke);
  if batas is null or bayar <= batas
     or fn_sisacicilanmhs(mahasiswa_id, thakad, semester, perkuliahan, cicilanke, 1)
        + fn_sisacicilanmhs(mahasiswa_id, thakad, semester, perkuliahan, cicilanke, 2) = 0 then
    return '';
  end if;
  return 'Tanggal Bayar ' || tanggal || ' Melewati Batas Bayar Cicilan Ke-' || cicilanke || ' ('
         || to_char(batas, 'DD/MM/YYYY') || '). Kenakan Denda Keterlambatan ?';
end
$$;

-- The slip rows of one instalment: the agreed SPP (fee type 1) and DPP (fee type 2)
-- amounts of instalment n and the late fine (fee type 11) when above 0.
create table if not exists t_keuanganmhscicilancetak (
  f_keuanganmhscicilancetak_id integer generated by default as identity primary key,
  f_mahasiswa_id integer not null references t_mahasiswa (f_mahasiswa_id) on delete cascade,
  f_thakad varchar(9) not null,
  f_semester smallint not null,
  f_perkuliahan smallint not null default 1,
  f_cicilanke smallint not null,
  f_jeniskeuangan_id integer not null,
  f_jumlahbayar numeric(15, 0) not null default 0,
  f_tanggalupdate timestamp not null default now()
);
create index if not exists t_keuanganmhscicilancetak_periode
  on t_keuanganmhscicilancetak (f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan, f_cicilanke);

-- Writes the slip rows of instalment n, replacing its earlier rows; returns their number.
-- The slip asks what is still open of the instalment (fn_sisacicilanmhs), so a share
-- already paid is not asked again; an instalment with nothing open is refused, fine and
-- all. Amounts of 0 give no row.
create or replace function fn_preparecetaktagihancicilan(mahasiswa_id integer, thakad text, semester smallint,
                                                         perkuliahan smallint, cicilanke integer, denda numeric)
returns integer
language plpgsql as $$
declare
  c t_keuanganmhscicilan%rowtype;
  spp numeric;
  dpp numeric;
  n integer;
begin
  if cicilanke is null or cicilanke not between 1 and 3 then
    raise exception 'CICILAN KE-% TIDAK SAH', coalesce(cicilanke::text, '') using errcode = '22023';
  end if;
  if denda is null or denda < 0 or denda <> trunc(denda) then
    raise exception 'DENDA % TIDAK SAH', coalesce(denda::text, '') using errcode = '22023';
  end if;
  select * into c from t_keuanganmhscicilan k
   where k.f_mahasiswa_id = fn_preparecetaktagihancicilan.mahasiswa_id and k.f_thakad = thakad
     and k.f_semester = semester and k.f_perkuliahan = perkuliahan;
  if not found then
    raise exception 'PERJANJIAN CICILAN PERIODE % TIDAK DITEMUKAN', coalesce(thakad, '') using errcode = 'P0002';
  end if;
  spp := fn_sisacicilanmhs(mahasiswa_id, thakad, semester, perkuliahan, cicilanke, 1);
  dpp := fn_sisacicilanmhs(mahasiswa_id, thakad, semester, perkuliahan, cicilanke, 2);
  if spp + dpp = 0 then
    raise exception 'CICILAN KE-% PERIODE % SUDAH LUNAS, TIDAK ADA YANG PERLU DIBAYAR', cicilanke, thakad
      using errcode = '22023';
  end if;
  delete from t_keuanganmhscicilancetak k
   where k.f_mahasiswa_id = fn_preparecetaktagihancicilan.mahasiswa_id and k.f_thakad = thakad
     and k.f_semester = semester and k.f_perkuliahan = perkuliahan and k.f_cicilanke = cicilanke;
  insert into t_keuanganmhscicilancetak (f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan, f_cicilanke,
                                         f_jeniskeuangan_id, f_jumlahbayar)
  select mahasiswa_id, thakad, semester, perkuliahan, cicilanke, v.jenis, v.jumlah
    from (values (1, spp), (2, dpp), (11, denda)) as v (jenis, jumlah)
   where v.jumlah > 0
   order by v.jenis;
  get diagnostics n = row_count;
  return n;
end
$$;

create or replace view v_keuanganmhscicilancetak as
  select k.f_keuanganmhscicilancetak_id, k.f_mahasiswa_id, m.f_nim, m.f_nama, k.f_thakad, k.f_semester,
         k.f_perkuliahan, k.f_cicilanke, k.f_jeniskeuangan_id,
         coalesce(j.f_namajeniskeuangan, case k.f_jeniskeuangan_id when 11 then 'DENDA' else '' end)
           as f_namajeniskeuangan,
         k.f_jumlahbayar
    from t_keuanganmhscicilancetak k
    join t_mahasiswa m on m.f_mahasiswa_id = k.f_mahasiswa_id
    left join t_jeniskeuangan j on j.f_jeniskeuangan_id = k.f_jeniskeuangan_id;

-- Monitoring ------------------------------------------------------------------------------

-- The real agreements with what has been paid of the SPP bill they split (fee type 1).
create or replace view v_cicilanmahasiswa as
  select c.f_mahasiswa_id, m.f_nim, m.f_nama, m.f_angkatan, m.f_jurusan_id, m.f_progdi_id,
         c.f_thakad, c.f_semester, c.f_perkuliahan, c.f_tagihan, c.f_bayar_1, c.f_bayar_2, c.f_bayar_3,
         c.f_batasbayar_1, c.f_batasbayar_2, c.f_batasbayar_3, c.f_tagihan_dpp, c.f_bayardpp_1,
         c.f_bayardpp_2, c.f_bayardpp_3, c.f_batasbayardpp_1, c.f_batasbayardpp_2, c.f_batasbayardpp_3,
         fn_pembayaranmhs(c.f_mahasiswa_id, 1, c.f_thakad, c.f_semester, c.f_perkuliahan) as fn_pembayaranmhs
    from t_keuanganmhscicilan c
    join t_mahasiswa m on m.f_mahasiswa_id = c.f_mahasiswa_id
   where fn_adaperjanjiancicilan(c.f_mahasiswa_id, c.f_thakad, c.f_semester, c.f_perkuliahan);

-- Programme finance reports -----------------------------------------------------------------

-- Fee groups: five groups of fee types that the combined reports add up.
call create_code_tables('k_kelompokkeuangan');
insert into k_kelompokkeuangan (f_kode, f_nama)
select v.kode, v.nama
  from (values ('1', 'SPP'), ('2', 'Pangkal'), ('3', 'Kegiatan Mahasiswa'), ('4', 'Praktek dan Pakaian'),
               ('5', 'Denda dan Wisuda')) as v (kode, nama)
 where not exists (select 1 from k_kelompokkeuangan k where k.f_kode = v.kode);

-- The fee types of each group (the fee type ids are those of the finance reports).
create table if not exists k_kelompokkeuangan_jenis (
  f_kode varchar(10) not null references k_kelompokkeuangan (f_kode) on delete cascade,
  f_jeniskeuangan_id integer not null,
  primary key (f_kode, f_jeniskeuangan_id)
);
insert into k_kelompokkeuangan_jenis (f_kode, f_jeniskeuangan_id)
values ('1', 1), ('2', 2), ('3', 3), ('3', 4), ('3', 6), ('3', 7), ('4', 5), ('4', 9), ('4', 10), ('5', 11), ('5', 12)
on conflict do nothing;

-- The date of the last payment of one fee type in the period; null when nothing is paid.
create or replace function fn_pembayaranmhs_tanggal(mahasiswa_id integer, jeniskeuangan integer, thakad text,
                                                    semester smallint, perkuliahan smallint)
returns date
language sql stable parallel safe as $$
  select max(k.f_tanggal) from t_keuangan k
   where k.f_mahasiswa_id = mahasiswa_id and k.f_thakad = thakad and k.f_semester = semester
     and k.f_perkuliahan = perkuliahan and k.f_statuslunas = 1
     and (coalesce(jeniskeuangan, 0) = 0 or k.f_jeniskeuangan_id = jeniskeuangan)
$$;

-- The name of the place of that last payment; empty text when nothing is paid.
create or replace function fn_pembayaranmhs_lokasi(mahasiswa_id integer, jeniskeuangan integer, thakad text,
                                                   semester smallint, perkuliahan smallint)
returns text
language sql stable parallel safe as $$
  select coalesce((select fn_lokasibayar(k.f_lokasibayar) from t_keuangan k
                    where k.f_mahasiswa_id = mahasiswa_id and k.f_thakad = thakad and k.f_semester = semester
                      and k.f_perkuliahan = perkuliahan and k.f_statuslunas = 1
                      and (coalesce(jeniskeuangan, 0) = 0 or k.f_jeniskeuangan_id = jeniskeuangan)
                    order by k.f_tanggal desc nulls last, k.f_keuangan_id desc limit 1), '')
$$;

-- The period's bill (paid = false) or payment (paid = true) of the fee types of a group; a
-- fee type given narrows it to that fee type, null counts the whole group.
create or replace function fn_keuangankelompok(mahasiswa_id integer, jeniskeuangan integer, thakad text,
                                               semester smallint, perkuliahan smallint, kelompok smallint,
                                               paid boolean)
returns numeric
language sql stable parallel safe as $$
  select coalesce(sum(k.f_nilaisaldo), 0)::numeric from t_keuangan k
    join k_kelompokkeuangan_jenis g on g.f_jeniskeuangan_id = k.f_jeniskeuangan_id and g.f_kode = kelompok::text
   where k.f_mahasiswa_id = mahasiswa_id and k.f_thakad = thakad and k.f_semester = semester
     and k.f_perkuliahan = perkuliahan and (not paid or k.f_statuslunas = 1)
     and (jeniskeuangan is null or k.f_jeniskeuangan_id = jeniskeuangan)
$$;

create or replace function fn_tagihanmhs_gabungan(mahasiswa_id integer, jeniskeuangan integer, thakad text,
                                                  semester smallint, perkuliahan smallint, kelompok smallint)
returns numeric
language sql stable parallel safe as $$
  select fn_keuangankelompok(mahasiswa_id, jeniskeuangan, thakad, semester, perkuliahan, kelompok, false)
$$;

create or replace function fn_pembayaranmhs_gabungan(mahasiswa_id integer, jeniskeuangan integer, thakad text,
                                                     semester smallint, perkuliahan smallint, kelompok smallint)
returns numeric
language sql stable parallel safe as $$
  select fn_keuangankelompok(mahasiswa_id, jeniskeuangan, thakad, semester, perkuliahan, kelompok, true)
$$;

-- Recaps of payments in full and by instalment -------------------------------------------

-- An operator's recap rows: one per student and fee type of the period paid at one place,
-- kept under the operator's id so that two operators' runs never mix. f_cicilan tells the
-- instalment recap's rows from those of payments in full.
create table if not exists t_rekapkeuangan (
  f_user_id varchar(20) not null,
  f_cicilan boolean not null,
  f_mahasiswa_id integer not null,
  f_jurusan_id integer,
  f_programpendidikan varchar(1),
  f_jeniskeuangan_id integer not null,
  f_lokasibayar varchar(10) not null,
  f_thakad varchar(9) not null,
  f_semester smallint not null,
  f_perkuliahan smallint not null,
  f_tagihan numeric(15, 0) not null default 0,
  f_bayar numeric(15, 0) not null default 0
);
create index if not exists t_rekapkeuangan_user on t_rekapkeuangan (f_user_id, f_cicilan, f_jurusan_id);

-- Replaces the operator's rows of one kind: per student of the programme type and fee
-- type, the period's bill and what was paid of it at the place. Payments in full count fee
-- types without an open line of students without an agreement; instalments count the
-- students with an agreement. Returns the rows written.
create or replace function fn_prepare_rekapkeuangan(cicilan boolean, user_id text, lokasi_bayar text,
                                                    program_pendidikan text, thakad text, semester smallint,
                                                    perkuliahan smallint)
returns integer
language plpgsql as $$
declare
  n integer;
begin
  if coalesce(btrim(user_id), '') = '' then
    raise exception 'OPERATOR TIDAK DIKENAL' using errcode = '22023';
  end if;
  delete from t_rekapkeuangan r where r.f_user_id = user_id and r.f_cicilan = cicilan;
  insert into t_rekapkeuangan (f_user_id, f_cicilan, f_mahasiswa_id, f_jurusan_id, f_programpendidikan,
                               f_jeniskeuangan_id, f_lokasibayar, f_thakad, f_semester, f_perkuliahan,
                               f_tagihan, f_bayar)
  select user_id, cicilan, m.f_mahasiswa_id, m.f_jurusan_id, m.f_programpendidikan, k.f_jeniskeuangan_id,
         lokasi_bayar, thakad, semester, perkuliahan, sum(k.f_nilaisaldo),
         sum(k.f_nilaisaldo) filter (where k.f_statuslunas = 1 and k.f_lokasibayar = lokasi_bayar)
    from t_mahasiswa m
    join t_keuangan k on k.f_mahasiswa_id = m.f_mahasiswa_id and k.f_thakad = thakad
                     and k.f_semester = semester and k.f_perkuliahan = perkuliahan
   where m.f_programpendidikan = program_pendidikan
     and fn_adaperjanjiancicilan(m.f_mahasiswa_id, thakad, semester, perkuliahan) = cicilan
   group by m.f_mahasiswa_id, m.f_jurusan_id, m.f_programpendidikan, k.f_jeniskeuangan_id
  having count(*) filter (where k.f_statuslunas = 1 and k.f_lokasibayar = lokasi_bayar) > 0
     and (cicilan or count(*) filter (where k.f_statuslunas = 0) = 0);
  get diagnostics n = row_count;
  return n;
end
$$;

create or replace function fn_laporankeuangan_wiyata(user_id text, lokasi_bayar text, program_pendidikan text,
                                                     thakad text, semester smallint, perkuliahan smallint)
returns integer
language sql as $$
  select fn_prepare_rekapkeuangan(false, user_id, lokasi_bayar, program_pendidikan, thakad, semester, perkuliahan)
$$;

create or replace function fn_laporankeuangan_wiyata_cicilan(user_id text, lokasi_bayar text,
                                                             program_pendidikan text, thakad text,
                                                             semester smallint, perkuliahan smallint)
returns integer
language sql as $$
  select fn_prepare_rekapkeuangan(true, user_id, lokasi_bayar, program_pendidikan, thakad, semester, perkuliahan)
$$;

-- One figure of the operator's recap rows of a department and fee type: mode 0 the bill,
-- 1 the payments, 2 the number of students.
create or replace function fn_rekapkeuangan(cicilan boolean, mode integer, user_id text, jurusan_id integer,
                                            jeniskeuangan integer, lokasi_bayar smallint,
                                            programpendidikan text, thakad text, semester smallint,
                                            perkuliahan smallint)
returns numeric
language sql stable as $$
  select case mode when 0 then coalesce(sum(r.f_tagihan), 0)
                   when 1 then coalesce(sum(r.f_bayar), 0)
                   else count(distinct r.f_mahasiswa_id) end::numeric
    from t_rekapkeuangan r
   where r.f_user_id = user_id and r.f_cicilan = cicilan and r.f_jurusan_id = jurusan_id
     and r.f_jeniskeuangan_id = jeniskeuangan and r.f_lokasibayar = lokasi_bayar::text
     and r.f_programpendidikan = programpendidikan and r.f_thakad = thakad and r.f_semester = semester
     and r.f_perkuliahan = perkuliahan
$$;

create or replace function fn_rekapitulasi_ikw(mode integer, user_id text, jurusan_id integer, jeniskeuangan integer,
                                               lokasi_bayar smallint, programpendidikan text, thakad text,
                                               semester smallint, perkuliahan smallint)
returns numeric
language sql stable as $$
  select fn_rekapkeuangan(false, mode, user_id, jurusan_id, jeniskeuangan, lokasi_bayar, programpendidikan,
                          thakad, semester, perkuliahan)
$$;

create or replace function fn_rekapitulasi_ikw_cicilan(mode integer, user_id text, jurusan_id integer,
                                                       jeniskeuangan integer, lokasi_bayar smallint,
                                                       programpendidikan text, thakad text, semester smallint,
                                                       perkuliahan smallint)
returns numeric
language sql stable as $$
  select fn_rekapkeuangan(true, mode, user_id, jurusan_id, jeniskeuangan, lokasi_bayar, programpendidikan,
                          thakad, semester, perkuliahan)
$$;
