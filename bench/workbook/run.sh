#!/usr/bin/env bash
# The workbook benchmark: an ordinary statement read against the refusal of workbooks
# nested past any real one. scripts/bench and scripts/test call it with BUILD_DIR set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/workbook/bench_workbook"
