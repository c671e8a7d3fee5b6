#!/usr/bin/env bash
# Shows that the unity batches hold still: configures a copy of the tree as
# it is and, for each probe, once more with one empty file added to a folder
# (fight/effects/ by default), and fails unless exactly one generated batch
# differs (the one the new file falls into; a batch that splits in two counts
# as that one). The file's name sorts before its neighbours', and it may hold
# lines (includes, to add it to the files that reach a header; \n separates
# them), so that a cut by place in the sorted list would move every later
# batch of its kind. Several probes (folder and line, in pairs) share the one
# configure of the tree as it is; each probe's own configure runs again in
# that build folder, which costs a third of a fresh one.
# Usage: tools/batch-stability.sh [folder [line] [folder line]...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  set -- fight/effects ""
elif [ $# -eq 1 ]; then
  set -- "$1" ""
fi
[ $(($# % 2)) -eq 0 ] || { echo "usage: $0 [folder [line] [folder line]...]" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
# The tree as it stands, committed or not, without build folders.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work" 2>/dev/null || true
mkdir -p "$work/src"
(cd "$work" && find . -mindepth 1 -maxdepth 1 ! -name src -exec mv {} src/ \;)
# Each batch as the sorted list of its files, keyed by nothing but its
# content, so that a renamed batch of the same files counts as unchanged.
# The generated batches are removed first: CMake writes those of the
# present cut and would leave a batch that is gone.
configure() {
  find "$work/build" -path '*/Unity/*.cxx' -delete 2>/dev/null || true
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_FUZZ=OFF -DCLIENT_BENCH=OFF >/dev/null
  find "$work/build" -path '*/Unity/*.cxx' | while read -r unit; do
    target=$(basename "$(dirname "$(dirname "$unit")")")
    echo "$target $(grep -o '#include "[^"]*"' "$unit" | sed "s|$work/src/||g" | sort | tr '\n' ' ')"
  done | sort >"$work/$1.units"
}
configure before
status=0
probe_number=0
while [ $# -gt 0 ]; do
  folder=$1 line=$2
  shift 2
  probe_number=$((probe_number + 1))
  probe="$work/src/$folder/aaa_batch_probe.cpp"
  made=()
  dir=$(dirname "$probe")
  while [ ! -d "$dir" ]; do
    made=("$dir" "${made[@]}")
    dir=$(dirname "$dir")
  done
  mkdir -p "$(dirname "$probe")"
  printf '%b\n' "$line" >"$probe"
  after="after$probe_number"
  configure "$after"
  rm -f "$probe"
  for ((i = ${#made[@]} - 1; i >= 0; i--)); do rmdir "${made[i]}"; done
  changed_before=$(comm -23 "$work/before.units" "$work/$after.units" | wc -l)
  changed_after=$(comm -13 "$work/before.units" "$work/$after.units" | wc -l)
  echo "batches: $(wc -l <"$work/before.units") before, $(wc -l <"$work/$after.units") after;" \
    "$changed_before gone, $changed_after new"
  if [ "$changed_before" -le 1 ] && [ "$changed_after" -ge 1 ] && [ "$changed_after" -le 2 ] &&
    comm -13 "$work/before.units" "$work/$after.units" | grep -q aaa_batch_probe; then
    echo "adding a file to $folder changed one batch"
  else
    echo "adding a file to $folder changed more than one batch:" >&2
    comm -3 "$work/before.units" "$work/$after.units" >&2
    status=1
  fi
done
exit $status
