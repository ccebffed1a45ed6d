-- The rights sql/01_roles.sql declares, given again at every load so that tables added
-- since are covered (peran.berikan). What an installation held beyond them the load took
-- back before it began (sql/boundary.sql), and it checks after its last file that no file
-- granted more.
call peran.berikan();

-- Every photo (a large object) belongs to tarvelo_program, also those an older installation's
-- logins or the administrator stored before the photos' triggers gave each new one to it
-- (fn_fotomilikprogram, sql/63_students.sql).
do $$
declare
  foto oid;
begin
  for foto in select oid from pg_catalog.pg_largeobject_metadata
               where lomowner <> 'tarvelo_program'::regrole loop
    execute pg_catalog.format('alter large object %s owner to tarvelo_program', foto);
  end loop;
end
$$;

-- Every sequence of public numbers its tables' keys past the highest it can have handed out:
-- one moved back by an older installation's login (or restored behind its rows), or left
-- behind the keys the administrator's own files wrote, would make the next insert fail on a
-- key taken. A key past nine tenths of what the sequence can give every column it numbers is
-- not followed: no workstation writes a key its sequence did not hand out (sql/01_roles.sql),
-- so an older release's workstation wrote it, and following it would leave the sequence at
-- its end, failing every later insert. Such keys are named with the rows to look at; the
-- sequence goes on where it stands and meets them only near its end. A sequence that has
-- drawn nine tenths of its numbers is named, so the administrator widens it before it runs
-- out.
create or replace procedure peran.majukanurutan()
language plpgsql set search_path = pg_catalog, pg_temp as $$
declare
  s record;
  tabel pg_catalog.regclass[];
  nama pg_catalog.name[];
  puncak bigint;
  batas bigint;
  tertinggi bigint;
  n bigint;
  jumlah bigint;
begin
  for s in select c.oid, q.seqmax, q.seqincrement, q.seqmin
             from pg_catalog.pg_class c join pg_catalog.pg_sequence q on q.seqrelid = c.oid
            where c.relnamespace = 'public'::pg_catalog.regnamespace and q.seqincrement > 0 loop
    -- an identity's or a serial's column, and every column whose default draws from it; the
    -- sequence gives them at most what the narrowest of their types holds
    select coalesce(pg_catalog.array_agg(k.tabel::pg_catalog.regclass order by k.tabel, a.attname), '{}'),
           coalesce(pg_catalog.array_agg(a.attname order by k.tabel, a.attname), '{}'),
           least(s.seqmax, pg_catalog.min(case t.typname when 'int2' then 32767 when 'int4' then 2147483647
                                                         else 9223372036854775807 end))
      into tabel, nama, puncak
      from (select d.refobjid as tabel, d.refobjsubid as attnum
              from pg_catalog.pg_depend d
             where (d.classid, d.objid, d.refclassid) = ('pg_catalog.pg_class'::pg_catalog.regclass, s.oid,
                                                         'pg_catalog.pg_class'::pg_catalog.regclass)
               and d.refobjsubid > 0 and d.deptype in ('a', 'i')
            union
            select f.adrelid, f.adnum
              from pg_catalog.pg_depend d
              join pg_catalog.pg_attrdef f on f.oid = d.objid
             where d.classid = 'pg_catalog.pg_attrdef'::pg_catalog.regclass
               and (d.refclassid, d.refobjid) = ('pg_catalog.pg_class'::pg_catalog.regclass, s.oid)) k
      join pg_catalog.pg_attribute a on (a.attrelid, a.attnum) = (k.tabel, k.attnum)
      join pg_catalog.pg_type t on t.oid = a.atttypid
     where t.typname in ('int2', 'int4', 'int8');
    batas := s.seqmin + (puncak - s.seqmin) / 10 * 9;
    tertinggi := null;
    for i in 1 .. pg_catalog.cardinality(tabel) loop
      execute pg_catalog.format('select pg_catalog.max(%1$I) from %2$s where %1$I <= $1', nama[i], tabel[i])
        into n using batas;
      tertinggi := greatest(tertinggi, n);
    end loop;
    -- where the sequence would draw next, whether or not it has drawn yet
    execute pg_catalog.format('select case when is_called then last_value else last_value - 1 end from %s',
                              s.oid::pg_catalog.regclass) into n;
    if tertinggi is not null and tertinggi > n then
      perform pg_catalog.setval(s.oid::pg_catalog.regclass, tertinggi);
      n := tertinggi;
    end if;
    for i in 1 .. pg_catalog.cardinality(tabel) loop
      execute pg_catalog.format('select pg_catalog.max(%1$I), pg_catalog.count(*) from %2$s where %1$I > $1',
                                nama[i], tabel[i])
        into tertinggi, jumlah using n;
      if jumlah > 0 then
        raise warning 'table % holds key % of column % that its sequence % never handed out, past nine tenths of the % it gives at most (rows above %: %): the sequence stays at % and inserts go on, meeting them only near its end; look at them with: select * from % where % > % order by %;',
          tabel[i], tertinggi, nama[i], s.oid::pg_catalog.regclass, puncak, n, jumlah, n, tabel[i],
          pg_catalog.quote_ident(nama[i]), n, pg_catalog.quote_ident(nama[i]);
      end if;
    end loop;
    if n >= batas then
      raise warning 'sequence % has reached % of at most %: widen it before it runs out',
        s.oid::pg_catalog.regclass, n, puncak;
    end if;
  end loop;
end
$$;
revoke execute on procedure peran.majukanurutan() from public;
call peran.majukanurutan();
