#!/usr/bin/env bash
# The game and its server are killed again and again while the tables are fetched anew; the player is still there.
# usage: killed.sh BIN-FOLDER
set -euo pipefail
shopt -s nullglob
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

startup=$PWD/tests/play/startup
play() { exec "$bin/tessaril-drive" --data "$work" - < <(printf '%s\n' "$@"); }
installed() { tables=("$work"/update/src/app/include/*.lua); }
agree=("until Button_sure" "tap Button_sure" "tap Button_Ok")

account=$(play "include $startup/to_login.steps" "tap Button_QuickReg" "include $startup/into_world.steps" \
    "account" "restart" "include $startup/to_login.steps" "tap Button_repair" "until Button_sure")

# Each run goes on with the update and is killed once a few more tables have come, or else when it waits at the end.
# A run may fetch all that is left before it is killed, on a busy machine; then there is no update to go on with.
shipped=("$bin"/../assets/src/app/include/*.lua)
for more in 1 3 6; do
    installed
    ((${#tables[@]} < ${#shipped[@]})) || break
    enough=$((${#tables[@]} + more < ${#shipped[@]} ? ${#tables[@]} + more : ${#shipped[@]}))
    play "delay 1" "${agree[@]}" "wait 100000" &
    while installed && ((${#tables[@]} < enough)) && kill -0 $!; do sleep 0.001; done
    kill -KILL $!
    wait $! 2>/dev/null || true
    installed
    echo "killed with ${#tables[@]} tables installed"
done

again=$(play "wait 2" "if Button_sure tap Button_sure" "wait 2" "if Button_Ok tap Button_Ok" \
    "include $startup/to_login.steps" "tap Panel_OtherLogin/Panel_OtherLogin" "include $startup/into_world.steps" \
    "sent Account/playerCreate 0" "holdings" "account")
[[ $again == "$account" ]] || { echo "$account came back as $again"; exit 1; }
