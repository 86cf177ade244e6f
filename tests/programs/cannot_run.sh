#!/usr/bin/env bash
# When a program cannot run, it says why in one line.
# usage: cannot_run.sh BIN-FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

refused() {
    local words=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1); then said="it ran: $said"; fi
    [[ $said == *"$words"* && $said != *$'\n'* ]] || { echo "expected one line with \"$words\" from $*, got: $said"; exit 1; }
}

"$bin/tessaril-server" --listen 127.0.0.1:0 --data "$work/first/server" >"$work/log" 2>&1 &
for _ in $(seq 300); do grep -q Listening "$work/log" && break; sleep 0.1; done
address=$(grep -o '127.0.0.1:[0-9]*' "$work/log")

refused "in use" "$bin/tessaril-server" --listen "$address" --data "$work/second"
refused "another copy" "$bin/tessaril-server" --listen 127.0.0.1:0 --data "$work/first/server"
refused "another copy" "$bin/tessaril" --data "$work/first"
refused "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" "$bin/tessaril" --data "$work/third"
refused "needs its key" "$bin/tessaril" --data "$work/third" --server "$address"
refused "cannot run" bash -c "trap '' XFSZ; ulimit -f 0; exec '$bin/tessaril-server' --listen 127.0.0.1:0 --data '$work/full'"
refused "cannot run" bash -c "trap '' XFSZ; ulimit -f 0; exec '$bin/tessaril' --data '$work/full'"
