#!/usr/bin/env bash
# Plays a scripted game on the desktop program into a PulseAudio null sink and records what
# the sink heard: every recording the game asks for must be heard once, in order, whole and
# with about its own length, with no hole in it. Once on the idle machine and once beside
# two busy loops, as on a desktop where a build is running.
# usage: sound.sh WUSELIX RECORDINGS  (RECORDINGS: the folder of the synthesised WAVE files)
set -uo pipefail
program=$(realpath "$1")
recordings=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/harness.sh"

null_sink
xvfb 1024x768
export QT_QPA_PLATFORM=xcb

# What each recording sounds like by itself, measured the same way.
declare -A length quiet
for name in AUTSCH BIM LEBEN START; do
    read -r _ length[$name] quiet[$name] < <(segments "$recordings/$name.wav")
done

# The cues of the script in order; START loops for the four seconds before the silent LEER.
cues=(START AUTSCH AUTSCH AUTSCH LEBEN BIM)

# run LABEL: plays the script once and checks what the sink heard.
run() {
    local label=$1
    parecord --latency-msec=20 --device=testsink.monitor --file-format=wav "$work/$label.wav" &
    local recorder=$!
    sleep 2.5
    timeout 180 "$program" --play "$here/every_sound.wsim" >"$work/$label.log" 2>&1
    local status=$?
    sleep 1
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null
    check "[$label] the game asked for every sound in order (exit $status)" test "$status" -eq 0
    mapfile -t heard < <(segments "$work/$label.wav")
    check "[$label] ${#heard[@]} stretches of sound heard for ${#cues[@]} cues" test "${#heard[@]}" -eq "${#cues[@]}"
    local i want got hole start
    for i in "${!cues[@]}"; do
        read -r start got hole <<<"${heard[$i]:-0 0 0}"
        local name=${cues[$i]}
        want=${length[$name]}
        # START loops from the intro's show until LEER four seconds later, as the clock runs
        local slack=40
        [[ $name = START ]] && want=4000 slack=150
        echo "     $label ${name}: ${got} ms at ${start} ms (alone ${want} ms), quiet inside ${hole} ms (alone ${quiet[$name]} ms)"
        check "[$label] $name is heard whole" test $((got - want)) -le $slack -a $((want - got)) -le $slack
        check "[$label] $name has no hole" test "$hole" -le $((quiet[$name] + 20))
    done
}

run idle
sh -c 'while :; do :; done' & load1=$!
sh -c 'while :; do :; done' & load2=$!
pids+=($load1 $load2)
run loaded
kill "$load1" "$load2"

echo "sound e2e: $failures checks failed"
exit $((failures > 0))
