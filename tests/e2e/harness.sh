# The common ground of the end-to-end runs, sourced by each: a scratch HOME and runtime
# folder, the background processes ended on exit, and check, which counts failures.
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
failures=0
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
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
