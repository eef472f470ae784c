#!/usr/bin/env bash
# The long monkey soak: 20 seeds, one hour of virtual play each, in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
WUSELIX_BUILD_DIR=build-asan WUSELIX_CMAKE_ARGS="-DWUSELIX_SANITIZE=ON -DWUSELIX_DESKTOP=OFF" scripts/setup.sh
seeds=${WUSELIX_SOAK_SEEDS:-20}
duration=${WUSELIX_SOAK_MS:-3600000}
failed=0
for seed in $(seq 1 "$seeds"); do
    build-asan/wuselix-sim --monkey "$seed" --duration "$duration" || failed=$((failed + 1))
done
echo "$((seeds - failed)) passed, $failed failed"
exit $((failed > 0))
