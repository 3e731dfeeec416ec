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

# Waits, at most 20 s, until the command given succeeds; fails when the process named dies first.
wait_for() { # what, pid, log, command...
  local what=$1 pid=$2 log=$3
  shift 3
  local deadline=$((SECONDS + 20))
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "under-window-manager: $what ended at start:" >&2
      cat "$log" >&2
      exit 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "under-window-manager: $what did not come up within 20 s" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# The server writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1365x768x24 -nolisten tcp 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
server=$!
wait_for "the X server" "$server" "$scratch/xvfb.log" test -s "$scratch/display"
DISPLAY=:$(head -n 1 "$scratch/display")
export DISPLAY
unset XAUTHORITY

# The manager announces itself on the root window once it manages the screen, and then the
# work area that the windows are centred on.
managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}
if [ -n "$manager" ]; then
  # Openbox keeps its settings and session files in the scratch folder, not the user's home.
  XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" XDG_DATA_HOME="$scratch" \
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm=$!
  wait_for "openbox" "$wm" "$scratch/openbox.log" managed
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
