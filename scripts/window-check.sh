#!/usr/bin/env bash
# Plays the desktop's part of the window on virtual screens, with a window manager (openbox, which maximises and
# fills the screen as a desktop does): the size and place kept from one run to the next and after a kill, F11 and
# Alt+Enter switching full screen and back, held down or not, the maximised state kept, a kept place off the screen
# or a kept size too large for it giving way for that run only, and the background refitted to any shape of window.
# Starts its own X servers on free display numbers, so it needs no display of its own. Prints a line for each check
# and fails on the first that does not hold.
set -euo pipefail
cd "$(dirname "$0")/../build"
work=$(mktemp -d)
export XDG_DATA_HOME=$work/data
preferences=$XDG_DATA_HOME/vantor/preferences.json
scripts=$(cd ../scripts && pwd)

server=
manager=
game=
window=
screen=

cleanup() {
    [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
    unserve
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

unserve() {
    [ -z "$manager" ] || { kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null || true; }
    [ -z "$server" ] || { kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; }
    manager=
    server=
}

# until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds; fails when it never does.
until_within() {
    local tries=$(($1 * 10))
    shift
    while ! "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# xdotool waits with --sync until the window manager has done what was asked, and for ever if it refuses.
xdo() { timeout 20 xdotool "$@" || fail "xdotool $*: the window manager did not do it"; }
# Whether a window manager has taken the screen.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
# serve WxH: a new virtual screen of that size, on a display number that the server picks itself, with openbox on it.
serve() {
    unserve
    screen=$1
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" </dev/null >"$work/server.log" 2>&1 &
    server=$!
    until_within 20 grep -q . "$work/display" || { cat "$work/server.log"; exit 1; }
    export DISPLAY=:$(head -1 "$work/display")
    echo "a $screen screen on display $DISPLAY"
    printf '%s\n' '<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard>' \
        '<keybind key="W-Up"><action name="ToggleMaximize"/></keybind></keyboard></openbox_config>' \
        >"$work/openbox.xml"
    openbox --config-file "$work/openbox.xml" </dev/null >"$work/manager.log" 2>&1 &
    manager=$!
    until_within 20 managed || { cat "$work/manager.log"; exit 1; }
}

geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
}
size() { geometry | cut -d+ -f1; }
# Waits until the window manager has done with the window: the same geometry for half a second.
settle() {
    local last= now same=0
    for _ in $(seq 100); do
        now=$(geometry)
        if [ "$now" = "$last" ]; then ((++same < 5)) || return 0; else same=0; fi
        last=$now
        sleep 0.1
    done
}
launch() {
    ./vantor </dev/null >>"$work/game.log" 2>&1 &
    game=$!
    window=
}
shows() { until_within 20 eval 'window=$(xdotool search --pid "$game" --onlyvisible | head -1) && [ -n "$window" ]'; }
start() {
    launch
    if ! shows; then
        # Says what the game was doing, and starts it once more: a window that never shows twice fails the check.
        local code=running
        kill -0 "$game" 2>/dev/null || { wait "$game" && code=0 || code=$?; }
        echo "note: the window did not show within 20 s (the game: $code); its log ends:"
        tail -20 "$work/game.log"
        [ "$code" != running ] || crash
        game=
        launch
        shows || fail "the window never showed, twice"
    fi
    sleep 1
    settle
}
stop() {
    kill -TERM "$game"
    until_within 20 eval '! kill -0 "$game"' || fail "the game did not quit"
    wait "$game" || fail "the game quit with $?"
    game=
}
crash() {
    kill -KILL "$game"
    { wait "$game" || true; } 2>/dev/null
    game=
}

fail() {
    echo "FAILED: $*"
    exit 1
}
check() { # what, seen, wanted
    if [ "$2" = "$3" ]; then echo "ok: $1 ($2)"; else fail "$1: $2, not $3"; fi
}
# expect WHAT WANTED COMMAND...: what the command prints becomes the wanted one within five seconds.
expect() {
    local what=$1 wanted=$2 seen
    shift 2
    for _ in $(seq 50); do
        seen=$("$@")
        [ "$seen" = "$wanted" ] && break
        sleep 0.1
    done
    check "$what" "$seen" "$wanted"
}
press() {
    xdo windowfocus --sync "$window" key "$1"
}
hold() {
    xdo windowfocus --sync "$window" keydown "$1"
    sleep 1.5
    xdo keyup "$1"
}
stored() {
    python3 -c "import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))" "$preferences" "$1"
}
storedSize() { echo "$(stored settings_resol_w)x$(stored settings_resol_h)"; }
storedPlace() { echo "$(stored settings_window_x),$(stored settings_window_y)"; }
store() { # KEY=VALUE...: changes the preferences as a player editing the file would
    python3 - "$preferences" "$@" <<'END'
import json, sys
kept = json.load(open(sys.argv[1]))
kept.update(entry.split("=", 1) for entry in sys.argv[2:])
json.dump(kept, open(sys.argv[1], "w"))
END
}
# Where the window lies on the screen: "centred" within a few pixels, else "on the screen" or "partly off it".
whereOnScreen() {
    geometry | awk -v screen="$screen" '{
        split($0, g, /[x+]/); split(screen, s, "x"); w = g[1]; h = g[2]; x = g[3]; y = g[4]
        dx = x + w / 2 - s[1] / 2; dy = y + h / 2 - s[2] / 2
        if (dx * dx + dy * dy < 30 * 30) print "centred"
        else if (x >= 0 && y >= 0 && x + w <= s[1] && y + h <= s[2]) print "on the screen"
        else print "partly off it" }'
}
# Whether a size suits the screen as a first window does: within it, and at the stage's shape.
suitsScreen() {
    awk -v size="$1" -v screen="$screen" 'BEGIN {
        split(size, w, "x"); split(screen, s, "x")
        fits = w[1] <= s[1] && w[2] <= s[2] && w[1] >= 568 && w[2] >= 320
        shaped = (w[1] * 320 - w[2] * 568) ^ 2 <= (2 * 568) ^ 2
        print (fits && shaped) ? "suits it" : "does not suit it" }'
}
# Whether the edges of the window show the scene, not the bare black around it.
edges() {
    xwd -silent -id "$window" -out "$work/shot.xwd"
    python3 "$scripts/window-edges.py" "$work/shot.xwd"
}

serve 1920x1080
start
first=$(size)
echo "first window: $(geometry) on a $screen screen"
check "a first window suits the screen" "$(suitsScreen "$first")" "suits it"
xdo windowsize --sync "$window" 1000 700 windowmove --sync "$window" 120 90
settle
moved=$(geometry)
stop
check "size kept" "$(storedSize)" 1000x700

start
check "size and place after a restart" "$(geometry)" "$moved"
press F11
expect "F11 fills the screen" "$screen" size
press F11
expect "F11 again gives the window back" "$moved" geometry
press alt+Return
expect "Alt+Enter fills the screen" "$screen" size
stop
check "full screen kept" "$(stored settings_is_windowed)" False
check "the window's own size kept in full screen" "$(storedSize)" 1000x700

start
check "full screen after a restart" "$(size)" "$screen"
press alt+Return
expect "Alt+Enter gives back the kept window" "$moved" geometry
hold F11
expect "F11 held down fills the screen once" "$screen" size
sleep 1
check "and stays full screen" "$(size)" "$screen"
hold F11
expect "F11 held down again gives the window back" "$moved" geometry
sleep 1
check "and stays a window" "$(geometry)" "$moved"
stop
check "windowed kept" "$(stored settings_is_windowed)" True

start
press super+Up
settle
maximised=$(geometry)
stop
check "maximised kept" "$(stored settings_is_maximised)" True
check "the window's own size kept while maximised" "$(storedSize)" 1000x700
start
check "maximised after a restart" "$(geometry)" "$maximised"
press F11
expect "F11 fills the screen from maximised" "$screen" size
press F11
expect "leaving full screen gives back the maximised window" "$maximised" geometry
press super+Up
expect "the kept window under the maximised one" "$moved" geometry
stop

for run in $(seq 10); do
    start
    [ "$(geometry)" = "$moved" ] || fail "the place crept on restart $run: $(geometry), not $moved"
    stop
done
echo "ok: size and place kept over ten restarts ($moved)"

start
xdo windowsize --sync "$window" 900 600 windowmove --sync "$window" 200 150
settle
resized=$(geometry)
sleep 2
crash
check "size kept after a kill" "$(storedSize)" 900x600
start
check "size and place after a kill" "$(geometry)" "$resized"
press super+Up
settle
sleep 2
crash
check "maximised kept after a kill" "$(stored settings_is_maximised)" True
start
check "maximised after a kill" "$(geometry)" "$maximised"
press super+Up
expect "the kept window under the maximised one after a kill" "$resized" geometry

xdo windowsize --sync "$window" 1800 500
settle
check "the background fills a wide window" "$(edges)" "all edges covered"
xdo windowsize --sync "$window" 600 1000
settle
check "the background fills a tall window" "$(edges)" "all edges covered"
stop

store settings_window_x=1919 settings_window_y=1079 settings_resol_w=1280 settings_resol_h=720
start
check "a kept place off the screen is centred" "$(whereOnScreen)" centred
check "with the kept size" "$(size)" 1280x720
stop

store settings_resol_w=5000 settings_resol_h=3000
start
check "a size too large for the screen gives way to the first one" "$(size)" "$first"
stop

store settings_resol_w=1200 settings_resol_h=700 settings_window_x=100 settings_window_y=100
# Screens smaller than the kept size, and one larger.
for other in 1024x600 800x1000 3840x2160; do
    serve "$other"
    start
    if [ "$screen" = 3840x2160 ]; then
        check "on a $screen screen, the kept size" "$(size)" 1200x700
    else
        check "on a $screen screen, a size that suits it" "$(suitsScreen "$(size)")" "suits it"
        check "centred on it" "$(whereOnScreen)" centred
    fi
    stop
    check "the player's size kept after a $screen screen" "$(storedSize)" 1200x700
done
serve 1920x1080
start
check "the player's size back on a large screen" "$(size)" 1200x700
stop
