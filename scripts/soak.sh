#!/usr/bin/env bash
# The long soak in the sanitizer build: the monkey with 20 seeds, one hour of virtual play
# each, and copies of the game racing to enter their scores, 1,000 trials per number of copies;
# then, under Wine, 500 copies of the game killed in the middle of an entry into the registry.
set -euo pipefail
cd "$(dirname "$0")/.."
WUSELIX_BUILD_DIR=build-asan WUSELIX_CMAKE_ARGS="-DWUSELIX_SANITIZE=ON -DWUSELIX_DESKTOP=OFF" scripts/setup.sh
seeds=${WUSELIX_SOAK_SEEDS:-20}
duration=${WUSELIX_SOAK_MS:-3600000}
failed=0
for seed in $(seq 1 "$seeds"); do
    build-asan/wuselix-sim --monkey "$seed" --duration "$duration" || failed=$((failed + 1))
done
WUSELIX_STORE_RACES=${WUSELIX_SOAK_RACES:-1000} build-asan/tests/wuselix_tests \
    --gtest_filter='StoreRaces.*' || failed=$((failed + 1))
scripts/windows.sh
WINEPREFIX=$(mktemp -d /tmp/wuselix-soak-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wine wineboot -i >/dev/null 2>&1
WUSELIX_REGISTRY_KILLS=${WUSELIX_SOAK_KILLS:-500} wine build-win/cross/tests/wuselix_tests.exe \
    --gtest_filter='RegistryStore.ACopyKilledInTheMiddleOfAnEntryLosesNoRecord' || failed=$((failed + 1))
echo "$((seeds + 2 - failed)) passed, $failed failed"
exit $((failed > 0))
