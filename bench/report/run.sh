#!/usr/bin/env bash
# Runs the report benchmark from a built tree (BUILD_DIR, default build/): a 2,000-row list
# prepared and written as PDF, with its ratio to loading the snapshot it prints.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
exe=$(find "$build" -type f -name bench_report -perm -u+x 2>/dev/null | head -n 1)
if [ -z "$exe" ]; then
  cmake --build "$build" --target bench_report >/dev/null
  exe=$(find "$build" -type f -name bench_report -perm -u+x | head -n 1)
fi
QT_QPA_PLATFORM=offscreen "$exe" "$@"
