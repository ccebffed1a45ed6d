#!/usr/bin/env bash
# Called by scripts/bench with the cluster's TARVELO_BENCH_* variables set: the fetch at
# 100,000 and at 1,000,000 rows, so that a cost growing faster than the rows shows.
set -euo pipefail
"${BUILD_DIR:?}/bench/fetch/bench_fetch" 100000
"${BUILD_DIR:?}/bench/fetch/bench_fetch" 1000000
