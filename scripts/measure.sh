#!/usr/bin/env bash
# Times what reaches the screen as the built game starts, beside a bare SDL window that fills itself with a colour: the first
# pixels that are not black, the whole main menu (its background, and its buttons as at rest), the menu settled (the
# background between the buttons as at rest too, once its entrance has lit it), and the memory at five seconds. Each program runs in a fresh home on a
# virtual X server of 1280 x 720 with software OpenGL and SDL's dummy sound driver, five times, the programs in turn; the
# figures are medians, and the ratios are against the bare window of the same run.
#
#   scripts/measure.sh [NAME=COMMAND ...]    more programs to measure beside the two, such as "peer=/usr/games/peer", or
#                                            "vantor-old=/path/to/vantor" for another build of the game
#   MEASURE_SHOTS=FOLDER                     keeps each program's first picture, whole menu and screen at rest as PNG files
#   MEASURE_RUNS=N                           runs of each program, 5 if unset
#   MEASURE_DISPLAY=N                        the X display to use, or the first free one if unset
set -euo pipefail
build=$(cd "$(dirname "$0")/../build" && pwd)
runs=${MEASURE_RUNS:-5}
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
for i in "${!programs[@]}"; do
    run "$i" --write-reference "$work/rest-$i" >/dev/null
done
for round in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        shots=()
        [[ -n "${MEASURE_SHOTS:-}" && $round == "$runs" ]] && shots=(--shots "$MEASURE_SHOTS/$(echo "${programs[$i]%%=*}" | tr ' ' -)")
        area=()
        [[ -n "${fixed[$i]:-}" ]] && area=(--fixed "${fixed[$i]}")
        run "$i" --reference "$work/rest-$i" "${area[@]}" "${shots[@]}" | sed "s/^/$i /" >>"$work/lines"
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
