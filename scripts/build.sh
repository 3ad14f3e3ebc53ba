#!/usr/bin/env bash
# Configures and builds one configuration: scripts/build.sh [normal|sanitize|release|gcc-sanitize] [cmake --build args...]
#   normal        GCC, optimised with debug information (build/)
#   sanitize      clang, AddressSanitizer + UndefinedBehaviorSanitizer, with the fuzz targets (build-sanitize/)
#   release       GCC, the optimised build (-O3) that benchmarks are measured from (build-release/)
#   gcc-sanitize  GCC with the same sanitizers, for chasing a report GCC alone shows (build-gcc-sanitize/)
set -euo pipefail
cd "$(dirname "$0")/.."

config=${1:-normal}
shift || true
gcc=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++)
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
sanitize=(-DGUNNER_SANITIZE=ON -DGUNNER_BUILD_BENCH=OFF)
case "$config" in
    normal) dir=build; flags=("${gcc[@]}") ;;
    sanitize) dir=build-sanitize; flags=("${clang[@]}" "${sanitize[@]}" -DGUNNER_FUZZ=ON) ;;
    release) dir=build-release; flags=("${gcc[@]}" -DCMAKE_BUILD_TYPE=Release) ;;
    gcc-sanitize) dir=build-gcc-sanitize; flags=("${gcc[@]}" "${sanitize[@]}") ;;
    *) echo "unknown configuration '$config' (normal, sanitize, release or gcc-sanitize)" >&2; exit 2 ;;
esac

# A folder first configured with another compiler starts afresh rather than mixing the two.
if [ -f "$dir/CMakeCache.txt" ]; then
    # The cache may hold the compiler as given (a bare name such as g++) or as found (a path);
    # a bare name is looked up on PATH, never against the project folder.
    want=$(command -v "${flags[1]#-DCMAKE_CXX_COMPILER=}")
    have=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
    case "$have" in
        */*) ;;
        ?*) have=$(command -v "$have" || echo "$have") ;;
    esac
    if [ -n "$have" ] && [ "$(readlink -f "$have")" != "$(readlink -f "$want")" ]; then
        rm -rf "$dir"
    fi
fi

jobs=${GUNNER_JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "$@"
