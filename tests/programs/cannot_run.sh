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

# The server reads the game's rules from the content beside its bin folder: copied away from it, or beside content
# that has lost its tables, it says so and ends rather than aborting.
mkdir -p "$work/away/bin" "$work/bare/bin" "$work/bare/assets/src"
cp "$bin/tessaril-server" "$work/away/bin/"
cp "$bin/tessaril-server" "$work/bare/bin/"
refused "content is not in $work/away/assets" "$work/away/bin/tessaril-server" --listen 127.0.0.1:0 --data "$work/away/world"
status=0
said=$(timeout 60 "$work/bare/bin/tessaril-server" --listen 127.0.0.1:0 --data "$work/bare/world" 2>&1) || status=$?
[[ $status == 1 && $said == *"cannot run: the world's first players cannot be made"* ]] ||
    { echo "expected a refusal from the server beside damaged content, got $status: $said"; exit 1; }

# A world that has lost its database or its key is not taken for a new one, by the server or by the game's own.
for damage in keyless lost empty; do
    mkdir -p "$work/$damage/server"
    [ $damage = lost ] || cp "$work/first/server/server.db" "$work/$damage/server/"
    [ $damage = keyless ] || cp "$work/first/server/app.key" "$work/$damage/server/"
    [ $damage != empty ] || : >"$work/$damage/server/server.db"
done
for program in "$bin/tessaril-server --listen 127.0.0.1:0 --data" "$bin/tessaril --data"; do
    folder() { [[ ${program%% *} == */tessaril-server ]] && echo "$work/$1/server" || echo "$work/$1"; }
    refused "key $work/keyless/server/app.key is missing" $program "$(folder keyless)"
    refused "database $work/lost/server/server.db is missing" $program "$(folder lost)"
    refused "database $work/empty/server/server.db is empty" $program "$(folder empty)"
done
[ ! -e "$work/keyless/server/app.key" ] && [ ! -e "$work/lost/server/server.db" ] || { echo "a damaged world was replaced"; exit 1; }
