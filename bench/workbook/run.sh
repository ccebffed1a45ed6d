#!/usr/bin/env bash
# The workbook benchmark: the envelope's honest workbooks read beside workbooks made to cost
# more than they hold, and beside LibreOffice's conversion where it is installed. scripts/bench
# and scripts/test call it with BUILD_DIR set. After the suite (scripts/test, which sets
# TARVELO_TEST_TMP) each workbook is read once and LibreOffice is left out, so the run stays
# within two minutes; scripts/bench reads each the quickest of two runs, LibreOffice's alike.
set -euo pipefail
if [ -n "${TARVELO_TEST_TMP:-}" ]; then
  export TARVELO_BENCH_WORKBOOK_RUNS=${TARVELO_BENCH_WORKBOOK_RUNS:-1}
  export TARVELO_BENCH_WORKBOOK_OFFICE=${TARVELO_BENCH_WORKBOOK_OFFICE:-0}
fi
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/workbook/bench_workbook"
