#!/usr/bin/env bash
# Runs a program on a private X server of its own under openbox, so that its windows get real
# frames from a real window manager: under-window-manager.sh PROGRAM [ARGUMENTS...]
# With --no-window-manager first, the server has no manager: the program plays one itself.
# The screen is 1365 x 768, the narrowest one the window arrangement is built for. The server
# picks a free display number itself, so runs side by side never take each other's display.
set -euo pipefail

manager=openbox
if [ "${1:-}" = --no-window-manager ]; then
  manager=
  shift
fi

for tool in Xvfb $manager xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "under-window-manager: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
server=
wm=
finish() {
  for pid in $wm $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap finish EXIT

# wait_for and managed(), shared with bench/stream_load.sh.
. "$(dirname "${BASH_SOURCE[0]}")/window-manager-wait.sh"

# The server writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1365x768x24 -nolisten tcp 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
server=$!
wait_for "under-window-manager: the X server" "$server" "$scratch/xvfb.log" test -s "$scratch/display"
DISPLAY=:$(head -n 1 "$scratch/display")
export DISPLAY
unset XAUTHORITY

if [ -n "$manager" ]; then
  # Openbox keeps its settings and session files in the scratch folder, not the user's home.
  XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" XDG_DATA_HOME="$scratch" \
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm=$!
  wait_for "under-window-manager: openbox" "$wm" "$scratch/openbox.log" managed
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
