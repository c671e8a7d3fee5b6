#!/usr/bin/env bash
# Builds the tests and the fuzz targets in one build (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer; the client library compiled once for both)
# and runs them: first the short fuzz runs (libFuzzer), then every test; ends
# with the wall and processor time each phase took and how many "Not built
# yet:" marks remain per folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Paths below the checkout count as relative, and the build folder's own path
# is left out of the key, so that clones share the compiler cache; what the
# build writes the checkout's path into (the precompiled headers, the unity
# batches, the test programs) only another clone at the same path finds, which
# is why CI builds through a fixed one (.ci/run).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# One build of the tree takes about a tenth of a GB of the cache; ccache's
# default 5 GB, shared with every other build on the machine, can drop CI's
# files between runs. A size already chosen for the machine stays.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

timings=()
summary() {
  [ ${#timings[@]} -eq 0 ] || printf '%s\n' "Time per phase:" "${timings[@]}"
  echo "Not built yet, per folder (information):"
  bash "$root/tools/not-built-yet.sh"
  rm -f "$cpu_file"
}
trap summary EXIT

# The processor time (user + system, in centiseconds) of this shell's
# finished children so far, into cpu_now: steadier than the wall time on a
# busy machine. times runs in this shell itself (a subshell's count starts at
# zero).
cpu_file=$(mktemp)
child_cpu() {
  local user sys
  times >"$cpu_file"
  { read -r _; read -r user sys; } <"$cpu_file"
  cpu_now=$(($(seconds_cs "$user") + $(seconds_cs "$sys")))
}
# 1m2.345s -> 6234
seconds_cs() {
  local m=${1%%m*} s=${1#*m}
  s=${s%s}
  echo $((10#$m * 6000 + 10#${s%.*} * 100 + 10#${s#*.} / 10))
}

# Runs one phase and prints how long it took, also when it fails.
phase() {
  local name=$1 start=$SECONDS cpu status=0
  child_cpu
  cpu=$cpu_now
  shift
  echo "== $name"
  "$@" || status=$?
  child_cpu
  local took=$((SECONDS - start)) used=$((cpu_now - cpu))
  local line
  line=$(printf '  %-12s %4d s, processor %4d.%d s%s' "$name" $took $((used / 100)) $((used % 100 / 10)) \
    "$([ $status -eq 0 ] || echo ' (failed)')")
  timings+=("$line")
  echo "== $name took $took s"
  return $status
}

build_dir="$root/build/ci"
# A batch size's default, as the CMake file that sets it gives it, so that a
# build folder that CI's sizes configured goes back to the default.
default_size() {
  sed -n "s/^set($1 \([0-9]*\) CACHE.*/\1/p" "$root/CMakeLists.txt" "$root/tests/CMakeLists.txt"
}
# The benchmarks are left out: under the sanitizers they would measure the
# sanitizers, and they cost seven programs to relink after every change of the
# library. The optimised builds make them (tools/bench.sh, and every build
# that keeps CLIENT_BENCH's default).
build() {
  # CI builds through a fixed path (.ci/run): a build folder configured there
  # cannot be configured at the checkout's own path, nor the other way round,
  # so such a folder starts anew (the compiler cache keeps the files of both).
  if [ -f "$build_dir/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_CACHEFILE_DIR:INTERNAL=$build_dir" "$build_dir/CMakeCache.txt"; then
    rm -rf "$build_dir"
  fi
  # The unity batches' sizes (files and lines to a unit) come from the
  # environment where it sets them, the defaults otherwise: CI, which builds
  # from nothing, makes them larger (.ci/run says why); an edit between runs
  # here recompiles a unit of the default size.
  local sizes=() var
  for var in CLIENT_LIB_BATCH CLIENT_LIB_BATCH_LINES CLIENT_TEST_BATCH CLIENT_TEST_BATCH_LINES; do
    sizes+=("-D$var=${!var:-$(default_size "$var")}")
  done
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCLIENT_FUZZ=ON -DCLIENT_BENCH=OFF \
    "${sizes[@]}" -DCLIENT_FUZZ_SECONDS="${CLIENT_FUZZ_SECONDS:-10}"
  cmake --build "$build_dir" -j "$jobs"
}
fuzz_runs() {
  (cd "$build_dir" && ctest --output-on-failure -j "$jobs" -L fuzz)
}
tests() {
  (cd "$build_dir" && ctest --output-on-failure -j "$((jobs * 2))" -LE fuzz "$@") || {
    local status=$?
    failed_cases
    return $status
  }
}
# What each failed case printed, from its start to its verdict (the last 40
# lines of each, 160 in all), once more after the run: ctest's output of a
# failed program is long and often only its start and its end are read.
failed_cases() {
  local log="$build_dir/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || return 0
  echo "== the failed cases, again"
  awk '
    /^\[ RUN      \]/ { n = 0 }
    { lines[n++ % 40] = $0 }
    /^\[  FAILED  \] .*\([0-9]+ ms\)$/ {
      first = n > 40 ? n - 40 : 0
      for (i = first; i < n; i++) print lines[i % 40]
      n = 0
    }' "$log" | tail -n 160
}

phase install bash "$root/tools/install-deps.sh"
phase build build
# Every C++ file changed since the previous commit compiles on its own, not
# only inside its batch.
phase alone bash "$root/tools/check-alone.sh" "$build_dir"
phase "fuzz runs" fuzz_runs
phase tests tests "$@"
