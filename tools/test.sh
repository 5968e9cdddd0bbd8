#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
#   tools/test.sh             the normal build (build/, preset default)
#   tools/test.sh --sanitize  the same suite built with AddressSanitizer and UBSan (build-asan/, preset asan)
# With CI=true the ci- presets are used, on which every compiler warning fails the build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${1:-}" = --sanitize ]; then
    "$root/tools/setup.sh" test sanitize
    preset=asan
else
    "$root/tools/setup.sh" test
    preset=default
fi
[ "${CI:-}" != true ] || preset=ci-$preset
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)"
