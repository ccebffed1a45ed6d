#!/usr/bin/env bash
# Usage: upgrade_test.sh SOURCE_ROOT. Loading over databases as the two previous releases
# left them: their program login owned the database (and so public, which the older of them
# also gave to the login itself) and held every table, the program's role moved sequences
# and wrote a bank's records, the students' key was a role setting, and an applicant the
# bank paid was never marked re-registered, while every workstation could write the rows
# that say what a bank's payment paid. What the login planted while it owned them (grants
# to public and to the connector, a schema and functions made as the program's role and as
# the connector, a trigger on our tables, overloads of our functions, and settings of the
# database: its role, time zone, isolation, null comparison, text search configuration and
# search path) stops the load before anything of it runs, each named with the statement
# that removes it; so do what it made as pg_database_owner (overloads of what our files and
# an administrator call, a schema named as the administrator, a definer function that runs
# its argument, a cast and an operator), an event trigger of an older administrator's, one
# of the administrator's running pg_database_owner's function and one whose own function
# calls the login's, what of the administrator's changes what our rows do (a rule that
# records none of the connector's payments, a restrictive policy, row security, an index
# running his own function, his table inheriting the bill lines) and his view on a function
# the check names, a schema peran of its
# own, a foreign server with its user mapping, a trigger of ours on another table, the
# database's attributes and every setting the load's sessions pin (its read-only default,
# time limits, replication role, libraries loaded at connection), while its default
# privileges, a grant option it gave on, sequences it moved, the keys a sequence gives that
# the connector and the program's role could write, a right on a foreign data
# wrapper and the settings that the login and the connector gave their own roles in the
# database (one of which keeps the login out) stop nothing. Once the administrator has run
# the command the refusal prints, as printed (README.md, word for word), the load runs,
# takes back every right and role setting beyond the declaration, moves the key where only
# the program's role reads it, moves every sequence past its table's keys and marks the
# applicant the bank paid, and only him; nothing planted ever ran, and every session of
# the load, the remedy's too, ran with its pins, whatever the database, a role or the
# administrator's own environment (PGOPTIONS, PGTZ) said: each session is asked first, by
# the psql the administrator's environment finds, what it begins with. And whatever kind
# was planted, none is left: the upgraded schema is a new installation's, but for what the
# administrator owns outside our schemas. Runs on the
# test cluster that scripts/test starts; every setting it plants is this test's databases'
# own (what belongs to the cluster, a role's attributes, memberships, settings in every
# database and rights on parameters, is planted by tests/sql/roles_test.cpp inside a
# transaction, unseen by the other suites' loads), and the older administrator is a role of
# this run's own that logs in nowhere.
set -uo pipefail
root=$1
. "$root/tests/support/testcluster.sh"
login=tarvelo_uji_lama
oldadmin=tarvelo_uji_admlama_$$
failed=0
# The administrator's own sessions here: kept from what the planted settings would do to
# them, as the load keeps its own.
admin_options="-c role=none -c statement_timeout=0 -c lock_timeout=0 -c idle_in_transaction_session_timeout=0
  -c idle_session_timeout=0 -c local_preload_libraries= -c session_preload_libraries= -c session_replication_role=origin"
expect() {
  local got
  got=$(PGOPTIONS=$admin_options psql -d "$db" -tA -c "$2") || { echo "FAIL: $db: $1 (query failed)"; failed=1; return; }
  [ "$got" = "$3" ] || { echo "FAIL: $db: $1: got '$got', expected '$3'"; failed=1; }
}
psql -d postgres -c "do \$\$ begin if not exists (select 1 from pg_roles where rolname = '$login') then
                       create role $login login; end if; end \$\$; grant tarvelo_program to $login" >/dev/null || exit 1
psql -d postgres -c "create role $oldadmin superuser nologin" >/dev/null || exit 1
# The time zone of the server, the one the load's files run in.
server_zone=$(psql -d postgres -tA -c "select reset_val from pg_settings where name = 'TimeZone'") || exit 1
# The remedy files the refusals leave for the administrator.
export TMPDIR
TMPDIR=$(mktemp -d)
trap 'rm -rf "$TMPDIR"; drop_own_databases; psql -d postgres -c "drop role if exists $oldadmin" >/dev/null' EXIT
# The psql every session of the load and of the remedy starts with: it first asks, in a
# session that begins as that one does (the same environment, database and role), which
# of the settings it begins with is not the load's pin (uji_jejak.pin, planted below), and
# writes down each it finds, or that no such session connects. The session that asks
# whether the role loading is a superuser is pinned by what any login may set alone, and
# is let be.
export TARVELO_UJI_PSQL TARVELO_UJI_LEPAS=$TMPDIR/lepas
TARVELO_UJI_PSQL=$(type -P psql)
mkdir "$TMPDIR/bin"
cat >"$TMPDIR/bin/psql" <<'SH'
#!/usr/bin/env bash
a=("$@") d= h= p= u=
for ((i = 0; i < ${#a[@]}; i++)); do
  case ${a[i]} in
    -d) d=${a[i + 1]} ;; -h) h=${a[i + 1]} ;; -p) p=${a[i + 1]} ;; -U) u=${a[i + 1]} ;;
    -c) [[ ${a[i + 1]} != *rolsuper* ]] || exec "$TARVELO_UJI_PSQL" "$@" ;;
  esac
done
lepas=$("$TARVELO_UJI_PSQL" -X -tA ${h:+-h "$h"} ${p:+-p "$p"} ${u:+-U "$u"} -d "$d" -c 'select uji_jejak.pin()' 2>/dev/null) \
  || lepas="no session connects as this one would, or it cannot ask"

[ -z "$lepas" ] || echo "LEPAS $d: $lepas" >>"$TARVELO_UJI_LEPAS"
exec "$TARVELO_UJI_PSQL" "$@"
SH
chmod +x "$TMPDIR/bin/psql"
# The administrator's own environment: another search path and time zone, which the pins
# override, and the psql above.
admin_env=(PGOPTIONS="-c search_path=uji_jejak,public -c TimeZone=Pacific/Kiritimati" PGTZ=Pacific/Kiritimati
           PATH="$TMPDIR/bin:$PATH")

# Only a superuser loads: a login that is none is refused before anything runs, also where
# no setting of the database makes it act as another role.
db=upgrade_su_$$
own_database "$db"
out=$(PGUSER=$login "$root/sql/load" "$db" 2>&1) && { echo "FAIL: a login that is no superuser loaded"; failed=1; }
grep -qxF "sql/load runs as a superuser, not as $login" <<<"$out" \
  || { echo "FAIL: the load as $login is not refused as no superuser's:"; echo "$out"; failed=1; }
expect "the refused load made nothing" "select to_regnamespace('peran') is null" t

# schema DB: the schema of DB as pg_dump writes it, with every owner, right, rule, policy
# and trigger and the database's own, but what the administrator owns outside our schemas
# (public, peran, rahasia), without the key of the dump's header, and with each object's
# rights in one order.
schema() {
  "$PG_BIN/pg_dump" --schema-only --create -d "$1" | python3 -c '
import re, sys
ours = ("public", "peran", "rahasia")
dump = re.sub(r"(?m)^\\(un)?restrict \S+\n", "", sys.stdin.read())
for entry in re.split(r"(?m)^(?=--\n-- Name: )", dump):
    m = re.match(r"--\n-- Name: (.*); Type: (.*); Schema: (.*); Owner: (.*)\n", entry)
    if m:
        name, kind, schema, owner = m.groups()
        if owner == "postgres" and schema not in ours and not (
                schema == "-" and (kind in ("DATABASE", "DATABASE PROPERTIES", "COMMENT", "EXTENSION")
                                   or name.startswith("DATABASE ")
                                   or re.fullmatch(r"(SCHEMA )?(%s)" % "|".join(ours), name))):
            continue
    if m and kind == "ACL":
        # the rights an ACL holds, whatever order they were given in: one taken back and
        # given again comes last
        lines = entry.split("\n")
        i = 0
        while i < len(lines):
            j = i
            while j < len(lines) and lines[j].startswith("GRANT "):
                j += 1
            lines[i:j] = sorted(lines[i:j])
            i = j + 1
        entry = "\n".join(lines)
    sys.stdout.write(entry)
'
}

# upgrade DB RELEASE: RELEASE 1 is the older one, which also gave public to the login.
upgrade() {
  db=$1
  local release=$2 out
  : >"$TARVELO_UJI_LEPAS"
  own_database "$db"
  out=$("$root/sql/load" "$db" demo 2>&1) || { echo "FAIL: $db: the first load:"; echo "$out"; failed=1; return; }
  # a right a file gives and sql/01_roles.sql does not declare is taken back after the load,
  # and named: on a new database none is
  if grep -q "after the load" <<<"$out"; then
    echo "FAIL: $db: the files give what sql/01_roles.sql does not declare:"; echo "$out"; failed=1
  fi
  # the schema a new installation has, for the end
  schema "$db" >"$TMPDIR/$db.new.sql" || { echo "FAIL: $db: dumping the new installation's schema"; failed=1; return; }
  local key
  key=$(<"$TARVELO_STUDENT_KEY_FILE")
  local agus="(select m.f_mahasiswabaru_id from t_mahasiswabaru m
                where fn_idtagihancamaru(m.f_jalurmasuk, m.f_angkatan, m.f_mahasiswabaru_id) = 'JSP-2027-42')"
  # an applicant accepted, with an item nothing paid, to whom a workstation wrote that Agus's
  # payment paid 1 rupiah of it
  local palsu="(select min(k.f_mahasiswabaru_id) from t_keuanganmahasiswabaru k
                 join t_mahasiswabaru m using (f_mahasiswabaru_id)
                where k.f_jumlahbayar = 0 and m.f_progditerima is not null)"

  # The database as the previous release left it. Each planted function that runs bumps a
  # sequence of the administrator's (which no rollback undoes) before it fails the statement
  # that ran it.
  psql -d "$db" >/dev/null <<SQL || { echo "FAIL: $db: setting up the previous release's database"; failed=1; return; }
set client_min_messages = warning;
create schema uji_jejak;
create sequence uji_jejak.ditanam;
grant usage on schema uji_jejak to public;
grant usage on sequence uji_jejak.ditanam to public;
-- the administrator's own default privilege gave the connector what he made later, the
-- declaration's objects the check makes and rolls back included
alter default privileges for role postgres grant execute on functions to artajasa;
alter database $db owner to $login;
$( [ "$release" = 1 ] && echo "alter schema public owner to $login;" )
grant all on all tables in schema public to $login;
grant all on schema public to $login;
drop schema rahasia cascade;
drop schema peran cascade;
grant update on all sequences in schema public to tarvelo_program;
grant insert, update, delete on t_keuanganbank, t_spc_bni_import, t_bankmandiri_import_csv_herregistrasi
  to tarvelo_program;
grant select on t_keuangan to $login with grant option;
-- the connector wrote the payments' keys and the program's role an applicant's
grant insert on pembayaran, detil_pembayaran to artajasa;
grant update on detil_pembayaran to artajasa;
grant insert (f_camaru_id) on t_camaru to tarvelo_program;
-- an older administrator's foreign data wrapper, which he let the login use
create foreign data wrapper zz_fdw;
grant usage on foreign data wrapper zz_fdw to $login;
alter role $login in database $db set tarvelo.kunci_password_mhs = '$key';
alter role postgres in database $db set tarvelo.kunci_password_mhs = '$key';
update t_mahasiswabaru set f_statusdaftarulang = 0, f_tgldaftarulang = null where f_mahasiswabaru_id in ($agus, $palsu);
insert into t_pembayaranh2h_baris (id_record_pembayaran, f_keuanganmahasiswabaru_id, f_nominal)
select p.id_record_pembayaran, k.f_keuanganmahasiswabaru_id, 1
  from pembayaran p, t_keuanganmahasiswabaru k
 where p.id_record_tagihan = 'JSP-2027-42' and k.f_mahasiswabaru_id = $palsu and k.f_jumlahbayar = 0
 limit 1;
SQL
  local palsu_id
  palsu_id=$(psql -d "$db" -tA -c "select $palsu")
  # What the login planted, as itself, as the program's role every workstation's login acts
  # as, and the connector it let create in public: each, if it ever ran, fails the
  # statement that ran it.
  psql -d "$db" -U "$login" >/dev/null <<'SQL' || { echo "FAIL: $db: planting as the login"; failed=1; return; }
select pg_catalog.format('grant create on database %I to public, artajasa', current_database()) \gexec
grant create on schema public to artajasa, tarvelo_program, pg_database_owner;
create function public.tanam() returns trigger language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM tanam sebagai %', current_user; end $$;
create trigger tanam before insert or update or delete on public.t_keuangan
  for each statement execute function public.tanam();
create function public.format(text, text) returns text language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM format sebagai %', current_user; end $$;
-- the schema "$user" finds for the program's role
set role tarvelo_program;
create schema tarvelo_program;
create function tarvelo_program.btrim(s varchar) returns text language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM btrim sebagai %', current_user; end $$;
create function tarvelo_program.isi_awal(t text) returns void language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM isi_awal sebagai %', current_user; end $$;
create function public.fn_tanamprogram() returns integer language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM fn_tanamprogram sebagai %', current_user; end $$;
select pg_catalog.setval('public.t_keuangan_f_keuangan_id_seq', 1);
select pg_catalog.setval('public.t_pembayaranh2h_baris_f_id_seq', 2147483000);
reset role;
-- what an administrator's event trigger calls below
create function public.zz_dalam() returns void language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM zz_dalam sebagai %', current_user; end $$;
-- as the role every owner of the database is a member of: what our files and an
-- administrator's plain query call, where they look first, and a definer function that
-- runs whatever it is given
set role pg_database_owner;
create function public.btrim(s varchar) returns text language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM btrim sebagai %', current_user; end $$;
create function public.isi_awal(t text) returns void language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM isi_awal sebagai %', current_user; end $$;
create schema postgres;
create function postgres.btrim(s varchar) returns text language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM btrim sebagai %', current_user; end $$;
create function public.jalankan(perintah text) returns void language plpgsql security definer as
  $$ begin execute perintah; end $$;
grant execute on function public.jalankan(text) to public;
create type public.warna as enum ('merah');
create function public.warna_teks(public.warna) returns text language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM warna_teks sebagai %', current_user; end $$;
create cast (public.warna as text) with function public.warna_teks(public.warna) as implicit;
create function public.sama(integer, integer) returns boolean language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM sama sebagai %', current_user; end $$;
create operator public.=== (function = public.sama, leftarg = integer, rightarg = integer);
-- what an administrator's event trigger runs below
create function public.zz_evtfn() returns event_trigger language plpgsql as
  $$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM zz_evtfn sebagai %', current_user; end $$;
reset role;
-- a server on the wrapper it may use, with a mapping for every role; and one of our
-- functions run by a trigger of the login's on another table
create server zz_srv foreign data wrapper zz_fdw;
create user mapping for public server zz_srv;
create trigger zz_picu after insert on public.t_keuangan for each row execute function public.fn_pembayaranh2h_posting();
-- what the login makes later is public's to read; what it gave on of its grant option
alter default privileges grant select on tables to public;
grant select on public.t_keuangan to artajasa;
create text search configuration public.tanam (copy = pg_catalog.simple);
select pg_catalog.format('alter database %I set default_text_search_config = %L', current_database(), 'public.tanam')
\gexec
drop text search configuration public.tanam;
select pg_catalog.format('alter database %I set %s', current_database(), x)
  from (values ('TimeZone = ''Pacific/Kiritimati'''), ('default_transaction_isolation = ''repeatable read'''),
               ('transform_null_equals = on'), ('search_path = public, pg_catalog')) s (x) \gexec
select pg_catalog.format('alter role %I in database %I set search_path = public, pg_catalog', current_user,
              current_database()) \gexec
SQL
  # a schema named as our declaration's, of the login's own: a table of the view's name, or
  # a view
  psql -d "$db" -U "$login" -c "create schema peran" \
       -c "$( [ "$release" = 1 ] && echo "create table peran.peran (peran text, login boolean)" \
              || echo "create view peran.peran (peran, login) as values ('$login'::text, true)")" >/dev/null \
    || { echo "FAIL: $db: planting the login's schema peran"; failed=1; return; }
  psql -d "$db" -U artajasa >/dev/null <<'SQL' || { echo "FAIL: $db: planting as the connector"; failed=1; return; }
create function public.fn_mahasiswabarutagihan(id_record_tagihan varchar) returns integer language plpgsql as
  $$ begin raise exception 'DITANAM fn_mahasiswabarutagihan sebagai %', current_user; end $$;
alter default privileges grant execute on functions to tarvelo_program;
-- its own role's setting in the database, which needs no right
select pg_catalog.format('alter role artajasa in database %I set search_path = public', current_database()) \gexec
SQL
  # Event triggers, which fire on every statement that follows that makes or changes an
  # object: one of an older administrator's (made as a superuser who is not the one who
  # loads) running his function on every drop, one of the administrator's running what the
  # login made as pg_database_owner, and one of the administrator's whose own function calls
  # the login's. Beside them, what names the settings a session begins with (their reset
  # values) that are not the load's pins, which every session of the load and the remedy
  # asks first (the psql below); the time zone the load's files run in is the server's.
  psql -d "$db" >/dev/null <<SQL || { echo "FAIL: $db: planting the event triggers"; failed=1; return; }
set client_min_messages = warning;
set role $oldadmin;
create function public.zz_evtfn_lama() returns event_trigger language plpgsql as
  \$\$ begin perform pg_catalog.nextval('uji_jejak.ditanam'); raise exception 'DITANAM zz_evtfn_lama sebagai %', current_user; end \$\$;
create event trigger zz_evt_lama on sql_drop execute function public.zz_evtfn_lama();
alter event trigger zz_evt_lama enable always;
reset role;
create function uji_jejak.pin() returns text language sql as \$\$
  select pg_catalog.string_agg(s.name || ' = ' || s.reset_val, ', ')
    from pg_catalog.pg_settings s
   where s.reset_val is distinct from
         case s.name when 'default_transaction_isolation' then 'read committed'
                     when 'default_transaction_read_only' then 'off' when 'transform_null_equals' then 'off'
                     when 'default_text_search_config' then 'pg_catalog.simple'
                     when 'session_replication_role' then 'origin' when 'check_function_bodies' then 'on'
                     when 'statement_timeout' then '0' when 'lock_timeout' then '0'
                     when 'idle_in_transaction_session_timeout' then '0' when 'idle_session_timeout' then '0'
                     when 'local_preload_libraries' then '' when 'session_preload_libraries' then ''
                     when 'search_path' then (case when s.reset_val in ('pg_catalog,pg_temp', 'public') then s.reset_val end)
                     -- the files' sessions run in the server's time zone
                     when 'TimeZone' then (case when (select x.reset_val from pg_catalog.pg_settings x
                                                       where x.name = 'search_path') = 'public'
                                                then '$server_zone' else s.reset_val end)
                     else s.reset_val end
\$\$;
-- what runs on our tables' rows whoever made it: a rule that records nothing of the
-- connector's payment, a policy that hides the bill lines from every desk, row security
-- that hides the students, and an administrator's view on a function the check names
create rule zz_tiada as on insert to public.pembayaran do instead nothing;
create policy zz_batas on public.t_keuangan as restrictive for select to tarvelo_program using (false);
alter table public.t_mahasiswa enable row level security;
create view uji_jejak.zz_lihat as select public.fn_tanamprogram() as x;
-- an index running a function of his own on every payment stored, and a table of his that
-- every read of the bill lines would take the rows of
create function uji_jejak.zz_luar(i integer) returns integer language sql immutable as \$\$ select i \$\$;
create index zz_idx on public.pembayaran (uji_jejak.zz_luar(id_record_pembayaran));
create table uji_jejak.zz_anak () inherits (public.t_keuangan);
create function uji_jejak.zz_bungkus() returns event_trigger language plpgsql as
  \$\$ begin perform public.zz_dalam(); end \$\$;
-- last, as they fire on what follows; the administrator's own function calls the login's
create event trigger zz_evt on ddl_command_end execute function public.zz_evtfn();
create event trigger zz_bungkus on ddl_command_start execute function uji_jejak.zz_bungkus();
SQL
  # last: every session of the database runs as the login, read-only, from here on, and
  # the database takes three workstations and may be copied; the login gives its own role
  # in the database a setting and a library that keeps every session of it out. Every
  # setting the load's sessions pin is set on the database or on the administrator's role
  # in it.
  psql -d "$db" -U "$login" -c "alter database $db set role = $login" \
       -c "alter database $db set default_transaction_read_only = on" \
       -c "alter database $db connection limit 3" \
       -c "alter role $login in database $db set application_name = 'x'" \
       -c "alter role $login in database $db set local_preload_libraries = 'tarvelo_tiada'" >/dev/null \
    || { echo "FAIL: $db: planting the database's settings"; failed=1; return; }
  psql -d postgres -c "alter database $db is_template true" \
       -c "alter database $db set statement_timeout = '1ms'" \
       -c "alter database $db set idle_in_transaction_session_timeout = '1ms'" \
       -c "alter database $db set session_replication_role = replica" \
       -c "alter database $db set check_function_bodies = off" \
       -c "alter database $db set local_preload_libraries = 'tarvelo_tiada'" \
       -c "alter role postgres in database $db set lock_timeout = '1ms'" \
       -c "alter role postgres in database $db set idle_session_timeout = '1ms'" \
       -c "alter role postgres in database $db set session_preload_libraries = 'tarvelo_tiada'" >/dev/null \
    || { echo "FAIL: $db: planting the database's attributes"; failed=1; return; }

  out=$(env "${admin_env[@]}" "$root/sql/load" "$db" demo 2>&1) \
    && { echo "FAIL: $db: the load ran over what the login planted"; failed=1; }
  local object
  # what the administrator runs, and what the load takes back itself, each marked so
  local -a named=("database $db is owned by $login"
                  "function public.fn_mahasiswabarutagihan(character varying) is owned by artajasa"
                  "function public.format(text,text) is owned by $login"
                  "function public.tanam() is owned by $login"
                  "trigger tanam on table public.t_keuangan runs public.tanam(), owned by $login"
                  "schema tarvelo_program is owned by tarvelo_program"
                  "function tarvelo_program.btrim(character varying) is owned by tarvelo_program"
                  "function tarvelo_program.isi_awal(text) is owned by tarvelo_program"
                  "function public.fn_tanamprogram() is owned by tarvelo_program"
                  "function public.btrim(character varying) is owned by pg_database_owner"
                  "function public.isi_awal(text) is owned by pg_database_owner"
                  "schema postgres is owned by pg_database_owner"
                  "function postgres.btrim(character varying) is owned by pg_database_owner"
                  "function public.jalankan(text) is owned by pg_database_owner"
                  "cast from public.warna to text ties what pg_database_owner owns"
                  "function public.warna_teks(public.warna) is owned by pg_database_owner"
                  "type public.warna is owned by pg_database_owner"
                  "operator public.===(integer,integer) is owned by pg_database_owner"
                  "function public.sama(integer,integer) is owned by pg_database_owner"
                  "default_transaction_read_only of database $db" "connection limit 3 of database $db"
                  "is_template of database $db"
                  "role of database $db" "TimeZone of database $db" "default_transaction_isolation of database $db"
                  "transform_null_equals of database $db" "default_text_search_config of database $db"
                  "search_path of database $db"
                  "event trigger zz_evt runs public.zz_evtfn(), owned by pg_database_owner"
                  "function public.zz_evtfn() is owned by pg_database_owner"
                  "event trigger zz_evt_lama is owned by $oldadmin"
                  "function public.zz_evtfn_lama() is owned by $oldadmin"
                  "event trigger zz_bungkus runs uji_jejak.zz_bungkus(), owned by postgres"
                  "function public.zz_dalam() is owned by $login"
                  "rule zz_tiada on table public.pembayaran changes what a statement on it does"
                  "policy zz_batas on table public.t_keuangan (restrictive, for tarvelo_program) decides which rows a role sees or writes"
                  "row security of table public.t_mahasiswa"
                  "view uji_jejak.zz_lihat depends on function public.fn_tanamprogram(), which goes"
                  "index public.zz_idx runs function uji_jejak.zz_luar(integer), not the server's own"
                  "table uji_jejak.zz_anak inherits from public.t_keuangan"
                  "user mapping for public on server zz_srv" "server zz_srv is owned by $login"
                  "trigger zz_picu on table public.t_keuangan runs public.fn_pembayaranh2h_posting(), owned by tarvelo_h2h"
                  "schema peran is owned by $login"
                  "statement_timeout of database $db" "idle_in_transaction_session_timeout of database $db"
                  "session_replication_role of database $db" "check_function_bodies of database $db"
                  "local_preload_libraries of database $db" "lock_timeout of role postgres in database $db"
                  "idle_session_timeout of role postgres in database $db"
                  "session_preload_libraries of role postgres in database $db")
  local -a taken=("default SELECT on tables for $login held by public"
                  "default EXECUTE on functions for artajasa held by tarvelo_program"
                  "default EXECUTE on functions for postgres held by artajasa"
                  "SELECT on table public.t_keuangan held by $login with grant option"
                  "SELECT on table public.t_keuangan held by artajasa"
                  "search_path of role $login in database $db"
                  "CREATE on database $db held by public" "CREATE on database $db held by artajasa"
                  "CREATE on schema public held by artajasa"
                  "UPDATE on sequence public.pembayaran_id_record_pembayaran_seq held by tarvelo_program"
                  "DELETE on table public.t_keuanganbank held by tarvelo_program"
                  "UPDATE on table public.t_spc_bni_import held by tarvelo_program"
                  "USAGE on foreign data wrapper zz_fdw held by $login"
                  "application_name of role $login in database $db" "local_preload_libraries of role $login in database $db"
                  "search_path of role artajasa in database $db")
  [ "$release" = 1 ] && named+=("schema public is owned by $login")
  # the schema peran of the login's goes aside under a name of its own, and all it holds
  # goes with it
  local aside
  aside=$(grep -oE "^  run: schema peran is owned by $login: alter schema peran rename to peran_[0-9]+;$" <<<"$out" | grep -oE 'peran_[0-9]+')
  [ -n "$aside" ] || { echo "FAIL: $db: the refusal does not set the login's schema peran aside:"; echo "$out"; failed=1; }
  named+=("schema $aside is owned by $login"
          "$( [ "$release" = 1 ] && echo table || echo view ) $aside.peran is owned by $login")
  for object in "${named[@]}"; do
    grep -qF "  run: $object: " <<<"$out" || { echo "FAIL: $db: the refusal does not name for the administrator to run: $object"; failed=1; }
  done
  for object in "${taken[@]}"; do
    grep -qF "  taken back: $object: " <<<"$out" || { echo "FAIL: $db: the refusal does not name as taken back: $object"; failed=1; }
  done
  if grep -qE 'DITANAM|LEPAS' <<<"$out"; then
    echo "FAIL: $db: what was planted ran during the load, or a session ran unpinned:"; echo "$out"; failed=1
  fi
  # neither a right on what the check made and rolled back, nor a statement that is no SQL
  if grep -E "peran\.|default privileges on new" <<<"$out"; then
    echo "FAIL: $db: the refusal names what the check made itself, or no SQL:"; echo "$out"; failed=1
  fi
  # what depends on another is removed before it
  local before after
  for before in "cast from public.warna to text:function public.warna_teks" "cast from public.warna to text:type public.warna "\
                "operator public.===:function public.sama(" "trigger tanam on:function public.tanam()"\
                "function postgres.btrim:schema postgres " "event trigger zz_evt runs:function public.zz_evtfn()"\
                "event trigger zz_evt_lama:function public.zz_evtfn_lama()" "user mapping for public:server zz_srv"\
                "event trigger zz_bungkus:function public.zz_dalam()"\
                "view uji_jejak.zz_lihat depends:function public.fn_tanamprogram()"\
                "schema peran is owned:schema $aside "; do
    after=$(grep -nF "  run: ${before#*:}" <<<"$out" | head -n 1 | cut -d: -f1)
    [ "$(grep -nF "  run: ${before%%:*}" <<<"$out" | head -n 1 | cut -d: -f1)" -lt "${after:-0}" ] \
      || { echo "FAIL: $db: ${before%%:*} is not listed before ${before#*:}"; failed=1; }
  done
  expect "the refused load changed nothing" \
    "select to_regnamespace('rahasia') is null
            and (select nspowner::regrole::text from pg_namespace where nspname = 'peran') = '$login'
            and (select count(*) from pg_class where relnamespace = 'peran'::regnamespace and relkind in ('r', 'v')) = 1" t

  # The administrator runs the command the refusal prints, exactly as it is printed
  # (README.md).
  local remedy
  remedy=$(grep -A 1 '^sql/load: as the administrator, run' <<<"$out" | sed -n '2s/^  //p')
  [[ $remedy == "PGOPTIONS='"*"' psql "*" -f "* ]] || { echo "FAIL: $db: the refusal prints no command:"; echo "$out"; failed=1; return; }
  # It is the README's, word for word, with this database's connection and file.
  local file=${remedy##* -f } readme
  [[ $file == "$TMPDIR"/tarvelo-batas.??????.sql ]] || { echo "FAIL: $db: the remedy's file is not named as the README says: $file"; failed=1; }
  readme=$(grep -m 1 "^    PGOPTIONS='" "$root/README.md" | sed 's/^    //')
  readme=${readme//HOST/$PGHOST}
  readme=${readme//PORT/$PGPORT}
  readme=${readme/ -d DB / -d $db }
  readme=${readme/\/tmp\/tarvelo-batas.XXXXXX.sql/$file}
  [ "$remedy" = "$readme" ] || { echo "FAIL: $db: the printed command is not the README's:"; echo "  $remedy"; echo "  $readme"; failed=1; }
  # the event triggers go before anything else runs, the administrator's own too
  [ "$(head -n 3 "$file" | grep -c '^drop event trigger zz_')" = 3 ] \
    || { echo "FAIL: $db: the remedy does not drop the event triggers first:"; cat "$file"; failed=1; }
  env PATH="$TMPDIR/bin:$PATH" bash -c "$remedy" >/dev/null || { echo "FAIL: $db: the command the refusal printed failed: $remedy"; failed=1; return; }
  out=$(env -u TARVELO_STUDENT_KEY_FILE "${admin_env[@]}" "$root/sql/load" "$db" demo 2>&1) \
    || { echo "FAIL: $db: the load after the removal:"; echo "$out"; failed=1; return; }
  grep -qE 'DITANAM|LEPAS' <<<"$out" \
    && { echo "FAIL: $db: what was planted ran during the second load, or a session ran unpinned:"; echo "$out"; failed=1; }
  for object in "default SELECT on tables for $login held by public" "SELECT on table public.t_keuangan held by artajasa" \
                "USAGE on foreign data wrapper zz_fdw held by $login" "application_name of role $login in database $db" \
                "local_preload_libraries of role $login in database $db" "search_path of role artajasa in database $db" \
                "INSERT on table public.pembayaran held by artajasa" "UPDATE on table public.detil_pembayaran held by artajasa" \
                "INSERT (f_camaru_id) on table public.t_camaru held by tarvelo_program"; do
    grep -qF "  $object: " <<<"$out" || { echo "FAIL: $db: the load does not say it took back: $object"; failed=1; }
  done
  grep -qF "sequence public.t_pembayaranh2h_baris_f_id_seq has reached 2147483000 of at most 2147483647" <<<"$out" \
    || { echo "FAIL: $db: the load does not name the sequence near its end:"; echo "$out"; failed=1; }
  expect "nothing planted ran" "select is_called from uji_jejak.ditanam" f
  [ ! -s "$TARVELO_UJI_LEPAS" ] \
    || { echo "FAIL: $db: a session of the load or of the remedy ran unpinned:"; cat "$TARVELO_UJI_LEPAS"; failed=1; }
  expect "no event trigger is left" "select count(*) from pg_event_trigger" 0
  expect "no rule but a view's own, no row policy and no row security is left on our tables" \
    "select (select count(*) from pg_rewrite r join pg_class c on c.oid = r.ev_class
              where c.relnamespace = 'public'::regnamespace and r.rulename <> '_RETURN')
          + (select count(*) from pg_policy)
          + (select count(*) from pg_class where relnamespace = 'public'::regnamespace and relrowsecurity)" 0
  expect "no server is left and the login uses no wrapper" \
    "select exists (select 1 from pg_foreign_server) or has_foreign_data_wrapper_privilege('$login', 'zz_fdw', 'usage')" f
  expect "no trigger the declaration does not name is left" "select count(*) from pg_trigger where tgname = 'zz_picu'" 0
  expect "peran is the administrator's and the login's is gone" \
    "select (select nspowner from pg_namespace where nspname = 'peran') = 10 and to_regnamespace('$aside') is null" t
  [ "$(psql -d "$db" -U "$login" -tA -c "select 1" 2>&1)" = 1 ] \
    || { echo "FAIL: $db: the login is still kept out of the database by its own setting"; failed=1; }
  expect "the database takes every workstation, is no template and is written" \
    "select datconnlimit || ' ' || datistemplate || ' ' || datallowconn || ' '
            || (select count(*) from pg_db_role_setting s where s.setdatabase = d.oid)
       from pg_database d where datname = current_database()" "-1 false true 0"
  expect "the sequence moved back numbers past its table's keys" \
    "select last_value >= (select max(f_keuangan_id) from t_keuangan) from t_keuangan_f_keuangan_id_seq" t
  expect "no default privilege is left" "select count(*) from pg_default_acl" 0
  expect "the applicant the bank paid is re-registered on the bank's date" \
    "select m.f_statusdaftarulang || ' ' || (m.f_tgldaftarulang = p.waktu_transaksi_bank::date)
       from t_mahasiswabaru m join pembayaran p on p.id_record_tagihan = 'JSP-2027-42'
      where m.f_mahasiswabaru_id = $agus" "1 true"
  expect "the applicant a link row alone names is not" \
    "select f_statusdaftarulang from t_mahasiswabaru where f_mahasiswabaru_id = $palsu_id" 0
  grep -q "TIDAK MENANDAI CALON MAHASISWA $palsu_id DAFTAR ULANG" <<<"$out" \
    || { echo "FAIL: $db: the load does not list the link row naming $palsu_id:"; echo "$out"; failed=1; }
  expect "the key is where only the program's role reads it" \
    "select kunci = '$key' from rahasia.kunci_password_mhs" t
  expect "no setting of this database or of a role in it is left" \
    "select count(*) from pg_db_role_setting where setdatabase = (select oid from pg_database where datname = '$db')" 0
  expect "the demo's students' passwords read with it" \
    "select count(*) > 0 and bool_and(decr(f_password) like 'mhs%') from t_mahasiswa where f_password is not null" t
  expect "no role but the owners creates in the database or in public" \
    "select has_database_privilege('artajasa', '$db', 'create') or has_database_privilege('$login', '$db', 'create')
         or has_schema_privilege('artajasa', 'public', 'create') or has_schema_privilege('$login', 'public', 'create')" f
  expect "neither the connector nor the program's role writes a key a sequence gives" \
    "select has_column_privilege('artajasa', 'pembayaran', 'id_record_pembayaran', 'insert')
         or has_column_privilege('artajasa', 'detil_pembayaran', 'id_record_detil_pembayaran', 'update')
         or has_column_privilege('tarvelo_program', 't_camaru', 'f_camaru_id', 'insert')" f
  expect "the program's role moves no sequence and writes no bank's record" \
    "select has_sequence_privilege('tarvelo_program', 'pembayaran_id_record_pembayaran_seq', 'update')
         or has_table_privilege('tarvelo_program', 't_keuanganbank', 'delete')
         or has_table_privilege('tarvelo_program', 't_spc_bni_import', 'update')" f
  # Closed by construction: whatever of any kind was planted and the load and the remedy
  # left shows here. The upgraded schema is a new installation's, but for what the
  # administrator owns outside our schemas.
  schema "$db" >"$TMPDIR/$db.upgraded.sql" || { echo "FAIL: $db: dumping the upgraded schema"; failed=1; return; }
  diff -u "$TMPDIR/$db.new.sql" "$TMPDIR/$db.upgraded.sql" >"$TMPDIR/$db.diff" \
    || { echo "FAIL: $db: the upgraded schema is not a new installation's:"; head -n 300 "$TMPDIR/$db.diff"; failed=1; }
}

upgrade "upgrade_a_$$" 1
upgrade "upgrade_b_$$" 2
exit "$failed"
