#!/usr/bin/env bash
# Installs what is missing, checks the format of the C++ files, builds both configurations and
# runs every test suite in each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
status=0
echo "== format"
if ! bash scripts/format.sh --check; then
    status=1
fi
for config in normal sanitize; do
    dir=build
    [ "$config" = sanitize ] && dir=build-sanitize
    echo "== $config build"
    bash scripts/build.sh "$config"
    echo "== $config tests"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    if ! ctest --test-dir "$dir" --output-on-failure -j "${GUNNER_JOBS:-$(nproc)}"; then
        status=1
    fi
done
exit $status
