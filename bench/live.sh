#!/usr/bin/env bash
# The live desktop game under Xvfb: time from launch to the first mapped window, CPU use
# while playing and on the title screen (from /proc, 20 s each), and the peak resident size.
set -euo pipefail
program=$(realpath "${1:-build/wuselix}")
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb ${game:-} ${spy:-} 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Every X event line with the moment it arrived.
(xev -root -event substructure | while IFS= read -r line; do echo "$(date +%s%N) $line"; done) >"$work/events" &
spy=$!
sleep 0.5
start=$(date +%s%N)
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
game=$!
sleep 3
mapped=$(awk '/MapNotify/ {print $1; exit}' "$work/events")
echo "launch to first mapped window: $(( (mapped - start) / 1000000 )) ms"

xdotool key Escape
sleep 1
before=$(cpu $game)
sleep 20
echo "title screen: $(awk -v t=$(( $(cpu $game) - before )) -v hz=$ticks 'BEGIN { printf "%.2f", 100 * t / hz / 20 }') % of one core"

window=$(xdotool search --onlyvisible --name '^Level 1$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 300)) $((Y + HEIGHT - 414 + 250)) click 1
before=$(cpu $game)
for i in $(seq 20); do
    xdotool key "$(echo Left Up Right Down | cut -d' ' -f$((i % 4 + 1)))"
    sleep 1
done
echo "playing: $(awk -v t=$(( $(cpu $game) - before )) -v hz=$ticks 'BEGIN { printf "%.2f", 100 * t / hz / 20 }') % of one core"
echo "peak resident size: $(awk '/VmHWM/ {printf "%.1f MiB", $2 / 1024}' /proc/$game/status)"
