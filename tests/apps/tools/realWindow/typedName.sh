#!/usr/bin/env bash
# Types a name into the save dialog in a real window at once after Ctrl+S, as a quick typist does: with no pause
# between the keys, so that they all come before the name field takes the focus, and at 60 ms a key, across that
# moment. Checks that Enter saves under the typed name, in place of the suggested date and time, each time.
#
#   typedName.sh TOOL PROGRAM SHOTS
#
# Run under xvfb-run with a 1366 x 768 screen. TOOL is pavito or corvano. Screenshots of each step go to SHOTS.
set -euo pipefail

tool=$1
program=$(realpath "$2")
SHOTS=$3
LOGS=()
source "$(dirname "$0")/screen.sh"

# Where things are on a maximized window of 1366 x 768, and the colours that show each step has come about.
save_icon="1262 290" save_icon_colour="92 149 204"
empty_spot="700 450"
case $tool in
pavito)
    extension=pavito prefix=PV_
    # The opening dialog asks for the colours first; the red of "Few" shows that it is up.
    opening_choice="254 460" opening_spot="181 430" opening_colour="255 38 38"
    drawer_object="35 128" drawer_colour="255 0 0"
    ;;
corvano)
    extension=corvano prefix=CV_
    opening_choice=""
    drawer_object="131 316" drawer_colour="148 156 165" # the nickel
    ;;
*)
    fail "No such tool: $tool"
    ;;
esac

use_scratch_home

# The documents saved so far, beside the examples.
saved_documents() {
    ls "$documents" | grep -v '^Examples$' || true
}

start_window_manager
log=$scratch/program.log
LOGS+=("$log")
"$program" >"$log" 2>&1 &
running=$!
await_drawer
# A press on the empty workspace gives the window the keys.
click $empty_spot

for delay in 0 60; do
    echo "== Ctrl+S, then a name at ${delay} ms a key, then Enter"
    name=quickname$delay
    expected=$prefix$name.$extension
    before=$(saved_documents)
    xdotool key ctrl+s type --delay "$delay" "$name"
    xdotool key Return
    await_away saved$delay $save_icon "$save_icon_colour" "The save dialog"
    deadline=$((SECONDS + SCREEN_TIMEOUT))
    until [[ $(saved_documents) != "$before" ]] || ((SECONDS >= deadline)); do
        sleep 0.1
    done
    sleep 0.5 # the file is whole
    [[ $(saved_documents) == "$(printf '%s\n' $before "$expected" | sed '/^$/d' | sort)" ]] ||
        fail "Ctrl+S and $name at ${delay} ms a key saved, beside the examples: $(saved_documents | paste -sd ' ')"
    [[ -s $documents/$expected ]] || fail "$expected is empty"
    await_still saved$delay
done

xdotool key alt+F4
await_exit "$running" "The program, asked to close,"
running=
echo "== Passed"
