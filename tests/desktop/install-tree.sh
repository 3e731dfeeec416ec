#!/usr/bin/env bash
# Installs the build into a fresh prefix, as `cmake --install build --prefix P` does for a user,
# and checks what a desktop finds there: exactly the files it should hold, valid menu entries
# whose programs and icons are there, icons of the size their folder says, the BASIC file type,
# man pages that format cleanly, and a completion that offers what vessik-cli's --help lists.
#   install-tree.sh BUILD_DIR
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() {
  echo "install-tree: $*" >&2
  status=1
}

if ! cmake --install "$build" --prefix "$prefix" >/dev/null; then
  echo "install-tree: cmake --install failed" >&2
  exit 1
fi

# The tree, file by file: nothing missing, nothing stray (no test or tool slips in).
expected=(
  bin/Vessik bin/Vessik2 bin/dalvo1-sim bin/vessik-cli
  share/applications/vessik.desktop share/applications/vessik2.desktop
  share/bash-completion/completions/vessik-cli
  share/man/man1/dalvo1-sim.1.gz share/man/man1/vessik-cli.1.gz
  share/mime/packages/vessik.xml
  "share/vessik/Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"
  share/vessik/Vessik2_PIN.png
)
sizes=(16 22 24 32 48 64 128 256)
for icon in vessik vessik2; do
  expected+=("share/icons/hicolor/scalable/apps/$icon.svg")
  for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$icon.png")
  done
done
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
  <(cd "$prefix" && find . -type f -o -type l | sed 's#^\./##' | LC_ALL=C sort) ||
  fail "the installed files differ from the list above (< expected, > installed)"
for program in bin/Vessik bin/Vessik2 bin/dalvo1-sim bin/vessik-cli; do
  [[ -x $prefix/$program ]] || fail "$program is not executable"
done

# Menu entries: valid, and what they name is installed.
for entry in "$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -x $prefix/bin/$program ]] || fail "$(basename "$entry") starts $program, which is not in bin/"
  [[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    fail "$(basename "$entry") shows icon $icon, which is not in the theme"
done
grep -qx 'Exec=Vessik %f' "$prefix/share/applications/vessik.desktop" ||
  fail "vessik.desktop does not hand a file over to Vessik"

# Each PNG is as large as its folder says (width and height from its header).
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  size=${png#"$prefix"/share/icons/hicolor/}
  size=${size%%x*}
  read -r -a header < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
  height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
  [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x$height"
done
for svg in "$prefix"/share/icons/hicolor/scalable/apps/*.svg; do
  head -c 200 "$svg" | grep -q '<svg ' || fail "$svg is not an SVG picture"
done

# The file type: the desktop's MIME database built from the package file knows *.bas as a
# kind of plain text, and Vessik takes it.
if XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime" 2>"$prefix/mime.log"; then
  [[ ! -s $prefix/mime.log ]] || fail "update-mime-database: $(cat "$prefix/mime.log")"
  grep -qx 'text/x-dalvo1-basic:\*\.bas' "$prefix/share/mime/globs" ||
    fail "*.bas is not text/x-dalvo1-basic"
  grep -qx 'text/x-dalvo1-basic text/plain' "$prefix/share/mime/subclasses" ||
    fail "text/x-dalvo1-basic is not a kind of text/plain"
else
  fail "update-mime-database rejected share/mime/packages/vessik.xml"
fi
grep -q '^MimeType=text/x-dalvo1-basic;$' "$prefix/share/applications/vessik.desktop" ||
  fail "Vessik does not take text/x-dalvo1-basic"

# Man pages: compressed whole, and formatted by groff as man does, without a warning.
for page in "$prefix"/share/man/man1/*.1.gz; do
  gzip -t "$page" || fail "$page is not whole"
  warnings=$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done

# The completion offers what --help lists, for every subcommand. The help is read in English, the
# language its headings are looked for in.
cli=$prefix/bin/vessik-cli
unset LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8
completions() { # WORD... -> what completing the last word offers, one a line, sorted
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _vessik_cli
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}
help_options() { # SUBCOMMAND -> the option names its --help lists, sorted
  "$cli" "$1" --help | sed -n 's/^  \(-[^ ].*\)/\1/p' | sed -E 's/  +.*//' |
    grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | LC_ALL=C sort
}
# shellcheck source=/dev/null
source "$prefix/share/bash-completion/completions/vessik-cli" ||
  fail "the completion does not load"
subcommands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z]*\) .*/\1/p')
[[ -n $subcommands ]] || fail "vessik-cli --help lists no subcommands"
diff <(completions '' | grep -v '^-') <(LC_ALL=C sort <<<"$subcommands") ||
  fail "the completion offers other subcommands than --help lists"
for subcommand in $subcommands; do
  diff <(completions "$subcommand" -) <(help_options "$subcommand") ||
    fail "the completion of $subcommand differs from its --help (< completion, > --help)"
done
[[ $(completions send --paced '' | paste -sd' ') == 'device tick' ]] ||
  fail "--paced does not offer device and tick"
completions sn --port '' | grep -qx SIM || fail "--port does not offer the simulated module"

exit $status
