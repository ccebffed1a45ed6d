#!/usr/bin/env bash
# The registration billing numbers' bill files for 30,000 bills beside psql's \copy of the
# same ordered select. scripts/bench and scripts/test call it with BUILD_DIR and the
# cluster's variables set.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:?}/bench/bank/bench_bank" 30000
