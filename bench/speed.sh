#!/usr/bin/env bash
# The two speed figures side by side in one run:
#  - PDF text: the whole command against `pdftotext -enc UTF-8` on a typeset manual of about 200
#    pages, median of five runs each (bench/pdf_extract). The manual is made here by groff from
#    manual pages every such system carries (bash, binutils, groff): several fonts, tables,
#    equations and pages of small type, as a real module manual has, and not made by our own
#    PDF writer. Without groff's PDF device (Debian package groff) that figure is skipped.
#  - Console flood: 4 MB into the running main window; how soon after the last byte the last line
#    shows, the total time, CPU, longest stall and peak memory (bench/console_flood), three runs.
# Reports figures and asserts nothing.
#   bench/speed.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for program in pdf_extract console_flood; do
  if [[ ! -x $build/bench/$program ]]; then
    echo "speed: $build/bench/$program is missing: cmake --build $build --target $program" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== PDF text against pdftotext"
pages=(man1/bash.1 man1/ld.bfd.1 man1/as.1 man7/groff.7 man7/groff_diff.7 man1/tbl.1 man1/eqn.1)
pdf=$work/manpages.pdf
if ! command -v gropdf >/dev/null; then
  echo "skipped: groff's PDF device is not installed (apt-get install groff)"
else
  for page in "${pages[@]}"; do
    source=/usr/share/man/$page.gz
    if [[ -f $source ]]; then
      zcat "$source"
    else
      echo "speed: $source is not installed; the manual is shorter without it" >&2
    fi
  done | preconv | groff -man -t -e -p -Tpdf -P-pa4 >"$pdf" 2>/dev/null
  QT_QPA_PLATFORM=offscreen "$build/bench/pdf_extract" "$pdf" 5 2>/dev/null
fi

echo
echo "== Console flood"
for run in 1 2 3; do
  QT_QPA_PLATFORM=offscreen "$build/bench/console_flood" 4 2>/dev/null ||
    echo "speed: the flood run $run failed"
done
