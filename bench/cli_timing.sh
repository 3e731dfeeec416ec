#!/usr/bin/env bash
# Whole-program timings of vessik-cli against the simulated module, served in-process (--port
# sim, which answers a millisecond late like a module storing the line) and by dalvo1-sim on a
# pseudo-terminal:
#   (a) "sn" from process start to exit, min / median / max of RUNS runs;
#   (b) "send" of a 300-line program, device-paced at 115200 and 9600 baud and tick-paced at
#       50 ms, as wall time against the program's wire time (its bytes x 10 / baud);
#   (c) the device-paced "send" at 115200 baud against a bare write-and-wait loop
#       (bench/bare_upload.cpp) sending the same lines to the same dalvo1-sim, one after the other.
#   bench/cli_timing.sh [RUNS]      (needs a built tree: cmake --build build --target vessik-cli
#                                    dalvo1-sim bare_upload)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
cli=./build/bin/vessik-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# (a) The serial number.
"$cli" sn --port sim >/dev/null # warm-up
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$cli" sn --port sim >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "sn --port sim, $runs runs (ms): min $(echo "$sorted" | head -1)" \
  "median $(echo "$sorted" | sed -n "$(((runs + 1) / 2))p") max $(echo "$sorted" | tail -1)"

# (b) The program: the lines of bench/sampleprogram.h, numbered 10, 20, ... in UTF-8 with CR LF;
# the module writes array subscripts in brackets. It goes by the per-line rule whatever the
# workbench's settings file beside the programs chooses (--encoding cp932).
templates=(
  "' 初期設定 センサー読み取り"
  "FRQ 920600 : BW 125 : SF 7"
  "FOR I=0 TO 255"
  "@[I]=ADC(0) ' 値を保存する"
  "NEXT I"
  "PRINT \"受信強度=\";RSSI : PRINT \"SNR=\";SNR"
  "IF A<10 THEN GOTO 30 ELSE GOSUB 200"
  "TXD \"DATA\",@(0),16 : WAIT 100"
  ""
  "END"
)
program=$work/program.bas
wire_bytes=0
: >"$program"
for i in $(seq 0 299); do
  line="$(((i + 1) * 10)) ${templates[$((i % 10))]}"
  printf '%s\r\n' "$line" >>"$program"
  # On the line a comment goes in UTF-8, anything else in the code page; each with CR LF.
  if [[ $line == *"'"* ]]; then
    bytes=$(printf '%s' "$line" | wc -c)
  else
    bytes=$(printf '%s' "$line" | iconv -f UTF-8 -t CP932 | wc -c)
  fi
  wire_bytes=$((wire_bytes + bytes + 2))
done
echo "program: 300 lines, $(wc -c <"$program") bytes in the file, $wire_bytes bytes on the line"

send_timing() { # label, baud, then the send options
  local label=$1 baud=$2
  shift 2
  local start end wall wire
  start=$(now_ms)
  if ! "$cli" send "$program" --port sim --baud "$baud" --force --encoding cp932 "$@" >/dev/null 2>"$work/err"; then
    echo "$label: failed: $(tail -3 "$work/err")"
    return
  fi
  end=$(now_ms)
  wall=$((end - start))
  wire=$((wire_bytes * 10 * 1000 / baud))
  # What the module itself takes when each line waits for its prompt: the program's bytes, then
  # per line the prompt's bytes after the echoed line end ("\r\n>>") and the in-process module's
  # answer latency of 1 ms. What lies above it is the program's own time.
  floor=$(((wire_bytes + 300 * 4) * 10 * 1000 / baud + 300 * 1))
  echo "$label: ${wall} ms; wire time ${wire} ms, ratio" \
    "$(awk -v a="$wall" -v b="$wire" 'BEGIN { printf "%.2f", a / b }')x;" \
    "the module's line-by-line floor ${floor} ms, ratio" \
    "$(awk -v a="$wall" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')x"
}

# The same against dalvo1-sim on a pseudo-terminal, pacing its bytes at the baud rate and
# answering as soon as they are out: what lies above the wire time is the program's own.
sim_send_timing() { # label, baud, then the send options
  local label=$1 baud=$2
  shift 2
  rm -f "$work/sim"
  ./build/bin/dalvo1-sim --baud "$baud" >"$work/sim" &
  local sim=$!
  local tries=0
  while [ ! -s "$work/sim" ] && [ $tries -lt 100 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  local port start end wall wire
  port=$(head -1 "$work/sim")
  start=$(now_ms)
  if ! "$cli" send "$program" --port "$port" --baud "$baud" --force --encoding cp932 "$@" >/dev/null 2>"$work/err"; then
    echo "$label: failed: $(tail -3 "$work/err")"
  else
    end=$(now_ms)
    wall=$((end - start))
    wire=$((wire_bytes * 10 * 1000 / baud))
    echo "$label: ${wall} ms; wire time ${wire} ms, ratio" \
      "$(awk -v a="$wall" -v b="$wire" 'BEGIN { printf "%.2f", a / b }')x"
  fi
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
}

sim_send_timing "dalvo1-sim: send --paced device --baud 115200" 115200 --paced device
sim_send_timing "dalvo1-sim: send --paced device --baud 9600" 9600 --paced device
sim_send_timing "dalvo1-sim: send --paced tick --tick 50 --baud 115200" 115200 --paced tick --tick 50

send_timing "send --paced device --baud 115200" 115200 --paced device
send_timing "send --paced device --baud 9600" 9600 --paced device
send_timing "send --paced tick --tick 50 --baud 115200" 115200 --paced tick --tick 50

# (c) Against the bare loop: both on one dalvo1-sim, the loop first, each timed from start to exit.
rm -f "$work/sim"
./build/bin/dalvo1-sim --baud 115200 >"$work/sim" &
sim=$!
tries=0
while [ ! -s "$work/sim" ] && [ $tries -lt 100 ]; do
  sleep 0.05
  tries=$((tries + 1))
done
port=$(head -1 "$work/sim")
start=$(now_ms)
if ./build/bench/bare_upload "$port" 115200 "$program"; then
  bare=$(($(now_ms) - start))
  start=$(now_ms)
  if "$cli" send "$program" --port "$port" --baud 115200 --force --encoding cp932 --paced device \
    >/dev/null 2>"$work/err"; then
    wall=$(($(now_ms) - start))
    echo "dalvo1-sim at 115200: send --paced device ${wall} ms, the bare loop ${bare} ms, ratio" \
      "$(awk -v a="$wall" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')x"
  else
    echo "dalvo1-sim at 115200: send failed: $(tail -3 "$work/err")"
  fi
else
  echo "dalvo1-sim at 115200: the bare loop failed"
fi
kill "$sim" 2>/dev/null || true
wait "$sim" 2>/dev/null || true
