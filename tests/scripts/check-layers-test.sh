#!/usr/bin/env bash
# The layering check catches what it is there for: each line below is put into a file of a
# small tree of the project's folders, and the check must fail or pass as the table says.
# check-layers-test.sh PATH-TO-check-layers.sh
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for folder in core platform serial sim session ui vessik viewer cli desktop; do
  mkdir -p "$scratch/$folder"
  printf '#pragma once\n' >"$scratch/$folder/own.h"
done

failures=0
expect() { # fail|pass, file, include line
  local want=$1 file=$2 line=$3
  cp "$scratch/$file" "$scratch/$file.kept" 2>/dev/null || : >"$scratch/$file.kept"
  printf '%s\n' "$line" >>"$scratch/$file"
  local got=pass
  bash "$check" "$scratch" >/dev/null 2>&1 || got=fail
  mv "$scratch/$file.kept" "$scratch/$file"
  if [[ $got != "$want" ]]; then
    echo "expected the check to $want on $file: $line"
    failures=$((failures + 1))
  fi
}

expect pass cli/own.h ''
# System headers outside platform/, spelled every way.
for line in '#include <unistd.h>' '#  include <sys/file.h>' '# include<signal.h>' \
  '#include <csignal>' '#include "unistd.h"' '#include "../../../../../usr/include/unistd.h"' \
  '#include <linux/serial.h>' '#include <X11/Xlib.h>' '#include <xcb/xcb.h>' \
  '#include <windows.h>' '#include SYSTEM_HEADER' '%:include <pwd.h>' \
  '#include <core/../../usr/include/fcntl.h>' '#include_next <termios.h>' \
  '  #include <stdio.h> // the C spelling'; do
  expect fail cli/main.cpp "$line"
  expect fail vessik/own.h "$line"
  expect fail desktop/tool.cpp "$line"
done
# platform/ may; and everyone may include what is not the system's.
expect pass platform/posix.cpp '#include <termios.h>'
expect pass platform/x11.cpp '#include <xcb/xcb.h>'
for line in '#include <QObject>' '#include <QtCore/QString>' '#include <Qsci/qsciscintilla.h>' \
  '#include <optional> // the standard library' '#include <platform/own.h>' \
  '#include "own.h"'; do
  expect pass ui/part.cpp "$line"
done
# The layers' direction, platform/ at the bottom beside core.
expect fail core/rule.cpp '#include <platform/own.h>'
expect fail platform/call.cpp '#include <core/own.h>'
expect fail platform/call.cpp '#include <ui/own.h>'
expect pass serial/link.cpp '#include <platform/own.h>'
expect fail serial/link.cpp '#include <session/own.h>'
expect fail cli/main.cpp '#include <ui/own.h>'

if ((failures > 0)); then
  exit 1
fi
echo "the layering check catches every case"
