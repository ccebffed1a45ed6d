# Helpers for a private PostgreSQL cluster, sourced by scripts/test and scripts/run.
# When the caller is root, initdb and the server run as the postgres system user,
# since initdb refuses to run as root.

PG_BIN=${PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}

as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# A TCP port on the loopback that nothing listens on.
pg_free_port() {
  python3 - <<'PY'
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
s.close()
PY
}

# pg_init DIR: a new cluster in DIR/data with trust for local and loopback connections
# (used by the tests) and password authentication for everything else.
pg_init() {
  local dir=$1
  mkdir -p "$dir"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; fi
  chmod 700 "$dir"
  as_pg "$PG_BIN/initdb" -D "$dir/data" -U postgres -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host="${PG_HOST_AUTH:-trust}" >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log"; return 1; }
}

# pg_start DIR PORT: starts the server on 127.0.0.1:PORT with its socket in DIR.
pg_start() {
  local dir=$1 port=$2
  as_pg "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off -c synchronous_commit=off -c max_connections=200" \
      start >/dev/null \
    || { cat "$dir/server.log"; return 1; }
}

pg_stop() {
  local dir=$1
  [ -f "$dir/data/postmaster.pid" ] || return 0
  as_pg "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}

# pg_load DIR PORT DB [demo]: loads sql/ (and sql/demo/ when asked) into the existing DB; the
# students' key comes from the file TARVELO_STUDENT_KEY_FILE names, when it is set (sql/load).
pg_load() {
  local dir=$1 port=$2 db=$3 demo=${4:-}
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  PGHOST=$dir PGPORT=$port PGUSER=postgres "$root/sql/load" "$db" $demo
}

# pg_load_schema DIR PORT DB [demo]: creates DB and loads it.
pg_load_schema() {
  local dir=$1 port=$2 db=$3
  as_pg "$PG_BIN/psql" -X -q -h "$dir" -p "$port" -U postgres -d postgres \
      -c "create database \"$db\"" >/dev/null
  pg_load "$@"
}

# odbc_files DIR PORT DATABASE: a private odbc.ini with the data source "wiyatazo" and a
# private odbcinst.ini naming the driver "PostgreSQL Unicode", whether or not the system
# registered it; export ODBCINI=DIR/odbc.ini and ODBCSYSINI=DIR to use them.
odbc_files() {
  local dir=$1 port=$2 db=$3 driver
  driver=$(dpkg -L odbc-postgresql 2>/dev/null | grep '/psqlodbcw\.so$' | head -n 1)
  [ -n "$driver" ] || driver=psqlodbcw.so
  cat >"$dir/odbcinst.ini" <<INI
[PostgreSQL Unicode]
Description = PostgreSQL ODBC driver (Unicode version)
Driver = $driver
INI
  cat >"$dir/odbc.ini" <<INI
[wiyatazo]
Driver = PostgreSQL Unicode
Servername = 127.0.0.1
Port = $port
Database = $db
INI
}

# Secrets (passwords) go to psql on its input, never on a command line,
# where every user of the machine could read them in the process list while psql runs.

# psql_text TEXT: TEXT as a quoted value of a psql meta-command such as \set.
psql_text() {
  local t=${1//\\/\\\\}
  printf "'%s'" "${t//\'/\'\'}"
}

# pg_secret_statement DIR PORT SQL NAME=VALUE...: runs SQL (a select whose rows \gexec runs)
# as postgres with each NAME set to its VALUE, all sent on psql's input.
pg_secret_statement() {
  local dir=$1 port=$2 sql=$3 pair
  shift 3
  {
    for pair in "$@"; do printf '\\set %s %s\n' "${pair%%=*}" "$(psql_text "${pair#*=}")"; done
    printf '%s \\gexec\n' "$sql"
  } | as_pg "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U postgres -d postgres >/dev/null
}

# pg_set_password DIR PORT ROLE PASSWORD: the role's login password.
pg_set_password() {
  pg_secret_statement "$1" "$2" "select format('alter role %I password %L', :'r', :'pw')" r="$3" pw="$4"
}

# pg_program_role DIR PORT DB ROLE: makes the login ROLE the program's user of DB: a member
# of tarvelo_program (the program's rights, sql/01_roles.sql) and nothing more. Run after
# loading: the load has taken back whatever an older installation gave the role itself (the
# rights on the database, the schema public and its tables and sequences), and refuses a
# database the role owns.
pg_program_role() {
  local dir=$1 port=$2 db=$3 role=$4
  pg_secret_statement "$dir" "$port" "select format('grant tarvelo_program to %I', :'r')" r="$role"
}
