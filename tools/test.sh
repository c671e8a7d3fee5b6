#!/usr/bin/env bash
# Builds the tests under AddressSanitizer and UndefinedBehaviorSanitizer and runs them:
# first the short fuzz runs (clang, libFuzzer), then every test; ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
jobs=$(nproc)

if ls "$root"/tests/fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCLIENT_FUZZ=ON \
    -DCLIENT_FUZZ_SECONDS="${CLIENT_FUZZ_SECONDS:-15}"
  cmake --build "$root/build/fuzz" -j "$jobs"
  (cd "$root/build/fuzz" && ctest --output-on-failure -j "$jobs")
fi

cmake -S "$root" -B "$root/build/debug" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON
cmake --build "$root/build/debug" -j "$jobs"
cd "$root/build/debug"
ctest --output-on-failure -j "$((jobs * 2))" "$@"
