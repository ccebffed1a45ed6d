#!/usr/bin/env bash
# The workbook benchmark: the envelope's honest workbooks read beside workbooks made to cost
# more than they hold, and beside LibreOffice's conversion where it is installed. scripts/bench
# and scripts/test call it with BUILD_DIR set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/workbook/bench_workbook"
