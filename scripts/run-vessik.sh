#!/usr/bin/env bash
# Builds when needed and starts Vessik. The simulated module is always in the port list as
# "Dalvo1 シミュレータ (SIM)", so the workbench can be tried without hardware.
# Arguments are passed on, e.g. --port /dev/pts/4 to list a pseudo-terminal as a port.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh >/dev/null
exec ./build/bin/Vessik "$@"
