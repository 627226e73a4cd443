# shellcheck shell=bash
# Sourced after x-session.sh by the scripts that run the game under a headless sway: the
# compositor, its IPC, its windows and keys typed into them.
# shellcheck disable=SC2034,SC2154 # variables for the sourcing script, and from x-session.sh

for tool in sway swaymsg wtype grim; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done

# start_sway: a Wayland session (start_wayland_session) with a headless sway on a 1024x768
# output, pictures going to $XDG_RUNTIME_DIR/shots.
start_sway() {
    start_wayland_session
    printf '%s\n' 'output HEADLESS-1 resolution 1024x768 position 0 0 bg #3a6ea5 solid_color' \
        'xwayland disable' 'focus_follows_mouse no' >"$XDG_RUNTIME_DIR/sway.conf"
    mkdir -m 700 "$XDG_RUNTIME_DIR/shots"
    chown -R "$wayland_user:$wayland_group" "$XDG_RUNTIME_DIR"
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        start_compositor sway sway --config "$XDG_RUNTIME_DIR/sway.conf"
}

swaymsg_() {
    local socket
    for socket in "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
        as_wayland_user swaymsg --socket "$socket" "$@"
        return
    done
    return 1
}

# sway_window TITLE: of the window with exactly that title, sets con, focused, geometry (its
# frame, as grim's "X,Y WxH") and client (its client area, the same way) with client_x,
# client_y and client_h.
sway_window() {
    local line frame_at frame_size client_at client_size
    line=$(swaymsg_ -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        r, d, w = node["rect"], node["deco_rect"], node["window_rect"]
        print(node["id"], int(node["focused"]),
              "%d,%d %dx%d" % (r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"]),
              "%d,%d %dx%d" % (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]))
        break
' "$1") || return 1
    [[ -n $line ]] || return 1
    read -r con focused frame_at frame_size client_at client_size <<<"$line"
    geometry="$frame_at $frame_size"
    client="$client_at $client_size"
    client_x=${client_at%,*} client_y=${client_at#*,} client_h=${client_size#*x}
}
sway_focused() { sway_window "$1" && ((focused)); }
sway_gone() { ! sway_window "$1"; }

# keys ARG...: wtype's arguments, after a Shift its fresh keymap may swallow and a pause for
# that keymap to reach the game.
keys() { as_wayland_user wtype -k Shift_L -s 200 "$@"; }
