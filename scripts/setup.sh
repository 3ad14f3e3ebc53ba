#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs on, or those named as arguments. Run as
# root it installs what is missing; otherwise it prints the one command that does.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
    libsdl2-dev libepoxy-dev libgl1-mesa-dri
    libbullet-dev libglm-dev nlohmann-json3-dev libopenal-dev libstb-dev
    fonts-dejavu-core libcli11-dev libspdlog-dev
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth sox
)
if [ $# -gt 0 ]; then
    packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
