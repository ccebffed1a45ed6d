#!/usr/bin/env bash
# The report benchmark: a 2,000-row list prepared and written as PDF, with its ratio to
# loading the snapshot it prints. scripts/bench and scripts/test call it with BUILD_DIR set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/report/bench_report" "$@"
