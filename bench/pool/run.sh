#!/usr/bin/env bash
# Connect + query + close straight to the server and through the connection pooler.
# scripts/bench and scripts/test call it with BUILD_DIR and the TARVELO_BENCH_* variables set.
set -euo pipefail
"${BUILD_DIR:?}/bench/pool/bench_pool"
