#!/usr/bin/env bash
# Builds everything and runs every test, then the fuzz targets' regression run. Window tests run
# without a screen.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"
# Every parser's fuzz target, built with its sanitizers, runs its seed corpus once: a finding
# kept as a seed stays fixed.
./scripts/fuzz.sh
