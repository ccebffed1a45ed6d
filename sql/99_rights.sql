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

-- Every sequence of public numbers its tables' keys past the highest they hold: one moved
-- back by an older installation's login (or restored behind its rows) would make the next
-- insert fail on a key taken. A sequence that has drawn nine tenths of its numbers is named,
-- so the administrator widens it before it runs out.
create or replace procedure peran.majukanurutan()
language plpgsql set search_path = pg_catalog, pg_temp as $$
declare
  s record;
  tertinggi bigint;
  kolom record;
  n bigint;
begin
  for s in select c.oid, q.seqmax, q.seqincrement, q.seqmin
             from pg_catalog.pg_class c join pg_catalog.pg_sequence q on q.seqrelid = c.oid
            where c.relnamespace = 'public'::pg_catalog.regnamespace and q.seqincrement > 0 loop
    tertinggi := null;
    for kolom in
      -- an identity's or a serial's column, and every column whose default draws from it
      select d.refobjid as tabel, a.attname
        from pg_catalog.pg_depend d
        join pg_catalog.pg_attribute a on (a.attrelid, a.attnum) = (d.refobjid, d.refobjsubid)
       where (d.classid, d.objid, d.refclassid) = ('pg_catalog.pg_class'::pg_catalog.regclass, s.oid,
                                                   'pg_catalog.pg_class'::pg_catalog.regclass)
         and d.refobjsubid > 0 and d.deptype in ('a', 'i')
      union
      select f.adrelid, a.attname
        from pg_catalog.pg_depend d
        join pg_catalog.pg_attrdef f on f.oid = d.objid
        join pg_catalog.pg_attribute a on (a.attrelid, a.attnum) = (f.adrelid, f.adnum)
       where d.classid = 'pg_catalog.pg_attrdef'::pg_catalog.regclass
         and (d.refclassid, d.refobjid) = ('pg_catalog.pg_class'::pg_catalog.regclass, s.oid)
    loop
      if (select t.typname from pg_catalog.pg_type t join pg_catalog.pg_attribute a on a.atttypid = t.oid
           where (a.attrelid, a.attname) = (kolom.tabel, kolom.attname)) not in ('int2', 'int4', 'int8') then
        continue;
      end if;
      execute pg_catalog.format('select pg_catalog.max(%I) from %s', kolom.attname, kolom.tabel::pg_catalog.regclass)
        into n;
      tertinggi := greatest(tertinggi, n);
    end loop;
    -- where the sequence would draw next, whether or not it has drawn yet
    execute pg_catalog.format('select case when is_called then last_value else last_value - 1 end from %s',
                              s.oid::pg_catalog.regclass) into n;
    if tertinggi is not null and tertinggi > n then
      perform pg_catalog.setval(s.oid::pg_catalog.regclass, tertinggi);
      n := tertinggi;
    end if;
    if n >= s.seqmin + (s.seqmax - s.seqmin) / 10 * 9 then
      raise warning 'sequence % has reached % of at most %: widen it before it runs out',
        s.oid::pg_catalog.regclass, n, s.seqmax;
    end if;
  end loop;
end
$$;
revoke execute on procedure peran.majukanurutan() from public;
call peran.majukanurutan();
