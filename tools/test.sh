#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# fuzzes the file readers for a bounded time and runs every test (each window test in a virtual X
# server of its own). CTest's summary is the last thing printed.
#   FUZZ_SECONDS  seconds per fuzz target (0 skips fuzzing)
#   FUZZ_BUDGET   seconds of fuzzing for all targets together when FUZZ_SECONDS is not set
#                 (default 80): the committed corpus replays in each run, the rest explores
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

bash tools/install-deps.sh

jobs="$(nproc)"
build="build/test"
# One cold build: the tests as a few large translation units, compiled without optimisation (the
# code under test keeps -O1); on CI (a clean machine, an empty compiler cache) without ccache.
# Precompiled headers stay off: GCC's are large and each compile spends about as much loading one
# as it saves in parsing, before the cost of making it; the toolkit's alone too (velmora_platform:
# 325 CPU-s without, 419 with). (fuzz.sh keeps them: clang's are small.)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELMORA_UNITY_BUILD=ON -DVELMORA_PCH=OFF \
    -DVELMORA_TEST_CXX_FLAGS=-O0 \
    -DVELMORA_CCACHE="$([ -n "${CI:-}" ] && echo OFF || echo ON)" >/dev/null
cmake --build "$build" -j "$jobs"

if [ "${FUZZ_SECONDS:-}" != "0" ]; then
    FUZZ_JOBS="$jobs" FUZZ_BUDGET="${FUZZ_BUDGET:-80}" bash tools/fuzz.sh
fi

cd "$build"
# Each window test starts an X server of 1280x1024x24 and a window manager of its own
# (tools/with-x.sh, named in its CTest command), so they run side by side with the others.
exec ctest --output-on-failure -j "$jobs" --timeout 600
