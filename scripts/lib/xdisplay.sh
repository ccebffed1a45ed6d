# A virtual X display with a window manager, sourced by scripts/test for the tests of what a
# window does to the focus and to the window in front (the *_onscreen tests): offscreen, no
# window system activates a window or hands the focus back after a box, so a lost focus or
# a window brought to the front would pass unseen there.

# x_start DIR: starts Xvfb on a free display and openbox on it, their files in DIR, and
# waits until the window manager runs. Sets X_DISPLAY (":N").
x_start() {
  local dir=$1 i try
  mkdir -p "$dir"
  # Xvfb picks a display number no other server holds and writes it once it takes clients.
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/xvfb.pid"
  for i in $(seq 1 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || { echo "x_start: Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; return 1; }
  X_DISPLAY=:$(head -n 1 "$dir/display")
  # A loaded machine can take a moment between the number and the first client it serves.
  for i in $(seq 1 100); do
    xprop -display "$X_DISPLAY" -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  # The window manager gives up at once when the display is not there yet: it is started
  # again while it has not taken the display.
  for try in 1 2 3; do
    DISPLAY=$X_DISPLAY openbox --sm-disable >"$dir/wm.log" 2>&1 &
    echo $! >"$dir/wm.pid"
    for i in $(seq 1 100); do
      xprop -display "$X_DISPLAY" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$(cat "$dir/wm.pid")" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "x_start: the window manager did not start:" >&2
  cat "$dir/wm.log" >&2
  return 1
}

# x_stop DIR: ends the window manager and the display that x_start started there.
x_stop() {
  local dir=$1 f
  for f in "$dir/wm.pid" "$dir/xvfb.pid"; do
    # One already gone is no failure: the clean-up after it must still run.
    [ -s "$f" ] && { kill -TERM "$(cat "$f")" 2>/dev/null || true; }
    rm -f "$f"
  done
  return 0
}
