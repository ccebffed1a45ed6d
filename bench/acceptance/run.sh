#!/usr/bin/env bash
# The four steps of the evaluation run over 1,000 applicants and 60 programmes (20,000
# is the goal's size: pass it to bench_acceptance once the run scales to it).
# scripts/bench and scripts/test call it with BUILD_DIR and the cluster's variables set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/acceptance/bench_acceptance" 1000
