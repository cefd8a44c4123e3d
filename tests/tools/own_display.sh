#!/usr/bin/env bash
# Runs a test on an X display of its own (a new Xvfb), bare or under the
# window manager openbox, so that no other test's windows share its screen
# and the window manager meets only this test. Without an X display to start
# from (DISPLAY unset) the test is skipped (77), as the real-window tests are.
#   own_display.sh [--window-manager] COMMAND [ARG...]
set -uo pipefail

window_manager=0
if [[ ${1:-} == --window-manager ]]; then
    window_manager=1
    shift
fi
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: no X display for the real-window test"
    exit 77
fi

work=$(mktemp -d)
server=""
manager=""
child=""
finish() {
    [[ -n $child ]] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
    [[ -n $manager ]] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' INT TERM

# The server writes the number of the display it found free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -s $work/display ]]; then
    echo "could not start an X server:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

if ((window_manager)); then
    # The test waits until the window manager has taken the screen.
    openbox --sm-disable >"$work/manager.log" 2>&1 &
    manager=$!
    export ENERGY_WINDOW_MANAGER=openbox
else
    export ENERGY_WINDOW_MANAGER=none
fi

# In the background, so that a stop signal reaches the trap at once.
"$@" &
child=$!
wait "$child"
code=$?
child=""
if ((window_manager)) && ! kill -0 "$manager" 2>/dev/null; then
    echo "the window manager ended during the test:" >&2
    cat "$work/manager.log" >&2
    ((code == 0)) && code=1
fi
exit "$code"
