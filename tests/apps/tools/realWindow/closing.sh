#!/usr/bin/env bash
# Closes one program's window by the window manager's close button, as a teacher does at the end of a lesson: over
# unsaved work the program asks first, in English and in French; Escape keeps the window and the work, Save writes
# the lesson through the save dialog and ends, Don't Save ends without a file. With the tile tool's test program, a
# long lesson is opened, saved under the name the dialog suggests and the window closed at once, while the file is
# still being written: the program ends only once the file is whole; and the same with a terminate signal instead of
# the close, as at the end of a session, after which the file opens again. A document handed over by a second launch
# while the question shows keeps the window and opens once the question is answered.
#
#   closing.sh TOOL PROGRAM SHOTS [LESSON_WRITER]
#
# Run under xvfb-run with a 1366 x 768 screen. TOOL is pavito or corvano; LESSON_WRITER is the tile tool's test
# program, which writes the long lesson. Screenshots of each step go to SHOTS.
set -euo pipefail

lesson_writer=${4:-}
source "$(dirname "$0")/screen.sh" "$@"

# Where things are on a maximized window of 1366 x 768, and the colours that show each step has come about.
close_button="1356 9"
undo_button="1089 52" undo_enabled_colour="88 139 200"
question_title="450 318" question_title_colour="33 87 176"
save_icon="1262 290" save_icon_colour="92 149 204"
confirm_title="420 287" confirm_title_colour="33 87 176" confirm_open_button="568 474"

use_scratch_home

# close_window: presses the close button of the window's title bar, which the window manager draws.
close_window() {
    click $close_button
}

is_running() { kill -0 "$running" 2>/dev/null; }

# place_object NAME: waits for the program to start and drags an object out of the drawer.
place_object() {
    if [[ -n $opening_choice ]]; then
        await "$1Opening" $opening_spot "$opening_colour" "The opening dialog"
        await_still "$1Opening"
        click $opening_choice
    fi
    await "$1Started" $drawer_object "$drawer_colour" "The drawer"
    await_still "$1Started"
    background=$(colour_at "$1Started" $drop_point)
    drag $drawer_object $drop_point
    await_away "$1Dropped" $drop_point "$background" "The drop point"
    sleep 1 # the object settles on its place
    shoot "$1Dropped"
}

# elements FILE: the number of elements that a saved document holds.
elements() {
    xmllint --xpath "count(/$root_element/elementsArray/*)" "$1"
}

# undo_enabled: whether the undo button shows as one that can be pressed, as once a lesson with steps has loaded.
undo_enabled() {
    shoot longOpened
    near "$(colour_at longOpened $undo_button)" "$undo_enabled_colour"
}

saved_files() {
    find "$documents" -maxdepth 1 -type f | wc -l
}

echo "== Close over unsaved work: the question; Escape keeps the window and the work"
start_window_manager
start_program english
place_object english
object=$(colour_at englishDropped $drop_point)
close_window
await questionInEnglish $question_title "$question_title_colour" "The question before closing"
await_still questionInEnglish
xdotool key Escape
await_away escaped $question_title "$question_title_colour" "The question"
sleep 1
is_running || fail "The program ended on Escape"
[[ $(colour_at escaped $drop_point) == "$object" ]] || near "$(colour_at escaped $drop_point)" "$object" ||
    fail "The work went with the question (see $SHOTS/escaped.png)"

echo "== Close again and answer Save: the save dialog, then the end once the file is written"
close_window
await askedAgain $question_title "$question_title_colour" "The question before closing"
await_still askedAgain
xdotool key Return
await saveDialog $save_icon "$save_icon_colour" "The save dialog"
await_still saveDialog
xdotool key ctrl+a type --delay 50 "Closing.$extension"
xdotool key Return
await_exit "$running" "The program, closed after saving,"
running=
[[ -f $documents/Closing.$extension ]] || fail "Saving before closing made no file; the folder holds: $(ls -A "$documents")"
[[ $(elements "$documents/Closing.$extension") == 1 ]] ||
    fail "The file saved before closing does not hold the one object: $(cat "$documents/Closing.$extension")"

echo "== In French: the question, and Don't Save ends without a file"
files_before=$(saved_files)
start_program french --languageFromSWFPlayer=fr
place_object french
close_window
await questionInFrench $question_title "$question_title_colour" "The question before closing, in French"
await_still questionInFrench
xdotool key 1 # the first answer, Ne pas enregistrer
await_exit "$running" "The program, closed without saving,"
running=
[[ $(saved_files) == "$files_before" ]] || fail "Closing without saving wrote a file: $(ls -A "$documents")"

echo "== A document handed over while the question shows keeps the window, which opens it once the question is answered"
start_program handedOver
place_object handedOver
close_window
await questionBeforeHandOver $question_title "$question_title_colour" "The question before closing"
await_still questionBeforeHandOver
example=$(find "$documents/Examples" -maxdepth 1 -type f -name "*.$extension" | sort | head -n 1)
[[ -n $example ]] || fail "There is no example to hand over in $documents/Examples"
second_log=$scratch/second.log
LOGS+=("$second_log")
timeout "$SCREEN_TIMEOUT" "$program" "$example" >"$second_log" 2>&1 || fail "The second launch failed with status $?"
sleep 6 # longer than the waits before a handed-over document asks
shoot handOverDuringQuestion
near "$(colour_at handOverDuringQuestion $question_title)" "$question_title_colour" ||
    fail "The question went when the document was handed over (see $SHOTS/handOverDuringQuestion.png)"
xdotool key 1 # Don't Save, which now closes nothing
sleep 1
is_running || fail "Don't Save ended the program although a document was handed over after the close"
await confirmHandedOver $confirm_title "$confirm_title_colour" "The question before opening the handed-over document"
await_still confirmHandedOver
click $confirm_open_button
await_away handedOverOpened $confirm_title "$confirm_title_colour" "The question before opening"
sleep 2 # the document loads
shoot handedOverOpened
is_running || fail "The program ended as the handed-over document opened"
# The document opened and left alone holds nothing unsaved: the window closes at once.
close_window
await_exit "$running" "The program, closed over the handed-over document,"
running=

if [[ -n $lesson_writer ]]; then
    echo "== A close while the file of a long lesson is written waits for the whole file"
    lesson=$documents/Long.$extension
    mkdir -p "$documents"
    VELMORA_LONG_LESSON=$lesson "$lesson_writer" --gtest_also_run_disabled_tests \
        --gtest_filter='*DISABLED_WritesALongLesson' >"$scratch/writer.log" 2>&1 ||
        fail "The long lesson was not written: $(tail -20 "$scratch/writer.log")"
    tiles=$(elements "$lesson")
    start_program long "$lesson"
    # The lesson loads behind the busy ring, whose wheel stands still, until its steps can be undone.
    wait_for 120 "The long lesson did not load (see $SHOTS/longOpened.png)" undo_enabled
    sleep 2
    await_still longOpened
    # Enter saves under the suggested name, and the close follows at once, while the text is still being written.
    xdotool key ctrl+s sleep 0.4 key Return mousemove $close_button click 1
    [[ -z $(find "$documents" -maxdepth 1 -name "PV_*.$extension") ]] ||
        fail "The long lesson's file was written before the window was closed: the lesson is too short to tell"
    sleep 0.2
    shoot closedWhileWriting
    await_exit "$running" "The program, closed while the long lesson was written,"
    running=
    written=$(find "$documents" -maxdepth 1 -name "PV_*.$extension")
    [[ -n $written ]] || fail "The long lesson's save made no file; the folder holds: $(ls -A "$documents")"
    xmllint --noout "$written" || fail "The long lesson's file is not whole"
    [[ $(elements "$written") == "$tiles" ]] || fail "The long lesson's file holds $(elements "$written") tiles, not $tiles"

    echo "== A terminate signal while the file of a long lesson is written ends the program once the file is whole"
    mv "$written" "$scratch/closed.$extension"
    start_program terminated "$lesson"
    wait_for 120 "The long lesson did not load (see $SHOTS/longOpened.png)" undo_enabled
    sleep 2
    await_still longOpened
    xdotool key ctrl+s sleep 0.4 key Return sleep 0.3
    [[ -z $(find "$documents" -maxdepth 1 -name "PV_*.$extension") ]] ||
        fail "The long lesson's file was written before the signal: the lesson is too short to tell"
    kill -TERM "$running"
    await_exit "$running" "The program, sent a terminate signal while the long lesson was written,"
    running=
    written=$(find "$documents" -maxdepth 1 -name "PV_*.$extension")
    [[ -n $written ]] || fail "The terminate signal dropped the named save; the folder holds: $(ls -A "$documents")"
    xmllint --noout "$written" || fail "The long lesson's file, written at the end of the session, is not whole"
    [[ $(elements "$written") == "$tiles" ]] ||
        fail "The file written at the end of the session holds $(elements "$written") tiles, not $tiles"
    start_program reopened "$written"
    wait_for 120 "The file written at the end of the session did not open (see $SHOTS/longOpened.png)" undo_enabled
    kill -TERM "$running"
    await_exit "$running" "The program, sent a terminate signal with nothing being written,"
    running=
fi
echo "== Passed"
