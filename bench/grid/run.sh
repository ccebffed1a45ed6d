#!/usr/bin/env bash
# The grid fill benchmark: fill time and its ratio to building and to loading the same
# dataset. scripts/bench and scripts/test call it with BUILD_DIR set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/grid/bench_grid"
