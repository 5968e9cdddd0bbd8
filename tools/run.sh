#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velumark.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh"
exec "$root/build/src/velumark" "$@"
