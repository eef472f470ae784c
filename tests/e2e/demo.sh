#!/usr/bin/env bash
# Records a real game on the desktop program under Xvfb (xdotool keys and clicks: a pause,
# a cheat code, the help window, a wait for the enemies, a highscore entry), then checks
# the recording: the headless runner replays it with every end check holding, --play ends
# with the same playfield pixels as the runner's snapshot at the same virtual time, and
# --timedemo prints its figures.
# usage: demo.sh WUSELIX WUSELIX-SIM [KEEP]  (KEEP: where to copy the recording)
set -uo pipefail
program=$(realpath "$1")
sim=$(realpath "$2")
keep=${3:-}
source "$(dirname "$0")/harness.sh"

# The server picks a free display itself: other runs may share the machine.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

rec=$work/game.wsim
"$program" --record "$rec" >"$work/record.log" 2>&1 &
game=$!
pids+=($game)
await "the intro" shown "Wuselix 1.0"
sleep 2
xdotool key Escape  # the intro gives way to the game window
await "the game window" shown "Level 1"
game_window=$(xdotool search --onlyvisible --name '^Level 1$' | head -1)
check "the game window is shown" test -n "$game_window"
eval "$(xdotool getwindowgeometry --shell "$game_window")"
top=$((Y + HEIGHT - 414))
xdotool mousemove $((X + 300)) $((top + 250)) click 1  # the title picture starts a game
sleep 1
# Up, then left into enemy 1's way: it catches the player some twelve seconds later.
xdotool key Up; sleep 1.5; xdotool key Left
check "an enemy catches the player" await "the message about the lost life" shown "Wuselix 1.0"
sleep 0.5
xdotool key Return  # closes the message about the lost life
sleep 1
xdotool key p; sleep 1; xdotool key p  # pause and go on
sleep 0.5
xdotool key ctrl+alt+shift+Insert  # the cheat console
sleep 1
# Its input field shows on the release of C with the three modifiers still held.
xdotool keydown ctrl+alt+shift+c; sleep 0.2; xdotool keyup c; sleep 0.2; xdotool keyup ctrl+alt+shift
sleep 0.5
xdotool type --delay 30 'Auftrag Herz+'
xdotool key Return
sleep 0.8
xdotool mousemove $((X + 110)) $((Y + 10)) click 1  # "?" > "Hilfe"
sleep 0.5
xdotool key Down Return
await "the help window" shown Info
help_window=$(xdotool search --onlyvisible --name '^Info$' | head -1)
check "the help window opens" test -n "$help_window"
if [[ -n "$help_window" ]]; then
    eval "$(xdotool getwindowgeometry --shell "$help_window")"
    xdotool mousemove $((X + 213)) $((Y + 356)) click 1  # its OK button
fi
sleep 1
eval "$(xdotool getwindowgeometry --shell "$game_window")"
xdotool windowactivate --sync "$game_window" 2>/dev/null
sleep 1
xdotool mousemove $((X + 20)) $((Y + 10)) click 1  # "Datei" > "Neues Spiel": the highscore entry
sleep 0.5
xdotool key Down Return
sleep 1
xdotool key Return  # yes, into the list
sleep 1
xdotool type --delay 30 'Xena'
xdotool key Return
sleep 1
xdotool windowactivate --sync "$game_window" 2>/dev/null
xdotool mousemove $((X + 20)) $((Y + 10)) click 1  # "Datei" > "Ende"
sleep 0.5
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game"
check "the recorded game ends with code 0" test $? -eq 0
[[ -n "$keep" ]] && cp "$rec" "$keep"

has() { grep -q -- "$1" "$rec"; }
check "the recording starts with the highscore list" has '^set Store.1 none'
check "it holds the cheat console's hot key" has '^keydown Form1 45 shift+alt+ctrl'
check "it holds the typed cheat code" has '^set Form3.Edit1.Text "Auftrag Herz+"'
check "it holds the pause key" has '^keydown Form1 80'
check "it holds the help window and its OK" has '^click Form2 '
check "it holds the highscore answers" has '^reply input "Xena" after'
check "it ends with the program's end" has '^expect App.ExitCode 0'

"$sim" "$rec" >"$work/sim.log" 2>&1
check "wuselix-sim replays the recording with every check holding" test $? -eq 0
cat "$work/sim.log"

# The same moment in both: the recording up to the highscore question, then a snapshot.
cut=$work/cut.wsim
awk '/^menu NeuesSpiel1/ { exit } { print }' "$rec" >"$cut"
lives=$("$sim" <(cat "$cut"; echo "print Form1.Leben.Tag") | sed -n 's/^Form1.Leben.Tag = //p')
check "an enemy took one of five lives, the cheat gave one back ($lives left)" test "${lives:-6}" -lt 6
# where the runner has the player, an enemy and the counters then: --play must agree
"$sim" <(cat "$cut"; for p in Form1.PlayerX Form1.PlayerY Form1.Enemy1X Form1.Enemy1Y Form1.Leben.Tag \
    Form1.Punkte.Tag Form1.Tag App.Time; do echo "print $p"; done) |
    sed -n 's/^\([A-Za-z0-9.]*\) = \(.*\)$/expect \1 \2/p' >"$work/state"
cat "$work/state" >>"$cut"
check "the runner reports the state at the cut" test "$(wc -l <"$work/state")" -eq 8
echo "snapshot Form1 $work/sim.ppm" >>"$cut"
"$sim" "$cut" >/dev/null 2>&1
sed -i "s|$work/sim.ppm|$work/play.ppm|" "$cut"
timeout 120 "$program" --play "$cut" >"$work/play.log" 2>&1 &
player=$!
await "the replay's game window" shown "Level 1"
sleep 1  # the game window is up: the player's keys and clicks change nothing
xdotool key p Left Down Return
xdotool mousemove 300 300 click 1
wait "$player"
check "--play replays the same script with every check holding" test $? -eq 0
# The large captions below the maze are lettered with a real font on the desktop and with
# the pixel font headless; the maze above them must agree to the pixel.
maze() { convert "$work/$1.ppm" -crop 568x384+0+0 +repage "$work/$1-maze.ppm"; }
maze sim && maze play
differing=$(compare -metric AE "$work/sim-maze.ppm" "$work/play-maze.ppm" null: 2>&1)
check "--play ends with the runner's maze pixels ($differing differ)" test "$differing" = 0

"$program" --play "$rec" >"$work/stopped.log" 2>&1 &
player=$!
await "the replay's intro" shown "Wuselix 1.0"
sleep 1
xdotool key Escape
for _ in $(seq 30); do kill -0 "$player" 2>/dev/null || break; sleep 0.1; done
wait "$player"
check "Esc stops a replay (exit status 3)" test $? -eq 3

timeout 120 "$program" --timedemo "$rec" >"$work/timedemo.log" 2>&1
check "--timedemo replays the whole game" test $? -eq 0
grep timedemo: "$work/timedemo.log"
check "--timedemo prints its figures" grep -q 'frames presented' "$work/timedemo.log"

echo "demo e2e: $failures checks failed"
exit $((failures > 0))
