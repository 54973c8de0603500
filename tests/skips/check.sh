#!/usr/bin/env bash
# Runs the probe (argument 1) as a developer and as CI do: outside CI its window test is skipped
# and named, and the run passes; under CI the same test fails with its reason. Both times the test
# switched off is named. The probe writes nothing to tools/test.sh's closing note.
set -uo pipefail
probe="$1"
fail() {
    echo "check.sh: $1" >&2
    echo "$out" >&2
    exit 1
}
unset VELMORA_TEST_NOTES

out="$(env CI= VELMORA_NO_SKIP= "$probe" --gtest_brief=1 2>&1)" || fail "outside CI the skip failed the run"
grep -qF '[  SKIPPED ] SkipProbe.KeysThatNeverArrive: the X server delivers no synthetic keys (probe)' <<<"$out" ||
    fail "outside CI the skipped test is not named with its reason"
grep -qF 'switched off: SkipProbe.DISABLED_SwitchedOff' <<<"$out" || fail "the test switched off is not named"

for ci in "CI=true" "VELMORA_NO_SKIP=1"; do
    out="$(env CI= VELMORA_NO_SKIP= "$ci" "$probe" --gtest_brief=1 2>&1)" && fail "with $ci the skip passed"
    grep -qF 'not run, which is a failure under CI: the X server delivers no synthetic keys (probe)' <<<"$out" ||
        fail "with $ci the failure does not give the reason"
    grep -qF 'switched off: SkipProbe.DISABLED_SwitchedOff' <<<"$out" || fail "the test switched off is not named"
done
echo "check.sh: skipped outside CI, failed under CI, the test switched off named"
