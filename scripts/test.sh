#!/usr/bin/env bash
# Builds everything and runs every test. Window tests run without a screen.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"
