-- Bank Mandiri's host-to-host billing: the bank connector's database user, the stock of
-- registration billing numbers and the view that gives each of them as the 57 fields of
-- a bill upload file line. The bill tables themselves (tagihan, detil_tagihan,
-- pembayaran, detil_pembayaran) are the ledger's.

-- The connector logs in as artajasa; its password is set by the administrator, never here.
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'artajasa') then
    create role artajasa login;
  end if;
end
$$;
grant select, update on tagihan, detil_tagihan to artajasa;
grant select, insert, update on pembayaran, detil_pembayaran to artajasa;

-- ---- registration billing numbers ---------------------------------------------------------

-- One billing number per form put on sale through the bank: the cohort, the number of
-- programme choices the form allows (1 to 3, its price follows the settings' tariff) and
-- the payment window. The number is the cohort, the choices and a running number.
create table if not exists t_billingformulir (
  f_billing_no varchar(20) primary key,
  f_angkatan integer not null,
  f_jumlahpilihan smallint not null check (f_jumlahpilihan between 1 and 3),
  f_urutan integer not null,
  f_hargaformulir numeric(12, 0) not null default 0,
  f_tanggalawal date not null,
  f_tanggalakhir date not null,
  f_tanggalbuat timestamp not null default now(),
  constraint t_billingformulir_urutan unique (f_angkatan, f_jumlahpilihan, f_urutan)
);

-- Makes `formulir` new billing numbers per number of choices for the admission cohort of
-- the settings, continuing after the highest running number already made; the payment
-- window runs from today to the end of the cohort's year. Returns how many were made.
create or replace function fn_export_data_bankmandiri(formulir integer) returns integer
language plpgsql as $$
declare
  cohort integer;
  made integer := 0;
  choice integer;
  price numeric(12, 0);
  last_no integer;
begin
  if formulir is null or formulir <= 0 then
    return 0;
  end if;
  select f_angkatanpmb into cohort from t_utility limit 1;
  if cohort is null then
    raise exception 'Setting penerimaan mahasiswa baru belum ada';
  end if;
  for choice in 1 .. 3 loop
    select case choice when 1 then f_tarifsatupilihan when 2 then f_tarifduapilihan else f_tariftigapilihan end
      into price from t_utility limit 1;
    select coalesce(max(f_urutan), 0) into last_no
      from t_billingformulir where f_angkatan = cohort and f_jumlahpilihan = choice;
    insert into t_billingformulir (f_billing_no, f_angkatan, f_jumlahpilihan, f_urutan, f_hargaformulir,
                                   f_tanggalawal, f_tanggalakhir)
    select cohort::text || choice::text || lpad(n::text, 6, '0'), cohort, choice, n, price,
           current_date, greatest(current_date, make_date(cohort, 12, 31))
      from generate_series(last_no + 1, last_no + formulir) as n;
    made := made + formulir;
  end loop;
  return made;
end
$$;

-- The bills of the settings' cohort, one column per file field, f_1 the billing number.
create or replace view web_export_mandiri as
select
       b.f_billing_no as f_1,
       ''::text as f_2,
       ''::text as f_3,
       'IDR'::text as f_4,
       'FORMULIR CAMARU IKW '::text as f_5,
       b.f_jumlahpilihan || ' PILIHAN' as f_6,
       b.f_angkatan::text as f_7,
       ''::text as f_8,
       ''::text as f_9,
       ''::text as f_10,
       ''::text as f_11,
       ''::text as f_12,
       ''::text as f_13,
       ''::text as f_14,
       ''::text as f_15,
       ''::text as f_16,
       ''::text as f_17,
       ''::text as f_18,
       ''::text as f_19,
       ''::text as f_20,
       ''::text as f_21,
       ''::text as f_22,
       ''::text as f_23,
       ''::text as f_24,
       ''::text as f_25,
       ''::text as f_26,
       ''::text as f_27,
       ''::text as f_28,
       ''::text as f_29,
       to_char(b.f_tanggalawal, 'YYYYMMDD') as f_30,
       to_char(b.f_tanggalakhir, 'YYYYMMDD') as f_31,
       '01\TOTAL\TOTAL\' || b.f_hargaformulir::text as f_32,
       '\\\'::text as f_33,
       '\\\'::text as f_34,
       '\\\'::text as f_35,
       '\\\'::text as f_36,
       '\\\'::text as f_37,
       '\\\'::text as f_38,
       '\\\'::text as f_39,
       '\\\'::text as f_40,
       '\\\'::text as f_41,
       '\\\'::text as f_42,
       '\\\'::text as f_43,
       '\\\'::text as f_44,
       '\\\'::text as f_45,
       '\\\'::text as f_46,
       '\\\'::text as f_47,
       '\\\'::text as f_48,
       '\\\'::text as f_49,
       '\\\'::text as f_50,
       '\\\'::text as f_51,
       '\\\'::text as f_52,
       '\\\'::text as f_53,
       '\\\'::text as f_54,
       '\\\'::text as f_55,
       '\\\'::text as f_56,
       '~'::text as f_57
  from t_billingformulir b
 where b.f_angkatan = (select f_angkatanpmb from t_utility limit 1);
