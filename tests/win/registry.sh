#!/usr/bin/env bash
# wuselix-sim.exe with the list in the registry, under Wine: what a game enters lands in
# HKEY_CURRENT_USER as string values, outlives the program, and a value the game did not
# write stays as it was. Usage: registry.sh WUSELIX_SIM_EXE (Wine's prefix from WINEPREFIX).
set -euo pipefail
sim=$1
here=$(cd "$(dirname "$0")" && pwd)
scenarios=$here/../scenarios
key='HKCU\Software\Hummelei\Wuselix\1.0\High'
export WINEDEBUG=-all LC_ALL=C  # reg prints in the OEM code page, 437 under the C locale

fail() { echo "FAIL: $*"; exit 1; }
reg() { wine reg "$@" >/dev/null; }
listed() { wine reg query "$key" | iconv -f CP437 -t UTF-8 | tr -d '\r' | sed -n 's/^    //p'; }
fresh() { wine reg delete 'HKCU\Software\Hummelei\Wuselix' /f >/dev/null 2>&1 || true; }

# A game's entry, with a name that is no plain ASCII, in string values 1 to 3.
fresh
wine "$sim" --registry "$scenarios/highscore_entry_and_window.wsim" || fail "the entry scenario"
expected=$'1    REG_SZ    Anna}900\n2    REG_SZ    Clara}die Große}304\n3    REG_SZ    Bernd}100'
[[ "$(listed)" == "$expected" ]] || fail "the key holds"$'\n'"$(listed)"

# The next program run finds the list as it was left.
printf 'expect Store.2 "Clara}die Große}304"\nexpect Store.4 none\n' | wine "$sim" --registry ||
    fail "the list after a restart"

# A number in place 2 is told as damaged and stays, type and all.
fresh
reg add "$key" /v 1 /t REG_SZ /d 'Anna}900' /f
reg add "$key" /v 2 /t REG_DWORD /d 7 /f
wine "$sim" --registry "$here/scenarios/foreign_value.wsim" || fail "the foreign value scenario"
expected=$'1    REG_SZ    Anna}900\n2    REG_DWORD    0x7'
[[ "$(listed)" == "$expected" ]] || fail "the key holds"$'\n'"$(listed)"
fresh
echo "registry: all checks hold"
