#!/usr/bin/env bash
# The Windows program under Wine side by side with the Qt desktop program, both under Xvfb
# and openbox with a PulseAudio null sink: launch to the intro window mapped, CPU while playing (a game
# started, an arrow key a second, 20 s), peak resident size; then wuselix.exe's size and the
# DLLs it imports. Under Wine the figures are split: the program's own process, and Wine's
# processes of the prefix (wineserver, services.exe, winedevice.exe, explorer.exe, …), which
# a second Windows program would share; the X server's CPU is given for both programs.
# Usage: bench/wine_figures.sh [WUSELIX.EXE [WUSELIX]]   (ROUNDS=3, SECONDS_EACH=20)
set -uo pipefail
exe=$(realpath "${1:-build-win/cross/wuselix.exe}")
qt=$(realpath "${2:-build/wuselix}")
rounds=${ROUNDS:-3}
each=${SECONDS_EACH:-20}
source "$(dirname "$0")/../tests/e2e/harness.sh"
export WINEPREFIX=$work/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null; cleanup' EXIT
echo "== a fresh Wine prefix"
wine wineboot -i >/dev/null 2>&1
wineserver -w
null_sink
xvfb 1280x1024
xserver=${pids[-1]}
openbox --sm-disable >/dev/null 2>&1 &  # a window manager gives the focus to the shown window
pids+=($!)
sleep 1

ticks=$(getconf CLK_TCK)
# Of the processes "$@" together: their CPU ticks so far, their peak resident sizes in MiB.
cpu_ticks() { local p; for p; do cat "/proc/$p/stat"; done 2>/dev/null | awk '{s += $14 + $15} END {print s + 0}'; }
peak_mib() { local p; for p; do cat "/proc/$p/status"; done 2>/dev/null | awk '/VmHWM/ {s += $2} END {printf "%.1f", s / 1024}'; }
# The processes of our Wine prefix but the program's own: wineserver and Wine's services.
wine_helpers() {
    local p
    for p in /proc/[0-9]*; do
        [[ ${p#/proc/} == "$1" ]] && continue
        [[ "$(readlink "$p/exe")" == /usr/lib/wine/* ]] || continue
        tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "${p#/proc/}"
    done
}
# The intro window, named as the program, beside the Windows program's taskbar entry.
intro() { visible '^Wuselix 1.0$'; }
# launch COMMAND...: starts it; $launched is the milliseconds until the intro window was
# mapped, $pid the process that owns it.
launch() {
    local start; start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    local window=""
    for _ in $(seq 3000); do window=$(intro) && [[ -n "$window" ]] && break; sleep 0.01; done
    launched=$((($(date +%s%N) - start) / 1000000))
    pid=$(xdotool getwindowpid "$window")
}
# play: Esc on the intro, a new game by a click on the title picture, an arrow key a second
# for $each seconds; $play_pct is the percent of one core the processes "$@" used meanwhile.
play() {
    xdotool windowactivate --sync "$(intro)" 2>/dev/null  # the key goes to the intro once it has the focus
    xdotool key Escape
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Level 1$' 2>/dev/null | head -1) && [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || return 1
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 300)) $((Y + HEIGHT - 414 + 250)) click 1
    sleep 0.5
    local before x_before; before=$(cpu_ticks "$@") x_before=$(cpu_ticks "$xserver")
    for i in $(seq "$each"); do
        xdotool key "$(echo Left Up Right Down | cut -d' ' -f$((i % 4 + 1)))"
        sleep 1
    done
    play_pct=$(percent $(($(cpu_ticks "$@") - before)))
    x_pct=$(percent $(($(cpu_ticks "$xserver") - x_before)))
}
percent() { awk -v t="$1" -v hz="$ticks" -v s="$each" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
stop() { kill "$1"; wait "$1" 2>/dev/null; for _ in $(seq 50); do [[ -e /proc/$1 ]] || break; sleep 0.1; done; }

for round in $(seq "$rounds"); do
    # Cold: no wineserver runs, as after a reboot or a while without a Windows program.
    wineserver -k 2>/dev/null; wineserver -w
    launch wine "$exe"
    cold=$launched
    stop "$pid"
    launch wine "$exe"
    warm=$launched
    mapfile -t helpers < <(wine_helpers "$pid")
    play "$pid" || { echo "round $round: no game window under Wine, left out"; stop "$pid"; continue; }
    exe_cpu=$play_pct exe_x=$x_pct
    exe_rss=$(peak_mib "$pid")
    helpers_rss=$(peak_mib "${helpers[@]}")
    stop "$pid"

    launch env QT_QPA_PLATFORM=xcb "$qt"
    qt_launch=$launched
    play "$pid" || { echo "round $round: no game window of the Qt program, left out"; stop "$pid"; continue; }
    qt_cpu=$play_pct qt_x=$x_pct
    qt_rss=$(peak_mib "$pid")
    stop "$pid"
    echo "round $round: wuselix.exe launch cold $cold ms, warm $warm ms, playing $exe_cpu % (X server $exe_x %)," \
        "peak $exe_rss MiB (Wine's ${#helpers[@]} processes: peak $helpers_rss MiB);" \
        "Qt launch $qt_launch ms, playing $qt_cpu % (X server $qt_x %), peak $qt_rss MiB"
    echo "$cold $warm $exe_cpu $exe_rss $helpers_rss $qt_launch $qt_cpu $qt_rss $exe_x $qt_x" >>"$work/rounds"
done

# Wine's own processes while the game plays: measured once more, by themselves.
launch wine "$exe"
mapfile -t helpers < <(wine_helpers "$pid")
play "${helpers[@]}" || echo "no game window under Wine"
helpers_cpu=$play_pct
echo "Wine's processes beside the program, with their peak resident sizes:"
for p in "${helpers[@]}"; do
    printf '  %s %s MiB\n' "$(tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline" | cut -c1-60)" "$(peak_mib "$p")"
done
stop "$pid"

median() { cut -d' ' -f"$1" "$work/rounds" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
read -r cold warm ec er hr ql qc qr ex qx <<<"$(for c in $(seq 10); do median "$c"; done | xargs)"
x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$exe"
strip -o "$work/stripped" "$qt"
mib() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f MB", b / 1e6 }'; }
echo "median of $(wc -l <"$work/rounds") round(s) of $rounds, $each s of play each, $(nproc) cores:"
echo "| what | wuselix.exe under Wine $(wine --version 2>/dev/null | sed 's/wine-//') | Qt program |"
echo "|---|---|---|"
echo "| launch to the intro window mapped | $cold ms cold (no wineserver yet), $warm ms warm | $ql ms |"
echo "| CPU while playing | $ec % of a core, Wine's other processes $helpers_cpu % | $qc % of a core |"
echo "| the X server's CPU meanwhile | $ex % | $qx % |"
echo "| peak resident size | $er MiB (Wine's other processes together: $hr MiB) | $qr MiB |"
echo "| program file | $(mib "$exe") as built, $(mib "$work/stripped.exe") stripped | $(mib "$qt") as built, $(mib "$work/stripped") stripped, and Qt's libraries |"
echo "DLLs wuselix.exe imports: $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name/ {print $3}' | xargs)"
