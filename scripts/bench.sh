#!/usr/bin/env bash
# Builds and runs the benchmarks: the core on virtual time, the desktop shell's timer
# fidelity and presentation (offscreen), the live game under Xvfb next to a bare Qt window,
# and the timed demo of a recorded game. Not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
(dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q 'install ok installed') ||
    { apt-get update -qq && apt-get install -y -qq libbenchmark-dev; }
WUSELIX_WITH_E2E=1 WUSELIX_CMAKE_ARGS="-DWUSELIX_BENCH=ON" scripts/setup.sh
echo "== core"
build/bench/wuselix_bench
echo "== desktop shell timer fidelity"
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} build/bench/wuselix_shell_bench 2>/dev/null
echo "== live game under Xvfb, next to a bare Qt window"
bench/live.sh build/wuselix build/bench/wuselix_floor
echo "== timed demo: a recorded game replayed as fast as the windows present it, under Xvfb"
(source tests/e2e/harness.sh && xvfb 1024x768 &&
    QT_QPA_PLATFORM=xcb build/wuselix --timedemo bench/demo.wsim 2>/dev/null)
