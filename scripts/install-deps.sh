#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the fuzz targets, the benchmarks and the
# programs need.
# Safe to run again: apt-get only installs what is missing.
#   --bench  also what bench/stream_load.sh measures the workbench against (a plain Qt serial
#            terminal) and drives it with; the build, the tests and CI never need it.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache clang-format libxcb1-dev
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libpoppler-qt6-dev poppler-utils
  libqscintilla2-qt6-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  fonts-ipafont-gothic fonts-dejavu-core
  xvfb xauth openbox x11-utils
  clang libclang-rt-14-dev
  desktop-file-utils shared-mime-info groff-base groff dpkg-dev
)

if [ "${1:-}" = "--bench" ]; then
  packages+=(cutecom xdotool python3)
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
