#!/usr/bin/env bash
# Packs the cross-built Windows program (scripts/windows.sh) for Windows players, into
# build-win/: wuselix-1.0-win64.zip and the installer wuselix-1.0-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
# The stripped program, a readme and the licence as Windows text files (CRLF; the readme
# with a byte-order mark, so every editor reads its umlauts).
echo "== packaging for Windows"
dist=build-win/wuselix-1.0-win64
rm -rf "$dist" "$dist.zip" build-win/wuselix-1.0-setup.exe
mkdir -p "$dist"
x86_64-w64-mingw32-strip -o "$dist/wuselix.exe" build-win/cross/wuselix.exe
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' packaging/win/Liesmich.txt; } >"$dist/Liesmich.txt"
sed 's/$/\r/' COPYING >"$dist/COPYING.txt"
(cd build-win && zip -qr wuselix-1.0-win64.zip wuselix-1.0-win64)
makensis -V2 -DDIST="$PWD/$dist" -DICON="$PWD/build-win/cross/packaging/win/wuselix.ico" \
    -DOUTFILE="$PWD/build-win/wuselix-1.0-setup.exe" packaging/win/wuselix.nsi
ls -l build-win/wuselix-1.0-win64.zip build-win/wuselix-1.0-setup.exe
