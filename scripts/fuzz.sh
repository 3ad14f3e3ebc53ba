#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build (scripts/build.sh sanitize) for a fixed time each,
# from a corpus seeded with the shipped files, and prints how many inputs each one tried:
#   scripts/fuzz.sh [seconds per target, default 25]
# A crash, a sanitizer report, a leak or a hang fails the run and leaves the input in fuzz-crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-25}
bin=build-sanitize/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p fuzz-crashes

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# seed <target> <files...>: the target's starting corpus.
seed() {
    local target=$1
    shift
    mkdir -p "$work/$target"
    cp "$@" "$work/$target/"
}
seed scene_file_fuzz assets/scenes/*.json
seed template_file_fuzz assets/templates/*.json
seed input_script_fuzz tests/app/data/*.json tests/platform/fps/data/firing_range_input.json
seed prefs_fuzz fuzz/seeds/prefs.json
seed recorded_session_fuzz fuzz/seeds/recording*.json tests/app/data/replay_session.json

status=0
for target in scene_file_fuzz template_file_fuzz input_script_fuzz prefs_fuzz \
    recorded_session_fuzz; do
    log=$work/$target.log
    if "$bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix=fuzz-crashes/"$target"- "$work/$target" >"$log" 2>&1; then
        runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
        echo "$target: $runs runs in $seconds s, no fault"
    else
        echo "$target: FAULT" >&2
        tail -40 "$log" >&2
        status=1
    fi
done
exit $status
