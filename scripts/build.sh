#!/usr/bin/env bash
# Configures (once) and builds everything into build/; the programs land in build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/install-deps.sh"
if [ ! -f build/build.ninja ]; then
  cmake --preset default
fi
cmake --build --preset default -- -k 0
