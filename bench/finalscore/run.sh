#!/usr/bin/env bash
# The final-score run over 20,000 applicants beside psql making the same calls.
# scripts/bench and scripts/test call it with BUILD_DIR and the cluster's variables set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/finalscore/bench_finalscore" 20000
