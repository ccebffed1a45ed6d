# Helpers for a PgBouncer in front of a private cluster, sourced after pgcluster.sh by
# scripts/test, scripts/bench and scripts/run. The pooler runs in transaction mode, the way
# many workstations share one server: a server connection belongs to a client only for the
# length of one transaction. Clients log in with SCRAM against the role's own secret, copied
# from the server, so no password is stored in clear; the pooler uses the same SCRAM exchange
# to log in to the server. Like the server, it runs as the postgres system user when the
# caller is root (PgBouncer refuses to run as root).

# pool_start DIR PGSOCKETDIR PGPORT POOLPORT ROLES [SETTING...]: a PgBouncer with its files in
# DIR, listening on 127.0.0.1:POOLPORT and passing every database on to the server at
# 127.0.0.1:PGPORT, for each of ROLES (names apart by spaces), whose passwords the server must
# already hold as SCRAM secrets. Each SETTING ("name = value") is added to the [pgbouncer]
# section.
pool_start() {
  local dir=$1 sockdir=$2 pgport=$3 poolport=$4 roles=$5
  shift 5
  local role secret users=
  for role in $roles; do
    secret=$(as_pg "$PG_BIN/psql" -X -q -tA -h "$sockdir" -p "$pgport" -U postgres -d postgres \
      -v role="$role" <<'SQL'
select rolpassword from pg_authid where rolname = :'role'
SQL
    )
    case $secret in
      SCRAM-SHA-256\$*) ;;
      *) echo "pool_start: role $role has no SCRAM password on the server" >&2; return 1 ;;
    esac
    users+=$(printf '"%s" "%s"' "$role" "$secret")$'\n'
  done
  mkdir -p "$dir"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; fi
  chmod 700 "$dir"
  (
    umask 077
    printf '%s' "$users" | as_pg tee "$dir/userlist.txt" >/dev/null
    {
      printf '[databases]\n* = host=127.0.0.1 port=%s\n\n' "$pgport"
      printf '[pgbouncer]\n'
      printf 'listen_addr = 127.0.0.1\nlisten_port = %s\nunix_socket_dir =\n' "$poolport"
      printf 'auth_type = scram-sha-256\nauth_file = %s/userlist.txt\n' "$dir"
      printf 'pool_mode = transaction\nmax_client_conn = 1000\ndefault_pool_size = 20\n'
      # Every transaction starts on a server session as a fresh one does: what one client
      # set there (a setting, a role, a prepared plan) is gone before the next client's.
      printf 'server_reset_query = DISCARD ALL\nserver_reset_query_always = 1\n'
      printf 'logfile = %s/pgbouncer.log\npidfile = %s/pgbouncer.pid\n' "$dir" "$dir"
      # A vanished server is noticed within about a minute, as the client notices a
      # vanished pooler: the client's probes reach only the pooler.
      printf 'tcp_keepalive = 1\ntcp_keepidle = 30\ntcp_keepintvl = 10\ntcp_keepcnt = 3\ntcp_user_timeout = 60000\n'
      local setting
      for setting in "$@"; do printf '%s\n' "$setting"; done
    } | as_pg tee "$dir/pgbouncer.ini" >/dev/null
  )
  as_pg pgbouncer -q -d "$dir/pgbouncer.ini" \
    || { cat "$dir/pgbouncer.log" 2>/dev/null; return 1; }
  # Started in the background: wait until it accepts connections.
  local i
  for i in $(seq 1 50); do
    if python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', int(sys.argv[1])), 1).close()" \
         "$poolport" 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  echo "pool_start: PgBouncer did not start" >&2
  cat "$dir/pgbouncer.log" 2>/dev/null
  return 1
}

# pool_stop DIR: stops the PgBouncer whose files are in DIR, if it runs.
pool_stop() {
  local dir=$1 pid
  [ -s "$dir/pgbouncer.pid" ] || return 0
  pid=$(cat "$dir/pgbouncer.pid")
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    local i
    for i in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$dir/pgbouncer.pid"
}

# pool_running DIR: whether the PgBouncer whose files are in DIR runs.
pool_running() {
  local dir=$1
  [ -s "$dir/pgbouncer.pid" ] && kill -0 "$(cat "$dir/pgbouncer.pid")" 2>/dev/null
}

# pool_start_throwaway DIR PGSOCKETDIR PGPORT POOLPORT ROLES [SETTING...]: for a throwaway
# cluster (tests, benchmarks): gives the postgres role a password made now, left in
# POOL_PASSWORD, and starts a PgBouncer for that role and the other ROLES (may be empty) as
# pool_start does.
pool_start_throwaway() {
  POOL_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  pg_set_password "$2" "$3" postgres "$POOL_PASSWORD"
  pool_start "$1" "$2" "$3" "$4" "postgres $5" "${@:6}"
}

# pool_demo VAR PGSOCKETDIR PGPORT ROLE: (re)starts the demo's PgBouncer under VAR/pool, on a
# port kept in VAR/pool_port, and prints that port. It restarts every time because each
# demo start sets the role's password again, which gives its SCRAM secret a new salt.
pool_demo() {
  local var=$1 sockdir=$2 pgport=$3 role=$4
  local port_file=$var/pool_port
  [ -s "$port_file" ] || pg_free_port >"$port_file"
  pool_stop "$var/pool"
  pool_start "$var/pool" "$sockdir" "$pgport" "$(cat "$port_file")" "$role" >&2 || return 1
  cat "$port_file"
}

# pool_start_open DIR PGSOCKETDIR PGPORT [VARIABLE SETTING...]: for the benchmarks on a
# throwaway cluster, a second PgBouncer that asks no password, as that server asks none on
# the loopback, so that direct and pooled connects compare the connection start alone. Its
# port is exported as VARIABLE (TARVELO_BENCH_OPEN_POOL_PORT when not given); each SETTING is
# added as pool_start adds it.
pool_start_open() {
  local variable=${4:-TARVELO_BENCH_OPEN_POOL_PORT} port
  port=$(pg_free_port)
  export "$variable=$port"
  # The later settings win over those pool_start writes.
  pool_start "$1" "$2" "$3" "$port" postgres "auth_type = trust" "${@:5}"
}
