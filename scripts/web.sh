#!/usr/bin/env bash
# Builds Wuselix for the browser into build-web/site/ (see setup.sh) and serves it on
# 127.0.0.1, port 8080 or WUSELIX_WEB_PORT, gzip-compressed. With --build it only builds;
# with --zip it makes build-web/wuselix-1.0-web.zip: the site with a .gz beside each file,
# the licence and a short readme.
set -euo pipefail
cd "$(dirname "$0")/.."
WUSELIX_WITH_WEB=1 scripts/setup.sh
case "${1:-}" in
--build) exit 0 ;;
--zip)
    echo "== packaging the page"
    dir=build-web/wuselix-1.0-web
    rm -rf "$dir" build-web/wuselix-1.0-web.zip
    cp -r build-web/site "$dir"
    for f in "$dir"/*; do
        [[ "$f" == *.png ]] || gzip -9 -k -n "$f"
    done
    cp COPYING src/web/Liesmich.txt "$dir"/
    (cd build-web && zip -qr wuselix-1.0-web.zip wuselix-1.0-web)
    ls -l build-web/wuselix-1.0-web.zip
    exit 0 ;;
esac
exec node scripts/web-serve.mjs build-web/site "${WUSELIX_WEB_PORT:-8080}"
