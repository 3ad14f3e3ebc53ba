#!/usr/bin/env bash
# A recording replays alike on every desktop build: a scripted session recorded with one build's
# gunner is played back by the other's, both ways, and the state dumps at the end must match
# byte for byte.
#   tests/app/replay_across_builds.sh GUNNER_A GUNNER_B
set -euo pipefail
cd "$(dirname "$0")/../.."

first=$1
second=$2
data=tests/app/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
# session <name> <gunner options...>: records with each build, replays with the other.
session() {
    local name=$1
    shift
    local recorder player
    for recorder in "$first" "$second"; do
        player=$second
        [ "$recorder" = "$second" ] && player=$first
        local dir=$work/$name-$(basename "$(dirname "$(dirname "$recorder")")")
        mkdir -p "$dir"
        "$recorder" --headless --quiet --data-dir "$dir/player" "$@" \
            --record "$dir/recording.json" --dump-state "$dir/recorded.json"
        "$player" --headless --quiet --data-dir "$dir/watcher" \
            --input-script "$dir/recording.json" --dump-state "$dir/replayed.json"
        if cmp -s "$dir/recorded.json" "$dir/replayed.json"; then
            echo "$name: recorded by $recorder, replayed by $player: the same state"
        else
            echo "$name: recorded by $recorder, replayed by $player: the states differ" >&2
            diff "$dir/recorded.json" "$dir/replayed.json" | head -20 >&2 || true
            status=1
        fi
    done
}

session menu-to-level1 --scene 0 --seconds 40 --seed 5 --window 1024x600 \
    --input-script "$data/replay_session.json"
session level5-fight --scene 5 --seconds 80 --seed 11 --input-script "$data/fight_session.json"
exit $status
