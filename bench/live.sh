#!/usr/bin/env bash
# The live desktop game under Xvfb, side by side with a bare Qt window (the floor: a
# 568 x 414 widget repainting a moving square at 62 frames a second) in the same X session
# with a sound server running, as on a player's desktop: launch to the first mapped window,
# CPU while playing and on the title screen (from /proc, 20 s each), peak resident size. Prints each figure, the median over the rounds, and the
# ratios to the floor.
# Usage: bench/live.sh [GAME [FLOOR]]   (ROUNDS=3 by default, SECONDS_EACH=20)
set -euo pipefail
program=$(realpath "${1:-build/wuselix}")
floor=$(realpath "${2:-build/bench/wuselix_floor}")
rounds=${ROUNDS:-3}
each=${SECONDS_EACH:-20}
source "$(dirname "$(realpath "$0")")/../tests/e2e/harness.sh"
null_sink  # the game's sound feed costs its CPU only where a server takes its stream
xvfb 1280x1024

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core that process $1 uses over the next $each seconds, running $2 meanwhile.
cpu_over() {
    local before; before=$(cpu "$1")
    ${2:-sleep $each}
    awk -v t=$(( $(cpu "$1") - before )) -v hz="$ticks" -v s="$each" 'BEGIN { printf "%.3f", 100 * t / hz / s }'
}
peak_mib() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# Every X event line with the moment it arrived.
(xev -root -event substructure | while IFS= read -r line; do echo "$(date +%s%N) $line"; done) >"$work/events" &
pids+=($!)
sleep 0.5
# Starts a program as $pid; $launched is the milliseconds until its first window was mapped.
launch() {
    local start; start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
    pid=$!
    pids+=($pid)
    sleep 3
    launched=$(awk -v s="$start" '$1 > s && /MapNotify/ { printf "%d", ($1 - s) / 1000000; exit }' "$work/events")
}
play() {
    for i in $(seq "$each"); do
        xdotool key "$(echo Left Up Right Down | cut -d' ' -f$((i % 4 + 1)))"
        sleep 1
    done
}

for round in $(seq "$rounds"); do
    launch "$floor"
    f_launch=$launched
    f_cpu=$(cpu_over $pid)
    f_rss=$(peak_mib $pid)
    kill $pid; wait $pid 2>/dev/null || true

    launch "$program"
    g_launch=$launched
    # Without a window manager the keys go to the window under the pointer: the intro's
    # corner, where it stands unmaximised.
    xdotool mousemove 100 100 key Escape
    sleep 1
    g_title=$(cpu_over $pid)
    window=$(xdotool search --onlyvisible --name '^Level 1$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 300)) $((Y + HEIGHT - 414 + 250)) click 1
    g_play=$(cpu_over $pid play)
    g_rss=$(peak_mib $pid)
    kill $pid; wait $pid 2>/dev/null || true
    echo "round $round: floor launch $f_launch ms, cpu $f_cpu %, peak $f_rss MiB;" \
        "game launch $g_launch ms, title $g_title %, playing $g_play %, peak $g_rss MiB"
    echo "$f_launch $f_cpu $f_rss $g_launch $g_title $g_play $g_rss" >>"$work/rounds"
done

# The median of each column, then the ratios against the floor.
median() { cut -d' ' -f"$1" "$work/rounds" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
read -r fl fc fr gl gt gp gr <<<"$(for c in 1 2 3 4 5 6 7; do median $c; done | xargs)"
echo "median of $rounds round(s), $each s each:"
awk -v fl="$fl" -v fc="$fc" -v fr="$fr" -v gl="$gl" -v gt="$gt" -v gp="$gp" -v gr="$gr" 'BEGIN {
    printf "  CPU while playing:     %.2f %% of a core, floor %.2f %%: %.2f x the floor (target <= 0.5 x)\n", gp, fc, gp / fc
    printf "  CPU on the title:      %.3f %% of a core (target <= 0.1 %%)\n", gt
    printf "  peak resident size:    %.1f MiB, floor %.1f MiB: %.2f x the floor (target <= 1.3 x)\n", gr, fr, gr / fr
    printf "  launch to first map:   %d ms, floor %d ms: floor + %d ms (target <= floor + 20 ms)\n", gl, fl, gl - fl
}'
