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
"$root/sql/load" "$db" demo || { echo "FAIL: loading the demo again"; exit 1; }
second=$(counts)
if [ "$first" != "$second" ]; then
  echo "FAIL: the second load changed the demo rows:"
  diff <(tr ' ' '\n' <<<"$first") <(tr ' ' '\n' <<<"$second")
  exit 1
fi
