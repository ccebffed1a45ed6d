#!/usr/bin/env bash
# The three registration status lists over a department of 2,000 students.
# scripts/bench and scripts/test call it with BUILD_DIR and the TARVELO_BENCH_* variables set.
set -euo pipefail
"${BUILD_DIR:?}/bench/statuslists/bench_statuslists"
