#!/usr/bin/env bash
# The installer under Wine, in a fresh prefix of its own: a silent install puts the program
# into Program Files with a Start-menu entry and an Add/Remove entry; a silent uninstall
# takes all of that away and leaves the player's highscore list in the registry alone.
# Usage: installer.sh wuselix-1.0-setup.exe
set -euo pipefail
setup=$(realpath "$1")
WINEPREFIX=$(mktemp -d /tmp/wuselix-installer.XXXXXX)
export WINEPREFIX WINEDEBUG=-all LC_ALL=C
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
# The installer and the uninstaller hand over to other processes and return early; the
# prefix is quiet once the wineserver has no process left.
run() { wine "$@" >/dev/null 2>&1; wineserver -w; }

wine wineboot -i >/dev/null 2>&1
wineserver -w
dir="$WINEPREFIX/drive_c/Program Files/Wuselix"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Wuselix.lnk"
high='HKCU\Software\Hummelei\Wuselix\1.0\High'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wuselix'

run "$setup" /S
[[ -f "$dir/wuselix.exe" ]] || fail "no program in $dir"
[[ -f "$dir/Deinstallieren.exe" ]] || fail "no uninstaller in $dir"
[[ -f "$link" ]] || fail "no Start-menu entry"
wine reg query "$uninstall" /v UninstallString 2>/dev/null | grep -q 'Deinstallieren.exe' ||
    fail "no entry in Add/Remove Programs"

# A list as the game leaves it, then the uninstaller.
wine reg add "$high" /v 1 /t REG_SZ /d 'Anna}900' /f >/dev/null 2>&1
run "$dir/Deinstallieren.exe" /S
[[ ! -e "$dir" ]] || fail "left behind: $(ls -A "$dir")"
[[ ! -e "$link" ]] || fail "the Start-menu entry is still there"
! wine reg query "$uninstall" >/dev/null 2>&1 || fail "the Add/Remove entry is still there"
wine reg query "$high" /v 1 2>/dev/null | grep -q 'REG_SZ *Anna}900' || fail "the highscore list is gone"
echo "installer: all checks hold"
