#!/usr/bin/env bash
# Sets everything up (see setup.sh), builds the game alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
WUSELIX_TARGETS=wuselix scripts/setup.sh
echo "== starting Wuselix"
exec build/wuselix
