#!/bin/sh
# Runs a test on an X server of its own with several monitors side by side,
# as a desktop with two or three screens has them: Xorg with the dummy video
# driver, one RandR output of 1920x1080 per monitor, left to right, under a
# window manager. Xvfb cannot stand in: its Xinerama heads all sit at 0,0.
# Where Xorg or its dummy driver cannot start (not installed, not allowed to
# this user), the test is skipped with exit code 77 and says why.
# Usage: under_screens.sh <monitors> <window manager> <program> [arguments]
set -u
count="$1"
wm="$2"
shift 2

skip() {
    echo "SKIP: $*: the test needs Xorg with the dummy video driver (Debian xserver-xorg-video-dummy)" >&2
    exit 77
}

xorg="$(command -v Xorg || true)"
[ -n "$xorg" ] || skip "Xorg is not installed"
driver=""
for dir in /usr/lib/xorg/modules/drivers /usr/lib/x86_64-linux-gnu/xorg/modules/drivers /usr/local/lib/xorg/modules/drivers; do
    [ -e "$dir/dummy_drv.so" ] && driver="$dir/dummy_drv.so"
done
[ -n "$driver" ] || skip "the dummy video driver is not installed"
command -v xrandr >/dev/null 2>&1 || skip "xrandr is not installed"

work="$(mktemp -d "${TMPDIR:-/tmp}/corvane-screens.XXXXXX")"
width=$((1920 * count))
cat >"$work/xorg.conf" <<EOF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1920x1080" 23.53 1920 1952 2040 2072 1080 1106 1108 1135
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $width 1080
    EndSubSection
EndSection
EOF
mkdir -p "$work/conf.d"

# Xorg picks a free display and writes its number to the descriptor given.
"$xorg" -displayfd 3 -noreset -nolisten tcp -sharevts -novtswitch -config "$work/xorg.conf" -configdir "$work/conf.d" \
    -logfile "$work/xorg.log" 3>"$work/display" >"$work/xorg.out" 2>&1 &
xorg_pid=$!
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    kill "$xorg_pid" 2>/dev/null
    wait "$xorg_pid" 2>/dev/null
    rm -rf "$work"
}
tries=0
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xorg_pid" 2>/dev/null; then
        # The first error that tells, without the log's legend and the
        # complaints every run has (no configuration folder, no system bus).
        reason="$(grep -h -E '\] \(EE\) [A-Za-z]' "$work/xorg.log" 2>/dev/null | grep -v -E 'config directory|dbus' | head -n1 | sed 's/^.*(EE) //')"
        cleanup
        skip "Xorg did not start${reason:+ ($reason)}"
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 400 ]; then
        cleanup
        skip "Xorg gave no display within 20 s"
    fi
    sleep 0.05
done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

# One output per monitor, each 1920x1080, side by side from 0,0.
i=0
while [ "$i" -lt "$count" ]; do
    xrandr --addmode "DUMMY$i" 1920x1080 2>/dev/null
    xrandr --output "DUMMY$i" --mode 1920x1080 --pos "$((1920 * i))x0" || { cleanup; skip "output DUMMY$i could not be set up"; }
    i=$((i + 1))
done
monitors="$(xrandr --listmonitors | head -n1 | sed 's/[^0-9]//g')"
if [ "$monitors" != "$count" ]; then
    cleanup
    skip "the X server shows $monitors monitors instead of $count"
fi

ready="$work/wm-ready"
"$wm" --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm_pid=$!
while [ ! -e "$ready" ]; do
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        wm_pid=""
        cleanup
        echo "$wm did not start on $DISPLAY" >&2
        exit 1
    fi
    sleep 0.05
done

"$@"
status=$?
cleanup
exit $status
