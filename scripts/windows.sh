#!/usr/bin/env bash
# Builds the Windows programs into build-win/cross with the mingw-w64 cross compiler. The
# generators run on this machine, so they are built natively into build-win/host first.
# With --test, then runs the Windows tests under Wine, in a Wine prefix of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
host=build-win/host
cross=build-win/cross

echo "== building the generators into $host"
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWUSELIX_QT=OFF -DWUSELIX_UNIT_TESTS=OFF \
    ${WUSELIX_CMAKE_ARGS:-} >/dev/null
cmake --build "$host" -j"$(nproc)" --target make_fonts make_recordings make_ico
echo "== cross-building into $cross"
toolchain=()  # given once: a configured build keeps it
[[ -f "$cross/CMakeCache.txt" ]] || toolchain=(--toolchain cmake/mingw-w64-x86_64.cmake)
cmake -S . -B "$cross" "${toolchain[@]}" -DWUSELIX_HOST_TOOLS="$PWD/$host" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo ${WUSELIX_CMAKE_ARGS:-} >/dev/null
cmake --build "$cross" -j"$(nproc)"

[[ "${1:-}" == --test ]] || exit 0
# A new prefix takes about 20 s; every later program start in it about one.
WINEPREFIX=$(mktemp -d /tmp/wuselix-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
echo "== preparing the Wine prefix $WINEPREFIX"
wine wineboot -i >/dev/null 2>&1
echo "== running the Windows tests under Wine"
ctest --test-dir "$cross" --output-on-failure -j"$(nproc)"
