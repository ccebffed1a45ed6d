#!/usr/bin/env bash
# Usage: secrets_test.sh SOURCE_ROOT. No secret in the argument list of any process the
# scripts start, where every user of the machine could read it while the process runs.
# scripts/run (pooled, on a copy of the scripts and the database files, with a stand-in for
# cmake and for the program) and a throwaway cluster with its pooler as scripts/test starts
# them run under strace, which records every program started and its arguments. The
# secrets set are the ones given: the stand-in program logs in with its settings file,
# whose profile the run also checks as the login window shows it.
set -uo pipefail
root=$1
. "$root/scripts/lib/pgcluster.sh"
command -v strace >/dev/null || { echo "FAIL: strace is missing (scripts/setup installs it)"; exit 1; }
tmp=$(mktemp -d /tmp/tarvelo-secrets.XXXXXX)
chmod 755 "$tmp"
copy=$tmp/root
cleanup() {
  [ -x "$copy/scripts/stop" ] && "$copy/scripts/stop" >/dev/null 2>&1
  (. "$root/scripts/lib/pgbouncer.sh" && pool_stop "$tmp/pool" && pg_stop "$tmp/pg")
  rm -rf "$tmp"
}
trap cleanup EXIT
failed=0
export PG_BIN

mkdir -p "$copy/app" "$tmp/bin" "$tmp/b/app"
cp -r "$root/scripts" "$root/sql" "$copy/"
cp -r "$root/app/library" "$copy/app/"
printf '#!/usr/bin/env bash\nexit 0\n' >"$tmp/bin/cmake"
# The program: logs in as its settings file says (host, user, password, database and port
# in Base64), reads the students' key as the program's user, and stops the demo's servers,
# so that strace, which follows them too, ends with it.
cat >"$tmp/b/app/tarvelo" <<'PROGRAM'
#!/usr/bin/env bash
here=$(dirname "$0")
setting() { sed -n "s/^$1=//p" "$here/library/setting.ini" | head -n 1 | base64 -d; }
PGPASSWORD=$(setting 3) "$PG_BIN/psql" -X -q -tA -h "$(setting 1)" -U "$(setting 2)" -d "$(setting 4)" -p "$(setting 6)" \
  -c "select current_user || ' ' || kunci_password_mhs()" >"$here/login.out" 2>&1
# What the program's user may do beyond the rows: create in the database or its schema
# public (where the definer functions look), own it, hold the program's rights.
PGPASSWORD=$(setting 3) "$PG_BIN/psql" -X -q -tA -h "$(setting 1)" -U "$(setting 2)" -d "$(setting 4)" -p "$(setting 6)" \
  -c "select format('%s %s %s %s', has_database_privilege(current_database(), 'CREATE'),
                    has_schema_privilege('public', 'CREATE'),
                    (select datdba::regrole::text from pg_database where datname = current_database()),
                    pg_has_role('tarvelo_program', 'member'))" >"$here/rights.out" 2>&1
"$here/../../scripts/stop"
PROGRAM
chmod +x "$tmp/bin/cmake" "$tmp/b/app/tarvelo"

out=$(PATH=$tmp/bin:$PATH BUILD_DIR=$tmp/b QT_QPA_PLATFORM=offscreen \
      strace -f --seccomp-bpf -qq -e trace=execve -s 100000 -o "$tmp/run.trace" "$copy/scripts/run" --pooled 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: scripts/run ended with $rc:"; echo "$out"; exit 1; }
var=$copy/var
dbpass=$(cat "$var/dbpassword")
key=$(cat "$var/studentkey")
got=$(cat "$var/program/login.out")
[ "$got" = "nobody $key" ] || { echo "FAIL: the program's log-in through the pooler: $got"; failed=1; }
got=$(cat "$var/program/rights.out")
[ "$got" = "f f postgres t" ] || { echo "FAIL: the program's user may create or own more than rows: $got"; failed=1; }
# The login's status bar shows the database beside the profile: the demo's profile is one
# that setting.ini holds, and is not the database's name a second time.
profile=$(sed -n 's/^profile=//p' "$var/program/library/environment.ini")
database=$(sed -n 's/^4=//p' "$var/program/library/setting.ini" | head -n 1 | base64 -d)
if [ -z "$profile" ] || [ "$profile" = "$database" ] || ! grep -qxF "[$profile]" "$var/program/library/setting.ini"; then
  echo "FAIL: the demo's profile '$profile' beside its database '$database'"; failed=1
fi

# A throwaway cluster and pooler, as scripts/test and scripts/bench start them; the pooler
# takes the password made for it.
strace -f --seccomp-bpf -qq -e trace=execve -s 100000 -o "$tmp/pool.trace" bash -c '
  set -e
  . "$1/scripts/lib/pgcluster.sh"; . "$1/scripts/lib/pgbouncer.sh"
  port=$(pg_free_port) poolport=$(pg_free_port)
  pg_init "$2/pg"; pg_start "$2/pg" "$port"
  pool_start_throwaway "$2/pool" "$2/pg" "$port" "$poolport" ""
  printf "%s" "$POOL_PASSWORD" >"$2/poolpassword"
  PGPASSWORD=$POOL_PASSWORD "$PG_BIN/psql" -X -q -tA -h 127.0.0.1 -p "$poolport" -U postgres -d postgres \
    -c "select current_user" >"$2/pool.out" 2>&1 || true
  pool_stop "$2/pool"; pg_stop "$2/pg"' _ "$root" "$tmp" >"$tmp/pool.log" 2>&1 \
  || { echo "FAIL: the throwaway cluster and pooler:"; cat "$tmp/pool.log"; exit 1; }
poolpass=$(cat "$tmp/poolpassword")
got=$(cat "$tmp/pool.out")
[ "$got" = postgres ] || { echo "FAIL: the throwaway pooler refuses its password: $got"; failed=1; }

# Every program started, with its arguments: none carries a secret.
for trace in run pool; do
  [ "$(grep -c 'execve(' "$tmp/$trace.trace")" -gt 10 ] || { echo "FAIL: the $trace trace recorded nothing"; failed=1; }
done
for pair in "database password:$dbpass" "students' key:$key" "pooler password:$poolpass"; do
  name=${pair%%:*} secret=${pair#*:}
  [ ${#secret} -ge 16 ] || { echo "FAIL: the $name is too short to look for: '$secret'"; failed=1; continue; }
  if grep -hF -- "$secret" "$tmp/run.trace" "$tmp/pool.trace" | grep 'execve(' >"$tmp/found"; then
    echo "FAIL: the $name is on a command line:"; cut -c1-300 "$tmp/found"; failed=1
  fi
done
exit "$failed"
