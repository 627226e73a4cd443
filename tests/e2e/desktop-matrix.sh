#!/usr/bin/env bash
# The real binary on the desktops players bring, from one table of cases: for each desktop and
# colour scheme, what a player sees of the three windows.
#  - X11 window managers: the windows' EWMH types, which of them the taskbar lists, no owner
#    (WM_TRANSIENT_FOR), the main window above the help windows after a click on it
#    (_NET_CLIENT_LIST_STACKING), and, where the window manager minimizes, a minimized help
#    window back, shown and active, from its key (F1, Ctrl+A).
#  - sway, natively on Wayland: no parent for the help windows, the main window focused after a
#    click. GNOME's Wayland session (mutter nested in the Xvfb) runs the game through XWayland
#    when nothing else was asked for, and gets the X11 checks.
#  - Everywhere: every text of the three windows readable against its own face (WCAG contrast,
#    screen-check.py) under the light default and a dark scheme (qt6ct's "darker", GTK's
#    Adwaita:dark).
#  - On Xvfb, at scales 1 to 2: every device pixel of the main window painted, board and frame
#    included.
#
# Usage: desktop-matrix.sh GAME CLOSE_WINDOW
# With QUIBBIT_SCREENSHOT_DIR set, the main window under each desktop and scheme goes there.
# shellcheck disable=SC2054 # the commas of the text boxes below are theirs, not the arrays
set -euo pipefail

# A session bus of the test's own for the window managers that want one, ended with it.
if [[ -z ${QUIBBIT_MATRIX_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: expected dbus-run-session on PATH (scripts/install-deps)" >&2; exit 1; }
    QUIBBIT_MATRIX_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

# desktop, then the colour schemes it is seen in.
readonly -a cases=(
    "openbox light darker"
    "xfwm4 light adwaita-dark"
    "mutter-x11 light darker"
    "sway light adwaita-dark"
    "mutter-wayland light adwaita-dark"
)
readonly -a scales=(1 1.25 1.5 1.75 2)
# WCAG's minimum for text.
readonly minimum_contrast=4.5
# A disabled text: dimmer than the enabled one, still legible.
readonly dimmed_contrast=3
# The board's sunken edge, outer rectangle, in logical pixels from the main window's client area.
readonly board_edge=(24 32 465 249)

# The texts of each window, in logical pixels from its client area's top-left corner (the main
# window's from below its menu bar), as name:x,y,width,height. Each box is the control's own,
# less its edge, so that only the text stands out of its face.
readonly -a main_texts=(
    Apples-caption:25,10,47,13 Apples:74,10,45,13 Lives-caption:185,10,39,13 Lives:226,10,61,13
    Score-caption:361,10,39,13 Score:402,10,61,13
)
readonly -a button_texts=(left-button:184,309,49,15 right-button:272,309,49,15)
readonly -a instructions_texts=(Instructions:10,10,213,205 OK:80,253,49,15)
readonly -a about_texts=(
    Title:70,16,259,32 Version:70,52,259,15 Description:70,75,259,30 Notice:72,128,258,71
    OK:152,221,49,15
)
# The main window's client area, below the menu bar.
readonly client_height=334

readonly python=/usr/bin/python3
checker=$(dirname "${BASH_SOURCE[0]}")/screen-check.py
readonly checker

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
# shellcheck source-path=SCRIPTDIR source=sway-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/sway-session.sh"
for tool in openbox tint2 xfwm4 mutter; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done
for theme in qt6ct qgtk3; do
    compgen -G "/usr/lib/*/qt6/plugins/platformthemes/lib$theme.so" >/dev/null ||
        fail "expected Qt's $theme platform theme (scripts/install-deps)"
done

failures=()
# note_failure WHAT: a failed check that lets the others run; the matrix fails at the end.
note_failure() {
    echo "  FAIL: $*" >&2
    failures+=("$case_name: $*")
}

# --- Colour schemes -------------------------------------------------------------------------
# scheme_environment SCHEME CONFIG_HOME: sets scheme_env to the environment that gives the game
# SCHEME, with qt6ct's settings written under CONFIG_HOME.
scheme_environment() {
    case $1 in
    light) scheme_env=(QT_QPA_PLATFORMTHEME=) ;;
    darker)
        mkdir -p "$2/qt6ct"
        printf '%s\n' '[Appearance]' 'custom_palette=true' 'style=Fusion' \
            'color_scheme_path=/usr/share/qt6ct/colors/darker.conf' >"$2/qt6ct/qt6ct.conf"
        scheme_env=(QT_QPA_PLATFORMTHEME=qt6ct "XDG_CONFIG_HOME=$2")
        ;;
    adwaita-dark) scheme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark) ;;
    *) fail "no colour scheme '$1'" ;;
    esac
}

# check_texts IMAGE DX,DY WHAT BOX...: every text box of IMAGE, from DX,DY, readable (a disabled
# text, whose WHAT says so, dimmed but legible); the ratios go to the log.
check_texts() {
    local image=$1 offset=$2 what=$3 report line minimum=$minimum_contrast
    shift 3
    [[ $what == *disabled* ]] && minimum=$dimmed_contrast
    if ! report=$("$python" "$checker" contrast "$image" 1 "$minimum" "$offset" "$@"); then
        note_failure "a text of $what reads below $minimum:1"
    fi
    while IFS= read -r line; do echo "    $what: $line"; done <<<"$report"
}

save_picture() {
    [[ -n ${QUIBBIT_SCREENSHOT_DIR:-} ]] || return 0
    mkdir -p "$QUIBBIT_SCREENSHOT_DIR"
    convert "$1" -strip "$QUIBBIT_SCREENSHOT_DIR/$2.png"
}

# check_main_texts IMAGE MENU_BAR SCHEME: the menu bar's titles, the captions and the counters;
# the disabled steering buttons too, except in the light scheme, whose designed grey for a
# disabled control is not meant for reading.
check_main_texts() {
    check_texts "$1" 0,0 "the menu bar" "$(printf 'menu-bar:2,1,150,%d' $(($2 - 2)))"
    check_texts "$1" "0,$2" "the main window" "${main_texts[@]}"
    [[ $3 == light ]] || check_texts "$1" "0,$2" "the disabled buttons" "${button_texts[@]}"
}

# --- X11 ------------------------------------------------------------------------------------
helper_pids=()
end_desktop() {
    end_processes "$game_pid" "${helper_pids[@]}" "$wm_pid" "$compositor_pid" "$xvfb_pid"
    game_pid="" wm_pid="" compositor_pid="" xvfb_pid="" helper_pids=()
    must_run=0
}
# Each desktop works in a folder of its own under the matrix's, which the unprivileged user of
# the Wayland cases must be able to cross.
readonly matrix_work=$work real_game=$game
chmod 711 "$matrix_work"
trap 'end_desktop; work=$matrix_work; cleanup' EXIT
# fresh_folder NAME
fresh_folder() {
    work=$matrix_work/$1
    mkdir -p "$work"
    game=$real_game
}

# xwayland_started: mutter's log names XWayland's display; DISPLAY and XAUTHORITY then lead there.
xwayland_started() {
    local display
    display=$(grep -o 'Using public X11 display :[0-9]*' "$work/wm.log" | grep -o ':[0-9]*$') ||
        return 1
    compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth*" >/dev/null || return 1
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth*" | head -n1)
    export DISPLAY=$display XAUTHORITY
}

# start_x11_desktop NAME: a fresh Xvfb with the window manager NAME (and its usual panel); sets
# desktop_env to what the game's environment needs beyond that.
start_x11_desktop() {
    desktop_env=()
    start_session
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
    mkdir -p "$XDG_CONFIG_HOME"
    case $1 in
    openbox)
        openbox --sm-disable >"$work/wm.log" 2>&1 &
        wm_pid=$!
        tint2 >"$work/panel.log" 2>&1 &
        helper_pids+=($!)
        ;;
    xfwm4)
        xfwm4 --compositor=off >"$work/wm.log" 2>&1 &
        wm_pid=$!
        ;;
    mutter-x11)
        mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 &
        wm_pid=$!
        ;;
    mutter-wayland)
        # GNOME's Wayland session, nested in the Xvfb: the game, asked for no platform, goes
        # through mutter's XWayland, whose display the rest of the case works on.
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --wayland --nested >"$work/wm.log" 2>&1 &
        wm_pid=$!
        poll 20 xwayland_started || fail "expected mutter to start XWayland within 20 s"
        desktop_env=(XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
            WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=)
        ;;
    esac
    poll 20 window_manager_running || fail "expected $1 to manage the display within 20 s"
}

x_active() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{ print $5 }' | tr -d ,; }
is_active() { (($(x_active) == $1)); }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ { print $3 }'; }
is_state() { [[ $(wm_state "$1") == "$2" ]]; }
# topmost ID...: the one of the windows ID... highest in the window manager's stacking order.
topmost() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
        while read -r id; do
            for wanted in "$@"; do ((id == wanted)) && echo "$wanted"; done
        done | tail -n1
}
is_topmost() { [[ $(topmost "$@") == "$1" ]]; }

activate_main() {
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    poll 5 is_active "$window" || note_failure "expected the main window to become active"
}

# open_help KEY TITLE: KEY in the main window shows TITLE; sets found.
open_help() {
    activate_main
    xdotool key "$1"
    poll 5 find_window "$2" || fail "expected $1 to show a visible '$2' window within 5 s"
}

# x_shot WINDOW NAME: the window's client area as NAME.png in the work folder, once drawn.
x_shot() {
    sleep 0.5
    timeout 20 import -window "$1" "$work/$2.png" || fail "expected to take a picture of window $1"
}

# uncovered_point MAIN HELP...: sets point_x and point_y to a point on the board of the window
# MAIN, on the screen, outside the frames of the windows HELP.
uncovered_point() {
    local main=$1 x y help covered X Y WIDTH HEIGHT
    shift
    local -a frames=()
    for help in "$@"; do
        frame_of "$help"
        eval "$(xdotool getwindowgeometry --shell "$frame" | grep -v SCREEN)"
        frames+=("$X $Y $WIDTH $HEIGHT")
    done
    eval "$(xdotool getwindowgeometry --shell "$main" | grep -v SCREEN)"
    for ((y = Y + HEIGHT - client_height + 40; y < Y + HEIGHT - 70; y += 30)); do
        for ((x = X + 30; x < X + 480; x += 30)); do
            covered=0
            for help in "${frames[@]}"; do
                read -r fx fy fw fh <<<"$help"
                ((x >= fx && x < fx + fw && y >= fy && y < fy + fh)) && covered=1
            done
            if ((!covered)); then
                point_x=$x point_y=$y
                return 0
            fi
        done
    done
    return 1
}

# check_x11_window WINDOW TITLE TYPE SKIPS|LISTS: its type, no owner, on the taskbar or not, and
# what the window manager offers on its title bar.
check_x11_window() {
    local type transient states actions
    type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE)
    [[ $type =~ =\ _NET_WM_WINDOW_TYPE_$3(,|$) ]] ||
        note_failure "expected '$2' of type $3, found: $type"
    transient=$(xprop -id "$1" WM_TRANSIENT_FOR)
    [[ $transient == *'not found'* ]] || note_failure "expected '$2' to have no owner: $transient"
    states=$(xprop -id "$1" _NET_WM_STATE)
    if [[ $4 == skips ]]; then
        [[ $states == *SKIP_TASKBAR* ]] || note_failure "expected '$2' off the taskbar: $states"
    else
        [[ $states != *SKIP_TASKBAR* ]] || note_failure "expected '$2' on the taskbar: $states"
    fi
    # A fixed size: closing, never maximizing.
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *_NET_WM_ACTION_MAXIMIZE* ]] ||
        note_failure "expected '$2' to offer close and not maximize: $actions"
    echo "    $2: ${type#*= }; offers ${actions#*= }" | sed 's/_NET_WM_ACTION_//g'
}

# minimize_and_recall WINDOW KEY TITLE: WINDOW asked to minimize the way a panel or a key binding
# asks (WM_CHANGE_STATE); where the window manager does, KEY in the main window must bring it
# back, shown and active.
minimize_and_recall() {
    xdotool windowminimize "$1"
    if ! poll 3 is_state "$1" Iconic; then
        echo "    $3: the window manager does not minimize it"
        return
    fi
    activate_main
    xdotool key "$2"
    poll 5 is_state "$1" Normal ||
        note_failure "expected $2 to show '$3' again, its WM_STATE is $(wm_state "$1")"
    poll 5 is_active "$1" || note_failure "expected $2 to make '$3' active, not $(x_active)"
    echo "    $3: minimized, back with $2"
}

# x11_case DESKTOP SCHEME CHECK_WINDOWS
x11_case() {
    local scheme=$2 main_top instructions about frame shown
    scheme_environment "$scheme" "$work/scheme-$scheme"
    run_game env "${desktop_env[@]}" "${scheme_env[@]}" "$game"
    main_top=$(($(xwininfo -id "$window" | awk '/^ *Height:/ { print $2 }') - client_height))
    x_shot "$window" main
    check_main_texts "$work/main.png" "$main_top" "$scheme"
    open_help F1 Instructions
    instructions=$found
    x_shot "$instructions" instructions
    check_texts "$work/instructions.png" 0,0 Instructions "${instructions_texts[@]}"
    open_help ctrl+a 'About Quibbit'
    about=$found
    x_shot "$about" about
    check_texts "$work/about.png" 0,0 About "${about_texts[@]}"
    frame_of "$window"
    activate_main
    sleep 0.3
    timeout 20 import -window "$frame" "$work/framed.png" && save_picture "$work/framed.png" "$1-$scheme"

    if (($3)); then
        check_x11_window "$window" Quibbit NORMAL lists
        check_x11_window "$instructions" Instructions NORMAL skips
        check_x11_window "$about" 'About Quibbit' NORMAL skips
        # A click on the board where no help window covers it: the main window comes above them.
        open_help F1 Instructions
        uncovered_point "$window" "$instructions" "$about" ||
            fail "expected a point of the board that the help windows leave uncovered"
        xdotool mousemove "$point_x" "$point_y" click 1
        poll 5 is_topmost "$window" "$instructions" "$about" ||
            note_failure "expected a click to bring the main window above the help windows"
        echo "    stacking after a click on the main window: $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //')"
        minimize_and_recall "$instructions" F1 Instructions
        minimize_and_recall "$about" ctrl+a 'About Quibbit'
        # Each closes through the window manager's close; the last one ends the process.
        for shown in "$about" "$instructions" "$window"; do
            "$close_window" "$shown" || fail "expected to send WM_DELETE_WINDOW to window $shown"
        done
        expect_clean_exit 5 "closing all three windows under $1"
        run_game env "${desktop_env[@]}" "${scheme_env[@]}" "$game"
    fi
    # A game under way, last: it ends in a message box a few seconds on.
    activate_main
    xdotool key ctrl+n
    x_shot "$window" playing
    check_texts "$work/playing.png" "0,$main_top" "the steering buttons" "${button_texts[@]}"
    end_processes "$game_pid"
    game_pid="" must_run=0
}

# --- Wayland --------------------------------------------------------------------------------
# sway_uncovered_point MAIN OTHER...: sets point_x and point_y to a point of the window MAIN's
# board, on the screen, outside the frames of the windows OTHER.
sway_uncovered_point() {
    local main=$1 point
    shift
    point=$(swaymsg_ -r -t get_tree 2>/dev/null | "$python" -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
frames = {}
for node in walk(json.load(sys.stdin)):
    if node.get("pid"):
        r, d = node["rect"], node["deco_rect"]
        frames[node["name"]] = (r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"])
x0, y0, w, h = frames[sys.argv[1]]
others = [frames[name] for name in sys.argv[2:] if name in frames]
for y in range(y0 + h - 300, y0 + h - 70, 20):
    for x in range(x0 + 30, x0 + 480, 20):
        if not any(ox <= x < ox + ow and oy <= y < oy + oh for ox, oy, ow, oh in others):
            print(x, y)
            sys.exit(0)
sys.exit(1)
' "$main" "$@") || return 1
    read -r point_x point_y <<<"$point"
}

# sway_shot TITLE NAME: the client area of the window TITLE as NAME.png in the work folder.
sway_shot() {
    sleep 0.5
    sway_window "$1" || fail "expected a window '$1' under sway"
    if ! as_wayland_user grim -g "$client" "$XDG_RUNTIME_DIR/shots/$2.png"; then
        fail "expected grim to take '$1'"
    fi
    cp "$XDG_RUNTIME_DIR/shots/$2.png" "$work/$2.png"
}

sway_case() {
    local scheme=$2 main main_top toplevels
    scheme_environment "$scheme" "$XDG_RUNTIME_DIR/scheme-$scheme"
    chown -R "$wayland_user:$wayland_group" "$XDG_RUNTIME_DIR"
    # The protocol log tells whether a help window names a parent.
    env "${scheme_env[@]}" WAYLAND_DEBUG=client "${as_wayland_user[@]}" "$game" \
        >"$work/game.log" 2>"$work/protocol.log" &
    game_pid=$!
    must_run=1
    poll 15 sway_focused Quibbit || fail "expected a focused window titled 'Quibbit' within 15 s"
    main=$con
    main_top=$((client_h - client_height))
    sway_shot Quibbit main
    check_main_texts "$work/main.png" "$main_top" "$scheme"
    keys -k F1
    poll 5 sway_focused Instructions || fail "expected F1 to show a focused 'Instructions'"
    sway_shot Instructions instructions
    check_texts "$work/instructions.png" 0,0 Instructions "${instructions_texts[@]}"
    swaymsg_ "[con_id=$main] focus" >/dev/null
    poll 5 sway_focused Quibbit || fail "expected the main window focused through swaymsg"
    keys -M ctrl a -m ctrl
    poll 5 sway_focused 'About Quibbit' || fail "expected Ctrl+A to show a focused 'About Quibbit'"
    sway_shot 'About Quibbit' about
    check_texts "$work/about.png" 0,0 About "${about_texts[@]}"
    if (($3)); then
        toplevels=$(grep -c 'get_toplevel(new id xdg_toplevel' "$work/protocol.log" || true)
        ((toplevels >= 3)) ||
            note_failure "expected the protocol log to show the three windows, found $toplevels"
        grep -E 'xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel' "$work/protocol.log" &&
            note_failure "expected the help windows to name no parent"
        echo "    $toplevels windows made, none with a parent"
        # A click where no help window covers the main window: it comes into focus.
        swaymsg_ '[title="^Instructions$"] focus' >/dev/null
        poll 5 sway_focused Instructions || fail "expected Instructions focused through swaymsg"
        sway_uncovered_point Quibbit Instructions 'About Quibbit' ||
            fail "expected a point of the main window that the help windows leave uncovered"
        swaymsg_ "seat - cursor set $point_x $point_y" >/dev/null
        swaymsg_ "seat - cursor press button1" >/dev/null
        swaymsg_ "seat - cursor release button1" >/dev/null
        poll 5 sway_focused Quibbit || note_failure "expected a click to focus the main window"
        echo "    a click at $point_x,$point_y focuses the main window"
    fi
    swaymsg_ "[con_id=$main] focus" >/dev/null
    poll 5 sway_focused Quibbit || fail "expected the main window focused through swaymsg"
    sway_window Quibbit
    sleep 0.3
    as_wayland_user grim -g "$geometry" "$XDG_RUNTIME_DIR/shots/framed.png" &&
        cp "$XDG_RUNTIME_DIR/shots/framed.png" "$work/framed.png" &&
        save_picture "$work/framed.png" "$1-$scheme"
    # A game under way, last: it ends in a message box a few seconds on.
    keys -M ctrl n -m ctrl
    sway_shot Quibbit playing
    check_texts "$work/playing.png" "0,$main_top" "the steering buttons" "${button_texts[@]}"
    end_processes "$game_pid"
    game_pid="" must_run=0
}

# --- The matrix -----------------------------------------------------------------------------
# QUIBBIT_MATRIX_ONLY=NAME runs the one desktop NAME (or "scales") while working on it.
for entry in "${cases[@]}"; do
    read -r case_name schemes <<<"$entry"
    [[ ${QUIBBIT_MATRIX_ONLY:-$case_name} == "$case_name" ]] || continue
    echo "== $case_name"
    first=1
    fresh_folder "$case_name"
    if [[ $case_name == sway ]]; then
        start_sway
    else
        start_x11_desktop "$case_name"
    fi
    for scheme in $schemes; do
        echo "  -- $scheme"
        if [[ $case_name == sway ]]; then
            sway_case "$case_name" "$scheme" "$first"
        else
            x11_case "$case_name" "$scheme" "$first"
        fi
        first=0
    done
    end_desktop
done

# --- Scales, on Xvfb with the xcb platform ----------------------------------------------------
case_name=scales
[[ ${QUIBBIT_MATRIX_ONLY:-scales} == scales ]] || { ((${#failures[@]} == 0)) && exit 0; exit 1; }
echo "== scales"
fresh_folder scales
start_session
for scale in "${scales[@]}"; do
    run_game env QT_SCALE_FACTOR="$scale" "$game"
    x_shot "$window" "scale-$scale"
    menu_bar=$("$python" -c "print(round($(xwininfo -id "$window" | awk '/^ *Height:/ { print $2 }') / $scale) - $client_height)")
    report=$("$python" "$checker" frame "$work/scale-$scale.png" "$scale" \
        "${board_edge[0]},$((board_edge[1] + menu_bar)),${board_edge[2]},${board_edge[3]}") ||
        note_failure "expected the board's edge whole and painted at scale $scale"
    echo "    scale $scale: $(tr '\n' ';' <<<"$report")"
    end_processes "$game_pid"
    game_pid="" must_run=0
done

if ((${#failures[@]})); then
    keep_work=1
    printf 'FAIL: %s\n' "${failures[@]}" >&2
    echo "(files kept in $matrix_work)" >&2
    exit 1
fi
echo "PASS: every desktop and scheme of the matrix, and every scale"
