#!/usr/bin/env bash
# Drives the window probe with real mouse and key events. Run under xvfb-run: drive.sh PROBE
set -euo pipefail

log=$(mktemp)
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb QT_IM_MODULE=compose LC_ALL=C.UTF-8 \
    "$1" /some/document >"$log" &
probe=$!
trap 'kill $probe 2>/dev/null || true; rm -f "$log"' EXIT

source "$(dirname "$0")/probeLog.sh"

wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/$probe/status; }

expect "invoked /some/document"
expect "ready"
window=$(xdotool search --name "Window probe")
xdotool windowmove --sync "$window" 0 0 windowfocus --sync "$window"

xdotool mousemove 50 50 click 1
expect "square at 20 20"
xdotool mousedown 1 mousemove 100 80 mousemove 250 130 mouseup 1
expect "square at 220 100"
xdotool mousemove 500 50 mousedown 1 mousemove 700 50 mouseup 1
expect "up 700"
# A notch upward and one downward: whole steps, the notch, and no pixels from a mouse wheel.
xdotool mousemove 500 50 click 4
expect "wheel 3 1 0"
xdotool click 5
expect "wheel -3 -1 0"

xdotool key shift+0 KP_Add
expect "key 16 true"
expect "key 48 true"
expect "key 107 false"

xdotool keydown z sleep 1.2 keyup z
expect "keyUp 90"
[ "$(grep -cx 'key 90 false' "$log")" -gt 1 ] || fail "A held key did not repeat"
[ "$(grep -cx 'keyUp 90' "$log")" -eq 1 ] || fail "A held key was released between repeats"

# Each stretch of quiet gets several tries, since a busy machine may still be catching up.
idle=false
for _ in $(seq 10); do
    before=$(wakeups)
    sleep 0.5
    [ "$(wakeups)" = "$before" ] && idle=true && break
done
$idle || fail "The idle program kept waking"

setxkbmap us -variant intl
xdotool mousemove 100 320 click 1 key c a f dead_acute e
expect "text café"

xdotool windowsize "$window" 800 500
expect "size 800 500"
# The window fills its stage once, when it first shows, whatever exposures and resizes follow.
[ "$(grep -cx 'invoked /some/document' "$log")" -eq 1 ] || fail "The stage was filled more than once"

xdotool key Escape
wait $probe || fail "The probe failed"
if grep -q '^fault' "$log"; then fail "The probe reported a fault"; fi
