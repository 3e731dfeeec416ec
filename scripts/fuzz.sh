#!/usr/bin/env bash
# Builds the fuzz targets with clang (the core alone, with address and undefined-behaviour
# sanitizers) and runs them on their seed corpora.
#   scripts/fuzz.sh                  every target, each corpus once (a regression run)
#   scripts/fuzz.sh TARGET SECONDS   one target, a campaign of that many seconds
set -euo pipefail
cd "$(dirname "$0")/.."
# Shares the compiler cache with other checkouts, as scripts/build.sh does.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESSIK_FUZZ=ON >/dev/null
fi
# Only the end of the build's output is shown: the errors, when there are any.
cmake --build "$build" -- -k 0 | tail -n 30
targets=$(ls fuzz/*_fuzz.cpp | sed 's#fuzz/\(.*\)_fuzz.cpp#\1#')
if [ $# -ge 1 ]; then
  targets=$1
fi
for target in $targets; do
  corpus=fuzz/corpus/$target
  mkdir -p "$corpus"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  if [ $# -ge 2 ]; then
    # A campaign: new inputs go to a scratch folder, the corpus in the repository stays small.
    # A crash is kept under build-fuzz/artifacts to be added to the corpus once fixed.
    scratch=$(mktemp -d)
    mkdir -p "$build/artifacts"
    "$build/bin/${target}_fuzz" "${dict[@]}" -max_total_time="$2" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$scratch" "$corpus"
    rm -rf "$scratch"
  else
    if ! result=$("$build/bin/${target}_fuzz" "${dict[@]}" -runs=0 "$corpus" 2>&1); then
      echo "$result" | tail -n 60
      echo "$target: FAILED"
      exit 1
    fi
    echo "$target: $(echo "$result" | tail -n 1)"
  fi
done
