# Sourced by the real-window drives, each run as `DRIVE TOOL PROGRAM SHOTS ...`: a window manager, screenshots, and
# waiting for what the screen shows. The X server is 1366 x 768, on which the programs open maximized. It sets `tool`,
# `program` and `SHOTS` (the folder for screenshots) from the drive's first three arguments.

tool=$1
program=$(realpath "$2")
SHOTS=$3
LOGS=()

SCREEN_TIMEOUT=40 # seconds; the slowest wait, a hand-over to a window that stays minimized, is 8.4
COLOUR_TOLERANCE=24 # per channel, out of 255
mkdir -p "$SHOTS"

fail() {
    echo "$*" >&2
    local log
    for log in "${LOGS[@]}"; do
        echo "--- $log" >&2
        cat "$log" >&2
    done
    exit 1
}

# What each program is, and what its first screen shows on the maximized window: its documents' extension, root
# element and name prefix, the opening dialog's choice (the red of "Few" shows that it is up; Corvano has none), the
# drawer's first object and a place on the workspace to drop it.
case $tool in
pavito)
    extension=pavito root_element=Pavito prefix=PV_
    opening_choice="254 460" opening_spot="181 430" opening_colour="255 38 38"
    drawer_object="35 128" drawer_colour="255 0 0"
    drop_point="400 300"
    ;;
corvano)
    extension=corvano root_element=corvano prefix=CV_
    opening_choice=""
    drawer_object="131 316" drawer_colour="148 156 165" # the nickel
    drop_point="700 450"
    ;;
*)
    fail "No such tool: $tool"
    ;;
esac

# use_scratch_home: a home of its own in `scratch`, with the documents folder in `documents`, gone at the end with the
# program in `running` and the window manager.
use_scratch_home() {
    scratch=$(mktemp -d)
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR LANGUAGE
    documents=$HOME/Documents/velmora
    trap 'kill ${running:-} ${WINDOW_MANAGER:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT
}

# start_program NAME [ARGUMENT...]: starts the program with the arguments, its output kept as NAME's log, and keeps its
# pid in `running`.
start_program() {
    local log=$scratch/$1.log
    LOGS+=("$log")
    shift
    "$program" "$@" >"$log" 2>&1 &
    running=$!
}

start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    WINDOW_MANAGER=$!
    # As long as any wait on the screen: with every core busy, as under the sanitizers, it can take many seconds.
    local deadline=$((SECONDS + SCREEN_TIMEOUT))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        ((SECONDS < deadline)) || fail "The window manager did not start"
        sleep 0.1
    done
}

shoot() {
    import -silent -window root "$SHOTS/$1.png"
}

# The mean colour of the 8 x 8 pixels centred on X Y of a screenshot, as "R G B".
colour_at() {
    convert "$SHOTS/$1.png" -crop "8x8+$(($2 - 4))+$(($3 - 4))" -resize '1x1!' -depth 8 \
        -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info:
}

# near "R G B" "R G B": whether two colours agree within the tolerance.
near() {
    local -a a=($1) b=($2)
    local channel
    for channel in 0 1 2; do
        local difference=$((a[channel] - b[channel]))
        ((difference * difference <= COLOUR_TOLERANCE * COLOUR_TOLERANCE)) || return 1
    done
}

# await NAME X Y "R G B" [WHAT]: takes screenshots as NAME until the spot at X Y has the colour, or fails.
await() {
    local deadline=$((SECONDS + SCREEN_TIMEOUT)) seen
    while ((SECONDS < deadline)); do
        shoot "$1"
        seen=$(colour_at "$1" "$2" "$3")
        near "$seen" "$4" && return
        sleep 0.25
    done
    fail "${5:-The screen} did not show $4 at $2 $3 but $seen (see $SHOTS/$1.png)"
}

# await_away NAME X Y "R G B" [WHAT]: likewise until the spot no longer has the colour.
await_away() {
    local deadline=$((SECONDS + SCREEN_TIMEOUT)) seen
    while ((SECONDS < deadline)); do
        shoot "$1"
        seen=$(colour_at "$1" "$2" "$3")
        near "$seen" "$4" || return 0
        sleep 0.25
    done
    fail "${5:-The screen} still showed $4 at $2 $3 (see $SHOTS/$1.png)"
}

# await_still NAME: takes screenshots as NAME until two in a row, half a second apart, are the same. A program
# takes input once it has settled; until then, start-up may still hold it off.
await_still() {
    local deadline=$((SECONDS + SCREEN_TIMEOUT))
    shoot "$1"
    while ((SECONDS < deadline)); do
        sleep 0.5
        mv "$SHOTS/$1.png" "$SHOTS/$1-before.png"
        shoot "$1"
        if [[ $(compare -metric AE "$SHOTS/$1-before.png" "$SHOTS/$1.png" null: 2>&1) == 0 ]]; then
            rm "$SHOTS/$1-before.png"
            return
        fi
    done
    fail "The screen did not settle (see $SHOTS/$1.png)"
}

# wait_for SECONDS FAILURE COMMAND...: runs the command until it succeeds, failing with FAILURE after SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1)) failure=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "$failure"
        sleep 0.05
    done
}

# await_drawer: waits for the program just started to take input, answering the tile tool's opening dialog on the way,
# at `opening_choice` once `opening_spot` shows `opening_colour`, until `drawer_object` shows `drawer_colour`.
await_drawer() {
    if [[ -n $opening_choice ]]; then
        await opening $opening_spot "$opening_colour" "The opening dialog"
        await_still opening
        click $opening_choice
    fi
    await started $drawer_object "$drawer_colour" "The drawer"
    await_still started
}

click() {
    xdotool mousemove "$1" "$2" sleep 0.2 click 1
}

# drag X0 Y0 X1 Y1: presses, moves in steps past the drag threshold and releases, as a hand would.
drag() {
    xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.1
    local step
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8)) sleep 0.05
    done
    xdotool sleep 0.2 mouseup 1
}

# await_exit PID WHAT: waits for a process of ours to end, and fails unless it ends well.
await_exit() {
    local deadline=$((SECONDS + 20))
    while kill -0 "$1" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "$2 did not end"
        sleep 0.1
    done
    wait "$1" || fail "$2 ended with status $?"
}
