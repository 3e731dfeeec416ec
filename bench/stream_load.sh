#!/usr/bin/env bash
# The load of a long stream, side by side in one run: a plain Qt serial terminal (CuteCom), the
# workbench with its console alone, and the workbench with the plot open and arrival times shown,
# each fed the same readings through a pseudo-terminal for SECONDS at each rate. Prints each run's
# summary (bench/stream_soak.py) and keeps the CSVs and charts in OUT.
#   bench/stream_load.sh [SECONDS] [OUT] [RATES...]     (defaults: 300 build/load 460 2400)
# Installs the terminal and what drives it (scripts/install-deps.sh --bench) when missing, builds
# the small preload that lets the terminal's serial code take a pseudo-terminal, and runs every
# program under one X server with a window manager, as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
out=${2:-build/load}
shift $(( $# > 2 ? 2 : $# )) || true
rates=("$@")
[ ${#rates[@]} -gt 0 ] || rates=(460 2400)

if [ -z "${STREAM_LOAD_INSIDE:-}" ]; then
  ./scripts/install-deps.sh --bench
  mkdir -p "$out"
  cc -shared -fPIC -O2 -o "$out/modemlines_preload.so" bench/modemlines_preload.c -ldl
  STREAM_LOAD_INSIDE=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$seconds" "$out" "${rates[@]}"
fi

. tests/wm/window-manager-wait.sh
openbox >"$out/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm' EXIT
wait_for "stream_load: openbox" "$wm" "$out/openbox.log" managed
for rate in "${rates[@]}"; do
  python3 bench/stream_soak.py --terminal cutecom --preload "$PWD/$out/modemlines_preload.so" \
    --rate "$rate" --seconds "$seconds" --out "$out" | tail -1
  python3 bench/stream_soak.py --rate "$rate" --seconds "$seconds" --out "$out" | tail -5
  python3 bench/stream_soak.py --plot --rate "$rate" --seconds "$seconds" --out "$out" | tail -5
done
