#!/usr/bin/env bash
# Types a name into the save dialog in a real window at once after Ctrl+S, as a quick typist does: with no pause
# between the keys, so that they all come before the name field takes the focus, and at 60 ms a key, across that
# moment; and one of keys that act on the work. Checks that Enter saves under the typed name, in place of the
# suggested date and time, each time.
#
#   typedName.sh TOOL PROGRAM SHOTS
#
# Run under xvfb-run with a 1366 x 768 screen. TOOL is pavito or corvano. Screenshots of each step go to SHOTS.
set -euo pipefail

source "$(dirname "$0")/screen.sh" "$@"

# Where things are on a maximized window of 1366 x 768, and the colours that show each step has come about.
save_icon="1262 290" save_icon_colour="92 149 204"
empty_spot="700 450"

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

# Each typing: the delay between keys, what is typed and the name saved under. The last holds keys that are
# shortcuts on the work behind, and "=", which no name takes.
for typing in "0 quickname0 quickname0" "60 quickname60 quickname60" "0 vh=c-5 vhc-5"; do
    read -r delay name kept <<<"$typing"
    echo "== Ctrl+S, then $name at ${delay} ms a key, then Enter"
    expected=$prefix$kept.$extension
    before=$(saved_documents)
    xdotool key ctrl+s type --delay "$delay" "$name"
    xdotool key Return
    await_away "saved$kept" $save_icon "$save_icon_colour" "The save dialog"
    deadline=$((SECONDS + SCREEN_TIMEOUT))
    until [[ $(saved_documents) != "$before" ]] || ((SECONDS >= deadline)); do
        sleep 0.1
    done
    sleep 0.5 # the file is whole
    [[ $(saved_documents) == "$(printf '%s\n' $before "$expected" | sed '/^$/d' | sort)" ]] ||
        fail "Ctrl+S and $name at ${delay} ms a key saved, beside the examples: $(saved_documents | paste -sd ' ')"
    [[ -s $documents/$expected ]] || fail "$expected is empty"
    await_still "saved$kept"
done
# The work shows as it did after the first save: no key typed for a name reached it.
[[ $(compare -metric AE "$SHOTS/savedquickname0.png" "$SHOTS/savedvhc-5.png" null: 2>&1) == 0 ]] ||
    fail "The work changed while names were typed (see $SHOTS/savedvhc-5.png)"

xdotool key alt+F4
await_exit "$running" "The program, asked to close,"
running=
echo "== Passed"
