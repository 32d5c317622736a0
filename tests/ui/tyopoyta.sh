#!/usr/bin/env bash
# Runs a window test program on a desktop of its own: a virtual X server (Xvfb) on a
# free display and a real window manager (openbox), as a player's screen has them.
# Usage: tyopoyta.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

for tool in Xvfb openbox xprop xdotool xmessage; do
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

# Waits for a command to succeed, up to the given seconds: a cold, loaded machine may
# take many of them, a warm one returns at once.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# The server writes the display it chose to the descriptor once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 60 test -s "$work/display" ||
  { echo "gave up waiting for Xvfb to take clients" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The system's default configuration, not the developer's own.
XDG_CONFIG_HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# Openbox names itself on the root window as it takes the screen, before it has
# finished starting; a window that asks to be shown in between is dropped, never
# framed nor shown. So the manager is ready only once it frames a window of ours: a
# probe, shown again while the manager drops it, and closed before the test begins.
framed() { xprop -name markka-probe _NET_FRAME_EXTENTS | grep -q =; }
no_clients() { ! xprop -root _NET_CLIENT_LIST | grep -q "0x"; }
ready=""
end=$((SECONDS + 60))
while [ -z "$ready" ] && [ "$SECONDS" -lt "$end" ]; do
  xmessage -title markka-probe -timeout 60 probe >/dev/null 2>&1 &
  probe=$!
  wait_for 5 framed && ready=1
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
done
[ -n "$ready" ] ||
  { echo "gave up waiting for openbox to frame a window" >&2; cat "$work/openbox.log" >&2; exit 1; }
wait_for 30 no_clients ||
  { echo "gave up waiting for openbox to let the probe go" >&2; cat "$work/openbox.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
