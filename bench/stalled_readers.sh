#!/usr/bin/env bash
# The server's memory, and the machine's TCP memory, while many clients ask for the largest update file and never
# read the answer.
# usage: [ASKS=N | HEAD=BYTES [LINE=1 | FIELD=BYTES]] [UPDATES=DIR] bench/stalled_readers.sh [SERVER [CONNECTIONS
#        [SERVER-OPTION...]]]
#   e.g. bench/stalled_readers.sh build/release/bin/tessaril-server 1000 --connections-per-address 1000
#        ASKS=8 bench/stalled_readers.sh build/release/bin/tessaril-server 100
#        HEAD=264000 bench/stalled_readers.sh build/release/bin/tessaril-server 2000 --connections-per-address 2000
# Each connection asks ASKS times (1 when unset) at once; with HEAD, it sends that many bytes of a head in fields
# of 4 KB instead (with LINE=1, in its request line; with FIELD, in fields "a:" of that many bytes each, 4 at the
# least), and never ends it, and every 5 s a new client asks for a small file and shows the status, and another, from
# 127.0.0.2, asks for it with a whole head of 21 KB. All on loopback; it prints the server's resident memory and the
# kernel's TCP memory of the whole machine (which other programs share) before, with the connections open, and every
# 5 s for 30 s, while the clients hold their ends.
set -euo pipefail
cd "$(dirname "$0")/.."
server=${1:-build/release/bin/tessaril-server}
count=${2:-1000}
shift $(($# < 2 ? $# : 2))
updates=${UPDATES:-build/release/assets}
asks=${ASKS:-1}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$server" --listen 127.0.0.1:0 --data "$work/world" --updates "$updates" "$@" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 300); do grep -q Listening "$work/log" && break; sleep 0.1; done
port=$(grep -o '127.0.0.1:[0-9]*' "$work/log" | cut -d: -f2)
largest=$(cd "$updates" && find . -type f -printf '%s %P\n' | sort -n | tail -1)

resident() { awk '/^VmRSS/ { printf "%d MB", $2 / 1024 }' "/proc/$pid/status"; }
peak() { awk '/^VmHWM/ { printf "%d MB", $2 / 1024 }' "/proc/$pid/status"; }
# In pages of 4 KiB.
tcpPages() { awk '/^TCP:/ { for (i = 1; i < NF; ++i) if ($i == "mem") print $(i + 1) }' /proc/net/sockstat; }
tcp() { echo "$(( ($(tcpPages) - base) * 4 / 1024 )) MiB"; }
base=$(tcpPages)

if [[ -n ${HEAD:-} ]]; then
    echo "heads of $HEAD bytes that never end; before: $(resident)"
else
    echo "file: ${largest#* } (${largest%% *} bytes), asked $asks times a connection; before: $(resident)"
fi
for _ in $(seq "$count"); do
    exec {socket}<>"/dev/tcp/127.0.0.1/$port"
    if [[ -n ${HEAD:-} && -n ${LINE:-} ]]; then
        printf 'GET /update/ver.lua?' >&"$socket"
        for ((sent = 0; sent < HEAD; sent += 4000)); do printf '%04000d' 0; done >&"$socket" 2>/dev/null || true
        continue
    fi
    if [[ -n ${HEAD:-} && -n ${FIELD:-} ]]; then
        if [[ -z ${fields:-} ]]; then
            field="a:$(printf '%*s' $((FIELD - 4)) '' | tr ' ' 0)"$'\r\n'
            for ((sent = 0; sent < HEAD; sent += FIELD)); do fields+=$field; done
        fi
        printf 'GET /update/ver.lua HTTP/1.1\r\nHost: 127.0.0.1\r\n%s' "$fields" >&"$socket" 2>/dev/null || true
        continue
    fi
    if [[ -n ${HEAD:-} ]]; then
        printf 'GET /update/ver.lua HTTP/1.1\r\nHost: 127.0.0.1\r\n' >&"$socket"
        for ((sent = 0; sent < HEAD; sent += 4000)); do printf 'X-%04d: %03990d\r\n' $((sent / 4000)) 0; done \
            >&"$socket" 2>/dev/null || true
        continue
    fi
    for _ in $(seq "$asks"); do printf 'GET /update/%s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' "${largest#* }"; done >&"$socket"
done
most=0
mostTcp=0
for second in $(seq 30); do
    sleep 1
    files=$(ls "/proc/$pid/fd" | wc -l)
    ((files > most)) && most=$files
    pages=$(($(tcpPages) - base))
    ((pages > mostTcp)) && mostTcp=$pages
    ((second % 5 == 0)) || continue
    echo "after $second s: $(resident), at most $(peak); $files files open at the server; TCP memory $(tcp) above before"
    if [[ -n ${HEAD:-} ]]; then
        exec {probe}<>"/dev/tcp/127.0.0.1/$port"
        printf 'GET /update/ver.lua HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&"$probe"
        echo "  a newcomer is answered: $(timeout 5 head -c 12 <&"$probe" || true)"
        exec {probe}>&-
        long=$(printf '%07000d' 0)
        echo "  a newcomer from elsewhere with a long head is answered: $(curl -s -o /dev/null -w '%{http_code}' \
            --max-time 5 --interface 127.0.0.2 -H "X-A: $long" -H "X-B: $long" -H "X-C: $long" \
            "http://127.0.0.1:$port/update/ver.lua" || true)"
    fi
done
echo "at most $most files were open at the server at once, and TCP memory was at most $((mostTcp * 4 / 1024)) MiB above before"
