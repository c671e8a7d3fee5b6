#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null || bash tools/install-deps.sh
# One clang-format per core, each on its share of the files (xargs fails
# when any of them does).
git ls-files -z '*.cpp' '*.h' '*.c' |
  xargs -0 -r -P "$(nproc)" -n 200 clang-format --dry-run --Werror
