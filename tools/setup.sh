#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds Velumark.
#   tools/setup.sh                what building and running needs; builds the program only
#   tools/setup.sh test           that, plus what the test suite needs
#   tools/setup.sh test sanitize  the same, built with AddressSanitizer and UBSan in build-asan/
# Safe to run again: it installs nothing that is there and builds only what changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELUMARK_BUILD_DIR:-$root/build}
cmake_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${2:-}" = sanitize ]; then
    build=${VELUMARK_SANITIZE_BUILD_DIR:-$root/build-asan}
    cmake_options=(-DCMAKE_BUILD_TYPE=Debug -DVELUMARK_SANITIZE=ON)
fi

mapfile -t packages < <(grep -hv '^\s*#' "$root/tools/packages-run.txt" | grep -v '^\s*$')
if [ "${1:-}" = test ]; then
    mapfile -t -O "${#packages[@]}" packages < <(grep -hv '^\s*#' "$root/tools/packages-test.txt" | grep -v '^\s*$')
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Starting the program needs only the program; the test programs are configured and built for
# the tests alone (a build folder made for running gets them the first time the tests run).
if [ "${1:-}" = test ]; then
    if [ ! -f "$build/CMakeCache.txt" ] || grep -q '^BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt"; then
        cmake -S "$root" -B "$build" "${cmake_options[@]}" -DBUILD_TESTING=ON
    fi
    cmake --build "$build" --parallel "$(nproc)"
else
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" "${cmake_options[@]}" -DBUILD_TESTING=OFF
    fi
    cmake --build "$build" --parallel "$(nproc)" --target velumark
fi
