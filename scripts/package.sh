#!/usr/bin/env bash
# Builds the Debian package of the desktop program: the set-up (see setup.sh, which also
# installs `file` and `dpkg-dev`, the tools CPack's Debian generator needs), then cpack.
# The package lands in build/ as wuselix_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${WUSELIX_BUILD_DIR:-build}
echo "== packaging"
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$build_dir"/wuselix_*.deb
