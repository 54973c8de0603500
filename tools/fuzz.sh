#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang (AddressSanitizer, UBSan, leak
# detection) in build/fuzz and runs each for a bounded time against its seed corpus.
#
# Usage: tools/fuzz.sh [target...]     (default: every target below)
#   FUZZ_SECONDS  seconds per target (default 60)
#   FUZZ_BUDGET   seconds for all targets together, shared out evenly (at least 10 s each); set
#                 by tools/test.sh so that CI's fuzzing costs the same however many targets
#                 there are. FUZZ_SECONDS wins when both are set.
#   FUZZ_JOBS     build jobs (default 4)
# Fails when a target crashes, leaks, runs out of time or memory on one input, or does not build.
# Findings are written to build/fuzz/findings/<target>/ (crash-*, leak-*, timeout-*); new inputs
# that reach new code go to build/fuzz/corpus/<target>/, never into the committed seeds.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

jobs="${FUZZ_JOBS:-4}"
build="build/fuzz"
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(fuzz_returnfile fuzz_keyeditem fuzz_xmldata fuzz_httpprefs fuzz_prefill
                                       fuzz_script fuzz_tremlo)
if [ -n "${FUZZ_SECONDS:-}" ] || [ -z "${FUZZ_BUDGET:-}" ]; then
    seconds="${FUZZ_SECONDS:-60}"
else
    seconds=$((FUZZ_BUDGET / ${#targets[@]}))
    [ "$seconds" -ge 10 ] || seconds=10
fi

for tool in clang clang++; do
    command -v "$tool" >/dev/null || { echo "fuzz.sh: $tool not found" >&2; exit 1; }
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF -DVELMORA_UNITY_BUILD=ON -DVELMORA_PCH=ON \
    -DVELMORA_CCACHE="$([ -n "${CI:-}" ] && echo OFF || echo ON)" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$jobs"

# Scratch files of the targets (each input is written to a file) on a memory file system when
# there is one: every rewrite is flushed to disk.
scratch="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm

# Each target runs in the background, as many at a time as there are build jobs, so that CI's
# fuzzing time is the per-target time times the number of rounds, not times the number of targets.
run_target() {
    local target="$1" name="${1#fuzz_}"
    local seeds="tests/fuzz/corpus/$name" corpus="$build/corpus/$name"
    local findings="$build/findings/$name"
    mkdir -p "$corpus" "$findings"
    TMPDIR="$scratch" ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$build/tests/fuzz/$target" "$corpus" "$seeds" \
            -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
            -artifact_prefix="$findings/" -print_final_stats=1 \
            >"$build/$target.log" 2>&1
}

declare -A pids=()
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    echo "fuzz.sh: $target for ${seconds}s"
    run_target "$target" &
    pids[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    if ! wait "${pids[$target]}"; then
        echo "fuzz.sh: $target FAILED; see $build/$target.log and $build/findings/${target#fuzz_}/" >&2
        tail -n 40 "$build/$target.log" >&2
        status=1
    else
        echo "fuzz.sh: $target"
        grep -E "^stat::number_of_executed_runs|^Done" "$build/$target.log" || true
    fi
done
exit "$status"
