#!/usr/bin/env bash
# Builds when needed and starts Vessik. The simulated module is always in the port list as
# "Dalvo1 シミュレータ (SIM)", so the workbench can be tried without hardware.
# Arguments are passed on, e.g. --port /dev/pts/4 to list a pseudo-terminal as a port.
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! ./scripts/build.sh >"$log" 2>&1; then
  cat "$log" >&2
  echo "run-vessik: the build failed" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec ./build/bin/Vessik "$@"
