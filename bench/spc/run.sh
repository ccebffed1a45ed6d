#!/usr/bin/env bash
# The import of a 10,000-line BNI result file beside psql making the same calls.
# scripts/bench and scripts/test call it with BUILD_DIR and the cluster's variables set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/spc/bench_spc" 10000
