#!/usr/bin/env bash
# Fails when a C++ source file of ours does not follow .clang-format.
# Usage: check-format.sh [clang-format binary]   (run from the top of the tree)
set -euo pipefail
cf="${1:-clang-format}"
mapfile -t files < <(find runtime engine platform xml form submission app tools tests bench \
    \( -name '*.cpp' -o -name '*.h' \) -not -path '*/bindings/*' 2>/dev/null | sort)
[ "${#files[@]}" -gt 0 ] || exit 0
"$cf" --dry-run -Werror "${files[@]}"
echo "clang-format: ${#files[@]} files follow the style"
