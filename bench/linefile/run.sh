#!/usr/bin/env bash
# The line-file benchmark: a delimited file imported line by line against psql running the
# same calls from a script, and the writing of a bank file. scripts/bench and scripts/test
# call it with BUILD_DIR and the cluster's TARVELO_BENCH_* variables set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/linefile/bench_linefile"
