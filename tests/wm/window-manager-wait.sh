# Waits on a window manager coming up, for scripts that start one on an X server (sourced, not
# run): under-window-manager.sh, bench/stream_load.sh.

# Waits, at most 20 s, until the command given succeeds; fails when the process named dies first.
wait_for() { # what, pid, log, command...
  local what=$1 pid=$2 log=$3
  shift 3
  local deadline=$((SECONDS + 20))
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$what ended at start:" >&2
      cat "$log" >&2
      exit 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "$what did not come up within 20 s" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# The manager announces itself on the root window once it manages the screen, and then the
# work area that the windows are centred on.
managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}
