#!/usr/bin/env bash
# tidy.sh [PATH-REGEX]: runs clang-tidy over src/ and tools/, with the compile commands of build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-tidy cannot read GCC's precompiled headers, so it is given their text in a copy of the commands.
mkdir -p build-tidy
python3 - <<'PY'
import json, pathlib, re, shutil

build = pathlib.Path("build").resolve()
tidy = pathlib.Path("build-tidy").resolve()
commands = json.loads((build / "compile_commands.json").read_text())
for entry in commands:
    for header in re.findall(r"-include (\S+cmake_pch\.hxx)", entry["command"]):
        copy = tidy / pathlib.Path(header).relative_to(build)
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(header, copy)
        entry["command"] = entry["command"].replace(header, str(copy))
(tidy / "compile_commands.json").write_text(json.dumps(commands, indent=1))
PY
run-clang-tidy-14 -quiet -p build-tidy -j 3 "${1:-/(src|tools)/}" | sed "s/\x1b\[[0-9;]*m//g"
