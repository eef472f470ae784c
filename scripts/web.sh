#!/usr/bin/env bash
# Builds Wuselix for the browser into build-web/site/ (see setup.sh) and serves it on
# 127.0.0.1, port 8080 or WUSELIX_WEB_PORT. With --build it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
WUSELIX_WITH_WEB=1 scripts/setup.sh
[[ "${1:-}" == --build ]] && exit 0
port=${WUSELIX_WEB_PORT:-8080}
echo "== serving build-web/site at http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
