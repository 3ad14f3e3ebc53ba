#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html with its .js, .wasm and .data.
# Installs what is missing (emscripten, chromium), then builds SDL2 and Bullet for the web from
# Debian's source packages into a cache that later runs and fresh clones reuse; a library is
# rebuilt only when its Debian version changes.
#   GUNNER_WEB_CACHE  where the web libraries are kept (default: $XDG_CACHE_HOME/pacific-gunner-web)
#   GUNNER_JOBS       parallel build jobs (default: all cores)
#   GUNNER_WEB_OPT    the compiler's and linker's optimisation flags (default below)
#   GUNNER_WEB_BUILD  the build folder (default: build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${GUNNER_JOBS:-$(nproc)}
cache=${GUNNER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pacific-gunner-web}
prefix=$cache/prefix

bash scripts/setup.sh emscripten chromium dpkg-dev python3 ninja-build cmake \
    libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libstb-dev \
    fonts-dejavu-core fonttools nodejs

# emcc's optimiser needs Debian's JavaScript modules even when another node comes first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The Debian version of the source package a binary package comes from.
source_version() {
    apt-cache show --no-all-versions "$1" | sed -n 's/^Version: //p' | head -n1
}

# Fetches Debian's source of a package into $1 with a private apt state: the machine's own
# entries copied as deb-src, used for this fetch alone.
fetch_source() {
    local package=$1 into=$2 apt=$cache/apt-$1
    rm -rf "$apt" && mkdir -p "$apt/lists/partial" "$apt/archives/partial"
    local list=$apt/sources.sources
    : >"$list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >>"$list" && echo >>"$list"
    done
    local oneline=$apt/sources.list
    : >"$oneline"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >>"$oneline"
    done
    local opts=(-o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt"
        -o Dir::Etc::sourcelist="$oneline" -o Dir::Etc::sourceparts="$apt/parts"
        -o APT::Sandbox::User=root -o Debug::NoLocking=1)
    mkdir -p "$apt/parts" && mv "$list" "$apt/parts/debian.sources"
    apt-get "${opts[@]}" update -qq
    mkdir -p "$into"
    (cd "$into" && apt-get "${opts[@]}" source -qq "$package" >/dev/null)
}

# Builds one library for the web unless the cache already holds this Debian version of it.
# Arguments: binary package (for the version), source package, cmake options...
build_library() {
    local binary=$1 source=$2
    shift 2
    local version
    version=$(source_version "$binary")
    local stamp=$prefix/.$source-$version
    if [ -f "$stamp" ]; then
        return 0
    fi
    echo "== building $source $version for the web"
    local work=$cache/work/$source
    rm -rf "$work"
    fetch_source "$source" "$work/src"
    rm -rf "$cache/apt-$source"
    local dir
    dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d | head -n1)
    emcmake cmake -S "$dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/configure.log"
    cmake --build "$work/build" -j "$jobs" >"$work/build.log"
    cmake --install "$work/build" >"$work/install.log"
    if [ "$source" = bullet ]; then
        # The umbrella headers belong to no library target, so they are not installed.
        cp "$dir"/src/btBulletDynamicsCommon.h "$dir"/src/btBulletCollisionCommon.h \
            "$prefix/include/bullet/"
    fi
    rm -f "$prefix/.$source"-*
    touch "$stamp"
    rm -rf "$work"
}

mkdir -p "$prefix"
# The two libraries build side by side; SDL2's configure step is long and serial.
build_library libsdl2-dev libsdl2 \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF &
sdl=$!
build_library libbullet-dev bullet \
    -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_SHARED_LIBS=OFF -DINSTALL_LIBS=ON &
bullet=$!
wait $sdl
wait $bullet

echo "== building the game for the web"
# -O2 measured best: a headless level 5 ran as fast as with -O3 or -O3 with link-time
# optimisation (within the noise), whose downloads are 40 and 50 KB larger gzipped; -Os and
# -Os with link-time optimisation save 95 and 135 KB but run 1.8 and 1.7 times as long.
opt=${GUNNER_WEB_OPT:-"-O2"}
out=${GUNNER_WEB_BUILD:-build-web}
cmake -S . -B "$out" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="$opt -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELEASE="$opt -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="$opt" \
    -DGUNNER_BUILD_TESTS=OFF -DGUNNER_BUILD_BENCH=OFF -DGUNNER_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$out" -j "$jobs"
total=0
# Everything a first visit fetches: the page, the game, its data, the offline files, the icons.
for name in index.html index.js index.wasm index.data sw.js offline.json manifest.webmanifest \
    icon-192.png icon-512.png; do
    f=$out/$name
    size=$(gzip -9c "$f" | wc -c)
    total=$((total + size))
    printf '%-24s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$f")" "$size"
done
printf 'download: %d bytes gzipped\n' "$total"
