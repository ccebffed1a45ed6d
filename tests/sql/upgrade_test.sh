#!/usr/bin/env bash
# Usage: upgrade_test.sh SOURCE_ROOT. Loading over a database as the previous release left
# it: its program login owned the database (and so public) and every table, the students'
# key was a role setting, and an applicant the bank paid was never marked re-registered.
# What the login planted (a trigger on our tables, an overload of our function and of
# format(), a search_path of the database and of itself) stops the load before anything of
# it runs, each named; once the administrator has removed them (README.md) the load runs,
# moves the key where only the program's role reads it and marks the applicant. Runs on the
# test cluster that scripts/test starts.
set -uo pipefail
root=$1
. "$root/tests/support/testcluster.sh"
db=upgrade_$$
login=tarvelo_uji_lama
own_database "$db"
failed=0
expect() {
  local got
  got=$(psql -d "$db" -tA -c "$2") || { echo "FAIL: $1 (query failed)"; failed=1; return; }
  [ "$got" = "$3" ] || { echo "FAIL: $1: got '$got', expected '$3'"; failed=1; }
}
"$root/sql/load" "$db" demo || { echo "FAIL: the first load"; exit 1; }
key=$(<"$TARVELO_STUDENT_KEY_FILE")
agus="(select m.f_mahasiswabaru_id from t_mahasiswabaru m
        where fn_idtagihancamaru(m.f_jalurmasuk, m.f_angkatan, m.f_mahasiswabaru_id) = 'JSP-2027-42')"

# The database as the previous release left it, every setting scoped to this database.
psql -d postgres -c "do \$\$ begin if not exists (select 1 from pg_roles where rolname = '$login') then
                       create role $login login; end if; end \$\$" >/dev/null || exit 1
psql -d "$db" >/dev/null <<SQL || { echo "FAIL: setting up the previous release's database"; exit 1; }
set client_min_messages = warning;
alter database $db owner to $login;
grant all on all tables in schema public to $login;
grant all on schema public to $login;
drop schema rahasia cascade;
alter role $login in database $db set tarvelo.kunci_password_mhs = '$key';
alter role postgres in database $db set tarvelo.kunci_password_mhs = '$key';
update t_mahasiswabaru set f_statusdaftarulang = 0, f_tgldaftarulang = null where f_mahasiswabaru_id = $agus;
SQL
# What the login planted: each, if it ever ran, fails the statement that ran it.
psql -d "$db" -U "$login" >/dev/null <<'SQL' || { echo "FAIL: planting as the login"; exit 1; }
create function public.tanam() returns trigger language plpgsql as
  $$ begin raise exception 'DITANAM tanam sebagai %', current_user; end $$;
create trigger tanam before insert or update or delete on public.t_keuangan
  for each statement execute function public.tanam();
create function public.fn_mahasiswabarutagihan(id_record_tagihan varchar) returns integer language plpgsql as
  $$ begin raise exception 'DITANAM fn_mahasiswabarutagihan sebagai %', current_user; end $$;
create function public.format(text, text) returns text language plpgsql as
  $$ begin raise exception 'DITANAM format sebagai %', current_user; end $$;
select pg_catalog.format('alter database %I set search_path = public, pg_catalog', current_database()) \gexec
select pg_catalog.format('alter role %I in database %I set search_path = public, pg_catalog', current_user,
              current_database()) \gexec
SQL

out=$("$root/sql/load" "$db" demo 2>&1) && { echo "FAIL: the load ran over what the login planted"; failed=1; }
for object in "database $db is owned by $login" \
              "function public.fn_mahasiswabarutagihan(character varying) is owned by $login" \
              "function public.format(text,text) is owned by $login" \
              "function public.tanam() is owned by $login" \
              "trigger tanam on table public.t_keuangan runs public.tanam(), owned by $login" \
              "search_path of database $db" \
              "search_path of role $login in database $db"; do
  grep -qxF "  $object" <<<"$out" || { echo "FAIL: the refusal does not name: $object"; failed=1; }
done
if grep -q DITANAM <<<"$out"; then
  echo "FAIL: what the login planted ran during the load:"; echo "$out"; failed=1
fi
expect "the refused load changed nothing" "select to_regnamespace('rahasia') is null" t

# The administrator removes each, as README.md says, with search_path pinned.
PGOPTIONS="-c search_path=pg_catalog,pg_temp" psql -d "$db" >/dev/null <<SQL || { echo "FAIL: removing"; exit 1; }
alter database $db owner to postgres;
alter database $db reset search_path;
alter role $login in database $db reset search_path;
drop trigger tanam on public.t_keuangan;
drop function public.tanam(), public.fn_mahasiswabarutagihan(varchar), public.format(text, text);
SQL
out=$(env -u TARVELO_STUDENT_KEY_FILE "$root/sql/load" "$db" demo 2>&1) \
  || { echo "FAIL: the load after the removal:"; echo "$out"; exit 1; }
expect "the applicant the bank paid is re-registered on the bank's date" \
  "select m.f_statusdaftarulang || ' ' || (m.f_tgldaftarulang = p.waktu_transaksi_bank::date)
     from t_mahasiswabaru m join pembayaran p on p.id_record_tagihan = 'JSP-2027-42'
    where m.f_mahasiswabaru_id = $agus" "1 true"
expect "the key is where only the program's role reads it" \
  "select kunci = '$key' from rahasia.kunci_password_mhs" t
expect "no role setting holds the key" \
  "select count(*) from pg_db_role_setting cross join unnest(setconfig) c where c like 'tarvelo.kunci%'" 0
expect "the demo's students' passwords read with it" \
  "select count(*) > 0 and bool_and(decr(f_password) like 'mhs%') from t_mahasiswa where f_password is not null" t
exit "$failed"
