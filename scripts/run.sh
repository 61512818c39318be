#!/usr/bin/env bash
# Installs what is missing, builds PinSync and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
[[ -f build/dev/build.ninja ]] || cmake --preset dev >/dev/null
cmake --build --preset dev --target pinsync
exec build/dev/src/pinsync "$@"
