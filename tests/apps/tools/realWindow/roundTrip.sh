#!/usr/bin/env bash
# Drives one program in a real window with real input, as a teacher would: drags an object out of the drawer,
# saves it through the in-app dialog, undoes the drop and opens the document again through the in-app dialog, and
# quits; opens the document from the command line, as a file manager does with a desktop entry's Exec line; then
# hands the document over from a second launch to the running window, minimized from maximized and from a size of
# its own, and to a window that is still starting; and hands one over while the save dialog is up, which waits until
# the name typed has saved the lesson whole.
# Checks the saved document, the examples copied into the documents folder, and the screen at every step.
#
#   roundTrip.sh TOOL PROGRAM SHOTS [DESKTOP_ENTRY]
#
# Run under xvfb-run with a 1366 x 768 screen. TOOL is pavito or corvano. With DESKTOP_ENTRY, documents are opened
# through its Exec line, with the program's folder first on the PATH; otherwise by PROGRAM itself. Screenshots of
# each step go to SHOTS.
set -euo pipefail

desktop_entry=${4:-}
source "$(dirname "$0")/screen.sh" "$@"

# Where things are on a maximized window of 1366 x 768, and the colours that show each step has come about.
undo_button="1089 52"
settings_button="1332 52"
name_field="600 298"
save_icon="1262 290" save_icon_colour="92 149 204"
confirm_title="420 287" confirm_title_colour="33 87 176" confirm_open_button="568 474"
open_dialog_title="420 115" open_dialog_title_colour="33 87 176" first_document="300 197"
case $tool in
pavito)
    examples_tag=Pavito
    # The settings dialog has tabs, and remembers the one last shown.
    file_tab="1274 152" settings_title="950 110" settings_title_colour="33 87 176"
    save_button="1217 355" save_button_frame="1197 346" save_button_colour="71 115 189"
    open_button="1217 221" open_button_frame="1197 212" open_button_colour="79 105 129"
    saved_object="elementColour=16711680"
    ;;
corvano)
    examples_tag=corvano
    file_tab=""
    # The settings dialog grows to fill its box at the top right.
    save_button="1180 611" save_button_frame="1180 583" save_button_colour="92 131 197"
    open_button="1180 433" open_button_frame="1180 405" open_button_colour="92 131 197"
    saved_object="valueInCents=5"
    ;;
*)
    fail "No such tool: $tool"
    ;;
esac

use_scratch_home
document=$documents/RoundTrip.$extension

# How a document is opened: through the desktop entry's Exec line, as a file manager does, or by the program.
if [[ -n $desktop_entry ]]; then
    exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry")
    [[ $exec_line == *' %f' ]] || fail "The desktop entry's Exec line takes no file: $exec_line"
    read -ra opener <<<"${exec_line% %f}"
    PATH=$(dirname "$program"):$PATH
else
    opener=("$program")
fi

# start NAME [DOCUMENT]: starts the program, with the document if one is given, and keeps its pid in `running`.
start() {
    local log=$scratch/$1.log
    LOGS+=("$log")
    if [[ -n ${2:-} ]]; then
        "${opener[@]}" "$2" >"$log" 2>&1 &
    else
        "$program" >"$log" 2>&1 &
    fi
    running=$!
}

quit() {
    xdotool key alt+F4
    await_exit "$running" "$1"
    running=
}

# saved FIELD [DOCUMENT]: the value that the saved document gives a field of its one element.
saved() {
    xmllint --xpath "string(/$root_element/elementsArray/*[1]/$1)" "${2:-$document}"
}

# check_document [DOCUMENT]: the document was saved whole, with the one element dragged.
check_document() {
    local file=${1:-$document}
    [[ -f $file ]] || fail "Saving made no $file; the folder holds: $(ls -A "$documents")"
    [[ $(xmllint --xpath "count(/$root_element/elementsArray/*)" "$file") == 1 ]] ||
        fail "The saved document does not hold one element: $(cat "$file")"
    [[ $(saved "${saved_object%=*}" "$file") == "${saved_object#*=}" ]] ||
        fail "The saved element is not the one dragged ($saved_object): $(cat "$file")"
}

check_examples() {
    local installed
    installed=$(dirname "$program")/../share/velmora/includedFiles/$examples_tag
    [[ -d $installed ]] || fail "There are no examples beside the program, in $installed"
    [[ $(ls "$installed") == "$(ls "$documents/Examples" 2>/dev/null)" ]] ||
        fail "The Examples folder does not hold the examples of $installed"
}

# settings_file_button NAME X Y FRAME_X FRAME_Y "R G B": presses a button of the settings dialog's file rows once
# the spot on its frame shows it.
settings_file_button() {
    click $settings_button
    if [[ -n $file_tab ]]; then
        await "$1" $settings_title "$settings_title_colour" "The settings dialog"
        click $file_tab
    fi
    await "$1" "$4" "$5" "$6" "The settings dialog's button"
    click "$2" "$3"
}

# confirm NAME: answers "Open" to the question that comes before work is replaced.
confirm() {
    await "$1" $confirm_title "$confirm_title_colour" "The question before opening"
    await_still "$1"
    click $confirm_open_button
}

# window_state WINDOW: Normal or Iconic for a window that the window manager looks after, and nothing for others.
window_state() {
    xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'
}

is_iconic() { [[ $(window_state "$window") == Iconic ]]; }
is_shown() { [[ $(window_state "$window") == Normal ]]; }
has_window() { xdotool search --pid "$running" >/dev/null 2>&1; }
is_maximized() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED; }
is_not_maximized() { ! is_maximized; }
size_of() { xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\): *//p' | paste -sd x; }

# find_window: the program's window, the one that the window manager looks after, in `window`.
find_window() {
    local candidate
    for candidate in $(xdotool search --pid "$running"); do
        [[ -z $(window_state "$candidate") ]] || window=$candidate
    done
}

echo "== Drag an object out of the drawer and save it"
start_window_manager
start first
await_drawer
background=$(colour_at started $drop_point)
drag $drawer_object $drop_point
await_away dropped $drop_point "$background" "The drop point"
sleep 1 # the object settles on its place
shoot dropped
object=$(colour_at dropped $drop_point)

settings_file_button settings $save_button $save_button_frame "$save_button_colour"
await saveDialog $save_icon "$save_icon_colour" "The save dialog"
click $name_field
xdotool key ctrl+a type --delay 50 "RoundTrip.$extension"
click $save_icon
wait_for "$SCREEN_TIMEOUT" "Saving made no $document" test -s "$document"
await_away saved $save_icon "$save_icon_colour" "The save dialog"
check_document
check_examples

echo "== Open it again through the in-app dialog"
click $undo_button
await_away undoneBeforeOpen $drop_point "$object" "The undone drop"
settings_file_button openSettings $open_button $open_button_frame "$open_button_colour"
confirm confirmBeforeOpen
await openDialog $open_dialog_title "$open_dialog_title_colour" "The open dialog"
await_still openDialog
click $first_document
await openedInApp $drop_point "$object" "The document opened in the dialog"
quit "The program, asked to close after opening,"

echo "== Open the document with the program closed"
# A file manager passes whatever name the user gave the file.
copy="$documents/Leçon d'été 2.$extension"
cp "$document" "$copy"
start reopened "$copy"
await reopened $drop_point "$object" "The reopened document"
await_still reopened
if [[ -n $desktop_entry ]]; then
    # A panel groups the window under the entry by this name.
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    classes=$(for window in $(xdotool search --pid "$running"); do xprop -id "$window" WM_CLASS; done)
    [[ $classes == *"\"$wm_class\""* ]] || fail "No window has the entry's class $wm_class: $classes"
fi

echo "== Hand a document over to the running window, minimized"
click $undo_button
await_away undone $drop_point "$object" "The undone drop"
find_window
xdotool windowminimize "$window"
wait_for 10 "The window did not minimize" is_iconic
second_log=$scratch/second.log
# A second launch that hands its document over ends at once; the limit only catches one that hangs, and a build
# under the sanitizers on a loaded machine starts slowly.
LOGS+=("$second_log")
timeout "$SCREEN_TIMEOUT" "${opener[@]}" "$copy" >"$second_log" 2>&1 || fail "The second launch failed with status $?"
# The window comes back, and as there is work to lose, it asks first.
confirm confirm
[[ $(window_state "$window") == Normal ]] || fail "The window that took the document is $(window_state "$window")"
await handedOver $drop_point "$object" "The handed-over document"
quit "The program, asked to close after the hand-over,"

echo "== Hand a document over to the running window, minimized from a size of its own"
start ownSize "$copy"
await ownSize $drop_point "$object" "The document opened at launch"
await_still ownSize
find_window
# A double click on the title bar gives the maximized window the size that it had before.
click 683 8
xdotool click 1
wait_for 10 "The window stayed maximized" is_not_maximized
own_size=$(size_of)
xdotool windowminimize "$window"
wait_for 10 "The window did not minimize" is_iconic
timeout "$SCREEN_TIMEOUT" "${opener[@]}" "$copy" >"$second_log" 2>&1 || fail "The second launch failed with status $?"
wait_for "$SCREEN_TIMEOUT" "The window that took the document did not come back" is_shown
sleep 5 # the document loads, and nothing may make the window larger meanwhile
shoot ownSizeHandedOver
is_not_maximized || fail "The window that took the document came back maximized"
[[ $(size_of) == "$own_size" ]] || fail "The window that took the document came back at $(size_of), not $own_size"
quit "The program, asked to close after the hand-over at its own size,"

echo "== Hand a document over from a second launch while the first is still starting"
start starting
wait_for 10 "The program showed no window" has_window
early_log=$scratch/early.log
LOGS+=("$early_log")
timeout "$SCREEN_TIMEOUT" "${opener[@]}" "$copy" >"$early_log" 2>&1 || fail "The early second launch failed with status $?"
shoot earlyHandOver
await handedOverAtStart $drop_point "$object" "The document handed over during the start"
quit "The program, asked to close after the early hand-over,"

echo "== Hand a document over from a second launch while the save dialog is up"
start savingLesson "$copy"
await savingLesson $drop_point "$object" "The document opened at launch"
await_still savingLesson
xdotool key ctrl+s
await handOverSaveDialog $save_icon "$save_icon_colour" "The save dialog"
example=$(find "$documents/Examples" -maxdepth 1 -type f -name "*.$extension" | sort | head -n 1)
[[ -n $example ]] || fail "There is no example to hand over in $documents/Examples"
timeout "$SCREEN_TIMEOUT" "${opener[@]}" "$example" >"$second_log" 2>&1 || fail "The second launch failed with status $?"
sleep 6 # longer than the waits before a handed-over document asks
shoot handOverDuringSave
near "$(colour_at handOverDuringSave $confirm_title)" "$confirm_title_colour" &&
    fail "The question about the handed-over document came over the save dialog (see $SHOTS/handOverDuringSave.png)"
near "$(colour_at handOverDuringSave $save_icon)" "$save_icon_colour" ||
    fail "The save dialog went when the document was handed over (see $SHOTS/handOverDuringSave.png)"
# The keys go to the name field, as they would with nothing handed over.
xdotool key ctrl+a type --delay 50 "HandedOver.$extension"
xdotool key Return
kept=$documents/HandedOver.$extension
wait_for "$SCREEN_TIMEOUT" "Saving made no $kept" test -s "$kept"
check_document "$kept"
confirm confirmAfterSave
await_away handedOverAfterSave $confirm_title "$confirm_title_colour" "The question about the handed-over document"
await_still handedOverAfterSave
near "$(colour_at handedOverAfterSave $save_icon)" "$save_icon_colour" &&
    fail "The save dialog stayed over the handed-over document (see $SHOTS/handedOverAfterSave.png)"
check_document "$kept"
quit "The program, asked to close after the hand-over during the save,"
echo "== Passed"
