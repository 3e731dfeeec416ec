#!/usr/bin/env bash
# Builds the fuzz targets with clang (the core alone, with address and undefined-behaviour
# sanitizers) and runs them on their seed corpora.
#   scripts/fuzz.sh                  every target, each corpus once (a regression run)
#   scripts/fuzz.sh TARGET SECONDS   one target, a campaign of that many seconds
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESSIK_FUZZ=ON >/dev/null
fi
cmake --build "$build" -- -k 0 >/dev/null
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
    scratch=$(mktemp -d)
    "$build/bin/${target}_fuzz" "${dict[@]}" -max_total_time="$2" -print_final_stats=1 \
      "$scratch" "$corpus"
    rm -rf "$scratch"
  else
    "$build/bin/${target}_fuzz" "${dict[@]}" -runs=0 "$corpus" 2>&1 | tail -1
  fi
done
