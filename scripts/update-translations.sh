#!/usr/bin/env bash
# Collects the texts the windows show into the English catalogue, keeping the translations already
# made. Run it after adding or changing a text, then translate what it marks unfinished (with
# Qt Linguist, or by hand in the file).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
command -v lupdate >/dev/null 2>&1 && lupdate=$(command -v lupdate)
"$lupdate" -locations none -no-obsolete -source-language ja_JP -target-language en_US \
  -I . core common session ui vessik viewer cli -ts translations/vessik_en.ts "$@"
