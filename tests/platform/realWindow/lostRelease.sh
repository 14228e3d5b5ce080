#!/usr/bin/env bash
# Drives the window probe under a window manager through a drag whose release the window never sees: the window
# minimized with the button down and the button let go while it is away. The drag ends where the pointer last held
# the square, and the square stays there as the pointer moves on. Run under xvfb-run: lostRelease.sh PROBE
set -euo pipefail

log=$(mktemp)
openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
trap 'kill ${probe:-} $window_manager 2>/dev/null || true; rm -f "$log"' EXIT

source "$(dirname "$0")/probeLog.sh"

# A loaded machine, as under the sanitizers with every core busy, can take many seconds to start it.
deadline=$((SECONDS + 40))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || fail "The window manager did not start"
    sleep 0.1
done

env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$1" >"$log" &
probe=$!
expect "ready"
window=$(xdotool search --sync --name "Window probe" | head -1)
xdotool windowactivate --sync "$window" windowmove --sync "$window" 0 0
sleep 0.5
origin=($(xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XY]=//p'))
at() { echo $((origin[0] + $1)) $((origin[1] + $2)); }

# The square lies at 20 20 in the window; pressed at 50 50 and moved by 70 40, it sits at 90 60.
xdotool mousemove $(at 50 50) sleep 0.2 mousedown 1 sleep 0.1 mousemove $(at 80 70) sleep 0.1 mousemove $(at 120 90)
sleep 0.3
xdotool windowminimize --sync "$window"
sleep 0.3
xdotool mouseup 1
sleep 0.3
xdotool windowactivate --sync "$window"
sleep 0.3
xdotool mousemove $(at 300 250) sleep 0.1 mousemove $(at 350 280) sleep 0.3
expect "square dropped at 90 60"
xdotool mousemove $(at 400 300) sleep 0.2 click 1 sleep 0.3
[ "$(grep -c '^square' "$log")" -eq 1 ] || fail "The square moved after its drag had ended"

xdotool windowactivate --sync "$window" key Escape
wait $probe || fail "The probe failed"
probe=
if grep -q '^fault' "$log"; then fail "The probe reported a fault"; fi
