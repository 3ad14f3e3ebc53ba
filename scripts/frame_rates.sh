#!/usr/bin/env bash
# Plays every level and survival (scene 6) with the built-in gunner at several drawn-frame
# lengths and checks that the state dumps at the end are byte for byte the same: the simulation
# runs on its own tick, so the frame rate must not change a run.
#   scripts/frame_rates.sh [build folder]   (default build/)
# FRAME_RATES_SECONDS (120), FRAME_RATES_LEVELS ("1 2 3 4 5 6"), FRAME_RATES_SKILLS
# ("expert novice"), FRAME_RATES_SEED (1) narrow or widen it.
set -euo pipefail
cd "$(dirname "$0")/.."
gunner=${1:-build}/src/gunner
seconds=${FRAME_RATES_SECONDS:-120}
levels=${FRAME_RATES_LEVELS:-1 2 3 4 5 6}
skills=${FRAME_RATES_SKILLS:-expert novice}
seed=${FRAME_RATES_SEED:-1}
frames=(1/30 1/60 1/90 1/144 1/24)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # level skill frame
    local name="$1-$2-${3/\//_}"
    local dt
    dt=$(awk "BEGIN { printf \"%.17g\", $3 }")
    "$gunner" --headless --quiet --scene "$1" --seed "$seed" --seconds "$seconds" \
        --autoplay="$2" --dt "$dt" --data-dir "$work/data-$name" --dump-state "$work/$name.json"
}
export -f run
export gunner seconds seed work

jobs=()
for level in $levels; do
    for skill in $skills; do
        for frame in "${frames[@]}"; do
            jobs+=("$level $skill $frame")
        done
    done
done
printf '%s\n' "${jobs[@]}" | xargs -P "${GUNNER_JOBS:-4}" -L 1 bash -c 'run $0 $1 $2'

status=0
printf '%-6s %-7s %s\n' level skill "state dump at ${seconds} s, by frame length"
for level in $levels; do
    for skill in $skills; do
        line=""
        reference=$(md5sum <"$work/$level-$skill-1_60.json" | cut -c1-12)
        for frame in "${frames[@]}"; do
            sum=$(md5sum <"$work/$level-$skill-${frame/\//_}.json" | cut -c1-12)
            line+=" $frame:$sum"
            [ "$sum" = "$reference" ] || status=1
        done
        printf '%-6s %-7s%s\n' "$level" "$skill" "$line"
    done
done
[ $status -eq 0 ] && echo "every frame length gives the same run" || echo "FRAME LENGTHS DIFFER"
exit $status
