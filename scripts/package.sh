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
scripts/web.sh --zip

# For Windows players: the program zipped and as an installer.
scripts/windows.sh
scripts/package-windows.sh
