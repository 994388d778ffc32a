#!/bin/sh
# Runs a test under a window manager on the X server of $DISPLAY, as on any
# desktop: starts the window manager, waits until it manages the screen,
# runs the test, stops the window manager and exits with the test's status.
# Usage: under_window_manager.sh <window manager> <program> [arguments]
# The window manager is a program name or path (openbox, kwin_x11, …). One
# that is not installed skips the test: status 77, with a line saying so.
set -u
wm="$1"
shift
if ! command -v "$wm" >/dev/null 2>&1; then
    case "$(basename "$wm")" in
        kwin_x11) package=kwin-x11 ;;
        *) package=$(basename "$wm") ;;
    esac
    echo "SKIPPED: the window manager $wm is not installed (Debian package $package)"
    exit 77
fi
ready="$(mktemp -u "${TMPDIR:-/tmp}/corvane-wm-ready.XXXXXX")"
log="$(mktemp "${TMPDIR:-/tmp}/corvane-wm-log.XXXXXX")"
start_wm() {
    case "$(basename "$wm")" in
        openbox)
            # Runs the start-up command once it has taken the screen.
            "$wm" --sm-disable --startup "touch $ready" >"$log" 2>&1 &
            ;;
        kwin_x11)
            # Without compositing (drawn on the processor on a virtual server)
            # and without asking the session bus for services it can do without.
            env -u QT_SCALE_FACTOR KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb "$wm" --replace >"$log" 2>&1 &
            ;;
        *)
            "$wm" >"$log" 2>&1 &
            ;;
    esac
    wm_pid=$!
}
# A window manager that runs no start-up command is ready once it names its
# check window on the root (what WindowManagerRunning() in the tests asks).
managed() {
    [ -e "$ready" ] && return 0
    [ "$(basename "$wm")" = openbox ] && return 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
# A manager that quits while it starts (KWin did, once, on a loaded machine)
# is started again, up to three times, all within CORVANE_WM_START_SECONDS
# (120 by default: a loaded machine starts KWin in seconds, never minutes);
# what it said is shown when it never manages the screen.
give_up() {
    echo "$wm did not manage $DISPLAY $1; it said:" >&2
    cat "$log" >&2
    rm -f "$log" "$ready"
    kill "$wm_pid" 2>/dev/null
    exit 1
}
tries=3
deadline=$(( $(date +%s) + ${CORVANE_WM_START_SECONDS:-120} ))
start_wm
while ! managed; do
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        tries=$((tries - 1))
        [ "$tries" -le 0 ] && give_up "after three starts"
        start_wm
    fi
    [ "$(date +%s)" -ge "$deadline" ] && give_up "within ${CORVANE_WM_START_SECONDS:-120} s"
    sleep 0.05
done
rm -f "$ready" "$log"
"$@"
status=$?
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null
exit $status
