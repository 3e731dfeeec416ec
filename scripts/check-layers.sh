#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it, by whatever spelling. Dependencies
# point one way: {vessik, viewer} -> ui -> session -> {serial, sim} -> core -> Qt Core. The
# command-line program (cli) stands beside the windows on session and below, never on them. The
# core is checked against a list of what it may include, so "<QtWidgets/QWidget>" or
# "<qt6/QtGui/qcolor.h>" cannot slip through the include path that Qt Core brings along.
set -uo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0

includes_of() { # folder -> "file:line:#include ..." for every include under it
  grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$1" 2>/dev/null
}

# Core: its own headers, Qt Core, and the C++ standard library.
while IFS= read -r hit; do
  target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*//' <<<"$hit")
  if [[ $target =~ ^\<core/[A-Za-z0-9_/]+\.h\>$ || $target =~ ^\<QtCore/[A-Za-z0-9_]+(\.h)?\>$ ||
        $target =~ ^\<Q[A-Za-z0-9]+\>$ || $target =~ ^\<[a-z_0-9]+\>$ ]]; then
    continue
  fi
  echo "core may include only Qt Core and itself: $hit"
  status=1
done < <(includes_of core)

# Bare Qt class names resolve against the modules a target links, so core's "<QWidget>" already
# fails to compile; what remains is to keep each layer off the layers above it.
check_layer() { # folder, then the layer folders it must not include
  local folder=$1
  shift
  local above
  for above in "$@"; do
    while IFS= read -r hit; do
      echo "$folder must not include $above/: $hit"
      status=1
    done < <(includes_of "$folder" | grep -E "#[[:space:]]*include[[:space:]]*[<\"](\.\./)*$above/")
  done
}
check_layer serial sim session ui vessik viewer cli
check_layer sim session ui vessik viewer cli
check_layer session ui vessik viewer cli
check_layer ui vessik viewer cli
check_layer vessik viewer cli
check_layer viewer vessik session serial sim cli
check_layer cli ui vessik viewer

[[ $status == 0 ]] && echo "layers: every include points down"
exit $status
