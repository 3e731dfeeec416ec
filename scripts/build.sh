#!/usr/bin/env bash
# Configures (once) and builds everything into build/; the programs land in build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/install-deps.sh"
# A second checkout (another clone, CI's) shares the compiler cache with this one: paths are
# taken relative to the source folder, and the build folder's own path is left out of the hash.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [ ! -f build/build.ninja ]; then
  cmake --preset default
fi
cmake --build --preset default -- -k 0
