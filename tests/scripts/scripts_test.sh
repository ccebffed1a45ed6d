#!/usr/bin/env bash
# Usage: scripts_test.sh SOURCE_ROOT. Prints each broken rule and fails when there is one.
set -uo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
check() { if ! eval "$2"; then echo "FAIL: $1"; failed=1; fi; }

# A cmake that records its arguments and prints what a build prints.
mkdir "$tmp/bin"
cat >"$tmp/bin/cmake" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_LOG"
if [ "$1" = --build ]; then
  echo "[ 50%] Building CXX object app/CMakeFiles/app.dir/main.cpp.o"
  echo "[100%] Built target tarvelo"
fi
STUB
chmod +x "$tmp/bin/cmake"
export CMAKE_LOG=$tmp/cmake.log
: >"$CMAKE_LOG"

out=$(PATH=$tmp/bin:$PATH BUILD_DIR=$tmp/b BUILD_PROGRESS=1 "$root/scripts/build" tarvelo 2>&1)
check "a named target is built alone" 'grep -qE -- "^--build .* --target tarvelo$" "$CMAKE_LOG"'
check "progress is shown on request" 'grep -q "50%.*Building" <<<"$out"'

out=$(PATH=$tmp/bin:$PATH BUILD_DIR=$tmp/b "$root/scripts/build" 2>&1)
check "without progress the steps stay quiet" '! grep -q "%" <<<"$out"'
check "without targets everything is built" '[ "$(grep -c -- "--target" "$CMAKE_LOG")" = 1 ]'

# Without a display the program could not open its window: scripts/run says so before
# it installs or builds anything.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$tmp/bin:$PATH" "$root/scripts/run" 2>&1)
rc=$?
check "scripts/run refuses without a display" '[ "$rc" -ne 0 ] && grep -q "graphical display" <<<"$out"'
check "scripts/run built nothing" '[ "$(grep -c -- "^--build" "$CMAKE_LOG")" = 2 ]'
exit "$failed"
