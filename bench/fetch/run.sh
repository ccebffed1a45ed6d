#!/usr/bin/env bash
# Called by scripts/bench with the cluster's TARVELO_BENCH_* variables set.
set -euo pipefail
"${BUILD_DIR:?}/bench/fetch/bench_fetch"
