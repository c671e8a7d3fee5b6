#!/usr/bin/env bash
# What an edit of a header costs, as a share of a full build: builds the tree
# in a clean folder with the compiler cache off, one job pinned to one core,
# and takes the processor time (user + sys of every process the build ran).
# Then, for each header given, appends one comment line, times the rebuild
# (CMake's re-run included), and puts the header back as it was, its time
# stamp too, so that the next header starts from the same built tree.
# Usage: tools/rebuild-share.sh [header...]
#   CORE (default 10), BUILD (default build/share) and extra CMAKE_ARGS
#   (default: the default configure) choose the core, folder and build.
set -euo pipefail
cd "$(dirname "$0")/.."
core=${CORE:-10}
build=${BUILD:-build/share}
export CCACHE_DISABLE=1
TIMEFORMAT='%3U %3S'
# Prints the user and sys seconds of the command, which runs on the core.
cpu() {
  local t
  t=$({ time taskset -c "$core" "$@" >"$build.log" 2>&1; } 2>&1) || {
    tail -20 "$build.log" >&2
    exit 1
  }
  awk '{ printf "%.1f", $1 + $2 }' <<<"$t"
}
rm -rf "$build"
mkdir -p "$(dirname "$build")"
# shellcheck disable=SC2086
configure=$(cpu cmake -S . -B "$build" -G Ninja ${CMAKE_ARGS:-})
build_cpu=$(cpu cmake --build "$build" -j1)
full=$(awk -v a="$configure" -v b="$build_cpu" 'BEGIN { printf "%.1f", a + b }')
echo "full build: $full s of processor time (configure $configure s)"
for header in "$@"; do
  keep=$(mktemp)
  cp -p "$header" "$keep"
  echo "// rebuild-share probe" >>"$header"
  trap 'cp -p "$keep" "$header"; rm -f "$keep"' EXIT
  rebuild=$(cpu cmake --build "$build" -j1)
  cp -p "$keep" "$header"
  rm -f "$keep"
  trap - EXIT
  awk -v h="$header" -v r="$rebuild" -v f="$full" \
    'BEGIN { printf "%s: %.1f s, %.1f%% of the full build\n", h, r, 100 * r / f }'
done
