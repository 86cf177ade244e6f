#!/usr/bin/env bash
# Two clients on one server, over real sockets: they talk, trade, heat a furnace and lend a hero.
# usage: two_players.sh BIN-FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

prepare() { echo account | "$bin/tessaril-drive" --data "$work/world" --save "$1" --seed "$2" - | tail -1; }
ann=$(prepare ann 1)
bob=$(prepare bob 2)

"$bin/tessaril-server" --listen 127.0.0.1:0 --data "$work/world/server" >"$work/log" 2>&1 &
for _ in $(seq 300); do grep -q Listening "$work/log" && break; sleep 0.1; done
address=$(grep -o '127.0.0.1:[0-9]*' "$work/log")
TESSARIL_APP_KEY=$(<"$work/world/server/app.key")
export TESSARIL_APP_KEY

play() { exec "$bin/tessaril-drive" --server "$address" --guest "$2" --shots "$bin/../shots" "tests/play/social/$1.steps"; }
play ann "$ann" &
first=$!
play bob "$bob" &
second=$!
wait "$first"
wait "$second"
