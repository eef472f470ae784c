#!/usr/bin/env bash
# Plays the desktop program for real: Xvfb, a PulseAudio null sink, xdotool key and mouse
# events. Checks the windows, pixels that must hold, that the intro music and the sound
# that stops it were really played, and that "Ende" exits with code 0. Then once more under
# a window manager (openbox): window titles exactly as the captions, message boxes wide
# enough for their whole title and without minimise and maximise, and the level strip.
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/harness.sh"
shot() { import -window root "$work/$1.png"; }
# The colour of a screen pixel as RRGGBB.
pixel() { convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'; }

null_sink

xvfb 1024x768

parecord --latency-msec=20 --device=testsink.monitor --file-format=wav "$work/sound.wav" &
recorder=$!
sleep 2.5

QT_QPA_PLATFORM=xcb "$program" >"$work/wuselix.log" 2>&1 &
game=$!
pids+=($game)
await "the intro" shown "Wuselix 1.0"
sleep 4  # the intro plays its looping music and reveals the maker's name
shot intro
check "the intro is black and maximised" test "$(pixel intro 900 700)" = 000000
check "the maker's name is being revealed in red" \
    bash -c "convert '$work/intro.png' -crop 300x100+20+20 -depth 8 txt:- | grep -q '#FF0000'"

xdotool key Escape
await "the game window" shown "Level 1"
sleep 0.5
shot title
game_window=$(xdotool search --onlyvisible --name '^Level 1$' | head -1)
check "the game window is shown after Esc" test -n "$game_window"
eval "$(xdotool getwindowgeometry --shell "$game_window")"
check "the game window is 568 px wide" test "$WIDTH" = 568
# The playfield lies below the menu bar; find its top from the window's height.
top=$((Y + HEIGHT - 414))
check "the title screen covers the maze" test "$(pixel title $((X + 180)) $((top + 228)))" = 000000

xdotool mousemove $((X + 300)) $((top + 250)) click 1  # the title picture starts a game
sleep 1
shot level1
check "level 1 shows the blue wall g3" test "$(pixel level1 $((X + 180)) $((top + 228)))" = 0000FF
check "the lime frame of g3" test "$(pixel level1 $((X + 168)) $((top + 228)))" = 00FF00
xdotool key Left
sleep 1.5
shot moved
check "the player moved away from its start" test "$(pixel moved $((X + 507)) $((top + 307)))" = 000000

# Help: "?" > "Hilfe", then its OK button.
xdotool mousemove $((X + 110)) $((Y + 10)) click 1
sleep 0.5
xdotool key Down Return
await "the help window" shown Info
sleep 0.5
shot help
help_window=$(xdotool search --onlyvisible --name '^Info$' | head -1)
check "the help window opens" test -n "$help_window"
if [[ -n "$help_window" ]]; then
    eval "$(xdotool getwindowgeometry --shell "$help_window")"
    xdotool mousemove $((X + 213)) $((Y + 356)) click 1
    sleep 1
    check "OK closes the help window" test -z "$(xdotool search --onlyvisible --name '^Info$')"
fi

# "Datei" > "Ende" ends the program with exit code 0.
eval "$(xdotool getwindowgeometry --shell "$game_window")"
xdotool mousemove $((X + 20)) $((Y + 10)) click 1
sleep 0.5
xdotool key Up Return  # the last entry of the menu
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game"
check "Ende exits with code 0" test $? -eq 0

kill -INT "$recorder"
wait "$recorder" 2>/dev/null
# The looping intro music sounded for the four seconds before Esc, then stopped.
sox "$work/sound.wav" "$work/trimmed.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse 2>/dev/null
length=$(soxi -D "$work/trimmed.wav" 2>/dev/null || echo 0)
rms=$(sox "$work/trimmed.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "     sound: ${length}s heard, RMS ${rms:-0}"
check "the intro music was heard, looped, and stopped at Esc" \
    awk -v l="$length" 'BEGIN { exit !(l > 3.0 && l < 6.5) }'
check "the recording is not silent" awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.02) }'
# Where Esc cut the music off: its level in the last millisecond before the silence against
# the 100 ms before. Stopped mid-wave the music keeps its level to the end (a ratio near 1,
# heard as a click); faded out it ends low.
cut=$(sox "$work/sound.wav" -c 1 -t dat - 2>/dev/null | awk '
    !/^;/ { v[n++] = $2 }
    END {
        last = -1
        for (i = n - 1; i >= 0; --i) if (v[i] > 0.01 || v[i] < -0.01) { last = i; break }
        if (last < 4500) { print "1 1"; exit }
        s = 0; for (i = last - 43; i <= last; ++i) s += v[i] * v[i]; tail = sqrt(s / 44)
        s = 0; for (i = last - 4500; i < last - 44; ++i) s += v[i] * v[i]; body = sqrt(s / 4456)
        printf "%.3f %.4f\n", tail / body, (v[last] < 0 ? -v[last] : v[last])
    }')
read -r cut_ratio cut_step <<<"$cut"
echo "     at the cut: level ${cut_ratio} of the music's, last step ${cut_step}"
check "the music ends without a click" awk -v r="${cut_ratio:-1}" 'BEGIN { exit !(r < 0.5) }'

# ---- Under a window manager.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
# A colour's pixel count in a box of a screenshot: count SHOT RRGGBB X Y W H.
count() { convert "$work/$1.png" -crop "$5x$6+$3+$4" -depth 8 txt:- | grep -c "#$2" || true; }
# A window's client box on the screen, as X Y W H.
client_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}'
}
# The width a title bar needs for a title: the text in openbox's bold title font, and room
# for the window icon and up to three buttons.
title_width() {
    echo $(( $(convert -density 96 -font DejaVu-Sans-Bold -pointsize 8 label:"$1" -format %w info:) + 4 * 20 ))
}

QT_QPA_PLATFORM=xcb "$program" >"$work/wuselix-wm.log" 2>&1 &
game=$!
pids+=($game)
await "the intro" shown "Wuselix 1.0"
sleep 2
xdotool key Escape
await "the game window" shown "Level 1"
game_window=$(xdotool search --onlyvisible --name '^Level 1$' | head -1)
check "[wm] the game window is shown" test -n "$game_window"
check "[wm] its title is exactly its caption" test "$(xdotool getwindowname "$game_window")" = "Level 1"
check "[wm] its _NET_WM_NAME too" bash -c "xprop -id $game_window _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = \"Level 1\"'"
# F11 switches to full screen and back; the playfield scales as when maximised.
xdotool key F11
sleep 1
check "[wm] F11 shows the game full screen" bash -c "xprop -id $game_window _NET_WM_STATE | grep -q FULLSCREEN"
read -r _ _ fw fh < <(client_box "$game_window")
check "[wm] full screen fills the screen" test "$fw x $fh" = "1024 x 768"
xdotool key F11
sleep 1
check "[wm] F11 again brings the normal window back" bash -c "! xprop -id $game_window _NET_WM_STATE | grep -q FULLSCREEN"
read -r X Y W H < <(client_box "$game_window")
top=$((Y + H - 414))

# The help window belongs to the game window (transient for it): it stays above it, and a
# task bar shows the program once.
xdotool mousemove $((X + 110)) $((Y + 10)) click 1
sleep 0.5
xdotool key Down Return
await "the help window" shown Info
help_window=$(xdotool search --onlyvisible --name '^Info$' | head -1)
check "[wm] the help window is transient for the game window" \
    bash -c "xprop -id '$help_window' WM_TRANSIENT_FOR | grep -qi \"$(printf '0x%x' "$game_window")\""
read -r hx hy _ _ < <(client_box "$help_window")
xdotool mousemove $((hx + 213)) $((hy + 356)) click 1
sleep 0.5

# Turbo on ("Optionen" > "Turbo"), so that the enemies soon catch a player standing still.
xdotool mousemove $((X + 70)) $((Y + 10)) click 1
sleep 0.5
xdotool key Down Down Return
sleep 0.5
xdotool mousemove $((X + 280)) $((top + 200)) click 1  # the title picture starts a game
sleep 0.3
shot strip
# "Leben:5" in red ends before "Punkte:0" begins at x 144; its black background covers
# nothing of the yellow "P".
check "[wm] the lives caption is drawn left of x 144" test "$(count strip FF0000 "$X" $((top + 384)) 144 30)" -gt 0
check "[wm] nothing of the lives label at x 144 and right of it" test "$(count strip FF0000 $((X + 144)) $((top + 384)) 424 30)" -eq 0
check "[wm] the \"P\" of \"Punkte\" shows at x 144 to 170" test "$(count strip FFFF00 $((X + 144)) $((top + 384)) 26 30)" -gt 0

# The enemy waits below the barrier on the right; down and left the player runs into it and
# loses a life, with a message box.
box=""
for _ in $(seq 20); do
    box=$(xdotool search --onlyvisible --name '^Wuselix 1.0$' 2>/dev/null | head -1)
    [[ -n "$box" ]] && break
    xdotool key Down
    sleep 0.3
    xdotool key Left
    sleep 0.5
done
check "[wm] a life lost shows its message box" test -n "$box"
if [[ -n "$box" ]]; then
    sleep 0.3
    shot box
    read -r _ _ bw _ < <(client_box "$box")
    echo "     message box: ${bw} px wide, its title needs $(title_width "Wuselix 1.0") px"
    check "[wm] the message box shows its whole title" test "$bw" -ge "$(title_width "Wuselix 1.0")"
    # Openbox keeps an iconify button on every dialog whatever the program asks; what the
    # program asks for is no minimise and no maximise button (motif functions and
    # decorations), and the window manager then offers no maximising.
    read -r _ _ _ functions decorations _ < <(xprop -id "$box" _MOTIF_WM_HINTS | tr -d ',')
    check "[wm] the box asks for no minimise and no maximise" \
        test $(( (functions & 0x18) | (decorations & 0x60) )) -eq 0
    check "[wm] the box cannot be maximised" \
        bash -c "! xprop -id $box _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null
fi
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
[[ -n "${WUSELIX_E2E_SHOTS:-}" ]] && cp "$work"/strip.png "$work"/box.png "$WUSELIX_E2E_SHOTS"/ 2>/dev/null

echo "e2e: $failures checks failed"
exit $((failures > 0))
