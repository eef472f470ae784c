# The common ground of the end-to-end runs, sourced by each: a scratch HOME and runtime
# folder, the background processes ended on exit, and check, which counts failures.
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
failures=0
pids=()
cleanup() {
    [[ "${WINEPREFIX:-}" == "$work"/* ]] && { wineserver -k 2>/dev/null || true; }
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null
    rm -rf "$work" || true
}
trap cleanup EXIT
check() {  # check WHAT CONDITION...
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
# await WHAT CONDITION...: runs CONDITION every tenth of a second until it holds, for at most
# a minute; a busy machine may be slow, but a broken program must not stall the run.
await() {
    local what=$1; shift
    for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
    echo "     gave up waiting for $what"
    return 1
}
# shown TITLE: whether a window with exactly this title is on the screen.
shown() { [[ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)" ]]; }
# visible NAME: a window on the screen whose name matches; the Windows program's taskbar
# entry, of no size, is none.
visible() {
    local w
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ "$(xwininfo -id "$w" | awk '/Width:/ {print $NF}')" -gt 1 ]] && echo "$w" && return
    done
}
# xvfb WIDTHxHEIGHT: an X server of this run as DISPLAY, on a display number the server
# picks itself: other runs may share the machine.
xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$work/display")
}
# wine_prefix: a fresh Wine prefix of this run as WINEPREFIX, ready and quiet; its server
# ends with the run. Start the X server first: Wine's desktop process opens its windows on
# the display it finds then.
wine_prefix() {
    export WINEPREFIX=$work/wine WINEDEBUG=-all
    wine wineboot -i >/dev/null 2>&1
    wineserver -w
}
# null_sink: a sound server of this run whose default sink is the null sink testsink; what
# it plays is recorded from testsink.monitor.
null_sink() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
        -L "module-null-sink sink_name=testsink" -L module-native-protocol-unix >"$work/pulse.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl set-default-sink testsink
}
# The stretches of sound in a WAVE file, one line each: its start, its length and the
# longest quiet moment inside it, in ms. Sound is a 10 ms window louder than -40 dBFS; quiet
# under a second long lies inside a stretch, longer quiet ends it.
segments() {
    sox "$1" -c 1 -r 44100 -t dat - 2>/dev/null | awk '
        !/^;/ { sum += $2 * $2; if (++n == 441) { loud[w++] = sqrt(sum / 441) > 0.01; sum = 0; n = 0 } }
        END {
            first = -1
            for (i = 0; i <= w; ++i) {
                if (i < w && !loud[i]) continue
                if (first >= 0 && (i == w || i - last > 100)) {
                    printf "%d %d %d\n", first * 10, (last - first + 1) * 10, hole * 10
                    first = -1
                }
                if (i == w) break
                if (first < 0) { first = i; hole = 0 }
                else if (i - last - 1 > hole) hole = i - last - 1
                last = i
            }
        }'
}
