#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them (all, or those named).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF
cmake --build "$root/build/bench" -j "$(nproc)"
for b in "$root"/build/bench/bench/*_bench; do
  name=$(basename "$b")
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then "$b"; fi
done
