#!/bin/sh
# Plays chapter one in two halves, and from the world at the middle and at the end an hour of each source of income.
# Every "ledger" line says what the player holds and what that changed by. Usage: bench/economy/measure.sh [SEED]
set -e
cd "$(dirname "$0")/../.."
seed=${1:-6}
drive="build/dev/bin/tessaril-drive --seed $seed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hour() {
    for script in idle_hour nests_hour explore_hour; do
        echo "== $script from $1"
        rm -rf "$work/try" && cp -r "$work/$1" "$work/try"
        $drive --data "$work/try" bench/economy/$script.play
    done
}

echo "== the first half of the chapter"
$drive --data "$work/middle" bench/economy/first_half.play
cp -r "$work/middle" "$work/end"
echo "== the second half"
$drive --data "$work/end" bench/economy/second_half.play
hour middle
hour end
