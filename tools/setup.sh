#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds Velumark with the
# presets of CMakePresets.json.
#   tools/setup.sh                what building and running needs; builds the program only (build/)
#   tools/setup.sh test           that, plus what the test suite needs; builds the tests too
#   tools/setup.sh test sanitize  the same, built with AddressSanitizer and UBSan (build-asan/)
#   tools/setup.sh test fuzz      the fuzz targets, built with clang (build-fuzz/)
#   tools/setup.sh test bench     the benchmarks, in Release mode (build-bench/)
# With CI=true the ci- presets are used, on which every compiler warning fails the build.
# Safe to run again: it installs nothing that is there and builds only what changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${2:-}" in
    "") preset=default ;;
    sanitize) preset=asan ;;
    fuzz | bench) preset=$2 ;;
    *) echo "setup.sh: unknown build \"$2\" (sanitize, fuzz or bench)" >&2; exit 2 ;;
esac
[ "${CI:-}" != true ] || preset=ci-$preset
build=$root/build
case "$preset" in
    *asan) build=$root/build-asan ;;
    *fuzz) build=$root/build-fuzz ;;
    *bench) build=$root/build-bench ;;
esac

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
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locales the tests run the program in are generated here, not assumed: a minimal system has
# only C.UTF-8. They are enabled in /etc/locale.gen, so that a later locale-gen keeps them.
if [ "${1:-}" = test ]; then
    mapfile -t locales < <(grep -hv '^\s*#' "$root/tools/locales-test.txt" | grep -v '^\s*$')
    generate=()
    for name in "${locales[@]}"; do
        # locale -a writes de_DE.utf8 for de_DE.UTF-8.
        short=$(echo "$name" | sed 's/\.UTF-8$/.utf8/')
        locale -a 2>/dev/null | grep -qx -e "$name" -e "$short" || generate+=("$name")
    done
    if [ "${#generate[@]}" -gt 0 ]; then
        echo "Generating locales: ${generate[*]}"
        for name in "${generate[@]}"; do
            line="$name ${name##*.}"
            if grep -q "^# *$line\$" /etc/locale.gen; then
                "${sudo[@]}" sed -i "s/^# *$line\$/$line/" /etc/locale.gen
            elif ! grep -q "^$line\$" /etc/locale.gen; then
                echo "$line" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
            fi
        done
        "${sudo[@]}" locale-gen
    fi
fi

cd "$root"
case "$preset" in
    *fuzz | *bench)
        # Their own folders, with neither tests nor the program: the preset builds only the
        # fuzz targets or the benchmarks (and the libraries they link).
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" --parallel "$(nproc)"
        ;;
    *)
        # Starting the program needs only the program; the test programs are configured and built
        # for the tests alone (a build folder made for running gets them the first time the tests
        # run, and one made for the tests keeps them). It is configured on every run, so that
        # VELUMARK_WERROR follows CI in a build folder made before (a few seconds).
        if [ "${1:-}" = test ]; then
            cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
            cmake --build --preset "$preset" --parallel "$(nproc)"
        else
            testing=OFF
            ! grep -q '^BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null || testing=ON
            cmake --preset "$preset" -DBUILD_TESTING=$testing >/dev/null
            cmake --build --preset "$preset" --parallel "$(nproc)" --target velumark
        fi
        ;;
esac
