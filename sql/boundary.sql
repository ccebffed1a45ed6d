-- What in this database is not ours, one line per object, for the administrator to remove:
-- sql/load runs it first, as the administrator, and loads nothing while it names anything.
-- An older installation made its program's login the owner of the database and of public,
-- and what that login made then (a function, a trigger on our tables, a search_path of the
-- database) would run as the administrator during the load and inside our definer
-- functions afterwards. It runs with search_path pinned to pg_catalog, pg_temp (sql/load)
-- and names every function by its schema, so nothing of the database's runs while it looks.
--
-- Ours: the administrator (the role loading, or another superuser) and the roles that
-- sql/01_roles.sql names. Large objects are the photos' data, never code, and stay whoever
-- stored them.
with ours as (
  select r.oid from pg_catalog.pg_roles r
   where r.rolname = current_user or r.rolsuper
      or r.rolname in ('tarvelo_program', 'tarvelo_h2h', 'tarvelo_fotoweb', 'artajasa')
), admin as (
  select r.oid from pg_catalog.pg_roles r where r.rolname = current_user or r.rolsuper
), db as (
  select d.oid, d.datname, d.datdba from pg_catalog.pg_database d where d.datname = pg_catalog.current_database()
)
select pg_catalog.format('database %I is owned by %s', db.datname, db.datdba::pg_catalog.regrole)
  from db where db.datdba not in (select oid from admin)
union all
select pg_catalog.format('schema public is owned by %s', n.nspowner::pg_catalog.regrole)
  from pg_catalog.pg_namespace n
 where n.nspname = 'public' and n.nspowner not in (select oid from admin)
   and n.nspowner <> 'pg_database_owner'::pg_catalog.regrole
union all
select pg_catalog.format('%s is owned by %s', pg_catalog.pg_describe_object(s.classid, s.objid, s.objsubid),
                         s.refobjid::pg_catalog.regrole)
  from pg_catalog.pg_shdepend s, db
 where s.dbid = db.oid and s.deptype = 'o' and s.refclassid = 'pg_catalog.pg_authid'::pg_catalog.regclass
   and s.classid <> 'pg_catalog.pg_largeobject'::pg_catalog.regclass
   and s.refobjid not in (select oid from ours)
union all
select pg_catalog.format('%s runs %s, owned by %s', pg_catalog.pg_describe_object('pg_catalog.pg_trigger'::pg_catalog.regclass, t.oid, 0),
                         t.tgfoid::pg_catalog.regprocedure, p.proowner::pg_catalog.regrole)
  from pg_catalog.pg_trigger t
  join pg_catalog.pg_class c on c.oid = t.tgrelid
  join pg_catalog.pg_proc p on p.oid = t.tgfoid
 where not t.tgisinternal and c.relnamespace = 'public'::pg_catalog.regnamespace
   and (p.pronamespace <> 'public'::pg_catalog.regnamespace or p.proowner not in (select oid from ours))
union all
select case when s.setrole = 0 then pg_catalog.format('search_path of database %I', db.datname)
            when s.setdatabase = 0 then pg_catalog.format('search_path of role %s', s.setrole::pg_catalog.regrole)
            else pg_catalog.format('search_path of role %s in database %I', s.setrole::pg_catalog.regrole, db.datname) end
  from pg_catalog.pg_db_role_setting s, db
 where s.setdatabase in (0, db.oid)
   and exists (select 1 from pg_catalog.unnest(s.setconfig) c where c like 'search\_path=%')
order by 1;
