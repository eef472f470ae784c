#!/usr/bin/env bash
# Builds the Debian package of the desktop program: the set-up (see setup.sh, which also
# installs `file` and `dpkg-dev`, the tools CPack's Debian generator needs), then cpack.
# The package lands in build/ as wuselix_<version>_<arch>.deb, the page in
# build-web/ as wuselix-1.0-web.zip, the Windows program in build-win/ as
# wuselix-1.0-win64.zip and the installer wuselix-1.0-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
WUSELIX_WITH_WEB=1 WUSELIX_WITH_WINDOWS=1 scripts/setup.sh
build_dir=${WUSELIX_BUILD_DIR:-build}
echo "== packaging"
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$build_dir"/wuselix_*.deb

# The browser version: a folder any static web server can serve, zipped.
echo "== packaging the page"
rm -rf build-web/wuselix-1.0-web build-web/wuselix-1.0-web.zip
cp -r build-web/site build-web/wuselix-1.0-web
(cd build-web && zip -qr wuselix-1.0-web.zip wuselix-1.0-web)
ls build-web/wuselix-1.0-web.zip

# For Windows players: the stripped program, a readme and the licence as Windows text files
# (CRLF; the readme with a byte-order mark, so every editor reads its umlauts), zipped and
# as an installer.
scripts/windows.sh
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
