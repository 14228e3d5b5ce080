#!/usr/bin/env bash
# Starts one program in a real window on desktops of several languages, as a classroom's computer is set up: it speaks
# French where the desktop's locale is French, whether or not that locale is installed, English elsewhere, and an
# option that names a language decides over the desktop. The language button, which shows the code of the language
# in use, is compared with the one of the program started in each language by the option.
#
#   desktopLanguage.sh TOOL PROGRAM SHOTS
#
# Run under xvfb-run with a 1366 x 768 screen. TOOL is pavito or corvano. Screenshots of each start go to SHOTS.
set -euo pipefail

source "$(dirname "$0")/screen.sh" "$@"

# Where things are on a maximized window of 1366 x 768: the language button, as WIDTHxHEIGHT+X+Y, and what shows
# that the program has started.
case $tool in
pavito)
    language_button=52x52+1302+70
    started_spot="181 430" started_colour="255 38 38" # the red of the opening dialog's "Few"
    ;;
corvano)
    language_button=52x52+183+26
    started_spot="131 316" started_colour="148 156 165" # the nickel in the drawer
    ;;
*)
    fail "No such tool: $tool"
    ;;
esac

use_scratch_home
start_window_manager

# start NAME VARIABLE=VALUE... [-- ARGUMENT...]: starts the program with only those locale variables set and the
# arguments, waits until it has settled, keeps the language button as NAME-button.png and ends the program.
start() {
    local name=$1 log=$scratch/$1.log
    shift
    local -a variables=()
    while (($#)) && [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    (($#)) && shift
    LOGS+=("$log")
    env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE "${variables[@]}" "$program" "$@" >"$log" 2>&1 &
    running=$!
    await "$name" $started_spot "$started_colour" "The program started as $name"
    await_still "$name"
    convert "$SHOTS/$name.png" -crop "$language_button" +repage "$SHOTS/$name-button.png"
    kill "$running"
    wait "$running" 2>/dev/null || true
    running=
}

# same_button NAME REFERENCE: whether the language buttons of two starts show the same.
same_button() {
    [[ $(compare -metric AE -fuzz 10% "$SHOTS/$1-button.png" "$SHOTS/$2-button.png" null: 2>&1) == 0 ]]
}

echo "== Each language by the option"
start english LC_ALL=C.UTF-8 -- --languageFromSWFPlayer=en
start french LC_ALL=C.UTF-8 -- --languageFromSWFPlayer=fr
! same_button french english || fail "The language button shows the same in English and French (see $SHOTS)"

# Each desktop: its name, the language that the program speaks there and its locale variables.
desktops=(
    "frenchDesktop french LANG=fr_CA.UTF-8"
    "frenchMessages french LANG=en_CA.UTF-8 LC_MESSAGES=fr_CA.UTF-8"
    "frenchList french LANG=en_CA.UTF-8 LANGUAGE=fr_CA:en"
    "englishDesktop english LANG=en_CA.UTF-8"
    "otherDesktop english LANG=de_DE.UTF-8"
)
for desktop in "${desktops[@]}"; do
    read -r name language variables <<<"$desktop"
    echo "== $variables"
    start "$name" $variables
    same_button "$name" "$language" || fail "Under $variables the program does not start in $language (see $SHOTS/$name.png)"
done

echo "== The option decides over a French desktop"
start frenchDesktopInEnglish LANG=fr_CA.UTF-8 -- --languageFromSWFPlayer=en
same_button frenchDesktopInEnglish english ||
    fail "The option did not start the program in English on a French desktop (see $SHOTS/frenchDesktopInEnglish.png)"
echo "== Passed"
