#!/usr/bin/env bash
# What Orca itself says of the real game: Orca on a private Xvfb and session bus, accessibility
# switched on the way a desktop does it (toolkit-accessibility in a private HOME's settings, so
# the game joins the accessibility bus by itself), speech-dispatcher with an output module that
# writes each utterance to a file, and Orca's own debug log. orca-client.py plays by keyboard
# and checks what was said.
#
# The test's Orca touches no other Orca: it runs beside them (orca-beside.py), never with
# --replace, on its own X server, session bus, accessibility bus, runtime directory and HOME. To
# prove it, another Orca of the same user, as a player's own would be, runs on a display and bus
# of its own for the whole test and must still be running at the end.
#
# Usage: orca-speech.sh GAME CLOSE_WINDOW
# With QUIBBIT_ORCA_LOCALES (a list of locales) and QUIBBIT_TRANSLATIONS_DIR, the one Orca hears
# the game started in each locale in turn, and orca-help-texts.py checks what it says of the help
# windows in that language.
set -euo pipefail

if [[ -z ${QUIBBIT_ORCA_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: expected dbus-run-session on PATH (scripts/install-deps)" >&2; exit 1; }
    QUIBBIT_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

readonly generic_module=/usr/lib/speech-dispatcher-modules/sd_generic
readonly python=/usr/bin/python3

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"

launcher_pid=""
orca_pid=""
bystander_pids=()
end_orca_session() {
    end_processes "$game_pid"
    game_pid=""
    end_processes "$orca_pid"
    if [[ -n ${XDG_RUNTIME_DIR:-} ]]; then
        end_speechd
    fi
    end_processes "$launcher_pid" "${bystander_pids[@]}"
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
[[ -x $atspi_bus_launcher ]] ||
    fail "expected $atspi_bus_launcher (at-spi2-core, scripts/install-deps)"
[[ -x $generic_module ]] || fail "expected $generic_module (speech-dispatcher)"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "expected $python to import pyatspi (python3-pyatspi, scripts/install-deps)"

# The other Orca, as a player's own: Orca named orca, with speech and braille off. It too runs
# beside any other, so that two runs of this test can share a machine.
bystander=$work/bystander
mkdir -p "$bystander/home" "$bystander/bin"
ln -s "$(realpath "$(dirname "${BASH_SOURCE[0]}")/orca-beside.py")" "$bystander/bin/orca"
mkdir -m 700 "$bystander/runtime"
start_private_xvfb "$bystander" || fail "expected a private X server for the other Orca"
bystander_pids+=("$xvfb_pid")
bystander_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    fail "expected a session bus for the other Orca"
bystander_pids+=("$(sed -n 2p <<<"$bystander_bus")")
as_bystander=(env DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$(head -n1 <<<"$bystander_bus")"
    HOME="$bystander/home" XDG_RUNTIME_DIR="$bystander/runtime"
    XDG_CONFIG_HOME="$bystander/home/.config" XDG_DATA_HOME="$bystander/home/.local/share"
    XDG_CACHE_HOME="$bystander/home/.cache" GSETTINGS_BACKEND=keyfile)
"${as_bystander[@]}" "$atspi_bus_launcher" --launch-immediately \
    >"$bystander/bus-launcher.log" 2>&1 &
bystander_pids+=("$!")
"${as_bystander[@]}" script -qfec "$bystander/bin/orca --disable=speech,braille \
    --user-prefs=$bystander/prefs --debug-file=/dev/tty" "$bystander/orca-debug.log" \
    >/dev/null 2>&1 &
bystander_pids+=("$!")
bystander_ready() { grep -q "Startup complete" "$bystander/orca-debug.log" 2>/dev/null; }
poll 30 bystander_ready || fail "expected the other Orca to start within 30 s"
bystander_orca=$(pgrep -u "$(id -u)" -x -f "/usr/bin/python3 $bystander/bin/orca .*") ||
    fail "expected the other Orca running"
[[ $(ps -o comm= -p "$bystander_orca") == orca ]] || fail "expected the other Orca named orca"

start_session
# In the sanitized run, the suppressions of the toolkit's leaks that a listening screen reader
# brings out (orca-lsan.supp) join the suite's own.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
    cat "${BASH_REMATCH[1]}" "$(dirname "${BASH_SOURCE[0]}")/orca-lsan.supp" >"$work/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$work/lsan.supp}
fi
# A HOME of the test's own: its settings, Orca's and speech-dispatcher's, and nothing else.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export GSETTINGS_BACKEND=keyfile
gsettings set org.gnome.desktop.interface toolkit-accessibility true ||
    fail "expected gsettings to switch toolkit-accessibility on"

# Each utterance, one line, in the order speech-dispatcher synthesizes them. While the file
# "speaking" exists, each also takes the time a voice would need at Orca's default rate, about
# 75 ms a character, and its start and, unless it is stopped, its end are written to timed.txt
# with the time in milliseconds: what a player heard whole, and what a key cut short.
spoken=$work/spoken.txt
timed=$work/timed.txt
: >"$spoken"
: >"$timed"
cat >"$work/record-utterance" <<RECORD
#!/bin/bash
text=\$(printf '%s' "\$1" | tr '\n' ' ')
printf '%s\n' "\$text" >>"$spoken"
[[ -e "$work/speaking" ]] || exit 0
printf 'start %s %s\n' "\$((10#\${EPOCHREALTIME/./} / 1000))" "\$text" >>"$timed"
sleep "\$((\${#text} * 75 / 1000)).\$(printf '%03d' \$((\${#text} * 75 % 1000)))"
printf 'end %s %s\n' "\$((10#\${EPOCHREALTIME/./} / 1000))" "\$text" >>"$timed"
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
# UTF-8 and whole sentences, however long: the module would otherwise recode to Latin-1 and cut
# a long sentence mid-word.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/recorder.conf" <<CONF
GenericExecuteSynth "$work/record-utterance \'\$DATA\'"
AddVoice "en" "MALE1" "recorder"
GenericLanguage "en" "en" "utf-8"
GenericMaxChunkLength 100000
CONF
mkdir -p "$work/speechd"

start_atspi_bus

# Orca's debug log, written as it goes through a terminal that script(1) provides.
orca_log=$work/orca-debug.log
script -qfec "$python $(dirname "${BASH_SOURCE[0]}")/orca-beside.py \
    --user-prefs=$work/orca-prefs --debug-file=/dev/tty" "$orca_log" >/dev/null 2>&1 &
orca_pid=$!
orca_ready() { grep -q "Startup complete" "$orca_log" 2>/dev/null; }
poll 30 orca_ready || fail "expected Orca to start within 30 s"

# A window manager, as a player has: it gives each new window the focus and hands it back.
start_openbox
start_ms=$(now_ms)
if [[ -n ${QUIBBIT_ORCA_LOCALES:-} ]]; then
    unsaid=()
    for locale in $QUIBBIT_ORCA_LOCALES; do
        run_game env LANG="$locale" LANGUAGE= LC_ALL= LC_MESSAGES= "$game"
        LANG=$locale "$python" "$(dirname "${BASH_SOURCE[0]}")/orca-help-texts.py" "$window" \
            "$spoken" "$QUIBBIT_TRANSLATIONS_DIR" >"$work/client.log" 2>&1 || unsaid+=("$locale")
        cat "$work/client.log"
        "$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to window $window"
        expect_clean_exit 10 "closing its window"
    done
    ((${#unsaid[@]} == 0)) || fail "expected Orca to say the help windows' texts in ${unsaid[*]}"
    echo "PASS: Orca said the help windows' texts in $QUIBBIT_ORCA_LOCALES in" \
        "$(($(now_ms) - start_ms)) ms"
    exit 0
fi
# The game logs each notice it offers, keeps, drops or takes back for a box, with the time.
run_game env QT_LOGGING_RULES="quibbit.news.info=true" "$game"

status=0
"$python" "$(dirname "${BASH_SOURCE[0]}")/orca-client.py" "$window" "$spoken" "$orca_log" "$timed" \
    "$work/game.log" >"$work/client.log" 2>&1 || status=$?
cat "$work/client.log"
((status == 0)) || fail "expected Orca to say what the player needs (status $status)"

for title in Instructions 'About Quibbit' Quibbit; do
    find_window "$title" || fail "expected the window '$title' to be open"
    "$close_window" "$found" || fail "expected to send WM_DELETE_WINDOW to the window '$title'"
done
expect_clean_exit 10 "closing its window"
kill -0 "$bystander_orca" 2>/dev/null || fail "expected the other Orca to be running still"
pgrep -u "$(id -u)" -x orca | grep -qx "$bystander_orca" ||
    fail "expected the other Orca still to be found by its name"
echo "The other Orca (pid $bystander_orca) ran throughout and still runs"
echo "PASS: Orca read the game in $(($(now_ms) - start_ms)) ms"
