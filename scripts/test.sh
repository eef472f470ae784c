#!/usr/bin/env bash
# Sets everything up (see setup.sh) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
werror="-DWUSELIX_WERROR=${CI:+ON}"
WUSELIX_WITH_E2E=1 WUSELIX_WITH_WINDOWS=1 WUSELIX_WITH_WEB=1 WUSELIX_CMAKE_ARGS="$werror -DWUSELIX_E2E=ON" \
    WUSELIX_WEB_CMAKE_ARGS="$werror" scripts/setup.sh
echo "== running the tests"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The browser build: its runner under node alike the native one, the page in chromium.
echo "== running the browser tests"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
ctest --test-dir build-web --output-on-failure -j"$(nproc)"
tests/web/same_as_native.sh build/wuselix-sim build-web/wuselix-sim.js
node tests/web/e2e.mjs build-web/site build/wuselix-sim "$(mktemp -d)"
node tests/web/storage.mjs build-web/site "$(mktemp -d)"

# The package builds, installs and starts: still running after three seconds is a start.
echo "== building and installing the package"
(cd build && cpack -G DEB >/dev/null)
dpkg -i build/wuselix_*.deb >/dev/null
# It carries what a Debian package must: stripped programs, the licence, the manual page,
# and the runner that replays recordings.
for program in /usr/bin/wuselix /usr/bin/wuselix-sim; do
    file "$program" | grep -q ', stripped' || { echo "$program is not stripped"; exit 1; }
done
grep -q '^License: GPL-3+' /usr/share/doc/wuselix/copyright || { echo "no licence in the package"; exit 1; }
man -w wuselix >/dev/null || { echo "no manual page for wuselix"; exit 1; }
echo 'expect Form4.Visible true' | /usr/bin/wuselix-sim >/dev/null || { echo "the packaged wuselix-sim does not run"; exit 1; }
status=0
timeout 3 /usr/bin/wuselix 2>/dev/null || status=$?
if ((status != 124)); then
    echo "the installed wuselix ended at once (status $status)"
    exit 1
fi

# The Windows programs, cross-built, and their tests under Wine.
WUSELIX_CMAKE_ARGS="$werror" scripts/windows.sh --test
# The installer installs and uninstalls silently under Wine, and keeps the list.
scripts/package-windows.sh
tests/win/installer.sh build-win/wuselix-1.0-setup.exe

# The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer; any finding fails.
WUSELIX_BUILD_DIR=build-asan WUSELIX_CMAKE_ARGS="$werror -DWUSELIX_SANITIZE=ON -DWUSELIX_DESKTOP=OFF" \
    scripts/setup.sh
echo "== running the tests in the sanitizer build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
