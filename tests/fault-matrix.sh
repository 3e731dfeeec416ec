#!/usr/bin/env bash
# The fault matrix: runs every row against the real program and prints one line per row,
#   OK      LineClosedMidTransfer (1183 ms)
# followed by the failures' details. Exits non-zero when a row fails.
#   tests/fault-matrix.sh [BINARY]   (default: build/tests/faultmatrix_tests)
set -uo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/tests/faultmatrix_tests}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$binary" --gtest_color=no >"$log" 2>&1
status=$?
# The boxes a row showed come before its outcome line; they are printed under it.
awk '/^  box: / { boxes = boxes "        " substr($0, 8) "\n"; next }
     match($0, /^\[ *(OK|FAILED) *\] FaultMatrix[./]/) {
       outcome = ($0 ~ /OK/) ? "OK" : "FAILED"
       printf "%-7s %s\n%s", outcome, substr($0, RLENGTH + 1), boxes
       boxes = ""
     }' "$log"
if [ $status -ne 0 ]; then
  echo
  grep -v '^QStandardPaths' "$log"
fi
exit $status
