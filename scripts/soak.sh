#!/usr/bin/env bash
# The long soak in the sanitizer build: the monkey with 20 seeds, one hour of virtual play
# each, and copies of the game racing to enter their scores, 1,000 trials per number of copies.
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
echo "$((seeds + 1 - failed)) passed, $failed failed"
exit $((failed > 0))
