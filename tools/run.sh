#!/usr/bin/env bash
# Installs what is missing, builds the program (release build) and starts it on the user's
# display. Usage: tools/run.sh [-j N] [program arguments...]
#   -j N, -jN   build with at most N parallel jobs (default: CMAKE_BUILD_PARALLEL_LEVEL when it
#               is set, else the number of processors); for a machine shared with others
# The other arguments are passed to the program (see README.md; --help lists them).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-}"
case "${1:-}" in
    -j)
        [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a number" >&2; exit 2; }
        jobs="$2"
        shift 2
        ;;
    -j*)
        jobs="${1#-j}"
        shift
        ;;
esac
[ -n "$jobs" ] || jobs="$(nproc)"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "tools/run.sh: the number of build jobs must be a positive number, not '$jobs'" >&2
    exit 2
fi

# The help text needs no display; everything else does.
wants_help=false
for arg in "$@"; do
    case "$arg" in -h | --help | -\?) wants_help=true ;; esac
done
if ! $wants_help && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Velmora 2012 needs a graphical display: DISPLAY is not set." >&2
    exit 1
fi

bash tools/install-deps.sh

build="build/release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF \
    -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target velmora velmora_install

exec "$build/install/bin/velmora" "$@"
