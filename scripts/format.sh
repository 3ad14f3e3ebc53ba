#!/usr/bin/env bash
# Formats every C++ file of the tree with clang-format (.clang-format holds the style).
#   scripts/format.sh          rewrite the files in place
#   scripts/format.sh --check  change nothing; fail and name each file that is not formatted
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
if [ "${1:-}" = --check ]; then
    mode=(--dry-run -Werror)
fi
list_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
if ! list_sources | xargs -0 clang-format "${mode[@]}"; then
    echo "Some files are not formatted; scripts/format.sh formats them." >&2
    exit 1
fi
