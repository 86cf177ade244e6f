#!/bin/sh
# Long monkey play under the sanitizers: for each seed, CYCLES twenty-minute rounds of one kind (clean, blocked or
# broken) from a new player, a newcomer and a veteran, four runs at once. Each round ends by walking home and comparing
# the client's holdings with the server's; a run fails on a crash, a logged fault or a screen it cannot leave.
# Usage: bench/soak/run.sh KIND CYCLES SEED...      e.g. bench/soak/run.sh blocked 4 11 12 13
# DRIVE=build/release/bin/tessaril-drive runs it without the sanitizers.
set -eu
cd "$(dirname "$0")/../.."
root=$(pwd) kind=$1 cycles=$2
shift 2
drive=${DRIVE:-build/sanitize/bin/tessaril-drive}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in "$@"; do
    for who in new newcomer veteran; do
        script="$work/$kind.$who.$seed.play"
        if [ "$who" = new ]; then
            echo "#! --seed $seed --size 960x720" > "$script"
            echo "include $root/tests/play/startup/to_login.steps" >> "$script"
        else
            echo "#! --save $who --seed $seed --size 960x720" > "$script"
        fi
        echo "repeat $cycles include $root/bench/soak/$kind.steps" >> "$script"
        echo "include $root/bench/soak/fresh_login.steps" >> "$script"
        echo "$script"
    done
done | xargs -P 4 -I{} sh -c 'name=$(basename {} .play); if '"$drive"' --data "'"$work"'/$name" {} > "'"$work"'/$name.log" 2>&1; then echo "passed $name"; else echo "FAILED $name:"; tail -20 "'"$work"'/$name.log"; exit 1; fi'
