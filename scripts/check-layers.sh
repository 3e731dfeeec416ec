#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it, or a header of the system outside
# platform/, by whatever spelling. Dependencies point one way: {vessik, viewer} -> ui -> session
# -> {serial, sim} -> {core, platform} -> Qt. The command-line program (cli) stands beside the
# windows on session and below, never on them. platform/ holds every call of the operating system
# and the window system; it stands beside core and includes neither core nor anything above.
#
# Includes are checked against lists of what may be included, not of what may not: a system
# header has many spellings ("<sys/file.h>", "<signal.h>", "<csignal>", "<linux/serial.h>",
# "unistd.h" in quotes, "%:include", an include through a macro), and none of them is on the
# lists. The core's list is shorter still, so "<QtWidgets/QWidget>" or "<qt6/QtGui/qcolor.h>"
# cannot slip through the include path that Qt Core brings along.
set -uo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
status=0

layers=(core platform serial sim session ui vessik viewer cli)
# The programs' own sources: tests, benchmarks and fuzz targets may use the system directly.
production=("${layers[@]}" desktop)

includes_of() { # folder -> "file:line:#include ..." for every include under it
  grep -rnE '^[[:space:]]*(#|%:)[[:space:]]*include' --include='*.h' --include='*.hh' \
    --include='*.hpp' --include='*.hxx' --include='*.inl' --include='*.ipp' --include='*.c' \
    --include='*.cc' --include='*.cpp' --include='*.cxx' --include='*.m' --include='*.mm' \
    "$1" 2>/dev/null
}

include_pattern='^[^:]*:[0-9]+:[[:space:]]*(#|%:)[[:space:]]*include(_next)?[[:space:]]*(.*)$'
target_of() { # "file:line:#include <x> // why" -> target="<x>"
  target=
  [[ $1 =~ $include_pattern ]] && target=${BASH_REMATCH[3]}
  target=${target%%//*}
  target=${target%%/\**}
  target=${target%"${target##*[![:space:]]}"}
}

# The C++ standard library, without <csignal>: signal handling is the system's. The C library's
# own spellings ("<stdio.h>") are left out too; the <cstdio> forms say the same.
standard_library='algorithm|any|array|atomic|barrier|bit|bitset|cassert|cctype|cerrno|cfenv|cfloat|charconv|chrono|cinttypes|climits|clocale|cmath|codecvt|compare|complex|concepts|condition_variable|coroutine|cstdarg|cstddef|cstdint|cstdio|cstdlib|cstring|ctime|cuchar|cwchar|cwctype|deque|exception|execution|expected|filesystem|format|forward_list|fstream|functional|future|initializer_list|iomanip|ios|iosfwd|iostream|istream|iterator|latch|limits|list|locale|map|memory|memory_resource|mutex|new|numbers|numeric|optional|ostream|queue|random|ranges|ratio|regex|scoped_allocator|semaphore|set|shared_mutex|source_location|span|sstream|stack|stdexcept|stop_token|streambuf|string|string_view|syncstream|system_error|thread|tuple|type_traits|typeindex|typeinfo|unordered_map|unordered_set|utility|valarray|variant|vector|version'
layer_pattern=$(IFS='|' && echo "${layers[*]}")

# Outside platform/: the project's layers, Qt, the editor component, the PDF library, and the
# standard library. What a quoted include names must be a file of the project.
for folder in "${production[@]}"; do
  [[ $folder == platform ]] && continue
  while IFS= read -r hit; do
    target_of "$hit"
    if [[ $target =~ ^\<($layer_pattern)/[A-Za-z0-9_/]+\.h\>$ ||
          $target =~ ^\<Q[A-Za-z0-9_]*\>$ || $target =~ ^\<Qt[A-Za-z]+/[A-Za-z0-9_]+(\.h)?\>$ ||
          $target =~ ^\<Qsci/[a-z0-9_]+\.h\>$ || $target =~ ^\<poppler-qt6\.h\>$ ||
          $target =~ ^\<($standard_library)\>$ ]]; then
      continue
    fi
    file=${hit%%:*}
    if [[ $target =~ ^\"([A-Za-z0-9_./-]+)\"$ ]]; then
      named=$(realpath -m "$(dirname "$file")/${BASH_REMATCH[1]}")
      if [[ -f $named && $named == "$(realpath .)"/* ]]; then
        continue
      fi
    fi
    echo "only platform/ may include a system header: $hit"
    status=1
  done < <(includes_of "$folder")
done

# Core: its own headers, Qt Core, and the C++ standard library.
while IFS= read -r hit; do
  target_of "$hit"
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
    done < <(includes_of "$folder" | grep -E "(#|%:)[[:space:]]*include[[:space:]]*[<\"](\.\./)*$above/")
  done
}
check_layer core platform
check_layer platform core serial sim session ui vessik viewer cli
check_layer serial sim session ui vessik viewer cli
check_layer sim session ui vessik viewer cli
check_layer session ui vessik viewer cli
check_layer ui vessik viewer cli
check_layer vessik viewer cli
check_layer viewer vessik session serial sim cli
check_layer cli ui vessik viewer

[[ $status == 0 ]] && echo "layers: every include points down, and only platform/ calls the system"
exit $status
