#!/usr/bin/env bash
# Installs what is missing, builds the program (release build) and starts it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

bash tools/install-deps.sh

build="build/release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF \
    -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ ! -x "$build/install/velmora" ]; then
    echo "Velmora 2012 cannot start yet: the screen engine and start-up are still being built." >&2
    exit 1
fi
exec "$build/install/velmora" "$@"
