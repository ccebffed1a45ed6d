#!/usr/bin/env bash
# Usage: demo_reload_test.sh SOURCE_ROOT. scripts/run loads the schema and the demo data at
# every start: loading them a second time over a loaded database must work and change no
# demo row. Runs on the test cluster that scripts/test starts.
set -uo pipefail
root=$1
. "$root/scripts/lib/pgcluster.sh"
: "${TARVELO_TEST_PGHOST:?run through scripts/test}"
export PGHOST=$TARVELO_TEST_PGHOST PGPORT=$TARVELO_TEST_PGPORT PGUSER=$TARVELO_TEST_PGUSER
db=demo_reload_$$
psql() { "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 "$@"; }
psql -d postgres -c "create database $db" >/dev/null || exit 1
trap 'psql -d postgres -c "drop database if exists $db" >/dev/null' EXIT
# Row counts of every table, to see that the second load adds nothing.
counts() {
  psql -d "$db" -tA -c "select string_agg(format('%s=%s', relname, n), ' ' order by relname) from (
      select c.relname, (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %I', c.relname),
                                                             false, true, '')))[1]::text::bigint as n
        from pg_class c join pg_namespace s on s.oid = c.relnamespace
       where c.relkind = 'r' and s.nspname = 'public') t"
}
"$root/sql/load" "$db" demo || { echo "FAIL: the first load"; exit 1; }
first=$(counts)
# What the demo must give the windows, each a query whose answer is given.
failed=0
expect() {
  local got
  got=$(psql -d "$db" -tA -c "$2") || { echo "FAIL: $1 (query failed)"; failed=1; return; }
  [ "$got" = "$3" ] || { echo "FAIL: $1: got '$got', expected '$3'"; failed=1; }
}
expect "every student number fits the ten-character number fields" \
  "select count(*) from t_mahasiswa where char_length(f_nim) > 10" 0
expect "every programme's admission code names an admission programme" \
  "select count(*) from v_progdi v where v.f_kodepmb <> '' and not exists (select 1 from t_progdipmb p
     where p.f_kelompokstudi = v.f_kelompokstudi and p.f_kodepmb = v.f_kodepmb)" 0
expect "the applicants of the test room are ranked" \
  "select count(*) from t_camaru where f_noujian <> '' and f_totalnilaiujian is not null
     and f_pilihan_satu <> '' and f_rangking_satu = 0" 0
expect "a building's name reads once on the seat cards" \
  "select count(*) from t_gedung where f_kodegedung like 'GEDUNG %'" 0
expect "the online programmes' morning column holds informatics as a morning programme" \
  "select string_agg(distinct v.f_waktukuliah_id, ',') from t_web_progdi w join v_progdi v on v.f_progdi_id = w.f_progdi_id
    where w.f_namaprogdi = 'TEKNIK INFORMATIKA'" A
expect "the admission cohort is the year the web-track windows open on" \
  "select f_angkatanpmb = extract(year from current_date)::int + 1 from t_utility" t
expect "the first admission programme of each study group has applicants who chose it" \
  "select string_agg(p.f_kodepmb || '=' || (select count(*) > 0 from t_camaru c where c.f_kelompokstudi = p.f_kelompokstudi
                       and p.f_kodepmb in (c.f_pilihan_satu, c.f_pilihan_dua, c.f_pilihan_tiga)), ',' order by p.f_kelompokstudi)
     from (select distinct on (f_kelompokstudi) f_kelompokstudi, f_kodepmb from t_progdipmb
            order by f_kelompokstudi, f_kodepmb) p" "KG=true,AK=true"
expect "the building class of the current curriculum, without marks, for package registration" \
  "select count(*) from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
    where m.f_progdi_id = 2 and m.f_kurikulum = '2022' and m.f_angkatan = '2026'
      and fn_kelasmahasiswa(m.f_mahasiswa_id, p.f_thakad, p.f_semester::smallint) = 'A'
      and fn_jumlahentrinilai(m.f_mahasiswa_id, p.f_thakad, p.f_semester::smallint, 1::smallint) = 0" 4
expect "a department has a seven-hour day" \
  "select count(*) > 0 from t_jamkuliah where f_jumlahjam = 7" t
expect "the institution is in Karsapura" "select f_kota from t_badanhukum" KARSAPURA
[ "$failed" = 0 ] || exit 1
"$root/sql/load" "$db" demo || { echo "FAIL: loading the demo again"; exit 1; }
second=$(counts)
if [ "$first" != "$second" ]; then
  echo "FAIL: the second load changed the demo rows:"
  diff <(tr ' ' '\n' <<<"$first") <(tr ' ' '\n' <<<"$second")
  exit 1
fi
