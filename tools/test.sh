#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# fuzzes the file readers for a bounded time and runs every test (each window test in a virtual X
# server of its own); builds the tests labelled "release" as a Release build too and runs them
# there. A window, keyboard or walk test that cannot do its work fails instead of skipping. After
# CTest's summary: the tests that skipped themselves and those switched off, by name, and the
# summary line once more, the last thing printed.
#   FUZZ_SECONDS  seconds per fuzz target (0 skips fuzzing)
#   FUZZ_BUDGET   seconds of fuzzing for all targets together when FUZZ_SECONDS is not set
#                 (default 80): the committed corpus replays in each run, the rest explores
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

bash tools/install-deps.sh

jobs="$(nproc)"
build="build/test"
# On CI (a clean machine, an empty compiler cache) without ccache.
ccache="$([ -n "${CI:-}" ] && echo OFF || echo ON)"
# One cold build: the tests as a few large translation units, compiled without optimisation (the
# code under test keeps -O1).
# Precompiled headers stay off: GCC's are large and each compile spends about as much loading one
# as it saves in parsing, before the cost of making it; the toolkit's alone too (velmora_platform:
# 325 CPU-s without, 419 with). (fuzz.sh keeps them: clang's are small.)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELMORA_UNITY_BUILD=ON -DVELMORA_PCH=OFF \
    -DVELMORA_TEST_CXX_FLAGS=-O0 -DVELMORA_CCACHE="$ccache" >/dev/null
cmake --build "$build" -j "$jobs"

# The Release build (-O3, NDEBUG, no sanitizers: as tools/run.sh builds the program) of only the
# test executables labelled "release" (velmora_test's RELEASE) and what they link: a fault that
# only that build shows (memory the allocator hands out again at once, code that NDEBUG removes)
# fails there, for a fraction of the CPU time of a second whole build.
release="build/release-test"
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_UNITY_BUILD=ON \
    -DVELMORA_PCH=OFF -DVELMORA_BENCH=OFF -DVELMORA_CCACHE="$ccache" >/dev/null
cmake --build "$release" -j "$jobs" --target release_tests

if [ "${FUZZ_SECONDS:-}" != "0" ]; then
    FUZZ_JOBS="$jobs" FUZZ_BUDGET="${FUZZ_BUDGET:-80}" bash tools/fuzz.sh
fi

# A window, keyboard or walk test that cannot do its work here (no focus, no synthetic keys) fails
# instead of skipping (tests/support/Skip.h); only what a machine may truly lack (a locale) skips.
export VELMORA_NO_SKIP=1
# Each test executable appends the tests it skipped and those switched off (DISABLED_) to the
# notes (tests/support/TestMain.cpp), named after CTest's summary.
export VELMORA_TEST_NOTES="$top/$build/test-notes.txt"
rm -f "$VELMORA_TEST_NOTES" "$build/release-output.txt" "$build/ctest-output.txt"
summary() { grep -E '^[0-9]+% tests passed' "$1" | tail -n 1 || true; }

release_status=0
(cd "$release" && ctest -L release --output-on-failure -j "$jobs" --timeout 600) |
    tee "$build/release-output.txt" || release_status=$?

cd "$build"
# Each window test starts an X server of 1280x1024x24 and a window manager of its own
# (tools/with-x.sh, named in its CTest command), so they run side by side with the others.
status=0
ctest --output-on-failure -j "$jobs" --timeout 600 | tee ctest-output.txt || status=$?

# The closing note: what did not run, by name (CTest counts these as passed), the Release build's
# result, then CTest's summary line once more, the last line printed.
echo
if [ -s "$VELMORA_TEST_NOTES" ]; then
    skipped="$(sed -n 's/^\[  SKIPPED \] /    /p' "$VELMORA_TEST_NOTES" | sort -u)"
    off="$(sed -n 's/^switched off: /    /p' "$VELMORA_TEST_NOTES" | sort -u)"
    [ -z "$skipped" ] || printf 'Skipped (the test ran and skipped itself):\n%s\n' "$skipped"
    [ -z "$off" ] || printf 'Switched off (DISABLED_), not run:\n%s\n' "$off"
fi
echo "Release build, tests labelled release: $(summary release-output.txt)"
summary ctest-output.txt
[ "$status" -ne 0 ] || status="$release_status"
exit "$status"
