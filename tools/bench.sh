#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them (all, or those named); the
# arguments that start with "--" go to every benchmark run
# (--benchmark_repetitions=5, --benchmark_filter=...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF
cmake --build "$root/build/bench" -j "$(nproc)"
names=()
flags=()
for a in "$@"; do
  if [[ $a == --* ]]; then flags+=("$a"); else names+=("$a"); fi
done
# A benchmark that fails (a row whose set-up found nothing to measure) fails the script, once
# the others have run.
status=0
for b in "$root"/build/bench/bench/*_bench; do
  name=$(basename "$b")
  if [ ${#names[@]} -eq 0 ] || [[ " ${names[*]} " == *" $name "* ]]; then
    "$b" "${flags[@]}" || status=1
  fi
done
exit $status
