#!/usr/bin/env bash
# The installer under Wine, in a fresh prefix of its own: a silent install puts the program
# into Program Files with a Start-menu entry and an Add/Remove entry that tells its size; a
# silent uninstall takes all of that away and leaves the player's highscore list in the
# registry alone. Then an install through its pages under Xvfb, whose finish page starts the
# game through Explorer, not as a child of the installer and its administrator rights.
# Usage: installer.sh wuselix-1.0-setup.exe
set -euo pipefail
setup=$(realpath "$1")
export LC_ALL=C
source "$(dirname "$0")/../e2e/harness.sh"
# The screen for the pages, there before Wine's first program (whose desktop process would
# open no window without one).
xvfb 1024x768

fail() { echo "FAIL: $*"; exit 1; }
# The installer and the uninstaller hand over to other processes and return early; the
# prefix is quiet once the wineserver has no process left.
run() { wine "$@" >/dev/null 2>&1; wineserver -w; }
# A value of the Add/Remove entry as reg prints it.
entry() { wine reg query "$uninstall" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v {print $2, $3}'; }
# The processes of the prefix as NAME PARENT-ID ID lines.
processes() { wine wmic process get Name,ParentProcessId,ProcessId 2>/dev/null | iconv -f UTF-16 -t UTF-8 | tr -d '\r'; }

wine_prefix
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
# Its size in KiB, as the folder holds it.
read -r type size <<<"$(entry EstimatedSize)"
[[ "$type" == REG_DWORD ]] || fail "no EstimatedSize as a REG_DWORD: '$type $size'"
installed=$(($(cat "$dir"/* | wc -c) / 1024))
[[ $((size)) == "$installed" ]] || fail "EstimatedSize $((size)) KiB, the folder holds $installed KiB"

# A list as the game leaves it, then the uninstaller.
wine reg add "$high" /v 1 /t REG_SZ /d 'Anna}900' /f >/dev/null 2>&1
run "$dir/Deinstallieren.exe" /S
[[ ! -e "$dir" ]] || fail "left behind: $(ls -A "$dir")"
[[ ! -e "$link" ]] || fail "the Start-menu entry is still there"
! wine reg query "$uninstall" >/dev/null 2>&1 || fail "the Add/Remove entry is still there"
wine reg query "$high" /v 1 2>/dev/null | grep -q 'REG_SZ *Anna}900' || fail "the highscore list is gone"

# Through its pages, on a screen: Return takes the default button, "Installieren" on the
# folder page, then "Fertig stellen" on the finish page with "Wuselix 1.0 ausführen" ticked.
wine "$setup" >/dev/null 2>&1 &
page() {  # page TITLE-PART: waits for the installer's window showing it, gives it the focus
    local w=""
    for _ in $(seq 150); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n "$w" ]] && break
        sleep 0.2
    done
    [[ -n "$w" ]] || fail "no installer window '$1'"
    xdotool windowfocus --sync "$w" 2>/dev/null || true
}
page '^Installation von Wuselix 1.0'
sleep 1
xdotool key Return
for _ in $(seq 150); do [[ -f "$dir/Deinstallieren.exe" ]] && break; sleep 0.2; done
sleep 2
setup_id=$(processes | awk '$1 == "wuselix-1.0-setup.exe" {print $3}')
[[ -n "$setup_id" ]] || fail "no installer process on the finish page"
xdotool key Return
started=""
for _ in $(seq 100); do
    started=$(processes | awk '$1 == "wuselix.exe" {print $2}')
    [[ -n "$started" ]] && break
    sleep 0.2
done
[[ -n "$started" ]] || fail "the finish page started no game"
[[ "$started" != "$setup_id" ]] || fail "the game is the installer's child (process $setup_id), with its rights"
echo "installer: all checks hold"
