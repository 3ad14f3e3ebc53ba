#!/usr/bin/env bash
# Installs what is missing, checks the format of the C++ files, builds both configurations and
# runs every test suite in each, then builds the browser version and plays it in headless
# Chromium.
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
# A recording made by one build replays to the same state on the other, both ways.
echo "== replay across builds"
bash tests/app/replay_across_builds.sh build/src/gunner build-sanitize/src/gunner || status=1
# The readers of outside files, fuzzed for a short fixed time each in the sanitizer build.
echo "== fuzz"
bash scripts/fuzz.sh "${GUNNER_FUZZ_SECONDS:-20}" || status=1
# The browser version, played in headless Chromium (GUNNER_WEB=0 leaves it out).
if [ "${GUNNER_WEB:-1}" != 0 ]; then
    echo "== web build"
    if bash scripts/web.sh; then
        echo "== web tests"
        python3 -B tests/web/check_page.py build-web build-web/menu.png || status=1
    else
        status=1
    fi
fi
exit $status
