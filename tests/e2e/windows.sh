#!/usr/bin/env bash
# Plays the Windows program for real under Wine: Xvfb, openbox, a PulseAudio null sink,
# xdotool key and mouse events. The intro and its music, Esc, a new game, the arrow keys with
# the maze's pixels held against the runner's, a lost life's message box, a highscore entry
# that lands in the registry of the Wine prefix, the close box ending the program, and the
# entry in the highscore window of the next program run, on the platform's button face and
# above the game window after a click on that. One taskbar entry all along, the program's.
# At a DPI of 192 every window shows the game's pixels twice the size, boxes and controls
# alike, and what the game draws is still the runner's pixel for pixel.
# Usage: windows.sh WUSELIX.EXE WUSELIX-SIM.EXE [DPI] (in the prefix WINEPREFIX names, or a
# new one; always a new one for a DPI other than 96).
set -uo pipefail
program=$(realpath "$1")
runner=$(realpath "$2")
dpi=${3:-96}
s=$((dpi / 96))  # the whole factor the program shows its pixels by
source "$(dirname "$0")/harness.sh"
export WINEDEBUG=-all
# The screen first: Wine's desktop process, started by the first program, opens its windows
# on the display it found then.
null_sink
xvfb 1280x1024
if [[ -z "${WINEPREFIX:-}" || $dpi != 96 ]]; then
    wine_prefix
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
fi
shot() { import -window root "$work/$1.png"; }
# A piece of a screenshot in the game's own pixels: design SHOT NAME W H X Y, the size and
# place as the game has them, taken from the screen's factor down to 1:1.
design() {
    convert "$work/$1.png" -crop "$(($3 * s))x$(($4 * s))+$5+$6" +repage -sample "$3x$4!" "$work/$2.png"
}
# The colour of a screen pixel as RRGGBB.
pixel() { convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'; }
# A colour's pixel count in a box of a screenshot: count SHOT RRGGBB X Y W H.
count() { convert "$work/$1.png" -crop "$5x$6+$3+$4" -depth 8 txt:- | grep -c "#$2"; }
# A window's box on the screen without the window manager's frame, as X Y W H.
client_box() {
    [[ -n "$1" && "$1" != 0 ]] || { echo 0 0 0 0; return; }  # no window: xwininfo would wait for a click
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
# The names of the windows the taskbar lists: the window manager's, but "skip taskbar".
taskbar() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR ||
            xprop -id "$w" WM_NAME | sed -n 's/^WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p'
    done
}
highscores() { wine reg query 'HKCU\Software\Hummelei\Wuselix\1.0\High' 2>/dev/null | tr -d '\r'; }

# Two crops of screenshots alike, pixel for pixel: same A B.
same() { [[ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" == 0 ]]; }
differ() { ! same "$@"; }

# The runner plays the same keys on virtual time meanwhile: Esc, "Neues Spiel", a second later
# the left arrow, then the maze every half second once the player has come to rest.
printf '%s\n' 'keyup Form4 27' 'menu NeuesSpiel1' 'advance 1000' 'keydown Form1 37' 'keyup Form1 37' \
    'advance 4500' >"$work/rest.wsim"
for n in $(seq -w 0 30); do printf 'snapshot Form1 rest%s.ppm\nadvance 500\n' "$n" >>"$work/rest.wsim"; done
(cd "$work" && wine "$runner" rest.wsim >runner.log 2>&1) &
runner_run=$!

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# start: the program, in the background as $game, up to its intro.
start() {
    wine "$program" >>"$work/wuselix.log" 2>&1 &
    game=$!
    pids+=($game)
    for _ in $(seq 100); do [[ -n "$(visible '^Wuselix 1.0$')" ]] && break; sleep 0.1; done
}
# to_game: Esc on the intro, then the game window as $window, its client box as X Y W H
# and the playfield's top below the menu bar as $top.
to_game() {
    xdotool key Escape
    window=""
    for _ in $(seq 30); do window=$(visible '^Level 1$') && [[ -n "$window" ]] && break; sleep 0.1; done
    sleep 1
    read -r X Y W H < <(client_box "${window:-0}")
    top=$((Y + H - 414 * s))
}
# datei N: the Nth entry of the game window's menu "Datei".
datei() {
    xdotool mousemove $((X + 14 * s)) $((Y + 9 * s)) click 1
    sleep 1
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}

parecord --latency-msec=20 --device=testsink.monitor --file-format=wav "$work/sound.wav" &
recorder=$!
start
# The intro plays its looping music from its first moment and reveals the maker's name; the
# window is there before Wine's first frame, so the reveal is what tells it has begun.
for _ in $(seq 100); do
    shot intro
    (($(count intro FF0000 0 0 $((300 * s)) $((100 * s))) > 0)) && break
    sleep 0.1
done
sleep 3
shot intro
check "the intro is black and covers the screen" test "$(pixel intro 1000 900)" = 000000
check "the maker's name is being revealed in red, by the screen's factor from the top-left" \
    test "$(count intro FF0000 0 0 $((300 * s)) $((100 * s)))" -gt 0
check "the program has one taskbar entry, titled as the program" test "$(taskbar)" = "Wuselix 1.0"

to_game
check "Esc shows the game window" test -n "$window"
check "the game window's client area is $((568 * s)) px wide" test "$W" = $((568 * s))
check "  and one taskbar entry, the program's, not the game window's \"Level 1\"" test "$(taskbar)" = "Wuselix 1.0"

kill -INT "$recorder"
wait "$recorder" 2>/dev/null
# Wine hands the game's sound calls to its PulseAudio driver: the music loops for the three
# seconds and more of the intro and stops at Esc, one loud stretch longer than one play of
# START (2.37 s).
mapfile -t heard < <(segments "$work/sound.wav")
read -r _ music _ <<<"${heard[0]:-0 0 0}"
echo "     sound: ${#heard[@]} stretches, the first ${music} ms long"
check "the intro's music reaches the sound server, looped, and stops at Esc" \
    test "${#heard[@]}" -eq 1 -a "$music" -gt 2500 -a "$music" -lt 6500
shot title
check "the title screen covers the maze" test "$(pixel title $((X + 180 * s)) $((top + 228 * s)))" = 000000

datei 1  # "Neues Spiel"
sleep 1
shot level1
check "a new game shows the blue wall g3" test "$(pixel level1 $((X + 180 * s)) $((top + 228 * s)))" = 0000FF
check "with its lime frame" test "$(pixel level1 $((X + 168 * s)) $((top + 228 * s)))" = 00FF00
xdotool key Left
sleep 6
shot moved
check "the arrow key moved the player away from its start" test "$(pixel moved $((X + 507 * s)) $((top + 307 * s)))" = 000000
# The program runs on the wall clock, so its moment differs from the runner's. Four seconds
# after the key the player has run left into a wall and rests there with the points on its
# way eaten, whichever tick it started on; what still moves then is enemy 1 pacing along the
# T's top bar and the blinking "L" beside the barrier, in one band of rows. That band, where
# the runner's pictures from 4.5 s to 19.5 s after the key differ, is left out; every other
# pixel of the playfield must be the runner's.
wait "$runner_run"
check "the runner played the same keys" test -s "$work/rest30.ppm"
convert "$work"/rest*.ppm -evaluate-sequence max "$work/most.png"
convert "$work"/rest*.ppm -evaluate-sequence min "$work/least.png"
read -r _ band_h band_y < <(convert "$work/most.png" "$work/least.png" -compose difference -composite \
    -threshold 0 -format '%@' info: | tr 'x+' '  ' | awk '{print $1, $2, $4}')
band_h=${band_h:-414} band_y=${band_y:-0}
echo "     what moves: rows $band_y to $((band_y + band_h - 1))"
check "only a band of rows moves once the player rests" test "$band_h" -le 60
blank="rectangle 0,$band_y 567,$((band_y + band_h - 1))"
design moved wine-maze 568 414 "$X" "$top"
convert "$work/wine-maze.png" -fill black -draw "$blank" "$work/wine-maze.png"
convert "$work/rest03.ppm" -fill black -draw "$blank" "$work/runner-maze.png"
echo "     $(compare -metric AE "$work/wine-maze.png" "$work/runner-maze.png" null: 2>&1) pixels differ"
check "the maze around the resting player is the runner's, pixel for pixel" same wine-maze runner-maze

# Turbo on ("Optionen" > "Turbo"), so that the enemies soon catch the player.
xdotool mousemove $((X + 75 * s)) $((Y + 9 * s)) click 1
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
        if [[ "$bw $bh" == "$((340 * s)) $((130 * s))" ]]; then  # the input box's size at the factor, not a message's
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
# Enemy 1's touch rewrites the lives caption while the box is open: a piece at the window's
# bottom-left corner, which must show its own rows.
check "  with the lives label beside it, in red" test "$(count box FF0000 "$X" $((top + 386 * s)) $((140 * s)) $((28 * s)))" -gt 20
check "the highscore entry asks whether to enter the list" test "$asked" = 1
check "then asks for a name, in a box of $((340 * s)) x $((130 * s)) px" test -n "$entry"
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

# The game window's close box, openbox's rightmost title button, ends the program at once.
xdotool mousemove $((X + W - 10)) $((Y - 10)) click 1
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
check "the close box ends the program within five seconds" bash -c "! kill -0 $game 2>/dev/null"
wait "$game"
check "with exit code 0" test $? -eq 0

# The next program run finds the entry in the registry and shows it in the highscore window.
start
to_game
datei 2  # "Highscore"
list=""
for _ in $(seq 30); do list=$(visible '^Highscore$') && [[ -n "$list" ]] && break; sleep 0.1; done
sleep 0.5
check "the highscore window opens from the menu" test -n "$list"
check "  still one taskbar entry, the program's" test "$(taskbar)" = "Wuselix 1.0"
# A click on the game window, on the black beside the title picture, activates it; the
# highscore window stays above it, in sight, while the game waits for it to close.
xdotool mousemove $((X + 20 * s)) $((top + 20 * s)) click 1
sleep 1
above=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -1)
check "after a click on the game window the highscore window is still the topmost" test "$((above))" = "$((${list:-0}))"
shot highscore
read -r hx hy _ _ < <(client_box "${list:-0}")
# The platform's button face, as Wine's settings give it (GetSysColor(COLOR_BTNFACE)).
face=$(wine reg query 'HKCU\Control Panel\Colors' /v ButtonFace 2>/dev/null | tr -d '\r' |
    awk '$1 == "ButtonFace" {printf "%02X%02X%02X", $3, $4, $5}')
check "the highscore window is painted in the platform's button face, #$face" \
    test "$(pixel highscore $((hx + 5 * s)) $((hy + 5 * s)))" = "$face"
# The runner, reading the same list from the registry, draws the window's table the same.
printf '%s\n' 'keyup Form4 27' 'menu Highscor1' 'snapshot Form5 list.ppm' >"$work/list.wsim"
(cd "$work" && wine "$runner" --registry list.wsim >>runner.log 2>&1)
design highscore wine-list 242 177 $((hx + 16 * s)) $((hy + 24 * s))
convert "$work/list.ppm" -crop 242x177+16+24 +repage -fill "#$face" -opaque "#D4D0C8" "$work/runner-list.png"
check "the window's table is the runner's on the platform's face, pixel for pixel" same wine-list runner-list
check "its OK button carries the green check mark" \
    test "$(count highscore 008000 $((hx + 104 * s)) $((hy + 208 * s)) $((75 * s)) $((25 * s)))" -gt $((5 * s * s))
# And read off the window itself: place 1's name in black, not place 2's "Niemand".
convert "$work/wine-list.png" -crop 135x12+31+16 +repage "$work/name1.png"
convert "$work/wine-list.png" -crop 135x12+31+32 +repage "$work/name2.png"
check "place 1 shows a name in black" test "$(count name1 000000 0 0 135 12)" -gt 20
check "  not Niemand: the last run's entry" differ name1 name2

# Minimised, the game window takes the taskbar entry down and every window with it; the entry
# restored (as a taskbar click does), both windows come back, the highscore window in front.
managed() { xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'; }
entry_window=$(managed | head -1)
xdotool windowminimize "${window:-0}"
sleep 1.5
check "minimising the game window leaves only the taskbar entry, minimised" \
    test "$(managed | xargs)" = "$entry_window" -a -n "$(xprop -id "$entry_window" _NET_WM_STATE | grep HIDDEN)"
xdotool windowactivate "$entry_window" 2>/dev/null
sleep 1.5
above=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -1)
check "  restored, the game window is back" test -n "$(visible '^Level 1$')"
check "  with the highscore window above it" test "$((above))" = "$((${list:-0}))"

[[ -n "${WUSELIX_E2E_SHOTS:-}" ]] && cp "$work"/*.png "$WUSELIX_E2E_SHOTS"/ 2>/dev/null
echo "e2e: $failures checks failed"
exit $((failures > 0))
