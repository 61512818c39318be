#!/usr/bin/env bash
# Installs what is missing, builds PinSync and starts it.
# Usage: scripts/run.sh [--example] [pinsync's own options]
#   --example  starts with the example board of examples/ read: its netlist, the FPGA
#              project's QSF and pin report, and the FPGA's designator U1.
set -euo pipefail
cd "$(dirname "$0")/.."
example=()
if [[ "${1:-}" == "--example" ]]; then
  shift
  example=(--designator U1 --netlist "$PWD/examples/board.net"
           --constraints "$PWD/examples/blink_uart.qsf" --pin-report "$PWD/examples/blink_uart.pin")
fi
scripts/deps.sh
[[ -f build/dev/build.ninja ]] || cmake --preset dev >/dev/null
cmake --build --preset dev --target pinsync
exec build/dev/src/pinsync "${example[@]}" "$@"
