#!/usr/bin/env bash
# Every text the windows show has an English translation: the catalogue is collected afresh from
# the sources into a copy, so a text added without running scripts/update-translations.sh counts
# as untranslated too.
set -euo pipefail
source_dir=$1
checker=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/vessik_en.ts" "$work/vessik_en.ts"
lupdate=/usr/lib/qt6/bin/lupdate
command -v lupdate >/dev/null 2>&1 && lupdate=$(command -v lupdate)
(cd "$source_dir" && "$lupdate" -silent -locations none -no-obsolete -source-language ja_JP \
  -target-language en_US -I . core session ui vessik viewer -ts "$work/vessik_en.ts")
"$checker" "$work/vessik_en.ts"
