-- What in this database lies beyond the declaration of sql/01_roles.sql, one row per right,
-- setting, attribute or object, each with the statement that removes it as it is printed
-- (pg_temp.lebih: jenis, apa, pernyataan, and urutan, the order the statements run in).
-- sql/load runs it first, as the administrator, right after sql/01_roles.sql in the same
-- transaction: a right beyond (jenis 'hak': a grant, a grant option, a default privilege, a
-- membership, an attribute or a setting of a role of ours or of one of their members, a
-- right on a parameter or tablespace held by ours, a setting of any other role in this
-- database) the load takes back itself, so that no login can stop it; anything else stops
-- the load until the administrator has removed it (README.md, "Upgrading an installation"):
-- any event trigger, the administrator's own too; what changes what our tables' rows do
-- whoever made it (a rule but a view's own, a row policy, row security on or forced, a
-- declared trigger not firing as made, a default, generated expression, constraint, index
-- or extended statistics of our tables or a member of the server's own operator families
-- that runs a function, operator, operator class or type not the server's own, a table of
-- ours inheriting or inherited from); whatever depends on what goes and would not go with
-- it (an administrator's view on a function named, a default, constraint or index calling
-- it), listed before it; an object of a role that is neither the
-- administrator nor declared its owner, whatever catalogue holds it and whichever role it
-- is (a login, a predefined role such as pg_database_owner, or ours beyond
-- sql/01_roles.sql), with all a schema that goes holds; a user mapping but a superuser's on
-- the administrator's server; a cast or transform that ties a function or type not the
-- administrator's; a trigger on our tables that sql/01_roles.sql does not declare; the
-- database or public owned by another role; an attribute of the database (a connection
-- limit, a template) or a setting of it, of a superuser or of a login that owns the
-- database or public; and what a login acting in it may do beyond its rights (an attribute,
-- a membership in a predefined role or an administrator's, a right on a parameter or a
-- tablespace). A schema peran that is not the declaration's alone sql/load has renamed
-- before the declaration ran (tarvelo.batas_peran names the new name), so that nothing in
-- it bends the declaration, and the rename is listed first. An older installation made its
-- program's login the owner of the database and of public, and what that login made or
-- granted then, also as pg_database_owner, would run as the administrator during the load
-- and inside our definer functions afterwards. Who owns what is read from the catalogues
-- that hold each object, never from a list derived from them; every catalogue of
-- pg_catalog is either read here or named in pg_temp.takdibaca with the reason it holds
-- nothing of a role (tests/sql/roles_test.cpp holds the running server's catalogues to
-- that). It runs in a session whose role, search path and the settings its reading depends
-- on are pinned (sql/load), after sql/load has disabled, in the same transaction and before
-- anything of it is DDL, every enabled event trigger; it names every function by its
-- schema and reads the catalogue alone, so nothing of the database's runs while it looks.
-- Large objects are the photos' data, never code: whoever stored one, the load gives it to
-- the program's role.
-- Compiling the query would cost more than running it.
set local jit = off;
create or replace temporary view lebih (jenis, apa, pernyataan, urutan) as
with recursive admin as (
  -- the administrator: the superuser who loads, and the one the cluster was made with
  select r.oid from pg_catalog.pg_authid r where r.rolname = current_user or r.oid = 10
), superuser as (
  select r.oid from pg_catalog.pg_authid r where r.rolsuper
), ours as (
  select r.oid, r.rolname, p.login from pg_catalog.pg_authid r join peran.peran p on p.peran = r.rolname
), db as (
  select d.oid, d.datname, d.datdba, d.datconnlimit, d.datistemplate
    from pg_catalog.pg_database d where d.datname = pg_catalog.current_database()
), dinyatakan as materialized (
  select h.peran, coalesce(r.oid, 0) as grantee, h.classid::pg_catalog.oid as classid, h.objid, h.objsubid, h.hak
    from peran.hak h left join pg_catalog.pg_authid r on r.rolname = h.peran
), awal as materialized (
  select i.classoid::pg_catalog.oid as classoid, i.objoid, i.objsubid, x.grantee, x.privilege_type, x.is_grantable
    from pg_catalog.pg_init_privs i, pg_catalog.aclexplode(i.initprivs) x
), baru as materialized (
  -- what the declaration made in this very transaction: sql/load's check names in
  -- tarvelo.batas_sebelum what of the schema peran was there before it began, and what it
  -- made goes when it rolls back, with whatever a default privilege gave it meanwhile
  select x.classid, x.objid
    from (select 'pg_catalog.pg_namespace'::pg_catalog.regclass as classid, n.oid as objid, n.oid as skema
            from pg_catalog.pg_namespace n
          union all
          select 'pg_catalog.pg_class', c.oid, c.relnamespace from pg_catalog.pg_class c
          union all
          select 'pg_catalog.pg_proc', p.oid, p.pronamespace from pg_catalog.pg_proc p) x
   where x.skema = (select n.oid from pg_catalog.pg_namespace n where n.nspname = 'peran')
     and pg_catalog.current_setting('tarvelo.batas_sebelum', true) is not null
     and not (x.classid::pg_catalog.oid::text || '/' || x.objid::text)
             = any (pg_catalog.string_to_array(pg_catalog.current_setting('tarvelo.batas_sebelum', true), ','))
), acl as (
  -- every right held in this database, with the words that address its object, and those
  -- on what every database shares (gugus: a tablespace, a parameter)
  select 'pg_catalog.pg_database'::pg_catalog.regclass as classid, d.oid as objid, 0 as objsubid,
         d.datdba as owner, pg_catalog.format('database %I', d.datname) as objek, null::text as kolom, false as sistem,
         a.grantor, a.grantee, a.privilege_type as hak, a.is_grantable, false as gugus
    from db d
   cross join pg_catalog.aclexplode(coalesce((select x.datacl from pg_catalog.pg_database x where x.oid = d.oid),
                                             pg_catalog.acldefault('d', d.datdba))) a
  union all
  select 'pg_catalog.pg_namespace', n.oid, 0, n.nspowner, pg_catalog.format('schema %I', n.nspname), null,
         n.nspname in ('pg_catalog', 'information_schema') or n.nspname like 'pg\_toast%' or n.nspname like 'pg\_temp%',
         a.grantor, a.grantee, a.privilege_type, a.is_grantable, false
    from pg_catalog.pg_namespace n
   cross join pg_catalog.aclexplode(coalesce(n.nspacl, pg_catalog.acldefault('n', n.nspowner))) a
  union all
  select 'pg_catalog.pg_class', c.oid, 0, c.relowner,
         pg_catalog.format('%s %I.%I', case c.relkind when 'S' then 'sequence' else 'table' end, n.nspname, c.relname),
         null, n.nspname in ('pg_catalog', 'information_schema'),
         a.grantor, a.grantee, a.privilege_type, a.is_grantable, false
    from pg_catalog.pg_class c
    join pg_catalog.pg_namespace n on n.oid = c.relnamespace
   cross join pg_catalog.aclexplode(coalesce(c.relacl, pg_catalog.acldefault((case c.relkind when 'S' then 's' else 'r' end)::"char",
                                                                             c.relowner))) a
   where c.relkind in ('r', 'p', 'v', 'm', 'f', 'S')
  union all
  select 'pg_catalog.pg_class', c.oid, t.attnum, c.relowner, pg_catalog.format('table %I.%I', n.nspname, c.relname),
         t.attname::text, n.nspname in ('pg_catalog', 'information_schema'),
         a.grantor, a.grantee, a.privilege_type, a.is_grantable, false
    from pg_catalog.pg_attribute t
    join pg_catalog.pg_class c on c.oid = t.attrelid
    join pg_catalog.pg_namespace n on n.oid = c.relnamespace
   cross join pg_catalog.aclexplode(t.attacl) a
   where t.attacl is not null and not t.attisdropped
  union all
  select 'pg_catalog.pg_proc', p.oid, 0, p.proowner, pg_catalog.format('routine %s', p.oid::pg_catalog.regprocedure),
         null, n.nspname in ('pg_catalog', 'information_schema'),
         a.grantor, a.grantee, a.privilege_type, a.is_grantable, false
    from pg_catalog.pg_proc p
    join pg_catalog.pg_namespace n on n.oid = p.pronamespace
   cross join pg_catalog.aclexplode(coalesce(p.proacl, pg_catalog.acldefault('f', p.proowner))) a
  union all
  -- the rights held as each object stores them (one made with none gives none, but the use
  -- of a type or a language by every role, which each is made with); gugus: what every
  -- database shares
  select x.classid, x.objid, 0, x.owner, x.objek, null, x.sistem,
         a.grantor, a.grantee, a.privilege_type, a.is_grantable, x.gugus
    from (select 'pg_catalog.pg_largeobject'::pg_catalog.regclass, l.oid, l.lomowner,
                 pg_catalog.format('large object %s', l.oid), l.lomacl, false, false
            from pg_catalog.pg_largeobject_metadata l
          union all
          select 'pg_catalog.pg_type', t.oid, t.typowner, pg_catalog.format('type %s', pg_catalog.format_type(t.oid, null)),
                 t.typacl, t.typnamespace in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace),
                 false
            from pg_catalog.pg_type t
          union all
          select 'pg_catalog.pg_language', l.oid, l.lanowner, pg_catalog.format('language %I', l.lanname), l.lanacl, false, false
            from pg_catalog.pg_language l
          union all
          select 'pg_catalog.pg_foreign_data_wrapper', w.oid, w.fdwowner,
                 pg_catalog.format('foreign data wrapper %I', w.fdwname), w.fdwacl, false, false
            from pg_catalog.pg_foreign_data_wrapper w
          union all
          select 'pg_catalog.pg_foreign_server', s.oid, s.srvowner, pg_catalog.format('foreign server %I', s.srvname),
                 s.srvacl, false, false
            from pg_catalog.pg_foreign_server s
          union all
          select 'pg_catalog.pg_tablespace', t.oid, t.spcowner, pg_catalog.format('tablespace %I', t.spcname), t.spcacl,
                 false, true
            from pg_catalog.pg_tablespace t
          union all
          -- a parameter's rights are given by a superuser, as if by the one the cluster was made with
          select 'pg_catalog.pg_parameter_acl', p.oid, 10::pg_catalog.oid,
                 pg_catalog.format('parameter %s', case when p.parname ~ '^[a-z_][a-z0-9_]*(\.[a-z_][a-z0-9_]*)?$'
                                                        then p.parname else pg_catalog.quote_ident(p.parname) end),
                 p.paracl, false, true
            from pg_catalog.pg_parameter_acl p) x (classid, objid, owner, objek, acl, sistem, gugus)
   cross join pg_catalog.aclexplode(x.acl) a
   where not (x.classid in ('pg_catalog.pg_type'::pg_catalog.regclass, 'pg_catalog.pg_language'::pg_catalog.regclass)
              and a.grantee = 0 and a.privilege_type = 'USAGE' and not a.is_grantable)
), lebihhak as (
  -- what of it is beyond: neither the owner's own, nor a superuser's, nor a system
  -- object's as the cluster was made, nor declared
  select a.*, coalesce((select r.rolname::text from pg_catalog.pg_authid r where r.oid = a.grantee), 'public') as penerima
    from acl a
   where a.grantee <> a.owner
     and a.grantee not in (select oid from superuser)
     -- an object that is to go (its owner is named below) takes its rights with it; what every
     -- database shares stays, its owner whoever it is
     and (a.owner in (select oid from admin) or a.classid = 'pg_catalog.pg_largeobject'::pg_catalog.regclass or a.gugus
          or exists (select 1 from peran.milik m join ours o on o.rolname = m.peran
                      where o.oid = a.owner and m.classid = a.classid and m.objid = a.objid)
          or (a.classid, a.objid) in (('pg_catalog.pg_database'::pg_catalog.regclass, (select oid from db)),
                                      ('pg_catalog.pg_namespace'::pg_catalog.regclass, 'public'::pg_catalog.regnamespace)))
     and (a.classid, a.objid) not in (select classid, objid from baru)
     and not exists (select 1 from awal i
                      where i.classoid = a.classid::pg_catalog.oid and i.objoid = a.objid and i.objsubid = a.objsubid
                        and i.grantee = a.grantee and i.privilege_type = a.hak and i.is_grantable = a.is_grantable)
     -- a system object's rights for every role are the cluster's; only a superuser gives them
     and not (a.sistem and a.grantee = 0)
     and not (a.is_grantable = false
              and exists (select 1 from dinyatakan h
                           where h.classid = a.classid::pg_catalog.oid and h.objid = a.objid
                             and h.objsubid = a.objsubid and h.hak = a.hak and h.grantee = a.grantee))
), anggota as (
  -- ours and every role but a superuser that is a member of ours (the workstations' logins)
  select r.oid from pg_catalog.pg_authid r
   where r.oid in (select oid from ours)
      or (not r.rolsuper and exists (select 1 from ours o where pg_catalog.pg_has_role(r.oid, o.oid, 'MEMBER')))
), dikenal as (
  -- whose settings in every database are read: the administrators, ours and their members,
  -- and the owner of the database or of public (an older installation's program login,
  -- which the upgrade makes a member of ours)
  select oid from superuser
  union
  select oid from anggota
  union
  select datdba from db
  union
  select n.nspowner from pg_catalog.pg_namespace n where n.nspname = 'public'
), pelaku as (
  -- the logins that act in this database: every member of ours (a workstation's), and every
  -- other that may connect but the superusers, who administer it
  select r.oid from pg_catalog.pg_authid r cross join db
   where r.rolcanlogin and r.oid not in (select oid from admin) and r.oid not in (select oid from ours)
     and (exists (select 1 from ours o where pg_catalog.pg_has_role(r.oid, o.oid, 'MEMBER'))
          or (not r.rolsuper and pg_catalog.has_database_privilege(r.oid, db.oid, 'CONNECT')))
), jangkauan as (
  -- each role such a login acts as: itself and every role it may become but ours (whose
  -- attributes and memberships are looked at below) and the administrator's
  select distinct x.oid, x.rolname
    from pelaku p
    join pg_catalog.pg_authid x on pg_catalog.pg_has_role(p.oid, x.oid, 'MEMBER')
   where x.oid not in (select oid from ours) and x.oid not in (select oid from admin)
), dimiliki (classid, objid, pemilik, skema, pernyataan) as (
  -- every object of this database that has an owner, read from the catalogue that holds it,
  -- with the statement that drops it alone
  select 'pg_catalog.pg_class'::pg_catalog.regclass, c.oid, c.relowner, c.relnamespace,
         pg_catalog.format('drop %s %I.%I', case c.relkind when 'v' then 'view' when 'm' then 'materialized view'
                                                          when 'S' then 'sequence' when 'f' then 'foreign table'
                                                          else 'table' end, n.nspname, c.relname)
    from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace
   where c.relkind in ('r', 'p', 'v', 'm', 'S', 'f')
     -- a serial column's sequence goes with its table
     and not exists (select 1 from pg_catalog.pg_depend d
                      where (d.classid, d.objid, d.refclassid, d.deptype)
                          = ('pg_catalog.pg_class'::pg_catalog.regclass, c.oid, 'pg_catalog.pg_class'::pg_catalog.regclass, 'a'))
  union all
  select 'pg_catalog.pg_proc', p.oid, p.proowner, p.pronamespace,
         pg_catalog.format('drop routine %s', p.oid::pg_catalog.regprocedure)
    from pg_catalog.pg_proc p
  union all
  -- public's owner is named below: it holds our schema, which goes to its owner, not away
  select 'pg_catalog.pg_namespace', n.oid, n.nspowner, n.oid, pg_catalog.format('drop schema %I', n.nspname)
    from pg_catalog.pg_namespace n where n.nspname <> 'public'
  union all
  select 'pg_catalog.pg_type', t.oid, t.typowner, t.typnamespace,
         pg_catalog.format('drop %s %s', case t.typtype when 'd' then 'domain' else 'type' end,
                           pg_catalog.format_type(t.oid, null))
    from pg_catalog.pg_type t
  union all
  select 'pg_catalog.pg_operator', o.oid, o.oprowner, o.oprnamespace,
         pg_catalog.format('drop operator %s', o.oid::pg_catalog.regoperator)
    from pg_catalog.pg_operator o
  union all
  select 'pg_catalog.pg_opclass', c.oid, c.opcowner, c.opcnamespace,
         pg_catalog.format('drop operator class %I.%I using %I', n.nspname, c.opcname, a.amname)
    from pg_catalog.pg_opclass c
    join pg_catalog.pg_namespace n on n.oid = c.opcnamespace join pg_catalog.pg_am a on a.oid = c.opcmethod
  union all
  select 'pg_catalog.pg_opfamily', f.oid, f.opfowner, f.opfnamespace,
         pg_catalog.format('drop operator family %I.%I using %I', n.nspname, f.opfname, a.amname)
    from pg_catalog.pg_opfamily f
    join pg_catalog.pg_namespace n on n.oid = f.opfnamespace join pg_catalog.pg_am a on a.oid = f.opfmethod
  union all
  select 'pg_catalog.pg_collation', c.oid, c.collowner, c.collnamespace,
         pg_catalog.format('drop collation %I.%I', n.nspname, c.collname)
    from pg_catalog.pg_collation c join pg_catalog.pg_namespace n on n.oid = c.collnamespace
  union all
  select 'pg_catalog.pg_conversion', c.oid, c.conowner, c.connamespace,
         pg_catalog.format('drop conversion %I.%I', n.nspname, c.conname)
    from pg_catalog.pg_conversion c join pg_catalog.pg_namespace n on n.oid = c.connamespace
  union all
  select 'pg_catalog.pg_ts_config', c.oid, c.cfgowner, c.cfgnamespace,
         pg_catalog.format('drop text search configuration %I.%I', n.nspname, c.cfgname)
    from pg_catalog.pg_ts_config c join pg_catalog.pg_namespace n on n.oid = c.cfgnamespace
  union all
  select 'pg_catalog.pg_ts_dict', d.oid, d.dictowner, d.dictnamespace,
         pg_catalog.format('drop text search dictionary %I.%I', n.nspname, d.dictname)
    from pg_catalog.pg_ts_dict d join pg_catalog.pg_namespace n on n.oid = d.dictnamespace
  union all
  select 'pg_catalog.pg_statistic_ext', s.oid, s.stxowner, s.stxnamespace,
         pg_catalog.format('drop statistics %I.%I', n.nspname, s.stxname)
    from pg_catalog.pg_statistic_ext s join pg_catalog.pg_namespace n on n.oid = s.stxnamespace
  union all
  select 'pg_catalog.pg_language', l.oid, l.lanowner, 0, pg_catalog.format('drop language %I', l.lanname)
    from pg_catalog.pg_language l
  union all
  select 'pg_catalog.pg_foreign_data_wrapper', w.oid, w.fdwowner, 0, pg_catalog.format('drop foreign data wrapper %I', w.fdwname)
    from pg_catalog.pg_foreign_data_wrapper w
  union all
  select 'pg_catalog.pg_foreign_server', s.oid, s.srvowner, 0, pg_catalog.format('drop server %I', s.srvname)
    from pg_catalog.pg_foreign_server s
  union all
  select 'pg_catalog.pg_publication', p.oid, p.pubowner, 0, pg_catalog.format('drop publication %I', p.pubname)
    from pg_catalog.pg_publication p
  union all
  select 'pg_catalog.pg_event_trigger', e.oid, e.evtowner, 0, pg_catalog.format('drop event trigger %I', e.evtname)
    from pg_catalog.pg_event_trigger e
  union all
  select 'pg_catalog.pg_extension', e.oid, e.extowner, 0, pg_catalog.format('drop extension %I', e.extname)
    from pg_catalog.pg_extension e
  union all
  select 'pg_catalog.pg_subscription', s.oid, s.subowner, 0, pg_catalog.format('drop subscription %I', s.subname)
    from pg_catalog.pg_subscription s where s.subdbid = (select oid from db)
), bagian as (
  -- what goes with the object it is part of: an extension's members, a relation's row type,
  -- an array type, a range's constructors, an identity's sequence
  select d.classid, d.objid from pg_catalog.pg_depend d where d.deptype in ('i', 'e')
), asing as (
  -- an object of a role that is neither the administrator nor declared its owner (a role not
  -- ours, a predefined one such as pg_database_owner, or ours beyond sql/01_roles.sql)
  select m.* from dimiliki m
   where m.pemilik not in (select oid from admin)
     and not exists (select 1 from peran.milik x join ours o on o.rolname = x.peran
                      where (o.oid, x.classid, x.objid) = (m.pemilik, m.classid, m.objid))
), pergi_sendiri (jenis, classid, objid, apa, pernyataan) as (
  -- what goes: such an object, and whatever a schema that goes holds, whoever made it
  select 'milik', m.classid, m.objid,
         pg_catalog.format('%s is owned by %s', pg_catalog.pg_describe_object(m.classid, m.objid, 0),
                           m.pemilik::pg_catalog.regrole),
         m.pernyataan
    from dimiliki m
   where (m.classid::pg_catalog.oid, m.objid) not in (select classid, objid from bagian)
     and ((m.classid, m.objid) in (select classid, objid from asing)
          or (m.skema in (select objid from asing where classid = 'pg_catalog.pg_namespace'::pg_catalog.regclass)
              and (m.classid, m.objid) <> ('pg_catalog.pg_namespace'::pg_catalog.regclass, m.skema)))
  union all
  -- a cast or a transform ties a function or a type that is not the administrator's
  select 'milik', 'pg_catalog.pg_cast', c.oid,
         pg_catalog.format('%s ties what %s owns', pg_catalog.pg_describe_object('pg_catalog.pg_cast'::pg_catalog.regclass, c.oid, 0),
                           (select pg_catalog.string_agg(distinct o::pg_catalog.regrole::text, ', ')
                              from pg_catalog.unnest(array[f.proowner, s.typowner, t.typowner]) o
                             where o not in (select oid from admin))),
         pg_catalog.format('drop cast (%s as %s)', pg_catalog.format_type(c.castsource, null),
                           pg_catalog.format_type(c.casttarget, null))
    from pg_catalog.pg_cast c
    left join pg_catalog.pg_proc f on f.oid = c.castfunc
    join pg_catalog.pg_type s on s.oid = c.castsource
    join pg_catalog.pg_type t on t.oid = c.casttarget
   where (coalesce(f.proowner, 10) not in (select oid from admin) or s.typowner not in (select oid from admin)
          or t.typowner not in (select oid from admin))
     -- a multirange's cast goes with its range
     and ('pg_catalog.pg_cast'::pg_catalog.regclass::pg_catalog.oid, c.oid) not in (select classid, objid from bagian)
  union all
  select 'milik', 'pg_catalog.pg_transform', x.oid,
         pg_catalog.format('%s ties what is not the administrator''s',
                           pg_catalog.pg_describe_object('pg_catalog.pg_transform'::pg_catalog.regclass, x.oid, 0)),
         pg_catalog.format('drop transform for %s language %I', pg_catalog.format_type(x.trftype, null), l.lanname)
    from pg_catalog.pg_transform x
    join pg_catalog.pg_language l on l.oid = x.trflang
    join pg_catalog.pg_type t on t.oid = x.trftype
   where t.typowner not in (select oid from admin)
      or exists (select 1 from pg_catalog.pg_proc f
                  where f.oid in (x.trffromsql, x.trftosql) and f.proowner not in (select oid from admin))
  union all
  -- a trigger on our tables that the declaration does not name, whatever function it runs
  -- (one of ours run on another table or event does what it was never written for)
  select 'pemicu', 'pg_catalog.pg_trigger', t.oid,
         pg_catalog.format('%s runs %s, owned by %s',
                           pg_catalog.pg_describe_object('pg_catalog.pg_trigger'::pg_catalog.regclass, t.oid, 0),
                           t.tgfoid::pg_catalog.regprocedure, p.proowner::pg_catalog.regrole),
         pg_catalog.format('drop trigger %I on %s', t.tgname, t.tgrelid::pg_catalog.regclass)
    from pg_catalog.pg_trigger t
    join pg_catalog.pg_class c on c.oid = t.tgrelid
    join pg_catalog.pg_proc p on p.oid = t.tgfoid
   where not t.tgisinternal and c.relowner in (select oid from admin)
     and c.relnamespace not in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace)
     and not exists (select 1 from peran.picu x
                      where (t.tgrelid, t.tgname, t.tgfoid)
                          = (pg_catalog.to_regclass(pg_catalog.format('public.%I', x.tabel)), x.pemicu,
                             pg_catalog.to_regprocedure(x.fungsi)))
  union all
  -- every event trigger of the administrator's (one of another owner is named above): the
  -- declaration holds none, and one runs at the load's statements whatever its function
  -- calls (his own function may call a login's, which would run as the administrator)
  select 'milik', 'pg_catalog.pg_event_trigger', e.oid,
         pg_catalog.format('%s runs %s, owned by %s',
                           pg_catalog.pg_describe_object('pg_catalog.pg_event_trigger'::pg_catalog.regclass, e.oid, 0),
                           e.evtfoid::pg_catalog.regprocedure, p.proowner::pg_catalog.regrole),
         pg_catalog.format('drop event trigger %I', e.evtname)
    from pg_catalog.pg_event_trigger e
    join pg_catalog.pg_proc p on p.oid = e.evtfoid
   where e.evtowner in (select oid from admin)
  union all
  -- a rule on our tables but a view's own: it changes what a statement on the table does
  -- (an insert "do instead nothing" records nothing and answers as if it had), whoever made it
  select 'aturan', 'pg_catalog.pg_rewrite', r.oid,
         pg_catalog.format('%s %s', pg_catalog.pg_describe_object('pg_catalog.pg_rewrite'::pg_catalog.regclass, r.oid, 0),
                           'changes what a statement on it does'),
         pg_catalog.format('drop rule %I on %s', r.rulename, r.ev_class::pg_catalog.regclass)
    from pg_catalog.pg_rewrite r
    join pg_catalog.pg_class c on c.oid = r.ev_class
   where c.relowner in (select oid from admin)
     and c.relnamespace not in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace)
     and not (r.rulename = '_RETURN' and c.relkind in ('v', 'm'))
  union all
  -- a row policy on our tables, whoever made it: it hides rows from a role or lets it write
  -- only some, which no declared right says
  select 'aturan', 'pg_catalog.pg_policy', o.oid,
         pg_catalog.format('%s (%s, for %s) decides which rows a role sees or writes',
                           pg_catalog.pg_describe_object('pg_catalog.pg_policy'::pg_catalog.regclass, o.oid, 0),
                           case when o.polpermissive then 'permissive' else 'restrictive' end,
                           (select pg_catalog.string_agg(case r when 0 then 'public' else r::pg_catalog.regrole::text end,
                                                         ', ' order by r)
                              from pg_catalog.unnest(o.polroles) r)),
         pg_catalog.format('drop policy %I on %s', o.polname, o.polrelid::pg_catalog.regclass)
    from pg_catalog.pg_policy o
    join pg_catalog.pg_class c on c.oid = o.polrelid
   where c.relowner in (select oid from admin)
     and c.relnamespace not in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace)
  union all
  -- a user mapping hands a role what a server logs in with: each but a superuser's on a
  -- server of the administrator's, before its server
  select 'milik', 'pg_catalog.pg_user_mapping', u.oid,
         pg_catalog.format('user mapping for %s on server %I',
                           coalesce((select r.rolname::text from pg_catalog.pg_authid r where r.oid = u.umuser), 'public'),
                           s.srvname),
         pg_catalog.format('drop user mapping for %s server %I',
                           coalesce((select pg_catalog.quote_ident(r.rolname) from pg_catalog.pg_authid r
                                      where r.oid = u.umuser), 'public'), s.srvname)
    from pg_catalog.pg_user_mapping u
    join pg_catalog.pg_foreign_server s on s.oid = u.umserver
   where s.srvowner not in (select oid from admin) or u.umuser not in (select oid from superuser)
), utuh (classid, objid, objsubid, kelas, obj, sub) as (
  -- what a part stands for (a view's rule for the view, an array type for its element, an
  -- extension's member for the extension); anything else for itself
  select d.classid, d.objid, d.objsubid, d.refclassid, d.refobjid, d.refobjsubid
    from pg_catalog.pg_depend d where d.deptype in ('i', 'e')
), ikut (classid, objid, objsubid, atas) as (
  -- what depends on what goes and goes with it by no cascade (an administrator's view or
  -- function on a function named, a column's default, a constraint or an index calling it,
  -- a column of its type, and what depends on those in turn): each goes before it, with a
  -- statement of its own, so that the statements run whole. A table inheriting from one
  -- that goes is let go of it (below), never dropped for it
  select coalesce(u.kelas, x.classid), coalesce(u.obj, x.objid), coalesce(u.sub, x.objsubid),
         pg_catalog.pg_describe_object(x.refclassid, x.refobjid, x.refobjsubid)
    from pergi_sendiri p
    join pg_catalog.pg_depend x on (x.refclassid, x.refobjid) = (p.classid::pg_catalog.oid, p.objid) and x.deptype = 'n'
    left join utuh u on (u.classid, u.objid, u.objsubid) = (x.classid, x.objid, x.objsubid)
   where (coalesce(u.kelas, x.classid), coalesce(u.obj, x.objid)) <> (x.refclassid, x.refobjid)
     and (x.classid, x.objid, x.refobjid) not in (select 'pg_catalog.pg_class'::pg_catalog.regclass, h.inhrelid, h.inhparent
                                                    from pg_catalog.pg_inherits h)
  union
  select coalesce(u.kelas, x.classid), coalesce(u.obj, x.objid), coalesce(u.sub, x.objsubid),
         pg_catalog.pg_describe_object(x.refclassid, x.refobjid, x.refobjsubid)
    from ikut i
    join pg_catalog.pg_depend x on (x.refclassid, x.refobjid) = (i.classid, i.objid) and x.deptype = 'n'
                                   and (i.objsubid = 0 or x.refobjsubid = i.objsubid)
    left join utuh u on (u.classid, u.objid, u.objsubid) = (x.classid, x.objid, x.objsubid)
   where (coalesce(u.kelas, x.classid), coalesce(u.obj, x.objid)) <> (x.refclassid, x.refobjid)
     and (x.classid, x.objid, x.refobjid) not in (select 'pg_catalog.pg_class'::pg_catalog.regclass, h.inhrelid, h.inhparent
                                                    from pg_catalog.pg_inherits h)
), kita as (
  -- our tables: the administrator's relations outside the server's own schemas
  select c.oid from pg_catalog.pg_class c
   where c.relowner in (select oid from admin)
     and c.relnamespace not in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace)
), anggotakeluarga (classid, objid, keluarga, kata, nomor, kiri, kanan) as (
  -- the members of every operator family: its support functions and its operators
  select 'pg_catalog.pg_amproc'::pg_catalog.regclass, m.oid, m.amprocfamily, 'function', m.amprocnum,
         m.amproclefttype, m.amprocrighttype
    from pg_catalog.pg_amproc m
  union all
  select 'pg_catalog.pg_amop', m.oid, m.amopfamily, 'operator', m.amopstrategy, m.amoplefttype, m.amoprighttype
    from pg_catalog.pg_amop m
), lepas (classid, objid, pernyataan) as (
  -- the parts that go by a statement on what holds them: a column's default or generated
  -- expression, a constraint, an operator family's member, extended statistics
  select 'pg_catalog.pg_attrdef'::pg_catalog.regclass, a.oid,
         pg_catalog.format('alter table %s alter column %I drop %s', a.adrelid::pg_catalog.regclass, t.attname,
                           case when t.attgenerated <> '' then 'expression' else 'default' end)
    from pg_catalog.pg_attrdef a
    join pg_catalog.pg_attribute t on (t.attrelid, t.attnum) = (a.adrelid, a.adnum)
  union all
  select 'pg_catalog.pg_constraint', c.oid,
         case when c.conrelid <> 0
              then pg_catalog.format('alter table %s drop constraint %I', c.conrelid::pg_catalog.regclass, c.conname)
              else pg_catalog.format('alter domain %s drop constraint %I', pg_catalog.format_type(c.contypid, null),
                                     c.conname) end
    from pg_catalog.pg_constraint c
  union all
  select m.classid, m.objid,
         pg_catalog.format('alter operator family %I.%I using %I drop %s %s (%s, %s)', n.nspname, f.opfname, a.amname,
                           m.kata, m.nomor, pg_catalog.format_type(m.kiri, null), pg_catalog.format_type(m.kanan, null))
    from anggotakeluarga m
    join pg_catalog.pg_opfamily f on f.oid = m.keluarga
    join pg_catalog.pg_namespace n on n.oid = f.opfnamespace
    join pg_catalog.pg_am a on a.oid = f.opfmethod
  union all
  select 'pg_catalog.pg_statistic_ext', x.oid, pg_catalog.format('drop statistics %I.%I', n.nspname, x.stxname)
    from pg_catalog.pg_statistic_ext x join pg_catalog.pg_namespace n on n.oid = x.stxnamespace
), nempel (classid, objid) as (
  -- what runs with our tables' rows, whoever made it: each column's default or generated
  -- expression, each constraint, index (its expressions, predicate and operator classes),
  -- extended statistics and partition key (which a partition's every row is checked by) of
  -- our tables, and what the server's own operator families (which our indexes and
  -- comparisons use) hold
  select 'pg_catalog.pg_attrdef'::pg_catalog.regclass, a.oid from pg_catalog.pg_attrdef a where a.adrelid in (select oid from kita)
  union all
  select 'pg_catalog.pg_constraint', k.oid from pg_catalog.pg_constraint k where k.conrelid in (select oid from kita)
  union all
  select 'pg_catalog.pg_class', i.indexrelid from pg_catalog.pg_index i where i.indrelid in (select oid from kita)
  union all
  select 'pg_catalog.pg_statistic_ext', x.oid from pg_catalog.pg_statistic_ext x where x.stxrelid in (select oid from kita)
  union all
  select 'pg_catalog.pg_class', p.partrelid from pg_catalog.pg_partitioned_table p where p.partrelid in (select oid from kita)
  union all
  select m.classid, m.objid
    from anggotakeluarga m join pg_catalog.pg_opfamily f on f.oid = m.keluarga
   where f.opfnamespace = 'pg_catalog'::pg_catalog.regnamespace
), jalan (jenis, classid, objid, apa, pernyataan) as (
  -- of those, each that calls or uses a function, operator, operator class or family or a
  -- type that is not the server's own: the declaration holds none, whoever owns what it
  -- calls (the administrator's function may call a login's by name, which no dependency
  -- records). One that depends on what goes is named with it above
  select 'aturan', z.classid::pg_catalog.regclass, z.objid,
         pg_catalog.format('%s runs %s, not the server''s own',
                           pg_catalog.pg_describe_object(z.classid, z.objid, 0),
                           pg_catalog.string_agg(distinct pg_catalog.pg_describe_object(x.refclassid, x.refobjid, 0), ', ')),
         coalesce((select l.pernyataan from lepas l where (l.classid::pg_catalog.oid, l.objid) = (z.classid, z.objid)),
                  (select pg_catalog.format('drop %s %s', pg_catalog.replace(i.type, '-', ' '), i.identity)
                     from pg_catalog.pg_identify_object(z.classid, z.objid, 0) i))
    from (select coalesce(u.kelas, n.classid::pg_catalog.oid) as classid, coalesce(u.obj, n.objid) as objid, n.classid as dari,
                 n.objid as dariid
            from nempel n
            -- an index goes as the constraint it makes, a member as its class; a column's
            -- generated expression goes alone, the column stays
            left join utuh u on (u.classid, u.objid, u.objsubid) = (n.classid::pg_catalog.oid, n.objid, 0)
                                and u.sub = 0) z
    join pg_catalog.pg_depend x on (x.classid, x.objid, x.objsubid) = (z.dari::pg_catalog.oid, z.dariid, 0)
                               and x.deptype in ('n', 'a')
   cross join lateral pg_catalog.pg_identify_object(x.refclassid, x.refobjid, 0) o
   where x.refclassid in ('pg_catalog.pg_proc'::pg_catalog.regclass, 'pg_catalog.pg_operator'::pg_catalog.regclass,
                          'pg_catalog.pg_opclass'::pg_catalog.regclass, 'pg_catalog.pg_opfamily'::pg_catalog.regclass,
                          'pg_catalog.pg_type'::pg_catalog.regclass)
     and o.schema is distinct from 'pg_catalog'
     and (z.classid, z.objid) not in (select k.classid, k.objid from ikut k)
   group by z.classid, z.objid
  union all
  -- an enabled subscription that applies another server's rows to a table of ours: they are
  -- written as replication writes them, past our triggers, checks and locks; the
  -- declaration holds none (one of another owner goes above)
  select 'aturan', 'pg_catalog.pg_subscription', s.oid,
         pg_catalog.format('subscription %I applies another server''s rows to %s', s.subname,
                           pg_catalog.string_agg(r.srrelid::pg_catalog.regclass::text, ', '
                                                 order by r.srrelid::pg_catalog.regclass::text)),
         pg_catalog.format('alter subscription %I disable', s.subname)
    from pg_catalog.pg_subscription s
    join pg_catalog.pg_subscription_rel r on r.srsubid = s.oid
   where s.subdbid = (select oid from db) and s.subenabled and r.srrelid in (select oid from kita)
     and ('pg_catalog.pg_subscription'::pg_catalog.regclass, s.oid) not in (select p.classid, p.objid from pergi_sendiri p)
   group by s.oid, s.subname
  union all
  -- a table of ours that inherits from another or is its partition, or another's that does
  -- from ours (a read of ours would take its rows): the declaration holds none; one whose
  -- child goes goes with it
  select 'aturan', 'pg_catalog.pg_inherits', h.inhrelid,
         pg_catalog.format('table %s %s %s', h.inhrelid::pg_catalog.regclass,
                           case when c.relispartition then 'is a partition of' else 'inherits from' end,
                           h.inhparent::pg_catalog.regclass),
         case when c.relispartition
              then pg_catalog.format('alter table %s detach partition %s', h.inhparent::pg_catalog.regclass,
                                     h.inhrelid::pg_catalog.regclass)
              else pg_catalog.format('alter table %s no inherit %s', h.inhrelid::pg_catalog.regclass,
                                     h.inhparent::pg_catalog.regclass) end
    from pg_catalog.pg_inherits h
    join pg_catalog.pg_class c on c.oid = h.inhrelid
   where (h.inhrelid in (select oid from kita) or h.inhparent in (select oid from kita))
     and ('pg_catalog.pg_class'::pg_catalog.regclass, h.inhrelid) not in (select s.classid, s.objid from pergi_sendiri s)
), pergi (jenis, classid, objid, apa, pernyataan) as (
  select * from pergi_sendiri
  union all
  select * from jalan
  union all
  select 'bergantung', k.classid::pg_catalog.regclass, k.objid,
         pg_catalog.format('%s depends on %s, which goes', pg_catalog.pg_describe_object(k.classid, k.objid, k.objsubid),
                           pg_catalog.string_agg(distinct k.atas, ', ')),
         coalesce((select l.pernyataan from lepas l where (l.classid::pg_catalog.oid, l.objid) = (k.classid, k.objid)),
                  case when k.classid = 'pg_catalog.pg_class'::pg_catalog.regclass and k.objsubid <> 0 then
                         (select pg_catalog.format('alter table %s drop column %I', t.attrelid::pg_catalog.regclass, t.attname)
                            from pg_catalog.pg_attribute t where (t.attrelid, t.attnum) = (k.objid, k.objsubid))
                       else (select pg_catalog.format('drop %s %s', pg_catalog.replace(i.type, '-', ' '), i.identity)
                               from pg_catalog.pg_identify_object(k.classid, k.objid, k.objsubid) i) end)
    from ikut k
   where (k.classid, k.objid) not in (select p.classid::pg_catalog.oid, p.objid from pergi_sendiri p)
   group by k.classid, k.objid, k.objsubid
), naik (classid, objid, ataskelas, atas, d) as (
  -- from each that goes up through what depends on it, however far
  select p.classid::pg_catalog.oid, p.objid, p.classid::pg_catalog.oid, p.objid, 0 from pergi p
  union
  select n.classid, n.objid, k.classid, k.objid, n.d + 1
    from naik n
    join pg_catalog.pg_depend x on (x.refclassid, x.refobjid) = (n.ataskelas, n.atas)
    -- a part depends on another for the whole it is part of: an operator class's or family's
    -- member, a view's rule, a column's default, a constraint, a policy, a trigger
    cross join lateral (select x.classid, x.objid
                        union all
                        select w.refclassid, w.refobjid from pg_catalog.pg_depend w
                         where (w.classid, w.objid) = (x.classid, x.objid) and w.deptype in ('a', 'i')
                           and (w.refclassid, w.refobjid) <> (n.ataskelas, n.atas)
                           and x.classid in ('pg_catalog.pg_amop'::pg_catalog.regclass,
                                             'pg_catalog.pg_amproc'::pg_catalog.regclass,
                                             'pg_catalog.pg_rewrite'::pg_catalog.regclass,
                                             'pg_catalog.pg_attrdef'::pg_catalog.regclass,
                                             'pg_catalog.pg_constraint'::pg_catalog.regclass,
                                             'pg_catalog.pg_policy'::pg_catalog.regclass,
                                             'pg_catalog.pg_trigger'::pg_catalog.regclass)) k (classid, objid)
   where n.d < 16 and (x.classid, x.objid) <> (x.refclassid, x.refobjid)
), tingkat as (
  -- dependents first: nothing that goes depends on what goes before it
  select p.*, (select pg_catalog.max(n.d) from naik n where (n.classid, n.objid) = (p.classid::pg_catalog.oid, p.objid)) as d
    from pergi p
)
-- the rights beyond the declaration; one given on by a role holding it with grant option
-- goes with that role's grant option. A right on what every database shares is taken back
-- from a role of ours; held by every role or by one a login acting in the database acts
-- as, it may serve another database, and the administrator decides
select case when l.gugus and l.grantee not in (select oid from ours) then 'peran' else 'hak' end,
       pg_catalog.format('%s%s%s held by %s%s', l.hak, case when l.kolom is not null then pg_catalog.format(' (%I)', l.kolom) else '' end,
                         ' on ' || l.objek, l.penerima, case when l.is_grantable then ' with grant option' else '' end),
       case when l.grantor = l.owner or l.grantor in (select oid from superuser)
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
                                   l.grantor::pg_catalog.regrole) end,
       case when l.gugus and l.grantee not in (select oid from ours) then 3000 else 0 end
  from lebihhak l
 where (not l.gugus or l.grantee = 0 or l.grantee in (select oid from ours) or l.grantee in (select oid from jangkauan))
   -- what goes because it depends on what goes takes its rights with it
   and not exists (select 1 from ikut k
                    where (k.classid, k.objid) = (l.classid::pg_catalog.oid, l.objid) and k.objsubid in (0, l.objsubid))
union all
-- default privileges of any role beyond what an administrator may give: rights like the
-- others, which the load takes back itself
select 'hak', pg_catalog.format('default %s on %s for %s%s held by %s', x.privilege_type,
                                 case d.defaclobjtype when 'r' then 'tables' when 'S' then 'sequences'
                                      when 'f' then 'functions' when 'T' then 'types' else 'schemas' end,
                                 d.defaclrole::pg_catalog.regrole,
                                 coalesce(' in schema ' || pg_catalog.quote_ident(n.nspname), ''),
                                 coalesce((select r.rolname::text from pg_catalog.pg_authid r where r.oid = x.grantee), 'public')),
       pg_catalog.format('alter default privileges for role %s%s revoke %s on %s from %s',
                         d.defaclrole::pg_catalog.regrole,
                         coalesce(' in schema ' || pg_catalog.quote_ident(n.nspname), ''), x.privilege_type,
                         case d.defaclobjtype when 'r' then 'tables' when 'S' then 'sequences'
                              when 'f' then 'functions' when 'T' then 'types' else 'schemas' end,
                         coalesce((select pg_catalog.quote_ident(r.rolname) from pg_catalog.pg_authid r
                                    where r.oid = x.grantee), 'public')),
       0
  from pg_catalog.pg_default_acl d
  left join pg_catalog.pg_namespace n on n.oid = d.defaclnamespace
 cross join pg_catalog.aclexplode(d.defaclacl) x
 where x.grantee <> d.defaclrole
   and not (d.defaclnamespace = 0
            and (x.grantee, x.privilege_type, x.is_grantable)
                in (select y.grantee, y.privilege_type, y.is_grantable
                      from pg_catalog.aclexplode(pg_catalog.acldefault(d.defaclobjtype, d.defaclrole)) y))
   and not (n.nspname = 'public' and not x.is_grantable and d.defaclrole in (select oid from superuser)
            and exists (select 1 from peran.bawaan b join pg_catalog.pg_authid r on r.rolname = b.peran
                         where (r.oid, b.jenis, b.hak) = (x.grantee, d.defaclobjtype, x.privilege_type)))
union all
-- memberships beyond: in a role of ours but the program's and the connector's (which the
-- workstations' and the connector's logins hold), and of a role of ours in any other
select 'hak', pg_catalog.format('membership of %s in %s', m.member::pg_catalog.regrole, m.roleid::pg_catalog.regrole),
       pg_catalog.format('revoke %s from %s', m.roleid::pg_catalog.regrole, m.member::pg_catalog.regrole), 0
  from pg_catalog.pg_auth_members m
 where (m.roleid in (select oid from ours where rolname not in ('tarvelo_program', 'artajasa'))
        or m.member in (select oid from ours))
   and m.member not in (select oid from superuser)
   and not exists (select 1 from peran.hak h join ours o on o.rolname = h.peran
                    where h.classid = 'pg_catalog.pg_authid'::pg_catalog.regclass and h.hak = 'MEMBER'
                      and (o.oid, h.objid) = (m.member, m.roleid))
union all
-- what a role of ours may do beyond its rights: log in (the connector alone), be a
-- superuser, make roles or databases, replicate, pass by row security
select 'hak', pg_catalog.format('%s of role %I', a.kata, o.rolname), pg_catalog.format('alter role %I no%s', o.rolname, a.kata), 0
  from ours o join pg_catalog.pg_authid r on r.oid = o.oid
 cross join lateral (values ('login', r.rolcanlogin and not o.login), ('superuser', r.rolsuper),
                            ('createrole', r.rolcreaterole), ('createdb', r.rolcreatedb),
                            ('replication', r.rolreplication), ('bypassrls', r.rolbypassrls)) a (kata, ada)
 where a.ada
union all
-- what a login acting in the database may do beyond the rights it holds: an attribute of a
-- role it acts as, or a membership of one in a predefined role or an administrator's
select 'peran', pg_catalog.format('%s of role %I, a login acting in database %I or a role it acts as', a.kata, j.rolname,
                                  (select datname from db)),
       pg_catalog.format('alter role %I no%s', j.rolname, a.kata), 3000
  from jangkauan j join pg_catalog.pg_authid r on r.oid = j.oid
 cross join lateral (values ('superuser', r.rolsuper), ('createrole', r.rolcreaterole), ('createdb', r.rolcreatedb),
                            ('replication', r.rolreplication), ('bypassrls', r.rolbypassrls)) a (kata, ada)
 where a.ada
union all
select 'peran', pg_catalog.format('membership of %s in %s, acting in database %I', m.member::pg_catalog.regrole,
                                  m.roleid::pg_catalog.regrole, (select datname from db)),
       pg_catalog.format('revoke %s from %s', m.roleid::pg_catalog.regrole, m.member::pg_catalog.regrole), 3000
  from pg_catalog.pg_auth_members m
  join pg_catalog.pg_authid r on r.oid = m.roleid
 where m.member in (select oid from jangkauan)
   and (r.rolname like 'pg\_%' or r.rolsuper or r.oid in (select oid from admin))
union all
select 'pemilik', pg_catalog.format('database %I is owned by %s', db.datname, db.datdba::pg_catalog.regrole),
       pg_catalog.format('alter database %I owner to %I', db.datname, current_user::text), 1000
  from db where db.datdba not in (select oid from admin)
union all
select 'pemilik', pg_catalog.format('schema public is owned by %s', n.nspowner::pg_catalog.regrole),
       'alter schema public owner to pg_database_owner', 1000
  from pg_catalog.pg_namespace n
 where n.nspname = 'public' and n.nspowner not in (select oid from admin)
   and n.nspowner <> (select r.oid from pg_catalog.pg_authid r where r.rolname = 'pg_database_owner')
union all
-- row security switched on, or forced on the owner, on our tables: with no policy it hides
-- every row from every role of ours, with one it hides what the policy says
select 'aturan', pg_catalog.format('%s of table %s', a.kata, c.oid::pg_catalog.regclass),
       pg_catalog.format('alter table %s %s row level security', c.oid::pg_catalog.regclass, a.lawan), 0
  from pg_catalog.pg_class c
 cross join lateral (values ('row security', 'disable', c.relrowsecurity),
                            ('forced row security', 'no force', c.relforcerowsecurity)) a (kata, lawan, ada)
 where a.ada and c.relowner in (select oid from admin)
   and c.relnamespace not in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace)
union all
-- a declared trigger of our tables, or one the server keeps for a foreign key, that does not
-- fire as made (disabled, or firing only on a replica or always): what our code checks or
-- keeps is skipped
select 'pemicu', pg_catalog.format('%s is %s', pg_catalog.pg_describe_object('pg_catalog.pg_trigger'::pg_catalog.regclass, t.oid, 0),
                                   case t.tgenabled when 'D' then 'disabled' when 'R' then 'enabled on a replica only'
                                                    else 'enabled always' end),
       pg_catalog.format('alter table %s enable trigger %I', t.tgrelid::pg_catalog.regclass, t.tgname), 0
  from pg_catalog.pg_trigger t
  join pg_catalog.pg_class c on c.oid = t.tgrelid
 where t.tgenabled <> 'O' and c.relowner in (select oid from admin)
   and c.relnamespace not in ('pg_catalog'::pg_catalog.regnamespace, 'information_schema'::pg_catalog.regnamespace)
   and (t.tgisinternal
        or exists (select 1 from peran.picu x
                    where (t.tgrelid, t.tgname, t.tgfoid)
                        = (pg_catalog.to_regclass(pg_catalog.format('public.%I', x.tabel)), x.pemicu,
                           pg_catalog.to_regprocedure(x.fungsi))))
union all
-- what a role owns beyond the declaration, in the order their statements run: an event
-- trigger first, so that none runs while the others go
select t.jenis, t.apa, t.pernyataan,
       case when t.classid = 'pg_catalog.pg_event_trigger'::pg_catalog.regclass then -2
            when t.classid = 'pg_catalog.pg_inherits'::pg_catalog.regclass then -1 else t.d end
  from tingkat t
union all
-- a schema peran that was not the declaration's alone, renamed before the declaration ran
-- (sql/load): what it holds is named above under its new name
select 'milik',
       pg_catalog.format('schema peran %s', case when n.nspowner in (select oid from admin)
                                                 then 'holds what is not the administrator''s or no view'
                                                 else 'is owned by ' || n.nspowner::pg_catalog.regrole::text end),
       pg_catalog.format('alter schema peran rename to %I', n.nspname), -1
  from pg_catalog.pg_namespace n
 where n.nspname = pg_catalog.current_setting('tarvelo.batas_peran', true)
union all
-- the database's own attributes: a workstation connects however many there are, and no
-- role copies it (one that refuses connections is never checked: the load cannot connect)
select 'setelan', a.apa, a.pernyataan, 2000
  from db cross join lateral (
         values (db.datconnlimit <> -1, pg_catalog.format('connection limit %s of database %I', db.datconnlimit, db.datname),
                 pg_catalog.format('alter database %I connection limit -1', db.datname)),
                (db.datistemplate, pg_catalog.format('is_template of database %I', db.datname),
                 pg_catalog.format('alter database %I is_template false', db.datname))) a (ada, apa, pernyataan)
 where a.ada
union all
-- the settings of the database and of the roles acting in it; an older installation's
-- students' key is moved by the load itself (sql/65_history.sql). Any role sets its own
-- without a right: those of ours and their members, and any role's but a superuser's in
-- this database, the load takes back itself, so that none stops it
select case when k.kembali then 'hak' else 'setelan' end,
       case when s.setrole = 0 then pg_catalog.format('%s of database %I', c.nama, db.datname)
            when s.setdatabase = 0 then pg_catalog.format('%s of role %s', c.nama, s.setrole::pg_catalog.regrole)
            else pg_catalog.format('%s of role %s in database %I', c.nama, s.setrole::pg_catalog.regrole, db.datname) end,
       case when s.setrole = 0 then pg_catalog.format('alter database %I reset %s', db.datname, c.nama)
            when s.setdatabase = 0 then pg_catalog.format('alter role %s reset %s', s.setrole::pg_catalog.regrole, c.nama)
            else pg_catalog.format('alter role %s in database %I reset %s', s.setrole::pg_catalog.regrole,
                                   db.datname, c.nama) end,
       case when k.kembali then 0 else 2000 end
  from pg_catalog.pg_db_role_setting s
 cross join db
 cross join lateral (select s.setrole <> 0 and (s.setrole in (select oid from anggota)
                                                or (s.setdatabase = db.oid and s.setrole not in (select oid from superuser)))
                       as kembali) k
 cross join lateral (select case when n ~ '^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?$' then n
                                 else pg_catalog.quote_ident(n) end as nama
                       from pg_catalog.unnest(s.setconfig) x, pg_catalog.split_part(x, '=', 1) n
                      where pg_catalog.lower(n) <> 'tarvelo.kunci_password_mhs') c
 where s.setdatabase = db.oid
    or (s.setdatabase = 0 and s.setrole in (select oid from dikenal));

-- The catalogues of pg_catalog the check above does not read, each with why nothing of a
-- role is there and nothing in it changes what our rows do or runs code while the load
-- runs: every other one it reads (tests/sql/roles_test.cpp holds the running server's
-- catalogues to that, so that one a later server adds is decided on here). What calls a
-- function or uses a type that goes (a default, a constraint, an index, an aggregate, a
-- family's member) is found by its dependency (pg_depend) and goes before it.
create or replace temporary view takdibaca (katalog, alasan) as
values ('pg_aggregate'::text, 'an aggregate is a row of pg_proc, its owner and rights read there; one on a function that goes goes with it'::text),
       ('pg_description', 'a comment, text alone'),
       ('pg_enum', 'an enum''s labels are its type''s (pg_type): only its owner adds one, and a label runs nothing and changes no row'),
       ('pg_foreign_table', 'a foreign table''s server and options are its relation''s (pg_class)'),
       ('pg_largeobject', 'a large object''s data; its owner and rights are in pg_largeobject_metadata'),
       ('pg_publication_namespace', 'a publication''s schemas are the publication''s (pg_publication): the sender reads their rows after they are written, writes none and runs nothing in a session here'),
       ('pg_publication_rel', 'a publication''s tables, columns and row filter are the publication''s (pg_publication): a filter may call only the server''s own immutable functions, and the sender reads rows after they are written, writes none and runs nothing in a session here'),
       ('pg_range', 'a range''s subtype and functions are its type''s (pg_type), the functions pg_proc''s'),
       ('pg_replication_origin', 'a name for replication''s progress, made by a superuser, owned by none'),
       ('pg_seclabel', 'a security label, set and read by a label provider alone; it gives no right'),
       ('pg_sequence', 'a sequence''s numbers are its relation''s (pg_class)'),
       ('pg_shdepend', 'who owns or holds what, derived from the catalogues read here (without the predefined roles)'),
       ('pg_shdescription', 'a comment, text alone'),
       ('pg_shseclabel', 'a security label, set and read by a label provider alone; it gives no right'),
       ('pg_statistic', 'the planner''s statistics of columns, written by ANALYZE alone: values that choose plans, never rows, and run nothing'),
       ('pg_statistic_ext_data', 'the data of extended statistics, which pg_statistic_ext owns'),
       ('pg_ts_config_map', 'a text search configuration''s mapping is the configuration''s (pg_ts_config)'),
       ('pg_ts_parser', 'made by a superuser alone and owned by none; its functions pg_proc owns'),
       ('pg_ts_template', 'made by a superuser alone and owned by none; its functions pg_proc owns');

-- In the order their statements run: the event triggers first, then a schema peran renamed,
-- what depends on another before it (a trigger or a cast before its function, an operator
-- before its function, a user mapping before its server, what a schema holds before the
-- schema), the owners, the settings and the logins' attributes after, the rights last; each
-- marked "run" where the administrator runs it before the load goes on, "taken back" where
-- the load takes it back itself.
select case when jenis = 'hak' then 'taken back' else 'run' end || ': ' || apa || ': ' || pernyataan || ';'
  from pg_temp.lebih order by jenis = 'hak', urutan, apa;
