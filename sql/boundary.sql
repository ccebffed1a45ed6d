-- What in this database lies beyond the declaration of sql/01_roles.sql, one row per right,
-- setting or object, each with the statement that removes it (pg_temp.lebih: jenis,
-- apa, pernyataan). sql/load runs it first, as the administrator, right after
-- sql/01_roles.sql in the same transaction: a right beyond (jenis 'hak') the load takes
-- back itself; anything else (an object a role owns beyond what is declared, a trigger on
-- our tables running a function not ours, the database or public owned by another role, a
-- setting of the database or of a role acting in it) stops the load until the
-- administrator has removed it (README.md, "Upgrading an installation"). An older
-- installation made its program's login the owner of the database and of public, and what
-- that login made or granted then would run as the administrator during the load and
-- inside our definer functions afterwards. It runs in a session whose role, search path
-- and the settings its reading depends on are pinned (sql/load), names every function by
-- its schema, and reads the catalogue alone, so nothing of the database's runs while it
-- looks. Large objects are the photos' data, never code: whoever stored one, the load
-- gives it to the program's role.
-- Compiling the query would cost more than running it.
set local jit = off;
create or replace temporary view lebih (jenis, apa, pernyataan) as
with admin as (
  select r.oid from pg_catalog.pg_roles r where r.rolname = current_user or r.rolsuper
), ours as (
  select r.oid, r.rolname, p.login from pg_catalog.pg_roles r join peran.peran p on p.peran = r.rolname
), db as (
  select d.oid, d.datname, d.datdba from pg_catalog.pg_database d where d.datname = pg_catalog.current_database()
), dinyatakan as materialized (
  select h.peran, coalesce(r.oid, 0) as grantee, h.classid::pg_catalog.oid as classid, h.objid, h.objsubid, h.hak
    from peran.hak h left join pg_catalog.pg_roles r on r.rolname = h.peran
), awal as materialized (
  select i.classoid::pg_catalog.oid as classoid, i.objoid, i.objsubid, x.grantee, x.privilege_type, x.is_grantable
    from pg_catalog.pg_init_privs i, pg_catalog.aclexplode(i.initprivs) x
), acl as (
  -- every right held in this database, with the words that address its object
  select 'pg_catalog.pg_database'::pg_catalog.regclass as classid, d.oid as objid, 0 as objsubid,
         d.datdba as owner, pg_catalog.format('database %I', d.datname) as objek, null::text as kolom, false as sistem,
         a.grantor, a.grantee, a.privilege_type as hak, a.is_grantable
    from db d
   cross join pg_catalog.aclexplode(coalesce((select x.datacl from pg_catalog.pg_database x where x.oid = d.oid),
                                             pg_catalog.acldefault('d', d.datdba))) a
  union all
  select 'pg_catalog.pg_namespace', n.oid, 0, n.nspowner, pg_catalog.format('schema %I', n.nspname), null,
         n.nspname in ('pg_catalog', 'information_schema') or n.nspname like 'pg\_toast%' or n.nspname like 'pg\_temp%',
         a.grantor, a.grantee, a.privilege_type, a.is_grantable
    from pg_catalog.pg_namespace n
   cross join pg_catalog.aclexplode(coalesce(n.nspacl, pg_catalog.acldefault('n', n.nspowner))) a
  union all
  select 'pg_catalog.pg_class', c.oid, 0, c.relowner,
         pg_catalog.format('%s %I.%I', case c.relkind when 'S' then 'sequence' else 'table' end, n.nspname, c.relname),
         null, n.nspname in ('pg_catalog', 'information_schema'),
         a.grantor, a.grantee, a.privilege_type, a.is_grantable
    from pg_catalog.pg_class c
    join pg_catalog.pg_namespace n on n.oid = c.relnamespace
   cross join pg_catalog.aclexplode(coalesce(c.relacl, pg_catalog.acldefault((case c.relkind when 'S' then 's' else 'r' end)::"char",
                                                                             c.relowner))) a
   where c.relkind in ('r', 'p', 'v', 'm', 'f', 'S')
  union all
  select 'pg_catalog.pg_class', c.oid, t.attnum, c.relowner, pg_catalog.format('table %I.%I', n.nspname, c.relname),
         t.attname::text, n.nspname in ('pg_catalog', 'information_schema'),
         a.grantor, a.grantee, a.privilege_type, a.is_grantable
    from pg_catalog.pg_attribute t
    join pg_catalog.pg_class c on c.oid = t.attrelid
    join pg_catalog.pg_namespace n on n.oid = c.relnamespace
   cross join pg_catalog.aclexplode(t.attacl) a
   where t.attacl is not null and not t.attisdropped
  union all
  select 'pg_catalog.pg_proc', p.oid, 0, p.proowner, pg_catalog.format('routine %s', p.oid::pg_catalog.regprocedure),
         null, n.nspname in ('pg_catalog', 'information_schema'),
         a.grantor, a.grantee, a.privilege_type, a.is_grantable
    from pg_catalog.pg_proc p
    join pg_catalog.pg_namespace n on n.oid = p.pronamespace
   cross join pg_catalog.aclexplode(coalesce(p.proacl, pg_catalog.acldefault('f', p.proowner))) a
  union all
  select 'pg_catalog.pg_largeobject', l.oid, 0, l.lomowner, pg_catalog.format('large object %s', l.oid), null, false,
         a.grantor, a.grantee, a.privilege_type, a.is_grantable
    from pg_catalog.pg_largeobject_metadata l
   cross join pg_catalog.aclexplode(l.lomacl) a
), lebihhak as (
  -- what of it is beyond: neither the owner's own, nor a superuser's, nor a system
  -- object's as the cluster was made, nor declared
  select a.*, coalesce((select r.rolname::text from pg_catalog.pg_roles r where r.oid = a.grantee), 'public') as penerima
    from acl a
   where a.grantee <> a.owner
     and a.grantee not in (select oid from admin)
     -- an object that is to go (its owner is named below) takes its rights with it
     and (a.owner in (select oid from admin) or a.classid = 'pg_catalog.pg_largeobject'::pg_catalog.regclass
          or exists (select 1 from peran.milik m join ours o on o.rolname = m.peran
                      where o.oid = a.owner and m.classid = a.classid and m.objid = a.objid)
          or (a.classid, a.objid) in (('pg_catalog.pg_database'::pg_catalog.regclass, (select oid from db)),
                                      ('pg_catalog.pg_namespace'::pg_catalog.regclass, 'public'::pg_catalog.regnamespace)))
     and not exists (select 1 from awal i
                      where i.classoid = a.classid::pg_catalog.oid and i.objoid = a.objid and i.objsubid = a.objsubid
                        and i.grantee = a.grantee and i.privilege_type = a.hak and i.is_grantable = a.is_grantable)
     -- a system object's rights for every role are the cluster's; only a superuser gives them
     and not (a.sistem and a.grantee = 0)
     and not (a.is_grantable = false
              and exists (select 1 from dinyatakan h
                           where h.classid = a.classid::pg_catalog.oid and h.objid = a.objid
                             and h.objsubid = a.objsubid and h.hak = a.hak and h.grantee = a.grantee))
), dikenal as (
  -- the settings of the database and of the roles acting in it: ours, the administrators
  -- and every member of ours (the workstations' logins)
  select r.oid from pg_catalog.pg_roles r
   where r.rolsuper or r.oid in (select oid from ours)
      or exists (select 1 from ours o where pg_catalog.pg_has_role(r.oid, o.oid, 'MEMBER'))
)
-- the rights beyond the declaration; one given on by a role holding it with grant option
-- goes with that role's grant option
select 'hak'::text,
       pg_catalog.format('%s%s%s held by %s%s', l.hak, case when l.kolom is not null then pg_catalog.format(' (%I)', l.kolom) else '' end,
                         ' on ' || l.objek, l.penerima, case when l.is_grantable then ' with grant option' else '' end),
       case when l.grantor = l.owner or l.grantor in (select oid from admin)
            then pg_catalog.format('revoke %s%s%s on %s from %s cascade',
                                   case when l.is_grantable and exists (
                                               select 1 from dinyatakan h
                                                where (h.classid, h.objid, h.objsubid, h.hak, h.peran)
                                                    = (l.classid, l.objid, l.objsubid, l.hak, l.penerima))
                                        then 'grant option for ' else '' end,
                                   l.hak, case when l.kolom is not null then pg_catalog.format(' (%I)', l.kolom) else '' end, l.objek,
                                   case when l.grantee = 0 then 'public' else pg_catalog.quote_ident(l.penerima) end)
            else pg_catalog.format('revoke grant option for %s%s on %s from %s cascade', l.hak,
                                   case when l.kolom is not null then pg_catalog.format(' (%I)', l.kolom) else '' end, l.objek,
                                   l.grantor::pg_catalog.regrole) end
  from lebihhak l
union all
-- default privileges beyond what an administrator may give
select 'hak', pg_catalog.format('default %s on %s for %s%s held by %s', x.privilege_type,
                                 case d.defaclobjtype when 'r' then 'tables' when 'S' then 'sequences'
                                      when 'f' then 'functions' when 'T' then 'types' else 'schemas' end,
                                 d.defaclrole::pg_catalog.regrole,
                                 coalesce(' in schema ' || pg_catalog.quote_ident(n.nspname), ''),
                                 coalesce((select r.rolname::text from pg_catalog.pg_roles r where r.oid = x.grantee), 'public')),
       pg_catalog.format('alter default privileges for role %s%s revoke %s on %s from %s',
                         d.defaclrole::pg_catalog.regrole,
                         coalesce(' in schema ' || pg_catalog.quote_ident(n.nspname), ''), x.privilege_type,
                         case d.defaclobjtype when 'r' then 'tables' when 'S' then 'sequences'
                              when 'f' then 'functions' when 'T' then 'types' else 'schemas' end,
                         coalesce((select pg_catalog.quote_ident(r.rolname) from pg_catalog.pg_roles r
                                    where r.oid = x.grantee), 'public'))
  from pg_catalog.pg_default_acl d
  left join pg_catalog.pg_namespace n on n.oid = d.defaclnamespace
 cross join pg_catalog.aclexplode(d.defaclacl) x
 where x.grantee <> d.defaclrole
   and not (d.defaclnamespace = 0
            and (x.grantee, x.privilege_type, x.is_grantable)
                in (select y.grantee, y.privilege_type, y.is_grantable
                      from pg_catalog.aclexplode(pg_catalog.acldefault(d.defaclobjtype, d.defaclrole)) y))
   and not (n.nspname = 'public' and not x.is_grantable and d.defaclrole in (select oid from admin)
            and exists (select 1 from peran.bawaan b join pg_catalog.pg_roles r on r.rolname = b.peran
                         where (r.oid, b.jenis, b.hak) = (x.grantee, d.defaclobjtype, x.privilege_type)))
union all
-- memberships beyond: in a role of ours but the program's and the connector's (which the
-- workstations' and the connector's logins hold), and of a role of ours in any other
select 'hak', pg_catalog.format('membership of %s in %s', m.member::pg_catalog.regrole, m.roleid::pg_catalog.regrole),
       pg_catalog.format('revoke %s from %s', m.roleid::pg_catalog.regrole, m.member::pg_catalog.regrole)
  from pg_catalog.pg_auth_members m
 where (m.roleid in (select oid from ours where rolname not in ('tarvelo_program', 'artajasa'))
        or m.member in (select oid from ours))
   and m.member not in (select oid from admin)
   and not exists (select 1 from peran.hak h join ours o on o.rolname = h.peran
                    where h.classid = 'pg_catalog.pg_authid'::pg_catalog.regclass and h.hak = 'MEMBER'
                      and (o.oid, h.objid) = (m.member, m.roleid))
union all
-- what a role of ours may do beyond its rights: log in (the connector alone), be a
-- superuser, make roles or databases, replicate, pass by row security
select 'hak', pg_catalog.format('%s of role %I', a.kata, o.rolname), pg_catalog.format('alter role %I no%s', o.rolname, a.kata)
  from ours o join pg_catalog.pg_roles r on r.oid = o.oid
 cross join lateral (values ('login', r.rolcanlogin and not o.login), ('superuser', r.rolsuper),
                            ('createrole', r.rolcreaterole), ('createdb', r.rolcreatedb),
                            ('replication', r.rolreplication), ('bypassrls', r.rolbypassrls)) a (kata, ada)
 where a.ada
union all
select 'pemilik', pg_catalog.format('database %I is owned by %s', db.datname, db.datdba::pg_catalog.regrole),
       pg_catalog.format('alter database %I owner to %I', db.datname, current_user::text)
  from db where db.datdba not in (select oid from admin)
union all
select 'pemilik', pg_catalog.format('schema public is owned by %s', n.nspowner::pg_catalog.regrole),
       'alter schema public owner to pg_database_owner'
  from pg_catalog.pg_namespace n
 where n.nspname = 'public' and n.nspowner not in (select oid from admin)
   and n.nspowner <> (select r.oid from pg_catalog.pg_roles r where r.rolname = 'pg_database_owner')
union all
-- what a role owns beyond the declaration: anything of a role not ours, and of ours all
-- but what sql/01_roles.sql lets it own
select 'milik', pg_catalog.format('%s is owned by %s', pg_catalog.pg_describe_object(s.classid, s.objid, s.objsubid),
                                  s.refobjid::pg_catalog.regrole),
       case s.classid
         when 'pg_catalog.pg_proc'::pg_catalog.regclass
           then pg_catalog.format('drop routine %s', s.objid::pg_catalog.regprocedure)
         when 'pg_catalog.pg_namespace'::pg_catalog.regclass
           then pg_catalog.format('drop schema %I cascade', (select n.nspname from pg_catalog.pg_namespace n where n.oid = s.objid))
         when 'pg_catalog.pg_type'::pg_catalog.regclass
           then pg_catalog.format('drop type %s', pg_catalog.format_type(s.objid, null))
         when 'pg_catalog.pg_class'::pg_catalog.regclass
           then (select pg_catalog.format('drop %s %I.%I',
                          case c.relkind when 'v' then 'view' when 'm' then 'materialized view' when 'S' then 'sequence'
                                         when 'f' then 'foreign table' when 'i' then 'index' when 'I' then 'index'
                                         when 'c' then 'type' else 'table' end, n.nspname, c.relname)
                   from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace
                  where c.oid = s.objid)
         else 'drop ' || pg_catalog.pg_describe_object(s.classid, s.objid, s.objsubid) end
  from pg_catalog.pg_shdepend s, db
 where s.dbid = db.oid and s.deptype = 'o' and s.refclassid = 'pg_catalog.pg_authid'::pg_catalog.regclass
   and s.classid <> 'pg_catalog.pg_largeobject'::pg_catalog.regclass
   -- public's owner is named above: it holds our schema, which goes to its owner, not away
   and (s.classid, s.objid) <> ('pg_catalog.pg_namespace'::pg_catalog.regclass, 'public'::pg_catalog.regnamespace)
   and s.refobjid not in (select oid from admin)
   and not exists (select 1 from peran.milik m join ours o on o.rolname = m.peran
                    where (o.oid, m.classid, m.objid) = (s.refobjid, s.classid, s.objid))
union all
select 'pemicu', pg_catalog.format('%s runs %s, owned by %s',
                                   pg_catalog.pg_describe_object('pg_catalog.pg_trigger'::pg_catalog.regclass, t.oid, 0),
                                   t.tgfoid::pg_catalog.regprocedure, p.proowner::pg_catalog.regrole),
       pg_catalog.format('drop trigger %I on %s', t.tgname, t.tgrelid::pg_catalog.regclass)
  from pg_catalog.pg_trigger t
  join pg_catalog.pg_class c on c.oid = t.tgrelid
  join pg_catalog.pg_proc p on p.oid = t.tgfoid
 where not t.tgisinternal and c.relnamespace = 'public'::pg_catalog.regnamespace
   and (p.pronamespace <> 'public'::pg_catalog.regnamespace
        or (p.proowner not in (select oid from admin)
            and not exists (select 1 from peran.milik m join ours o on o.rolname = m.peran
                             where (o.oid, m.objid) = (p.proowner, p.oid))))
union all
-- the settings of the database and of the roles acting in it; an older installation's
-- students' key is moved by the load itself (sql/65_history.sql)
select 'setelan',
       case when s.setrole = 0 then pg_catalog.format('%s of database %I', c.nama, db.datname)
            when s.setdatabase = 0 then pg_catalog.format('%s of role %s', c.nama, s.setrole::pg_catalog.regrole)
            else pg_catalog.format('%s of role %s in database %I', c.nama, s.setrole::pg_catalog.regrole, db.datname) end,
       case when s.setrole = 0 then pg_catalog.format('alter database %I reset %s', db.datname, c.nama)
            when s.setdatabase = 0 then pg_catalog.format('alter role %s reset %s', s.setrole::pg_catalog.regrole, c.nama)
            else pg_catalog.format('alter role %s in database %I reset %s', s.setrole::pg_catalog.regrole,
                                   db.datname, c.nama) end
  from pg_catalog.pg_db_role_setting s
 cross join db
 cross join lateral (select case when n ~ '^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?$' then n
                                 else pg_catalog.quote_ident(n) end as nama
                       from pg_catalog.unnest(s.setconfig) x, pg_catalog.split_part(x, '=', 1) n
                      where pg_catalog.lower(n) <> 'tarvelo.kunci_password_mhs') c
 where s.setdatabase = db.oid
    or (s.setdatabase = 0 and s.setrole in (select oid from dikenal));

-- In the order their statements run: a trigger before its function, what a schema holds
-- before the schema, the rights last.
select apa || ': ' || pernyataan || ';' from pg_temp.lebih
 order by case jenis when 'pemicu' then 1 when 'milik' then 2 when 'setelan' then 3 when 'pemilik' then 4 else 5 end,
          pernyataan like 'drop schema %', apa;
