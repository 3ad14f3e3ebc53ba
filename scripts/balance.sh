#!/usr/bin/env bash
# How the levels play for the built-in gunner's skill levels: every level, skill and seed is
# played headless as a single level, one line per run, then a table per level. A report for
# tuning the levels, not a test.
#
#   bash scripts/balance.sh                 levels 1-5, skills expert and novice, seeds 1-5
#   BALANCE_LEVELS="1 2" BALANCE_SKILLS=novice BALANCE_SEEDS="1 2 3" bash scripts/balance.sh
#   BALANCE_DIFFICULTY=veteran bash scripts/balance.sh     at one difficulty (default regular)
#   BALANCE_DT=0.0333 bash scripts/balance.sh              drawn frames of that length (default
#                                                          1/60 s; the game ticks at 1/60 s
#                                                          whatever it is, so outcomes match)
#
# BALANCE_SECONDS caps each run (default 600 s of game time), BALANCE_JOBS runs that many at
# once (default: half the cores), GUNNER (default build/src/gunner) is the game to run.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${BALANCE_LEVELS:-1 2 3 4 5}
skills=${BALANCE_SKILLS:-expert novice}
seeds=${BALANCE_SEEDS:-1 2 3 4 5}
seconds=${BALANCE_SECONDS:-600}
difficulty=${BALANCE_DIFFICULTY:-regular}
dt=${BALANCE_DT:-0.016666666666666666}
jobs=${BALANCE_JOBS:-$(( ($(nproc) + 1) / 2 ))}
gunner=${GUNNER:-build/src/gunner}

if [ ! -x "$gunner" ]; then
    echo "balance: $gunner is missing; build first (bash scripts/build.sh normal)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: its summary goes to a file named after it.
play() {
    local level=$1 skill=$2 seed=$3
    local name="$work/run-$level-$skill-$seed"
    mkdir -p "$name.data"
    "$gunner" --headless --one-level --autoplay="$skill" --scene "$level" --seed "$seed" \
        --seconds "$seconds" --dt "$dt" --difficulty "$difficulty" --data-dir "$name.data" \
        >"$name.out" 2>"$name.err" || true
}
export -f play
export work gunner seconds difficulty dt

for level in $levels; do
    for skill in $skills; do
        for seed in $seeds; do
            echo "$level $skill $seed"
        done
    done
done | xargs -P "$jobs" -n 3 bash -c 'play "$@"' _

# The run line, from the summary: outcome, level time, kills, hull, shots and hits.
line() {
    local level=$1 skill=$2 seed=$3
    local out="$work/run-$level-$skill-$seed.out"
    awk -v level="$level" -v skill="$skill" -v seed="$seed" -v cap="$seconds" '
        /^Level time: / { time = $3 }
        /^Health: / { hull = $2; sub(/,$/, "", hull) }
        /^Gunnery: / { shots = $2; hits = $4; kills = $8 }
        /^Level cleared:/ { outcome = "cleared" }
        /^Level failed:/ { outcome = "failed" }
        END {
            if (outcome == "") { outcome = (shots == "" ? "error" : "timeout") }
            if (outcome == "timeout") { time = cap }
            if (time == "") { time = "?" }
            printf "level %s skill %s seed %s: %s %s s, kills %s, hull %s, shots %s, hits %s\n",
                level, skill, seed, outcome, time, kills + 0, (hull == "" ? "?" : hull),
                shots + 0, hits + 0
        }' "$out"
}

lines="$work/lines"
for level in $levels; do
    for skill in $skills; do
        for seed in $seeds; do
            line "$level" "$skill" "$seed"
        done
    done
done | tee "$lines"

echo
echo "difficulty $difficulty, drawn frames of $dt s"

# Per level and skill: clears out of runs, mean time of the clears, kills, hull, hit rate.
for level in $levels; do
    echo
    echo "level $level"
    printf '  %-7s %7s %12s %8s %8s %8s %8s\n' skill cleared "clear time" kills hull shots "hit %"
    for skill in $skills; do
        awk -v level="$level" -v skill="$skill" '
            $2 == level && $4 == skill {
                runs++
                if ($7 == "cleared") { clears++; clearTime += $8 }
                kills += $11; hull += $13; shots += $15; hits += $17
            }
            END {
                if (runs == 0) { exit }
                printf "  %-7s %3d / %-3d %12s %8.1f %8.1f %8.0f %8.1f\n", skill, clears, runs,
                    (clears ? sprintf("%.0f s", clearTime / clears) : "-"), kills / runs,
                    hull / runs, shots / runs, (shots ? 100 * hits / shots : 0)
            }' <(sed 's/[:,]//g' "$lines")
    done
done
