#!/usr/bin/env bash
# Times what reaches the screen as the built game starts, beside a bare SDL window that fills itself with a colour: the first
# pixels that are not black, the whole main menu (its background, and its buttons as at rest), the menu settled (the
# background between the buttons as at rest too, once its entrance has lit it), and the memory at five seconds. Then
# what each costs left alone: its share of one core from 10 to 20 s after its start, at its first screen, and for the
# game in the house too, after a Continue clicked at 6 s in a home that has a game. Each program runs in a fresh home on a
# virtual X server of 1280 x 720 with software OpenGL and SDL's dummy sound driver, five times (three for the shares), the
# programs in turn; the figures are medians, and the ratios are against the bare window of the same run. A program that
# fails to start is reported as such, and the others are measured all the same.
#
#   scripts/measure.sh [NAME=COMMAND ...]    more programs to measure beside the two, such as "peer=/usr/games/peer", or
#                                            "vantor-old=/path/to/vantor" for another build of the game
#   MEASURE_SHOTS=FOLDER                     keeps each program's first picture, whole menu and screen at rest as PNG files
#   MEASURE_RUNS=N                           runs of each program, 5 if unset
#   MEASURE_BUSY_RUNS=N                      runs of each for the shares of a core, 3 if unset; 0 leaves them out
#   MEASURE_DISPLAY=N                        the X display to use, or the first free one if unset
set -uo pipefail
build=$(cd "$(dirname "$0")/../build" && pwd) || exit 1
runs=${MEASURE_RUNS:-5}
busyRuns=${MEASURE_BUSY_RUNS:-3}
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT

programs=("bare window=$build/bare-window" "vantor=$build/vantor" "$@")
# The main menu's buttons on this screen, in the window of 1136 x 640 in its middle: the menu is whole once they are there
# too, as well as its background over the whole window. A program named vantor-... is another build of the game.
declare -A fixed
for i in "${!programs[@]}"; do
    [[ ${programs[$i]%%=*} == vantor* ]] && fixed[$i]=232,352,280,276
done

mkdir "$work/screen"
[[ -n "${MEASURE_SHOTS:-}" ]] && mkdir -p "$MEASURE_SHOTS"
screen=(-screen 0 1280x720x24 -br -nocursor -nolisten tcp -fbdir "$work/screen")
if [[ -n "${MEASURE_DISPLAY:-}" ]]; then
    Xvfb ":$MEASURE_DISPLAY" "${screen[@]}" 2>"$work/server.log" &
    echo "$MEASURE_DISPLAY" >"$work/display"
else
    exec 3>"$work/display"
    Xvfb -displayfd 3 "${screen[@]}" 2>"$work/server.log" &
    exec 3>&-
fi
server=$!
for _ in $(seq 50); do [[ -s "$work/display" && -e "$work/screen/Xvfb_screen0" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

# One run of program number $1 in a fresh home; the rest are arguments to screen-watch.
run() {
    local home
    home=$(mktemp -d "$work/home.XXXX")
    local command=${programs[$1]#*=}
    shift
    # shellcheck disable=SC2086 # a peer's command may carry arguments
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" \
        "$build/screen-watch" --screen "$work/screen/Xvfb_screen0" "$@" -- $command
    rm -rf "$home"
}

# A first run of each learns what its screen looks like at rest, and fills the disk cache.
declare -A failed
for i in "${!programs[@]}"; do
    if ! run "$i" --write-reference "$work/rest-$i" >/dev/null; then
        failed[$i]=1
        echo "${programs[$i]%%=*} did not start; it is left out" >&2
    fi
done
for round in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        [[ -n "${failed[$i]:-}" ]] && continue
        shots=()
        [[ -n "${MEASURE_SHOTS:-}" && $round == "$runs" ]] && shots=(--shots "$MEASURE_SHOTS/$(echo "${programs[$i]%%=*}" | tr ' ' -)")
        area=()
        [[ -n "${fixed[$i]:-}" ]] && area=(--fixed "${fixed[$i]}")
        run "$i" --reference "$work/rest-$i" "${area[@]}" "${shots[@]}" | sed "s/^/$i /" >>"$work/lines"
    done
done

# Processor ticks of a process so far, its threads' included.
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null; }

# The main menu's Continue, at (300, 364) of the view of 1136 x 640 with y up, which the window shows at its middle.
clickContinue() {
    # shellcheck disable=SC2034 # all six are set by the eval, and kept local to it
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool search --name '^Vantor$' getwindowgeometry --shell 2>/dev/null | head -n 6)"
    [[ -n "${WIDTH:-}" ]] || return
    read -r x y < <(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = (w / 1136 < h / 640) ? w / 1136 : h / 640
        printf "%d %d\n", x + w / 2 + (300 - 568) * s, y + h / 2 - (364 - 320) * s }')
    xdotool mousemove "$x" "$y" click 1
}

# The share of one core that program number $1 takes from 10 to 20 s after its start; with "house", the game is first
# given a game (by the pilot, with no display) and Continue is clicked at 6 s.
busy() {
    local home place=$2
    home=$(mktemp -d "$work/home.XXXX")
    local command=${programs[$1]#*=}
    if [[ $place == house ]]; then
        printf 'new-game\nquit\n' | XDG_DATA_HOME="$home/.local/share" "$build/vantor-pilot" >/dev/null 2>&1
    fi
    # shellcheck disable=SC2086 # a peer's command may carry arguments
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" $command >/dev/null 2>&1 &
    local program=$!
    sleep 6
    [[ $place == house ]] && clickContinue
    sleep 4
    local before after
    before=$(ticks "$program")
    sleep 10
    after=$(ticks "$program")
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    rm -rf "$home"
    if [[ -n "$before" && -n "$after" ]]; then
        awk -v a="$after" -v b="$before" -v hz="$(getconf CLK_TCK)" 'BEGIN { print (a - b) / hz / 10 }'
    else
        echo -1
    fi
}

for round in $(seq "$busyRuns"); do
    for i in "${!programs[@]}"; do
        [[ -n "${failed[$i]:-}" ]] && continue
        echo "$i menu $(busy "$i" menu)" >>"$work/busy"
        [[ $i == 0 || ${programs[$i]%%=*} == vantor* ]] && echo "$i house $(busy "$i" house)" >>"$work/busy"
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { awk -v i="$1" -v name="$2" '$1 == i { for (f = 2; f < NF; f++) if ($f == name) print $(f + 1) }' "$work/lines"; }

printf '| | First pixels, ms | x bare | Whole menu, ms | x bare | Settled, ms | x bare | RSS at 5 s, MiB | x bare | PSS, MiB | x bare |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
declare -A bare
for i in "${!programs[@]}"; do
    row="| ${programs[$i]%%=*}"
    for name in first whole settled rss pss; do
        value=$(field "$i" "$name" | median)
        [[ $name == first || $name == whole || $name == settled ]] && value=$(awk -v v="$value" 'BEGIN { print (v < 0) ? -1 : v * 1000 }')
        [[ $i == 0 ]] && bare[$name]=$value
        row+=$(awk -v v="$value" -v b="${bare[$name]}" 'BEGIN { printf " | %.0f | %.2f", v, (b > 0) ? v / b : 0 }')
    done
    echo "$row |"
done
echo
echo "Each run (program, first, share of the screen then lit, whole, settled, RSS, PSS):"
awk '{ print $1, $3, $5, $7, $9, $11, $13 }' "$work/lines"

[[ -s "$work/busy" ]] || exit 0
echo
printf '| Left alone, 10 to 20 s | At the first screen, share of a core | x bare | In the house | x bare |\n'
printf '|---|---|---|---|---|\n'
share() { awk -v i="$1" -v place="$2" '$1 == i && $2 == place { print $3 }' "$work/busy" | median; }
for i in "${!programs[@]}"; do
    [[ -n "${failed[$i]:-}" ]] && continue
    row="| ${programs[$i]%%=*}"
    for place in menu house; do
        if [[ $place == house && $i != 0 && ${programs[$i]%%=*} != vantor* ]]; then
            row+=" | | "
            continue
        fi
        value=$(share "$i" "$place")
        [[ $i == 0 ]] && bare[$place]=$value
        row+=$(awk -v v="$value" -v b="${bare[$place]}" 'BEGIN { if (v == "") printf " | | "; else printf " | %.1f%% | %.2f", v * 100, (b > 0) ? v / b : 0 }')
    done
    echo "$row |"
done
echo
echo "Each run (program, place, share of a core):"
cat "$work/busy"
