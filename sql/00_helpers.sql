-- Conversion helpers that the client wraps around its parameters.
--
-- The client sends its parameters untyped (an ODBC text value or a native parameter
-- without a type), so every helper has a TEXT version: an unknown literal or an
-- untyped parameter always resolves to it, never ambiguously. The ODBC driver,
-- however, sends integer values typed as int4, and a few reads wrap a column or a
-- function result (cint(f_submenu), cnull(<count column>), realtoint(<amount>)), so
-- the helpers also take numbers: NUMERIC for exact values and, where the helper
-- rounds anyway, DOUBLE PRECISION for real-valued ones. PostgreSQL still prefers the
-- TEXT version for unknown input, because only TEXT is in the string category.

-- cint: a whole number as the client's integer fields mean it. NULL and blank text
-- give 0 (as the client's own TextToIntDef0 does), so an empty selector selects
-- nothing instead of raising; text with a fraction is rounded; any other text is an
-- error (22P02), because a silent 0 would hide a client fault.
create or replace function cint(v text) returns integer
language sql immutable parallel safe as $$
  select case when v is null or btrim(v) = '' then 0
              else round(btrim(v)::numeric)::integer end
$$;

create or replace function cint(v numeric) returns integer
language sql immutable parallel safe as $$
  select coalesce(round(v), 0)::integer
$$;

create or replace function cint(v double precision) returns integer
language sql immutable parallel safe as $$
  select coalesce(round(v), 0)::integer
$$;

-- cint2: as cint, for the small-integer columns (every semester and teaching mode).
create or replace function cint2(v text) returns smallint
language sql immutable parallel safe as $$
  select case when v is null or btrim(v) = '' then 0
              else round(btrim(v)::numeric)::smallint end
$$;

create or replace function cint2(v numeric) returns smallint
language sql immutable parallel safe as $$
  select coalesce(round(v), 0)::smallint
$$;

create or replace function cint2(v double precision) returns smallint
language sql immutable parallel safe as $$
  select coalesce(round(v), 0)::smallint
$$;

-- cstr: a value as text; NULL gives empty text so that comparisons and
-- concatenations behave like the client's empty strings. Text is kept as sent
-- (blanks included); numbers are written exactly, without exponent.
create or replace function cstr(v text) returns text
language sql immutable parallel safe as $$
  select coalesce(v, '')
$$;

create or replace function cstr(v numeric) returns text
language sql immutable parallel safe as $$
  select coalesce(v::text, '')
$$;

-- cnull: NULL replaced by the empty value of its kind: empty text for text, 0 for
-- numbers (a count that was never recorded reads as 0).
create or replace function cnull(v text) returns text
language sql immutable parallel safe as $$
  select coalesce(v, '')
$$;

create or replace function cnull(v numeric) returns numeric
language sql immutable parallel safe as $$
  select coalesce(v, 0)
$$;

-- realtoint: an amount rounded to a whole number (half away from zero), as bigint
-- because rupiah amounts outgrow integer; NULL and blank text give 0 so that the
-- client can add the results up.
create or replace function realtoint(v text) returns bigint
language sql immutable parallel safe as $$
  select case when v is null or btrim(v) = '' then 0
              else round(btrim(v)::numeric)::bigint end
$$;

create or replace function realtoint(v numeric) returns bigint
language sql immutable parallel safe as $$
  select coalesce(round(v), 0)::bigint
$$;

create or replace function realtoint(v double precision) returns bigint
language sql immutable parallel safe as $$
  select coalesce(round(v::numeric), 0)::bigint
$$;

-- Moves an identity sequence past the largest key of its table, for code rows and
-- demo rows inserted with explicit keys. It never moves a sequence back, so running
-- it again changes nothing.
create or replace function fn_syncidentity(tbl regclass, col text) returns void
language plpgsql as $$
declare
  seq text := pg_get_serial_sequence(tbl::text, col);
  top bigint;
begin
  execute format('select max(%I) from %s', col, tbl) into top;
  if seq is not null and top is not null
     and top > coalesce(pg_sequence_last_value(seq::regclass), 0) then
    perform setval(seq, top);
  end if;
end
$$;

-- Code tables share one shape, a code and its description; every file that needs some
-- creates them through here, so loading the files in any order gives the same tables.
create or replace procedure create_code_tables(variadic names text[])
language plpgsql as $$
declare
  t text;
begin
  foreach t in array names
  loop
    execute format('create table if not exists %I (
                      f_kode varchar(10) primary key,
                      f_nama varchar(100) not null default '''')', t);
  end loop;
end
$$;

-- A reference that keeps its row: a row that records money (a paid bill line, a bank's
-- bill, a payment's items, a scholarship paid) refuses the delete of what it belongs to
-- instead of going with it. Any other key of the column to that parent (an older database
-- made one that took the row along, or one under another name) is replaced by the named
-- restricting one; a key already so changes nothing.
create or replace procedure keep_reference(tabel regclass, kolom text, induk regclass, kolominduk text, nama text)
language plpgsql as $$
declare
  k record;
begin
  for k in select c.conname from pg_constraint c
            where c.conrelid = tabel and c.contype = 'f' and c.confrelid = induk
              and c.conkey = array[(select a.attnum from pg_attribute a
                                     where a.attrelid = tabel and a.attname = kolom)]
              and (c.conname <> nama or c.confdeltype <> 'r')
  loop
    execute format('alter table %s drop constraint %I', tabel, k.conname);
  end loop;
  if not exists (select 1 from pg_constraint c where c.conrelid = tabel and c.conname = nama) then
    execute format('alter table %s add constraint %I foreign key (%I) references %s (%I) on delete restrict',
                   tabel, nama, kolom, induk, kolominduk);
  end if;
end
$$;

-- A code that other rows and the operators name a row by is unique, within the columns in
-- `lingkup` (a course's code within its programme and curriculum), as the operators read
-- it: without the blanks at its ends and whatever the case of its letters, so "ft" is
-- taken where "FT" is and "A101 " where "A101" is. The code is stored as typed; a unique
-- index on the code so read holds it, and a refusal names the code in capitals. A
-- database made before may hold a code twice, the same or so read, or hold the unique
-- constraint on the code as typed: that constraint gives way, the first row by `kunci`
-- keeps its code, each later one gets its code trimmed with "-2", "-3", ... at its end
-- (cut to fit the column), so no row is lost and the operator can rename it; the load
-- warns of each such row. A table already so changes nothing.
create or replace procedure keep_code_unique(tabel regclass, nama text, kunci text, lingkup text[], kolomkode text)
language plpgsql as $$
declare
  panjang integer;
  sama text;
  r record;
  n integer;
  baru text;
  dipakai boolean;
begin
  if exists (select 1 from pg_index i join pg_class c on c.oid = i.indexrelid
              where i.indrelid = tabel and c.relname = nama and i.indexprs is not null) then
    return;
  end if;
  if exists (select 1 from pg_constraint c where c.conrelid = tabel and c.conname = nama) then
    execute format('alter table %s drop constraint %I', tabel, nama);
  end if;
  select nullif(a.atttypmod, -1) - 4 into panjang
    from pg_attribute a where a.attrelid = tabel and a.attname = kolomkode;
  select coalesce(string_agg(format('b.%1$I = a.%1$I', l), ' and '), 'true') into sama from unnest(lingkup) l;
  for r in execute format('select a.%1$I as kunci, btrim(a.%2$I) as kode from %3$s a
                            where exists (select 1 from %3$s b where upper(btrim(b.%2$I)) = upper(btrim(a.%2$I))
                                                                and b.%1$I < a.%1$I and %4$s)
                            order by a.%1$I', kunci, kolomkode, tabel, sama)
  loop
    n := 1;
    loop
      n := n + 1;
      baru := left(r.kode, coalesce(panjang, length(r.kode) + 9) - length('-' || n)) || '-' || n;
      execute format('select exists (select 1 from %1$s a, %1$s b
                                      where a.%2$I = $1 and upper(btrim(b.%3$I)) = upper($2) and %4$s)',
                     tabel, kunci, kolomkode, sama)
        into dipakai using r.kunci, baru;
      exit when not dipakai;
    end loop;
    execute format('update %s set %I = $1 where %I = $2', tabel, kolomkode, kunci) using baru, r.kunci;
    raise warning '% %: KODE % GANDA, MENJADI %', tabel, r.kunci, r.kode, baru;
  end loop;
  execute format('create unique index %I on %s (%s)', nama, tabel,
                 (select string_agg(k, ', ') from unnest(array(select quote_ident(l) from unnest(lingkup) l)
                                                          || format('upper(btrim(%I))', kolomkode)) k));
end
$$;
