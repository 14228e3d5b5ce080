#!/usr/bin/env bash
# A short lesson in one program's real window, for scripts/thread-check to run on the program built under
# ThreadSanitizer: the toolkit's event loop, its timers and its X connection's thread, with real input. Drags an object
# out of the drawer, chooses a photo through the picture button in the desktop's file dialog, which the background
# worker reads and decodes, saves the lesson with Ctrl+S, a name and Enter, undoes the photo and hands the saved
# document over from a second launch, whose photo the worker decodes again. Fails on any report of the sanitizer, in
# the program or in the second launch: each ends at the first with a status of its own, and their logs are searched.
#
#   threadChecked.sh TOOL PROGRAM SHOTS
#
# Run under xvfb-run with a 1366 x 768 screen, with TSAN_OPTIONS set as scripts/thread-check sets them. TOOL is pavito
# or corvano. Screenshots of each step go to SHOTS.
set -euo pipefail

source "$(dirname "$0")/screen.sh" "$@"

# Where things are on a maximized window of 1366 x 768, and the colours that show each step has come about.
picture_button="711 52"
save_icon="1262 290" save_icon_colour="92 149 204"
confirm_title="420 287" confirm_title_colour="33 87 176" confirm_open_button="568 474"
# The photo, red on its left half and blue on its right, comes in selected at the middle of the workspace; these spots
# lie on each half, away from the frame's handles.
photo_left="520 500" photo_left_colour="255 0 0"
photo_right="845 500" photo_right_colour="0 0 255"
photo_width=1600

use_scratch_home
document=$documents/Threads.$extension
photo=$scratch/photo.jpg
convert -size $((photo_width / 2))x1200 xc:'#ff0000' -size $((photo_width / 2))x1200 xc:'#0000ff' +append \
    -quality 90 "$photo"

# alive STEP: the program is still running at the step; one that a report ended fails, showing the report.
alive() {
    kill -0 "$running" 2>/dev/null && return
    local status=0
    wait "$running" || status=$?
    running=
    fail "The program ended during $1 with status $status"
}

# Every look at the screen first sees that the program still runs, so that a report fails the run at once, not at the
# end of a wait.
shoot() {
    [[ -z $running ]] || alive "the wait for $1"
    import -silent -window root "$SHOTS/$1.png"
}

has_file_dialog() { xdotool search --onlyvisible --pid "$running" --name '^Open$' >/dev/null; }

# await_photo NAME WHAT: waits for both halves of the photo to show.
await_photo() {
    await "$1" $photo_left "$photo_left_colour" "$2"
    await "$1" $photo_right "$photo_right_colour" "$2"
}

start_window_manager
log=$scratch/program.log
LOGS+=("$log")
"$program" >"$log" 2>&1 &
running=$!

echo "== Drag an object out of the drawer"
await_drawer
background=$(colour_at started $drop_point)
drag $drawer_object $drop_point
await_away dropped $drop_point "$background" "The drop point"

echo "== Choose a photo in the file dialog, read and decoded on the worker"
click $picture_button
wait_for "$SCREEN_TIMEOUT" "The file dialog did not open" has_file_dialog
sleep 1 # the dialog takes the keys once it shows
xdotool type --delay 20 "$photo"
xdotool key Return
await_photo photo "The chosen photo"

echo "== Save with Ctrl+S, a name and Enter"
xdotool key ctrl+s
await saveDialog $save_icon "$save_icon_colour" "The save dialog"
xdotool key ctrl+a type --delay 50 "Threads.$extension"
xdotool key Return
wait_for "$SCREEN_TIMEOUT" "Saving made no $document" test -s "$document"
await_away saved $save_icon "$save_icon_colour" "The save dialog"
sleep 0.5 # the file is whole
[[ $(xmllint --xpath "count(/$root_element/elementsArray/*)" "$document") == 1 ]] ||
    fail "The saved document does not hold the one object dragged: $(head -c 2000 "$document")"
[[ $(xmllint --xpath "string(//imageFileCatalog/*[1]/width)" "$document") == "$photo_width" ]] ||
    fail "The saved document does not hold the photo: $(head -c 2000 "$document")"

echo "== Undo the photo and hand the document over from a second launch"
xdotool key ctrl+z
await_away undone $photo_left "$photo_left_colour" "The undone photo"
second_log=$scratch/second.log
LOGS+=("$second_log")
timeout "$SCREEN_TIMEOUT" "$program" "$document" >"$second_log" 2>&1 || fail "The second launch failed with status $?"
# As there is work to lose, it asks first.
await question $confirm_title "$confirm_title_colour" "The question before opening"
await_still question
click $confirm_open_button
await_photo handedOver "The photo of the handed-over document"
await_still handedOver

xdotool key alt+F4
await_exit "$running" "The program, asked to close,"
running=
reports=$(grep -l 'ThreadSanitizer' "${LOGS[@]}" || true)
[[ -z $reports ]] || fail "ThreadSanitizer reported in $reports"
echo "== Passed"
