#!/usr/bin/env bash
# The unit tests of the Windows shell that open real windows (the plain unit run, without a
# display, skips them): under Xvfb, in a fresh Wine prefix whose desktop opens on that display.
# Usage: windows.sh WUSELIX_TESTS_EXE
set -euo pipefail
tests=$(realpath "$1")
source "$(dirname "$0")/../e2e/harness.sh"
xvfb 1920x1200
wine_prefix
out=$(wine "$tests" --gtest_filter='DpiChange.*' 2>&1) || { echo "$out"; exit 1; }
echo "$out"
# Skipped would mean no window opened: that is a failure here.
! grep -q '\[  SKIPPED \]' <<<"$out"
