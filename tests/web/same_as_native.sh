#!/usr/bin/env bash
# The runner built with em++ gives, under node, the same output and exit code as the
# native runner: for every scenario script, and for scripts it must refuse.
#   same_as_native.sh NATIVE_SIM WEB_SIM_JS
set -uo pipefail
native=$1 web=$2
here=$(cd "$(dirname "$0")" && pwd)
node_cmd=(node --no-experimental-fetch "$web")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A malformed script and one that fails its check: exit codes other than 0.
printf 'wait banana\n' >"$scratch/malformed.wsim"
printf 'expect Form1.PlayerX 99999\n' >"$scratch/failing.wsim"

failures=0
compare() {  # name, then the runner's arguments
    local name=$1
    shift
    "$native" "$@" >"$scratch/native.out" 2>&1 </dev/null
    local native_rc=$?
    "${node_cmd[@]}" "$@" >"$scratch/web.out" 2>&1 </dev/null
    local web_rc=$?
    if ((native_rc != web_rc)) || ! cmp -s "$scratch/native.out" "$scratch/web.out"; then
        echo "DIFFERS: $name (exit $native_rc natively, $web_rc under node)"
        diff "$scratch/native.out" "$scratch/web.out" | head -10
        failures=$((failures + 1))
    fi
}

for script in "$here"/../scenarios/*.wsim "$scratch"/malformed.wsim "$scratch"/failing.wsim; do
    compare "$(basename "$script")" "$script"
done
compare "monkey 7" --monkey 7 --duration 120000
count=$(ls "$here"/../scenarios/*.wsim | wc -l)
echo "$((count + 3 - failures)) of $((count + 3)) runs alike"
((failures == 0))
