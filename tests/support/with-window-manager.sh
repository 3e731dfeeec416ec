#!/usr/bin/env bash
# Runs a command on a virtual X screen whose window manager frames the windows as a desktop does,
# so that frames, outer sizes and placement are real. Exits 77 (skipped) when the machine lacks
# the X server, the window manager or xprop.
set -uo pipefail
for tool in xvfb-run openbox xprop; do
  command -v "$tool" >/dev/null || exit 77
done
if [ -z "${VESSIK_ON_VIRTUAL_SCREEN:-}" ]; then
  VESSIK_ON_VIRTUAL_SCREEN=1 exec xvfb-run -a "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager names itself on the root window once it manages the screen (up to 10 s).
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
