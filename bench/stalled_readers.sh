#!/usr/bin/env bash
# The server's memory while many clients ask for the largest update file and never read the answer.
# usage: bench/stalled_readers.sh [SERVER [CONNECTIONS [SERVER-OPTION...]]]
#   e.g. bench/stalled_readers.sh build/release/bin/tessaril-server 1000 --connections-per-address 1000
# All on loopback; it prints the server's resident memory before, with the connections open, and every 5 s for 30 s.
set -euo pipefail
cd "$(dirname "$0")/.."
server=${1:-build/release/bin/tessaril-server}
count=${2:-1000}
shift $(($# < 2 ? $# : 2))
updates=build/release/assets
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$server" --listen 127.0.0.1:0 --data "$work/world" --updates "$updates" "$@" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 300); do grep -q Listening "$work/log" && break; sleep 0.1; done
port=$(grep -o '127.0.0.1:[0-9]*' "$work/log" | cut -d: -f2)
largest=$(cd "$updates" && find . -type f -printf '%s %P\n' | sort -n | tail -1)

resident() { awk '/^VmRSS/ { printf "%d MB", $2 / 1024 }' "/proc/$pid/status"; }
peak() { awk '/^VmHWM/ { printf "%d MB", $2 / 1024 }' "/proc/$pid/status"; }

echo "file: ${largest#* } (${largest%% *} bytes); before: $(resident)"
for _ in $(seq "$count"); do
    exec {socket}<>"/dev/tcp/127.0.0.1/$port"
    printf 'GET /update/%s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' "${largest#* }" >&"$socket"
done
most=0
for second in $(seq 30); do
    sleep 1
    files=$(ls "/proc/$pid/fd" | wc -l)
    ((files > most)) && most=$files
    ((second % 5 == 0)) && echo "after $second s: $(resident), at most $(peak); $files files open at the server"
done
echo "at most $most files were open at the server at once"
