#!/usr/bin/env bash
# Runs the grid fill benchmark from a built tree (BUILD_DIR, default build/) and prints
# the fill time and its ratio to building and to loading the same dataset.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
exe=$(find "$build" -type f -name bench_grid -perm -u+x 2>/dev/null | head -n 1)
if [ -z "$exe" ]; then
  cmake --build "$build" --target bench_grid >/dev/null
  exe=$(find "$build" -type f -name bench_grid -perm -u+x | head -n 1)
fi
QT_QPA_PLATFORM=offscreen "$exe"
