#!/usr/bin/env bash
# Builds the player's program (RelWithDebInfo) and starts it.
#
# Without CLIENT_GAME_DIR it plays the sample game folder made at build time
# (build/release/sample_game) against the demo server: the server and its
# status service start on free ports of 127.0.0.1, the folder's Setup.ini is
# pointed at them, and both stop when the client ends.
# CLIENT_GAME_DIR names a real game folder instead: the client runs there,
# against the servers that folder's settings name, without the demo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target client demo_server sample_game_folder
bin="$build/app"

link_program() {
  ln -sf "$bin/client" "$1/client"
  ln -sf "$bin/libspriteblit.so" "$1/libspriteblit.so"
}

if [ -n "${CLIENT_GAME_DIR:-}" ]; then
  link_program "$CLIENT_GAME_DIR"
  cd "$CLIENT_GAME_DIR"
  exec ./client "$@"
fi

game="$build/sample_game"
link_program "$game"
log="$game/demo_server.log"
"$build/tools/demo_server" "$root/tools/demo_server.script" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
# Both ports come from one read of the log, of its whole lines only, and the
# wait goes on until both are numbers: a read of the log while the server is
# writing its two lines may see one of them, or part of one.
port= status=
for _ in $(seq 300); do
  text=$(cat "$log" && echo .)
  text=${text%.}
  text=${text%$'\n'*}
  port=$(awk '$1 == "port" && NF == 2 { print $2; exit }' <<<"$text")
  status=$(awk '$1 == "status" && NF == 2 { print $2; exit }' <<<"$text")
  [[ "$port" =~ ^[0-9]+$ && "$status" =~ ^[0-9]+$ ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if ! [[ "$port" =~ ^[0-9]+$ && "$status" =~ ^[0-9]+$ ]]; then
  echo "the demo server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "demo server on 127.0.0.1 port $port, status service on port $status"
printf '[System]\r\nLightAddress=127.0.0.1\r\nGamePort=%s\r\nStatusPort=%s\r\n' \
  "$port" "$status" >"$game/Setup.ini"
cd "$game"
./client "$@"
