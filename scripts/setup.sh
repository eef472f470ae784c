#!/usr/bin/env bash
# Installs what building and testing Wuselix needs on Debian 12 (run as root), then
# configures and builds into build/. Safe to run again: it only does what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# `file` and `dpkg-dev` (dpkg-shlibdeps) are what CPack's Debian generator calls.
packages=(cmake g++ make pkg-config qt6-base-dev libpulse-dev libgtest-dev
          libfreetype-dev fonts-wine fonts-dejavu-core fonts-unifont file dpkg-dev)
if [[ "${WUSELIX_WITH_E2E:-0}" == 1 ]]; then
    packages+=(xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils sox openbox)
fi
# The browser build: em++, node for its runner and the end-to-end driver, the browser.
if [[ "${WUSELIX_WITH_WEB:-0}" == 1 ]]; then
    packages+=(emscripten chromium python3 zip)
    # A machine that brings its own node and npm keeps them: Debian's npm conflicts with them.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi
# The Windows programs: the cross compiler, GoogleTest's sources to build with it, Wine, and
# what packs the program for players (nsis makes the installer).
if [[ "${WUSELIX_WITH_WINDOWS:-0}" == 1 ]]; then
    packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 nsis zip)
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
# WUSELIX_TARGETS: only these (play.sh builds the game alone, not the tests).
echo "== building $build_dir"
cmake --build "$build_dir" -j"$(nproc)" ${WUSELIX_TARGETS:+--target $WUSELIX_TARGETS}

if [[ "${WUSELIX_WITH_WEB:-0}" == 1 ]]; then
    # Debian's emscripten needs its own node modules when the machine's node is not Debian's.
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    if [[ ! -f build-web/CMakeCache.txt ]]; then
        echo "== configuring build-web"
        emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DWUSELIX_HOST_TOOLS="$PWD/$build_dir" \
            "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
            ${WUSELIX_WEB_CMAKE_ARGS:-} >/dev/null
    fi
    echo "== building build-web"
    cmake --build build-web -j"$(nproc)"
    # The end-to-end driver: puppeteer-core drives the installed chromium, downloads none.
    if [[ ! -d tests/web/node_modules/puppeteer-core ]]; then
        echo "== installing the browser test driver"
        (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    fi
fi
