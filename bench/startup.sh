#!/usr/bin/env bash
# Whole-program timing: Vessik from process start until its window has been shown (the program
# quits right after the first show, writing its settings as usual). Prints min / median / max.
#   bench/startup.sh [RUNS]      (needs a built tree: ./scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
times=()
./build/bin/Vessik --settings "$settings/Vessik.ini" --quit-when-shown # warm-up
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  ./build/bin/Vessik --settings "$settings/Vessik.ini" --quit-when-shown
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "Vessik start to window shown, $runs runs (ms): min $(echo "$sorted" | head -1)" \
  "median $(echo "$sorted" | sed -n "$(((runs + 1) / 2))p") max $(echo "$sorted" | tail -1)"

# The viewer, from process start until its window with the manual loaded has been shown.
times=()
VESSIK2_QUIT_WHEN_SHOWN=1 ./build/bin/Vessik2 # warm-up
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  VESSIK2_QUIT_WHEN_SHOWN=1 ./build/bin/Vessik2
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "Vessik2 start to window shown, $runs runs (ms): min $(echo "$sorted" | head -1)" \
  "median $(echo "$sorted" | sed -n "$(((runs + 1) / 2))p") max $(echo "$sorted" | tail -1)"
