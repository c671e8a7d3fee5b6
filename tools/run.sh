#!/usr/bin/env bash
# Builds the player's program (RelWithDebInfo) and starts it. The client reads its
# game data from its own folder; CLIENT_GAME_DIR names another game folder to run in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF
cmake --build "$root/build/release" -j "$(nproc)" --target client
bin="$root/build/release/app"
game="${CLIENT_GAME_DIR:-$bin}"
if [ "$game" != "$bin" ]; then
  ln -sf "$bin/client" "$game/client"
  ln -sf "$bin/libspriteblit.so" "$game/libspriteblit.so"
fi
cd "$game"
exec ./client "$@"
