#!/usr/bin/env bash
# Closes one program's window by the window manager's close button after a lesson's drawing has changed since it was
# saved, as a teacher does who moves or throws away a stroke at the end of a lesson: the program asks first. A stroke
# moved with the drawing panel's select tool, one thrown away with its bin while selected, and in French every
# drawing cleared with the bin after its question each make the close ask.
#
#   closingAfterDrawing.sh TOOL PROGRAM SHOTS
#
# Run under xvfb-run with a 1366 x 768 screen. TOOL is pavito or corvano. Screenshots of each step go to SHOTS.
set -euo pipefail

source "$(dirname "$0")/screen.sh" "$@"

# Where things are on a maximized window of 1366 x 768, and the colours that show each step has come about.
close_button="1356 9"
question_title="450 318" question_title_colour="33 87 176"
save_icon="1262 290" save_icon_colour="92 149 204"
pencil_button="654 52"
select_tool="432 731" bin="933 731"
clear_question="680 520" clear_question_colour="255 255 255" clear_yes="543 458"
stroke_from="600 400" stroke_to="800 450" on_stroke="700 425"
moved_to="700 575"
stroke_colour="255 165 0"
nothing_drawn="1000 250"

use_scratch_home
start_window_manager

# start NAME [ARGUMENT...]: starts the program, keeps its pid in `running` and waits for it to take input.
start() {
    start_program "$@"
    await_drawer
}

is_running() { kill -0 "$running" 2>/dev/null; }

# draw_stroke: a stroke with the pencil that the pencil button brings along with the drawing panel.
draw_stroke() {
    click $pencil_button
    sleep 1
    drag $stroke_from $stroke_to
    await drawn $on_stroke "$stroke_colour" "The stroke"
}

# choose_select_tool: the drawing panel brought back by the pencil button, with its select tool.
choose_select_tool() {
    click $pencil_button
    sleep 1
    click $select_tool
    sleep 1
}

# save_as NAME: the drawing panel put away by the pencil button, then Ctrl+S, the name typed and Enter; waits for
# the file.
save_as() {
    click $pencil_button
    sleep 1
    xdotool key ctrl+s
    await "saveDialog$1" $save_icon "$save_icon_colour" "The save dialog"
    await_still "saveDialog$1"
    xdotool key ctrl+a type --delay 50 "$1.$extension"
    xdotool key Return
    wait_for 20 "Saving made no file; the folder holds: $(ls -A "$documents" 2>/dev/null)" \
        test -f "$documents/$1.$extension"
    await_away "saved$1" $save_icon "$save_icon_colour" "The save dialog"
    sleep 1
}

# drawing_y FILE: where the first drawing of a saved document lies from the top.
drawing_y() {
    xmllint --xpath "string(/$root_element/annotationArray/_0annotationArray[1]/y)" "$1"
}

# expect_the_close_to_ask NAME: the close button brings the question, and the program goes on.
expect_the_close_to_ask() {
    click $close_button
    await "$1" $question_title "$question_title_colour" "The question before closing over $1"
    await_still "$1"
    is_running || fail "The program ended over $1 without a question (see $SHOTS/$1.png)"
}

echo "== A stroke moved with the select tool after a save: the close asks, Escape keeps the window"
start english
draw_stroke
save_as Drawn
choose_select_tool
drag $on_stroke $moved_to
await moved $moved_to "$stroke_colour" "The moved stroke"
expect_the_close_to_ask strokeMoved
xdotool key Escape
await_away escaped $question_title "$question_title_colour" "The question"
sleep 1
is_running || fail "The program ended on Escape"

echo "== Saved where it was moved, then thrown away with the bin while selected: the close asks, Don't Save ends"
save_as Moved
saved=$(drawing_y "$documents/Drawn.$extension") moved=$(drawing_y "$documents/Moved.$extension")
[[ -n $saved && -n $moved && $saved != "$moved" ]] ||
    fail "The stroke was saved at $saved and, once moved, at $moved: $(cat "$documents/Moved.$extension")"
choose_select_tool
click $moved_to
sleep 1
click $bin
await_away thrownAway $moved_to "$stroke_colour" "The stroke thrown away"
expect_the_close_to_ask strokeThrownAway
xdotool key 1 # the first answer, Don't Save
await_exit "$running" "The program, closed without saving,"
running=

echo "== In French, every drawing cleared with the bin after its question: the close asks"
start french --languageFromSWFPlayer=fr
draw_stroke
save_as Dessin
choose_select_tool
click $nothing_drawn
sleep 1
click $bin
await clearQuestion $clear_question "$clear_question_colour" "The question before clearing the drawings"
await_still clearQuestion
click $clear_yes
await_away cleared $on_stroke "$stroke_colour" "The cleared stroke"
expect_the_close_to_ask drawingsCleared
xdotool key 1 # Ne pas enregistrer
await_exit "$running" "The program, closed without saving,"
running=
echo "== Passed"
