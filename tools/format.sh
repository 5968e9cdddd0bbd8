#!/usr/bin/env bash
# Checks that every C++ file is formatted as .clang-format says; with --fix, formats them.
#   tools/format.sh         list the files that differ and fail
#   tools/format.sh --fix   rewrite them in place
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# One version of the formatter on every release (Debian 12 and 13 both carry clang-format-19):
# another version formats some constructs differently.
formatter=${VELUMARK_CLANG_FORMAT:-clang-format-19}
# Exit status 2 tells the test that the check could not run (ctest reports it skipped).
if ! command -v "$formatter" >/dev/null; then
    echo "format: $formatter not found (Debian 12 and 13: clang-format-19; tools/setup.sh test installs it)" >&2
    exit 2
fi
cd "$root"
mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
if [ "${1:-}" = --fix ]; then
    "$formatter" -i "${files[@]}"
    exit 0
fi
# One run of the formatter for the whole tree; it names each file that differs in its warnings.
mapfile -t differ < <("$formatter" --dry-run "${files[@]}" 2>&1 | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ "${#differ[@]}" -gt 0 ]; then
    printf 'not formatted: %s\n' "${differ[@]}" >&2
    echo "format: ${#differ[@]} of ${#files[@]} files differ from .clang-format; tools/format.sh --fix formats them" >&2
    exit 1
fi
echo "format: all ${#files[@]} files formatted"
