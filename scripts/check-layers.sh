#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it, or a header of the system outside
# platform/, by whatever spelling. Dependencies point one way: {vessik, viewer} -> ui -> session
# -> {serial, sim} -> {core, platform} -> Qt, with common (the settings file and the programs'
# language) on core beside serial, for the windows and the command line alike. The command-line
# program (cli) stands beside the windows on session, common and below, never on them. platform/ holds every call of the operating system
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

layers=(core platform common serial sim session ui vessik viewer cli)
# The programs' own sources: tests, benchmarks and fuzz targets may use the system directly.
production=("${layers[@]}" desktop)

# The layers each layer must not include.
declare -A above=(
  [core]="platform common"
  [platform]="core common serial sim session ui vessik viewer cli"
  [common]="platform serial sim session ui vessik viewer cli"
  [serial]="common sim session ui vessik viewer cli"
  [sim]="common session ui vessik viewer cli"
  [session]="common ui vessik viewer cli"
  [ui]="vessik viewer cli"
  [vessik]="viewer cli"
  [viewer]="vessik session serial sim cli"
  [cli]="ui vessik viewer"
)

# The C++ standard library, without <csignal>: signal handling is the system's. The C library's
# own spellings ("<stdio.h>") are left out too; the <cstdio> forms say the same.
standard_library='algorithm|any|array|atomic|barrier|bit|bitset|cassert|cctype|cerrno|cfenv|cfloat|charconv|chrono|cinttypes|climits|clocale|cmath|codecvt|compare|complex|concepts|condition_variable|coroutine|cstdarg|cstddef|cstdint|cstdio|cstdlib|cstring|ctime|cuchar|cwchar|cwctype|deque|exception|execution|expected|filesystem|format|forward_list|fstream|functional|future|initializer_list|iomanip|ios|iosfwd|iostream|istream|iterator|latch|limits|list|locale|map|memory|memory_resource|mutex|new|numbers|numeric|optional|ostream|queue|random|ranges|ratio|regex|scoped_allocator|semaphore|set|shared_mutex|source_location|span|sstream|stack|stdexcept|stop_token|streambuf|string|string_view|syncstream|system_error|thread|tuple|type_traits|typeindex|typeinfo|unordered_map|unordered_set|utility|valarray|variant|vector|version'
layer_pattern=$(IFS='|' && echo "${layers[*]}")
include_pattern='^([^:/]+)/[^:]*:[0-9]+:[[:space:]]*(#|%:)[[:space:]]*include(_next)?[[:space:]]*(.*)$'
here=$(realpath .)

# Outside platform/: the project's layers, Qt, the editor component, the PDF library, and the
# standard library. What a quoted include names must be a file of the project.
not_the_system() { # folder, target, file
  local target=$2
  [[ $1 == platform ]] && return 0
  if [[ $target =~ ^\<($layer_pattern)/[A-Za-z0-9_/]+\.h\>$ ||
        $target =~ ^\<Q[A-Za-z0-9_]*\>$ || $target =~ ^\<Qt[A-Za-z]+/[A-Za-z0-9_]+(\.h)?\>$ ||
        $target =~ ^\<Qsci/[a-z0-9_]+\.h\>$ || $target =~ ^\<poppler-qt6\.h\>$ ||
        $target =~ ^\<($standard_library)\>$ ]]; then
    return 0
  fi
  if [[ $target =~ ^\"([A-Za-z0-9_./-]+)\"$ ]]; then
    local named
    named=$(realpath -m "$(dirname "$3")/${BASH_REMATCH[1]}")
    [[ -f $named && $named == "$here"/* ]] && return 0
  fi
  return 1
}

# Core: its own headers, Qt Core, and the C++ standard library. Bare Qt class names resolve
# against the modules a target links, so core's "<QWidget>" already fails to compile.
core_may_include() { # target
  [[ $1 =~ ^\<core/[A-Za-z0-9_/]+\.h\>$ || $1 =~ ^\<QtCore/[A-Za-z0-9_]+(\.h)?\>$ ||
     $1 =~ ^\<Q[A-Za-z0-9]+\>$ || $1 =~ ^\<[a-z_0-9]+\>$ ]]
}

while IFS= read -r hit; do
  [[ $hit =~ $include_pattern ]] || continue
  folder=${BASH_REMATCH[1]}
  target=${BASH_REMATCH[4]}
  target=${target%%//*}
  target=${target%%/\**}
  target=${target%"${target##*[![:space:]]}"}
  if ! not_the_system "$folder" "$target" "${hit%%:*}"; then
    echo "only platform/ may include a system header: $hit"
    status=1
  fi
  if [[ $folder == core ]] && ! core_may_include "$target"; then
    echo "core may include only Qt Core and itself: $hit"
    status=1
  fi
  if [[ $target =~ ^[\<\"](\.\./)*([a-z]+)/ ]]; then
    for layer in ${above[$folder]:-}; do
      if [[ ${BASH_REMATCH[2]} == "$layer" ]]; then
        echo "$folder must not include $layer/: $hit"
        status=1
      fi
    done
  fi
done < <(grep -rnE '^[[:space:]]*(#|%:)[[:space:]]*include' --include='*.h' --include='*.hh' \
  --include='*.hpp' --include='*.hxx' --include='*.inl' --include='*.ipp' --include='*.c' \
  --include='*.cc' --include='*.cpp' --include='*.cxx' --include='*.m' --include='*.mm' \
  "${production[@]}" 2>/dev/null)

[[ $status == 0 ]] && echo "layers: every include points down, and only platform/ calls the system"
exit $status
