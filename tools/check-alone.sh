#!/usr/bin/env bash
# Fails when a C++ file changed since the previous commit does not compile on
# its own: in a unity batch a file may lean on what the files before it
# include, and a new cut of the batches would then break it. Each file gets a
# syntax-only compile with the flags of its target's batches, read from the
# build's compile_commands.json.
# Usage: tools/check-alone.sh <build folder> [base commit, HEAD~1 by default]
#        tools/check-alone.sh <build folder> --all     (every file of the tree)
# CHECK_ALONE_JOBS sets how many compiles run at once (all cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
base=${2:-HEAD~1}
cd "$root"
commands="$build/compile_commands.json"
if [ "$base" = --all ]; then
  mapfile -t files < <({ git ls-files -- '*.cpp'
    git ls-files --others --exclude-standard -- '*.cpp'; } | grep -v '^spriteblit/' | sort -u || true)
  what="files"
else
  if ! git rev-parse --verify -q "$base" >/dev/null; then
    echo "no commit $base: nothing to compare with"
    exit 0
  fi
  # Changed since the base, and new files not yet added.
  mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp'
    git ls-files --others --exclude-standard -- '*.cpp'; } | grep -v '^spriteblit/' | sort -u || true)
  what="changed files"
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ file changed since $base"; exit 0; }

# The target a file is compiled in, by where it lies.
target_of() {
  case "$1" in
    tests/kit/*) echo testkit ;;
    tests/fuzz/*) echo "" ;;
    tests/*)
      local dir=${1#tests/}
      echo "test_${dir%%/*}"
      ;;
    tools/programs/*) echo "" ;;
    tools/*_writer.cpp | tools/body_builder.cpp) echo fixture_writers ;;
    tools/*) echo fixturetools ;;
    app/* | bench/*) echo "" ;;
    *) echo clientlib ;;
  esac
}

# Compiles one file alone (syntax only) with the flags of its target's
# batches, the target's precompiled header of the standard and test headers
# included.
check_one() {
  local f=$1 target line cmd
  target=$(target_of "$f")
  [ -n "$target" ] || return 0
  line=$(grep -F "CMakeFiles/$target.dir/" "$commands" | grep -F '"command": ' | grep -v -e '-emit-pch' | head -1 || true)
  [ -n "$line" ] || { echo "no compile command for $target, $f left out"; return 0; }
  cmd=${line#*\"command\": \"}
  cmd=${cmd%\",}
  # JSON's escapes first, then the shell's own quoting through eval.
  cmd=${cmd//\\\\/$'\x01'}
  cmd=${cmd//\\\"/\"}
  cmd=${cmd//$'\x01'/\\}
  local -a words args
  eval "words=($cmd)"
  local skip=0 i w
  for ((i = 0; i < ${#words[@]}; i++)); do
    w=${words[i]}
    if [ $skip -gt 0 ]; then
      skip=$((skip - 1))
      continue
    fi
    case "$w" in
      -o | -c | -MF | -MT) skip=1 ;;
      -MD) ;;
      *) args+=("$w") ;;
    esac
  done
  if ! (cd "$build" && "${args[@]}" -fsyntax-only "$root/$f"); then
    echo "$f does not compile alone" >&2
    return 1
  fi
}

jobs=${CHECK_ALONE_JOBS:-$(nproc)}
failed=0
running=0
for f in "${files[@]}"; do
  check_one "$f" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
echo "${#files[@]} $what checked"
exit $failed
