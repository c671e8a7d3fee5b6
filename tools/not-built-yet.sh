#!/usr/bin/env bash
# Prints how many "Not built yet:" marks remain in each source folder, and the
# total: classes and members declared with their least behaviour so that built
# code can call them, which their own later work completes (and unmarks).
# Information only: always exits 0.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
total=0
for dir in core media ui world fight fight/effects items hud social games; do
  [ -d "$dir" ] || continue
  # A folder with its sub-folders (world/map, ...), but fight/effects is
  # counted apart from fight.
  n=$(find "$dir" -path fight/effects -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r grep -o 'Not built yet:' | wc -l)
  printf '%-14s %5d\n' "$dir/" "$n"
  total=$((total + n))
done
printf '%-14s %5d\n' "total" "$total"
exit 0
