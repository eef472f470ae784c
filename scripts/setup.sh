#!/usr/bin/env bash
# Installs what building and testing Wuselix needs on Debian 12 (run as root), then
# configures and builds into build/. Safe to run again: it only does what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# `file` and `dpkg-dev` (dpkg-shlibdeps) are what CPack's Debian generator calls.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libgtest-dev
          libfreetype-dev fonts-wine fonts-dejavu-core fonts-unifont file dpkg-dev)
if [[ "${WUSELIX_WITH_E2E:-0}" == 1 ]]; then
    packages+=(xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils sox openbox)
fi
# The Windows programs: the cross compiler, GoogleTest's sources to build with it, and Wine.
if [[ "${WUSELIX_WITH_WINDOWS:-0}" == 1 ]]; then
    packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "== installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "== all packages present"
fi

build_dir=${WUSELIX_BUILD_DIR:-build}
echo "== configuring $build_dir"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${WUSELIX_CMAKE_ARGS:-} >/dev/null
echo "== building $build_dir"
cmake --build "$build_dir" -j2
