#!/usr/bin/env bash
# Plays the desktop's part of the window on a virtual screen: the size and place kept from one run to the next, F11
# and Alt+Enter switching full screen and back, the maximised state kept, and a kept size too large for the screen
# giving way. Needs Xvfb, openbox (a desktop's window manager, which maximises and fills the screen) and xdotool;
# prints a line for each check and fails on the first that does not hold.
set -euo pipefail
cd "$(dirname "$0")/../build"
screen=${SCREEN_SIZE:-1920x1080}
display=${DISPLAY_NUMBER:-:81}
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME DISPLAY=$display
preferences="$XDG_DATA_HOME/vantor/preferences.json"

Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp &
server=$!
trap 'kill $server; rm -rf "$XDG_DATA_HOME"' EXIT
sleep 1
printf '%s\n' '<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard>' \
    '<keybind key="W-Up"><action name="ToggleMaximize"/></keybind></keyboard></openbox_config>' \
    >"$XDG_DATA_HOME/openbox.xml"
openbox --config-file "$XDG_DATA_HOME/openbox.xml" &
manager=$!
trap 'kill $manager $server; rm -rf "$XDG_DATA_HOME"' EXIT
sleep 1

game=
window=
start() {
    ./vantor &
    game=$!
    for _ in $(seq 50); do
        window=$(xdotool search --pid "$game" --onlyvisible 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.2
    done
    sleep 2
}
stop() {
    kill -TERM "$game"
    wait "$game"
}
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
}
size() { geometry | cut -d+ -f1; }
check() { # what, seen, wanted
    if [ "$2" = "$3" ]; then echo "ok: $1 ($2)"; else
        echo "FAILED: $1: $2, not $3"
        exit 1
    fi
}
press() {
    xdotool windowfocus --sync "$window" key "$1"
    sleep 1
}
stored() {
    python3 -c "import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))" "$preferences" "$1"
}
storedSize() { echo "$(stored settings_resol_w)x$(stored settings_resol_h)"; }

start
first=$(size)
echo "first window: $(geometry) on a $screen screen"
xdotool windowsize --sync "$window" 1000 700 windowmove --sync "$window" 120 90
sleep 1
moved=$(geometry)
stop
check "size kept" "$(storedSize)" 1000x700

start
check "size and place after a restart" "$(geometry)" "$moved"
press F11
check "F11 fills the screen" "$(size)" "$screen"
press F11
check "F11 again gives the window back" "$(geometry)" "$moved"
press alt+Return
check "Alt+Enter fills the screen" "$(size)" "$screen"
stop
check "full screen kept" "$(stored settings_is_windowed)" False
check "the window's own size kept in full screen" "$(storedSize)" 1000x700

start
check "full screen after a restart" "$(size)" "$screen"
press alt+Return
check "Alt+Enter gives back the kept window" "$(geometry)" "$moved"
stop
check "windowed kept" "$(stored settings_is_windowed)" True

start
press super+Up
maximised=$(geometry)
stop
check "maximised kept" "$(stored settings_is_maximised)" True
check "the window's own size kept while maximised" "$(storedSize)" 1000x700
start
check "maximised after a restart" "$(geometry)" "$maximised"
press super+Up
check "the kept window under the maximised one" "$(geometry)" "$moved"
stop

python3 - "$preferences" <<'END'
import json, sys
kept = json.load(open(sys.argv[1]))
kept.update(settings_resol_w="5000", settings_resol_h="3000")
json.dump(kept, open(sys.argv[1], "w"))
END
start
check "a size too large for the screen gives way to the first one" "$(size)" "$first"
stop
