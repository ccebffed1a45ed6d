#!/usr/bin/env bash
# Usage: lookup_reload_test.sh SOURCE_ROOT. The code tables' rows go in on the first load
# only: a row the operators delete stays deleted when scripts/run loads the schema and the
# demo again, whichever schema file offered it. A database loaded without the demo starts
# with the same code rows, so an empty installation is usable. Runs on the test cluster
# that scripts/test starts.
set -uo pipefail
root=$1
. "$root/tests/support/testcluster.sh"
db=lookup_reload_$$
own_database "$db" "${db}_empty"
failed=0
expect() {
  local got
  got=$(psql -d "$2" -tA -c "$3") || { echo "FAIL: $1 (query failed)"; failed=1; return; }
  [ "$got" = "$4" ] || { echo "FAIL: $1: got '$got', expected '$4'"; failed=1; }
}

"$root/sql/load" "${db}_empty" || { echo "FAIL: the load without the demo"; exit 1; }
expect "an installation without the demo starts with the code rows" "${db}_empty" \
  "select (select count(*) from k_jurusansmu) || ' ' || (select count(*) from k_agama) || ' '
       || (select count(*) from k_statusaktifdosen) || ' ' || (select count(*) from k_pti)" "6 7 7 3"

"$root/sql/load" "$db" demo || { echo "FAIL: the first load"; exit 1; }
# One row from each schema file that offers code rows, none of them in use.
deleted="('k_jurusansmu', 'LL'), ('k_statusaktifdosen', 'M'), ('k_pti', '001003'), ('k_kabupaten', '3171')"
psql -d "$db" -c "delete from k_jurusansmu where f_kode = 'LL'; delete from k_statusaktifdosen where f_kode = 'M';
                  delete from k_pti where f_kode = '001003'; delete from k_kabupaten where f_kode = '3171'" >/dev/null \
  || { echo "FAIL: deleting unused code rows"; exit 1; }
left="select count(*) from (values $deleted) d (tabel, kode)
       where (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %I where f_kode = %L', tabel, kode),
                                                  false, true, '')))[1]::text::int > 0"
expect "the deleted rows are gone" "$db" "$left" 0
"$root/sql/load" "$db" demo || { echo "FAIL: loading again"; exit 1; }
expect "the deleted rows stay deleted after loading again" "$db" "$left" 0
expect "the other rows stay" "$db" "select count(*) from k_jurusansmu" 5
exit "$failed"
