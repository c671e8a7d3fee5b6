#!/usr/bin/env bash
# Prints how many "Not built yet:" marks remain in each source folder, and the
# rows of the effect factory and of the status table that name a class not
# built yet; then the total: classes and members declared with their least
# behaviour so that built code can call them, and numbers the runner holds
# with its one stand-in, which their own later work completes (and unmarks).
# Information only: always exits 0.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
total=0
for dir in core media ui world fight fight/effects items hud social games; do
  [ -d "$dir" ] || continue
  # A folder with its sub-folders (world/map, ...), but fight/effects is
  # counted apart from fight.
  prune=()
  [ "$dir" = fight ] && prune=(-path fight/effects -prune -o)
  n=$(find "$dir" "${prune[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r grep -o 'Not built yet:' | wc -l)
  printf '%-14s %5d\n' "$dir/" "$n"
  total=$((total + n))
done
# A factory row of a class (its kind is Current or Typed) is built once it
# names the class's routines (its ...Ops<...> entry); a status row once it
# names StatusOpsOf<...>.
count_rows() {
  local file=$1 row=$2 built=$3
  [ -f "$file" ] || {
    echo 0
    return
  }
  grep -E "$row" "$file" | grep -vc "$built"
}
effects=$(count_rows fight/effect_table.cpp 'TEffectKind::(Current|Typed)' 'Ops<')
statuses=$(count_rows fight/status_table.cpp 'TStatusRow\{' 'StatusOpsOf<')
printf '%-14s %5d\n' "effect rows" "$effects" "status rows" "$statuses"
total=$((total + effects + statuses))
printf '%-14s %5d\n' "total" "$total"
exit 0
