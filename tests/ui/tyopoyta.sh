#!/usr/bin/env bash
# Runs a window test program on a desktop of its own: a virtual X server (Xvfb) on a
# free display and a real window manager (openbox), as a player's screen has them.
# Usage: tyopoyta.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

for tool in Xvfb openbox xprop xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/asenna.sh" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to five seconds for a command to succeed.
wait_for() {
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "gave up waiting for: $*" >&2
  return 1
}

# The server writes the display it chose to the descriptor once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for test -s "$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The system's default configuration, not the developer's own.
XDG_CONFIG_HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is ready when it has named itself on the root window.
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  { cat "$work/openbox.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
