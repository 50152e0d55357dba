#!/usr/bin/env bash
# Times the built game's first picture and weighs its main menu, beside a bare SDL window. Needs a display.
set -euo pipefail
cd "$(dirname "$0")/../build"
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

hyperfine --shell=none --warmup 3 --runs 20 \
    --command-name "bare window" "env LD_PRELOAD=./libfirst-picture.so ./bare-window" \
    --command-name "vantor" "env LD_PRELOAD=./libfirst-picture.so ./vantor"

for program in bare-window vantor; do
    "./$program" &
    sleep 6
    awk -v program="$program" '/^VmRSS/ { printf "%s: %.0f MiB\n", program, $2 / 1024 }' "/proc/$!/status"
    kill $!
    wait $!
done
