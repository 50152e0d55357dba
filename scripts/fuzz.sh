#!/usr/bin/env bash
# fuzz.sh save|preferences|language|rules [SECONDS]: runs one fuzzer, starting from a small, sound input.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
ninja -C build-fuzz "fuzz-$1"

mkdir -p "build-fuzz/corpus-$1"
# The game syncs every file that it writes; in memory, that costs nothing.
if [[ -d /dev/shm ]]; then export TMPDIR="${TMPDIR:-/dev/shm}"; fi
"build-fuzz/fuzz-$1" -max_total_time="${2:-600}" -timeout=10 -artifact_prefix=build-fuzz/ \
    "build-fuzz/corpus-$1" "tools/fuzz/seeds/$1"
