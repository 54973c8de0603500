#!/usr/bin/env bash
# Builds the benchmarks in a release tree (build/bench: optimised, no sanitizers, no tests) and
# runs them for their timings. CTest only smoke-runs each benchmark for a moment in the test
# build; the figures worth comparing come from here.
#
# Usage: tools/bench.sh [bench_name...]     (default: every bench_*.cpp but the keystroke one)
#   BENCH_JOBS  build jobs (default 4)
#   BENCH_ARGS  further arguments for each benchmark (e.g. --benchmark_filter=Lookup)
# A benchmark that opens windows (bench_startup) runs in an X server of its own
# (tools/with-x.sh). The keystroke benchmark needs the test support of the window tests: it is
# built with the tests (cmake/Velmora.cmake) and runs from that tree, not from here.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

jobs="${BENCH_JOBS:-4}"
build="build/bench"
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    for src in bench/bench_*.cpp; do
        name="$(basename "$src" .cpp)"
        [ "$name" = bench_keystroke ] || targets+=("$name")
    done
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF \
    -DVELMORA_BENCH=ON >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$jobs"

# shellcheck disable=SC2206  # BENCH_ARGS is split on purpose
extra=(${BENCH_ARGS:-})
status=0
for target in "${targets[@]}"; do
    exe="$build/bench/$target"
    echo "== $target"
    if [ "$target" = bench_startup ]; then
        bash tools/with-x.sh "$exe" "${extra[@]}" || status=1
    else
        "$exe" "${extra[@]}" || status=1
    fi
done
exit "$status"
