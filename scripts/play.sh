#!/usr/bin/env bash
# Sets everything up (see setup.sh) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== starting Wuselix"
exec build/wuselix
