#!/usr/bin/env bash
# Plays the Windows program for real under Wine: Xvfb, openbox, xdotool key and mouse events.
# The intro, Esc, a new game, the arrow keys, a lost life's message box with its caption, and
# a highscore entry that lands in the registry of the Wine prefix. Usage: windows.sh WUSELIX.EXE
# (in the prefix WINEPREFIX names, or a new one).
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/harness.sh"
export WINEDEBUG=-all
if [[ -z "${WINEPREFIX:-}" ]]; then
    export WINEPREFIX=$work/wine
    wine wineboot -i >/dev/null 2>&1
fi
shot() { import -window root "$work/$1.png"; }
# The colour of a screen pixel as RRGGBB.
pixel() { convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'; }
# A colour's pixel count in a box of a screenshot: count SHOT RRGGBB X Y W H.
count() { convert "$work/$1.png" -crop "$5x$6+$3+$4" -depth 8 txt:- | grep -c "#$2"; }
# A window's box on the screen without the window manager's frame, as X Y W H.
client_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
highscores() { wine reg query 'HKCU\Software\Hummelei\Wuselix\1.0\High' 2>/dev/null | tr -d '\r'; }

display=:$((70 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

wine "$program" >"$work/wuselix.log" 2>&1 &
game=$!
pids+=($game)
for _ in $(seq 100); do [[ -n "$(visible '^Form4$')" ]] && break; sleep 0.1; done
sleep 4  # the intro reveals the maker's name
shot intro
check "the intro is black and covers the screen" test "$(pixel intro 1000 900)" = 000000
check "the maker's name is being revealed in red, 1:1 from the top-left" \
    test "$(count intro FF0000 0 0 300 100)" -gt 0

xdotool key Escape
game_window=""
for _ in $(seq 30); do game_window=$(visible '^Level 1$') && [[ -n "$game_window" ]] && break; sleep 0.1; done
sleep 1
check "Esc shows the game window" test -n "$game_window"
read -r X Y W H < <(client_box "$game_window")
check "the game window's client area is 568 px wide" test "$W" = 568
top=$((Y + H - 414))  # the playfield lies below the menu bar
shot title
check "the title screen covers the maze" test "$(pixel title $((X + 180)) $((top + 228)))" = 000000

# "Datei" > "Neues Spiel", the menu's first entry.
xdotool mousemove $((X + 14)) $((Y + 9)) click 1
sleep 0.5
xdotool key Down Return
sleep 1
shot level1
check "a new game shows the blue wall g3" test "$(pixel level1 $((X + 180)) $((top + 228)))" = 0000FF
check "with its lime frame" test "$(pixel level1 $((X + 168)) $((top + 228)))" = 00FF00
xdotool key Left
sleep 1.5
shot moved
check "the arrow key moved the player away from its start" test "$(pixel moved $((X + 507)) $((top + 307)))" = 000000

# Turbo on ("Optionen" > "Turbo"), so that the enemies soon catch the player.
xdotool mousemove $((X + 75)) $((Y + 9)) click 1
sleep 0.5
xdotool key Down Down Return
sleep 0.5
# Down and left the player runs into the enemy waiting below the barrier: each life lost
# shows a message box titled "Wuselix 1.0" while the game's timers go on; after the last
# the highscore entry asks for a name.
lost=0
asked=0
entry=""
for _ in $(seq 150); do
    box=$(visible '^Wuselix 1.0$')
    if [[ -n "$box" ]]; then
        # Measured once it has settled: a busy machine may show a box before its final size.
        sleep 0.3
        read -r _ _ bw bh < <(client_box "$box")
        if [[ "$bw $bh" == "340 130" ]]; then  # the input box's size, not a message's
            entry=$box
            break
        fi
        lost=$((lost + 1))
        [[ $lost == 1 ]] && shot box
        xdotool windowactivate --sync "$box" key Return 2>/dev/null
        sleep 0.5
        continue
    fi
    question=$(visible '^Bestätigung$')
    if [[ -n "$question" ]]; then  # "Wollen Sie wirklich in die Highscoreliste …": Ja
        asked=1
        shot question
        xdotool windowactivate --sync "$question" key Return 2>/dev/null
        sleep 0.5
        continue
    fi
    xdotool key Down
    sleep 0.3
    xdotool key Left
    sleep 0.5
done
shot end
echo "     $lost message boxes answered"
check "a lost life shows its message box" test "$lost" -ge 1
check "the highscore entry asks whether to enter the list" test "$asked" = 1
check "then asks for a name" test -n "$entry"
if [[ -n "$entry" ]]; then
    shot entry
    xdotool windowactivate --sync "$entry" 2>/dev/null
    xdotool key ctrl+a
    xdotool type --delay 50 "Tester"
    xdotool key Return
    sleep 2
    highscores >"$work/registry.txt"
    check "the entry lands in the registry as value 1" grep -q '^ *1 *REG_SZ *Tester' "$work/registry.txt"
fi

[[ -n "${WUSELIX_E2E_SHOTS:-}" ]] && cp "$work"/*.png "$WUSELIX_E2E_SHOTS"/ 2>/dev/null
echo "e2e: $failures checks failed"
exit $((failures > 0))
