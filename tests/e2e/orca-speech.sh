#!/usr/bin/env bash
# What Orca itself says of the real game: Orca on a private Xvfb and session bus, accessibility
# switched on the way a desktop does it (toolkit-accessibility in a private HOME's settings, so
# the game joins the accessibility bus by itself), speech-dispatcher with an output module that
# writes each utterance to a file, and Orca's own debug log. orca-client.py plays by keyboard
# and checks what was said.
#
# Usage: orca-speech.sh GAME CLOSE_WINDOW
set -euo pipefail

if [[ -z ${QUIBBIT_ORCA_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: expected dbus-run-session on PATH (scripts/install-deps)" >&2; exit 1; }
    QUIBBIT_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
readonly generic_module=/usr/lib/speech-dispatcher-modules/sd_generic
readonly python=/usr/bin/python3

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"

launcher_pid=""
orca_pid=""
end_orca_session() {
    end_processes "$game_pid"
    game_pid=""
    end_processes "$orca_pid"
    if [[ -n ${XDG_RUNTIME_DIR:-} ]]; then
        end_speechd
    fi
    end_processes "$launcher_pid"
    cleanup
}
# speech-dispatcher is spawned by Orca's client and detaches; its pid file names it.
end_speechd() {
    local pid_file=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    if [[ -s $pid_file ]]; then
        end_processes "$(cat "$pid_file")"
    fi
}
trap end_orca_session EXIT

for tool in orca speech-dispatcher gsettings; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done
[[ -x $bus_launcher ]] || fail "expected $bus_launcher (at-spi2-core, scripts/install-deps)"
[[ -x $generic_module ]] || fail "expected $generic_module (speech-dispatcher)"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "expected $python to import pyatspi (python3-pyatspi, scripts/install-deps)"

start_session
# A HOME of the test's own: its settings, Orca's and speech-dispatcher's, and nothing else.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export GSETTINGS_BACKEND=keyfile
gsettings set org.gnome.desktop.interface toolkit-accessibility true ||
    fail "expected gsettings to switch toolkit-accessibility on"

# Each utterance, one line, in the order speech-dispatcher synthesizes them.
spoken=$work/spoken.txt
: >"$spoken"
cat >"$work/record-utterance" <<RECORD
#!/bin/sh
printf '%s\n' "\$1" | tr '\n' ' ' >>"$spoken"
printf '\n' >>"$spoken"
RECORD
chmod 755 "$work/record-utterance"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speechd"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "en"
AudioOutputMethod "libao"
CONF
# The module writes rather than plays, yet speech-dispatcher opens a sound device for it:
# libao's null device.
printf 'default_driver=null\n' >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/recorder.conf" <<CONF
GenericExecuteSynth "$work/record-utterance \'\$DATA\'"
AddVoice "en" "MALE1" "recorder"
CONF
mkdir -p "$work/speechd"

"$bus_launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
launcher_pid=$!
bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
poll 10 bus_ready || fail "expected the accessibility bus launcher to answer within 10 s"

# Orca's debug log, written as it goes through a terminal that script(1) provides.
orca_log=$work/orca-debug.log
script -qfec "orca --replace --user-prefs=$work/orca-prefs --debug-file=/dev/tty" \
    "$orca_log" >/dev/null 2>&1 &
orca_pid=$!
orca_ready() { grep -q "Startup complete" "$orca_log" 2>/dev/null; }
poll 30 orca_ready || fail "expected Orca to start within 30 s"

# A window manager, as a player has: it gives each new window the focus and hands it back.
start_openbox
start_ms=$(now_ms)
run_game "$game"

status=0
"$python" "$(dirname "${BASH_SOURCE[0]}")/orca-client.py" "$window" "$spoken" "$orca_log" \
    >"$work/client.log" 2>&1 || status=$?
cat "$work/client.log"
((status == 0)) || fail "expected Orca to say what the player needs (status $status)"

for title in Instructions 'About Quibbit' Quibbit; do
    find_window "$title" || fail "expected the window '$title' to be open"
    "$close_window" "$found" || fail "expected to send WM_DELETE_WINDOW to the window '$title'"
done
expect_clean_exit 10 "closing its window"
echo "PASS: Orca read the game in $(($(now_ms) - start_ms)) ms"
