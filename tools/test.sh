#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# fuzzes the file readers for a bounded time and runs every test (window tests in a virtual X
# server). CTest's summary is the last thing printed.
#   FUZZ_SECONDS  seconds per fuzz target (default 60; 0 skips fuzzing)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

bash tools/install-deps.sh

jobs="$(nproc)"
build="build/test"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" -j "$jobs"

if [ "${FUZZ_SECONDS:-60}" != "0" ]; then
    FUZZ_JOBS="$jobs" bash tools/fuzz.sh
fi

cd "$build"
# xvfb-run gives the window tests a real X server of 1280x1024x24, and tools/with-wm.sh a window
# manager on it for the whole run.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$top/tools/with-wm.sh" ctest --output-on-failure -j "$jobs" --timeout 600
