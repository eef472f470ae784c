#!/usr/bin/env bash
# Sets everything up (see setup.sh) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
WUSELIX_CMAKE_ARGS="-DWUSELIX_WERROR=${CI:+ON}" scripts/setup.sh
echo "== running the tests"
ctest --test-dir build --output-on-failure -j2
