#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
#   tools/test.sh             the normal build (build/)
#   tools/test.sh --sanitize  the same suite built with AddressSanitizer and UBSan (build-asan/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${1:-}" = --sanitize ]; then
    "$root/tools/setup.sh" test sanitize
    build=${VELUMARK_SANITIZE_BUILD_DIR:-$root/build-asan}
else
    "$root/tools/setup.sh" test
    build=${VELUMARK_BUILD_DIR:-$root/build}
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
