#!/usr/bin/env bash
# The four steps of the evaluation run over 20,000 applicants and 60 programmes.
# scripts/bench and scripts/test call it with BUILD_DIR and the cluster's variables set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/acceptance/bench_acceptance" 20000
