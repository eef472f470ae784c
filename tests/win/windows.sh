#!/usr/bin/env bash
# The unit tests of the Windows shell that open real windows (the plain unit run, without a
# display, skips them): under Xvfb, in a fresh Wine prefix whose desktop opens on that display.
# Usage: windows.sh WUSELIX_TESTS_EXE
set -euo pipefail
tests=$(realpath "$1")
WINEPREFIX=$(mktemp -d /tmp/wuselix-windows.XXXXXX)
export WINEPREFIX WINEDEBUG=-all
Xvfb -displayfd 3 -screen 0 1920x1200x24 3>"$WINEPREFIX/display" >/dev/null 2>&1 &
xserver=$!
trap 'kill $xserver 2>/dev/null; wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
for _ in $(seq 50); do [[ -s "$WINEPREFIX/display" ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$WINEPREFIX/display")
wine wineboot -i >/dev/null 2>&1
wineserver -w
out=$(wine "$tests" --gtest_filter='DpiChange.*' 2>&1) || { echo "$out"; exit 1; }
echo "$out"
# Skipped would mean no window opened: that is a failure here.
! grep -q '\[  SKIPPED \]' <<<"$out"
