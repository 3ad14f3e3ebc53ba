#!/usr/bin/env bash
# Installs the game into a fresh prefix, moves the whole tree elsewhere and plays a headless
# level from there: the installed game must find its data relative to itself alone.
#   install_and_move.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
game=$work/moved/bin/gunner
share=$work/moved/share

for file in pacific-gunner/scenes/build.json pacific-gunner/templates/level_common.json \
    pacific-gunner/textures/ui_atlas.png applications/pacific-gunner.desktop \
    icons/hicolor/256x256/apps/pacific-gunner.png; do
    [ -f "$share/$file" ] || fail "the install lacks share/$file"
done

# The executable names neither the source's asset folder nor the build tree (a sanitizer build
# keeps source file names for its reports; they are not read).
objcopy -O binary --only-section=.rodata "$game" "$work/rodata"
for tree in "$(realpath "$source")/assets" "$(realpath "$build")"; do
    if grep -qF "$tree" "$work/rodata"; then
        fail "the executable names $tree"
    fi
done

# A level played from the moved tree, started from an unrelated folder.
cd /
output=$("$game" --headless --autoplay --one-level --scene 1 --seconds 20 --seed 1 \
    --data-dir "$work/data" 2>&1) || fail "the moved game failed: $output"
grep -q "Scene 1 (level1) after " <<<"$output" || fail "no level summary: $output"
if grep -qi "error" <<<"$output"; then
    fail "the moved game reported errors: $output"
fi

# A development folder goes in front of the installed data, by option or by variable; what it
# lacks still comes from the install (the sea template here).
mkdir -p "$work/dev/scenes"
echo '{ "scenes": ["trial.json"] }' >"$work/dev/scenes/build.json"
echo '{ "objects": [ { "name": "TrialMarker" }, { "template": "sea" } ] }' \
    >"$work/dev/scenes/trial.json"
for way in option variable; do
    dump=$work/dump-$way.json
    if [ "$way" = option ]; then
        "$game" --headless --assets "$work/dev" --frames 2 --data-dir "$work/data" \
            --dump-state "$dump" --quiet || fail "--assets run failed"
    else
        GUNNER_ASSETS=$work/dev "$game" --headless --frames 2 --data-dir "$work/data" \
            --dump-state "$dump" --quiet || fail "GUNNER_ASSETS run failed"
    fi
    grep -q '"TrialMarker"' "$dump" || fail "the $way did not put the folder in front"
    grep -q '"Sea"' "$dump" || fail "with the $way the installed templates were lost"
done

# Without its data the game says so and stops.
rm -r "$share/pacific-gunner/scenes"
if output=$("$game" --headless --frames 1 --data-dir "$work/data" 2>&1); then
    fail "the game ran without its scenes"
fi
grep -q "no game data" <<<"$output" || fail "no clear message without data: $output"
echo "installed, moved and played"
