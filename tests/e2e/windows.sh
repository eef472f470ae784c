#!/usr/bin/env bash
# Plays the Windows program for real under Wine: Xvfb, openbox, a PulseAudio null sink,
# xdotool key and mouse events. The intro and its music, Esc, a new game, the arrow keys with
# the maze's pixels held against the runner's, a lost life's message box, a highscore entry
# that lands in the registry of the Wine prefix, the close box ending the program, and the
# entry in the highscore window of the next program run.
# Usage: windows.sh WUSELIX.EXE WUSELIX-SIM.EXE (in the prefix WINEPREFIX names, or a new one).
set -uo pipefail
program=$(realpath "$1")
runner=$(realpath "$2")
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

null_sink
display=:$((70 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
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
    top=$((Y + H - 414))
}
# datei N: the Nth entry of the game window's menu "Datei".
datei() {
    xdotool mousemove $((X + 14)) $((Y + 9)) click 1
    sleep 0.5
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}

parecord --latency-msec=20 --device=testsink.monitor --file-format=wav "$work/sound.wav" &
recorder=$!
start
sleep 4  # the intro plays its looping music and reveals the maker's name
shot intro
check "the intro is black and covers the screen" test "$(pixel intro 1000 900)" = 000000
check "the maker's name is being revealed in red, 1:1 from the top-left" \
    test "$(count intro FF0000 0 0 300 100)" -gt 0

to_game
check "Esc shows the game window" test -n "$window"
check "the game window's client area is 568 px wide" test "$W" = 568
kill -INT "$recorder"
wait "$recorder" 2>/dev/null
# Wine hands the game's sound calls to its PulseAudio driver: the music loops for the four
# seconds of the intro and stops at Esc, one loud stretch.
mapfile -t heard < <(segments "$work/sound.wav")
read -r _ music _ <<<"${heard[0]:-0 0 0}"
echo "     sound: ${#heard[@]} stretches, the first ${music} ms long"
check "the intro's music reaches the sound server, looped, and stops at Esc" \
    test "${#heard[@]}" -eq 1 -a "$music" -gt 3000 -a "$music" -lt 6500
shot title
check "the title screen covers the maze" test "$(pixel title $((X + 180)) $((top + 228)))" = 000000

datei 1  # "Neues Spiel"
sleep 1
shot level1
check "a new game shows the blue wall g3" test "$(pixel level1 $((X + 180)) $((top + 228)))" = 0000FF
check "with its lime frame" test "$(pixel level1 $((X + 168)) $((top + 228)))" = 00FF00
xdotool key Left
sleep 6
shot moved
check "the arrow key moved the player away from its start" test "$(pixel moved $((X + 507)) $((top + 307)))" = 000000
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
convert "$work/moved.png" -crop "568x414+$X+$top" +repage -fill black -draw "$blank" "$work/wine-maze.png"
convert "$work/rest03.ppm" -fill black -draw "$blank" "$work/runner-maze.png"
echo "     $(compare -metric AE "$work/wine-maze.png" "$work/runner-maze.png" null: 2>&1) pixels differ"
check "the maze around the resting player is the runner's, pixel for pixel" same wine-maze runner-maze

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
# Enemy 1's touch rewrites the lives caption while the box is open: a piece at the window's
# bottom-left corner, which must show its own rows.
check "  with the lives label beside it, in red" test "$(count box FF0000 "$X" $((top + 386)) 140 28)" -gt 20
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
shot highscore
check "the highscore window opens from the menu" test -n "$list"
read -r hx hy _ _ < <(client_box "${list:-0}")
# The runner, reading the same list from the registry, draws the window's table the same.
printf '%s\n' 'keyup Form4 27' 'menu Highscor1' 'snapshot Form5 list.ppm' >"$work/list.wsim"
(cd "$work" && wine "$runner" --registry list.wsim >>runner.log 2>&1)
convert "$work/highscore.png" -crop "242x177+$((hx + 16))+$((hy + 24))" +repage "$work/wine-list.png"
convert "$work/list.ppm" -crop 242x177+16+24 +repage "$work/runner-list.png"
check "the window's table is the runner's, pixel for pixel" same wine-list runner-list
check "its OK button carries the green check mark" test "$(count highscore 008000 $((hx + 104)) $((hy + 208)) 75 25)" -gt 5
# And read off the window itself: place 1's name in black, not place 2's "Niemand".
convert "$work/wine-list.png" -crop 135x12+31+16 +repage "$work/name1.png"
convert "$work/wine-list.png" -crop 135x12+31+32 +repage "$work/name2.png"
check "place 1 shows a name in black" test "$(count name1 000000 0 0 135 12)" -gt 20
check "  not Niemand: the last run's entry" differ name1 name2

[[ -n "${WUSELIX_E2E_SHOTS:-}" ]] && cp "$work"/*.png "$WUSELIX_E2E_SHOTS"/ 2>/dev/null
echo "e2e: $failures checks failed"
exit $((failures > 0))
