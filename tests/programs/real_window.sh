#!/usr/bin/env bash
# Opens the real program under Xvfb and makes a role with real mouse and key input, over real sockets.
# usage: real_window.sh BIN-FOLDER
set -euo pipefail
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 960x540x24' "$0" "$@"
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { cat "$work/log"; echo "$1"; exit 1; }

# The same road without a window tells where the controls are.
"$bin/tessaril-drive" - >"$work/places" <<'STEPS'
include tests/play/startup/to_login.steps
tree Button_QuickReg
tap Button_QuickReg
wait 1
tree Node_notice/Button_OK
tap Node_notice/Button_OK
wait 1
tree Panel_Naming/TextField*
tree Panel_Naming/Button_Sure
STEPS
click() {
    local place
    place=$(awk -v name="^$1" '$0 ~ name { split($3, at, ","); split($4, size, "x")
        print int((at[1] + size[1] / 2) / 2), int(540 - (at[2] + size[2] / 2) / 2); exit }' "$work/places")
    xdotool mousemove $place sleep 0.2 mousedown 1 sleep 0.2 mouseup 1
}
logged() { grep -q "$1" "$work/log"; }
# A busy machine may take long over a frame, so the step is repeated until the log shows its effect.
until_logged() {
    local line=$1
    shift
    for _ in $(seq 60); do
        logged "$line" && return
        "$@"
        sleep 1
    done
    fail "the log never showed: $line"
}
name_the_role() {
    click Button_OK
    sleep 1
    click TextField
    xdotool sleep 0.5 key End key --repeat 14 BackSpace type Wren
    click Button_Sure
    sleep 2
}

# D-Bus and the GL driver keep a few blocks when SDL unloads them; every other test looks for leaks.
export ASAN_OPTIONS=detect_leaks=0
env -u SDL_VIDEODRIVER "$bin/tessaril" --lang en --size 960x540 --data "$work/data" >"$work/log" 2>&1 &
game=$!
until_logged 'ctor StartScene' true
until_logged 'ctor LoginScene' xdotool mousemove 60 480 click 1
until_logged '"act":"login"' click Button_QuickReg
sleep 2
until_logged 'ctor WorldMapScene' name_the_role
sleep 2

kill -TERM $game
wait $game || fail "the game did not end cleanly"
logged '"nickname":"Wren"' || fail "the typed name was not sent"
! logged FAULT || fail "a fault was logged"
! grep -qF "$(cat "$work/data/server/app.key")" "$work/log" || fail "the key is in the log"
