#!/usr/bin/env bash
# Configures and builds one configuration: scripts/build.sh [normal|sanitize] [cmake --build args...]
set -euo pipefail
cd "$(dirname "$0")/.."

config=${1:-normal}
shift || true
case "$config" in
    normal) dir=build; flags=() ;;
    sanitize) dir=build-sanitize; flags=(-DGUNNER_SANITIZE=ON -DGUNNER_BUILD_BENCH=OFF) ;;
    *) echo "unknown configuration '$config' (normal or sanitize)" >&2; exit 2 ;;
esac

jobs=${GUNNER_JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "$@"
