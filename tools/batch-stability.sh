#!/usr/bin/env bash
# Shows that the unity batches hold still: configures a copy of the tree
# twice, as it is and with one empty file added to a folder (fight/effects/ by
# default), and fails unless exactly one generated batch differs (the one the
# new file falls into; a batch that splits in two counts as that one). The
# file's name sorts before its neighbours', and it may hold lines (includes,
# to add it to the files that reach a header; \n separates them), so that a
# cut by place in the sorted list would move every later batch of its kind.
# Usage: tools/batch-stability.sh [folder [line]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-fight/effects}
line=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
# The tree as it stands, committed or not, without build folders.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work" 2>/dev/null || true
mkdir -p "$work/src"
(cd "$work" && find . -mindepth 1 -maxdepth 1 ! -name src -exec mv {} src/ \;)
configure() {
  cmake -S "$work/src" -B "$work/$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_FUZZ=OFF -DCLIENT_BENCH=OFF >/dev/null
  # Each batch as the sorted list of its files, keyed by nothing but its
  # content, so that a renamed batch of the same files counts as unchanged.
  find "$work/$1" -path '*/Unity/*.cxx' | while read -r unit; do
    target=$(basename "$(dirname "$(dirname "$unit")")")
    echo "$target $(grep -o '#include "[^"]*"' "$unit" | sed "s|$work/src/||g" | sort | tr '\n' ' ')"
  done | sort >"$work/$1.units"
}
configure before
probe="$work/src/$folder/aaa_batch_probe.cpp"
mkdir -p "$(dirname "$probe")"
printf '%b\n' "$line" >"$probe"
configure after
changed_before=$(comm -23 "$work/before.units" "$work/after.units" | wc -l)
changed_after=$(comm -13 "$work/before.units" "$work/after.units" | wc -l)
echo "batches: $(wc -l <"$work/before.units") before, $(wc -l <"$work/after.units") after;" \
  "$changed_before gone, $changed_after new"
if [ "$changed_before" -le 1 ] && [ "$changed_after" -ge 1 ] && [ "$changed_after" -le 2 ] &&
  comm -13 "$work/before.units" "$work/after.units" | grep -q aaa_batch_probe; then
  echo "adding a file to $folder changed one batch"
else
  echo "adding a file to $folder changed more than one batch:" >&2
  comm -3 "$work/before.units" "$work/after.units" >&2
  exit 1
fi
