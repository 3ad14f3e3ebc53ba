#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window where there is a display,
# otherwise the built-in gunner plays level 1 headless, once, and the run prints what happened.
# The headless run keeps its progress in a folder of its own that is removed afterwards, so it
# never unlocks levels in the player's saved progress. Extra arguments go to gunner.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh normal --target gunner >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/src/gunner "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/src/gunner --headless --autoplay --scene 1 --one-level --seconds 600 --data-dir "$data" "$@"
