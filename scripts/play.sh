#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window where there is a display,
# otherwise a headless run that prints what happened. Extra arguments go to gunner.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh normal --target gunner >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/src/gunner "$@"
else
    exec build/src/gunner --headless --autoplay --scene 1 --seconds 120 "$@"
fi
