#!/usr/bin/env bash
# Builds the programs and makes the Debian package build/package/vessik_VERSION_ARCH.deb, which
# installs into /usr. Its dependencies come from the shared libraries the programs link.
#   scripts/package.sh            then: sudo apt install ./build/package/vessik_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >/dev/null
if [ ! -f build/build.ninja ]; then
  cmake --preset default >/dev/null
fi
# Only what the package holds is built; the tests and benchmarks are not needed for it.
cmake --build build -- Vessik Vessik2 vessik-cli dalvo1-sim vessik_data \
  vessik_icons vessik_manpages
rm -rf build/package
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! (cd build && cpack -G DEB) >"$log" 2>&1; then
  cat "$log" >&2
  echo "package: cpack failed" >&2
  exit 1
fi
ls build/package/*.deb
