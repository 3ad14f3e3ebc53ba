#!/usr/bin/env bash
# Configures and builds one configuration: scripts/build.sh [normal|sanitize|release] [cmake --build args...]
# release is the optimised build (-O3) that benchmarks are measured from.
set -euo pipefail
cd "$(dirname "$0")/.."

config=${1:-normal}
shift || true
case "$config" in
    normal) dir=build; flags=() ;;
    sanitize) dir=build-sanitize; flags=(-DGUNNER_SANITIZE=ON -DGUNNER_BUILD_BENCH=OFF) ;;
    release) dir=build-release; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
    *) echo "unknown configuration '$config' (normal, sanitize or release)" >&2; exit 2 ;;
esac

jobs=${GUNNER_JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "$@"
