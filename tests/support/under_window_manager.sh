#!/bin/sh
# Runs a test under a window manager on the X server of $DISPLAY, as on any
# desktop: starts the window manager, waits until it manages the screen,
# runs the test, stops the window manager and exits with the test's status.
# Usage: under_window_manager.sh <window manager> <program> [arguments]
set -u
wm="$1"
shift
ready="$(mktemp -u "${TMPDIR:-/tmp}/corvane-wm-ready.XXXXXX")"
# The window manager runs the start-up command once it has taken the screen.
"$wm" --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm_pid=$!
while [ ! -e "$ready" ]; do
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "$wm did not start on $DISPLAY" >&2
        exit 1
    fi
    sleep 0.05
done
rm -f "$ready"
"$@"
status=$?
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null
exit $status
