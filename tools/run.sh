#!/usr/bin/env bash
# Installs what is missing, builds the program (release build) and starts it on the user's
# display. Arguments are passed to the program.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Velmora 2012 needs a graphical display: DISPLAY is not set." >&2
    exit 1
fi

bash tools/install-deps.sh

build="build/release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF \
    -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora velmora_install

exec "$build/install/bin/velmora" "$@"
