# Sourced by the shell tests that scripts/test runs, after `root` is set to the source tree:
# the test cluster's connection, psql stopping at the first error, and databases of the
# test's own that are dropped when it ends.
. "$root/scripts/lib/pgcluster.sh"
: "${TARVELO_TEST_PGHOST:?run through scripts/test}"
export PGHOST=$TARVELO_TEST_PGHOST PGPORT=$TARVELO_TEST_PGPORT PGUSER=$TARVELO_TEST_PGUSER
psql() { "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 "$@"; }

own_databases=()
drop_own_databases() {
  local d
  for d in "${own_databases[@]}"; do
    psql -d postgres -c "drop database if exists $d" >/dev/null
  done
}
trap drop_own_databases EXIT

# Creates each database named (empty); the test ends if one cannot be made.
own_database() {
  local d
  for d; do
    psql -d postgres -c "create database $d" >/dev/null || exit 1
    own_databases+=("$d")
  done
}
