#!/usr/bin/env bash
# Builds the tests under AddressSanitizer and UndefinedBehaviorSanitizer and runs them:
# first the short fuzz runs (clang, libFuzzer), then every test; ends with CTest's summary
# the time each phase took and how many "Not built yet:" marks remain per folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Paths below the checkout count as relative, and the build folder's own path
# is left out of the key, so that every clone of the tree can share the
# compiler cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

timings=()
summary() {
  [ ${#timings[@]} -eq 0 ] || printf '%s\n' "Time per phase:" "${timings[@]}"
  echo "Not built yet, per folder (information):"
  bash "$root/tools/not-built-yet.sh"
}
trap summary EXIT

# Runs one phase and prints how long it took, also when it fails.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  local line
  line=$(printf '  %-12s %4d s%s' "$name" $((SECONDS - start)) "$([ $status -eq 0 ] || echo ' (failed)')")
  timings+=("$line")
  echo "== $name took $((SECONDS - start)) s"
  return $status
}

fuzz_build() {
  cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCLIENT_FUZZ=ON \
    -DCLIENT_FUZZ_SECONDS="${CLIENT_FUZZ_SECONDS:-15}"
  cmake --build "$root/build/fuzz" -j "$jobs" --target fuzz_targets
}
fuzz_runs() {
  (cd "$root/build/fuzz" && ctest --output-on-failure -j "$jobs")
}
debug_build() {
  cmake -S "$root" -B "$root/build/debug" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON
  cmake --build "$root/build/debug" -j "$jobs"
}
tests() {
  (cd "$root/build/debug" && ctest --output-on-failure -j "$((jobs * 2))" "$@")
}

phase install bash "$root/tools/install-deps.sh"
if ls "$root"/tests/fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  phase "fuzz build" fuzz_build
  phase "fuzz runs" fuzz_runs
fi
phase "debug build" debug_build
phase tests tests "$@"
