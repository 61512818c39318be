#!/usr/bin/env bash
# Times `pinsync-cli swaps` against the short script an engineer would write instead
# (../shared/perf/peer_swaps.py), whole processes on the same boards in the same run: the
# 100 k-net and the 1 M-net board of ../shared/perf/make_board.py. Prints hyperfine's
# table, the ratio of the medians and each program's peak memory (/usr/bin/time -f %M).
# Usage: scripts/bench-cli.sh [board sizes...]   (100000 1000000 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
perf="../shared/perf"
[[ -f "$perf/make_board.py" ]] || { echo "$perf/make_board.py not found" >&2; exit 1; }
scripts/deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target pinsync-cli >/dev/null
cli="build/dev/src/pinsync-cli"
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(100000 1000000)

peak() { # peak resident memory in MB of one run of the command
  local out
  out=$(mktemp)
  /usr/bin/time -f %M -o "$out" "$@" >/dev/null 2>&1 || true
  echo $(($(tail -n 1 "$out") / 1024))
  rm -f "$out"
}

boards="build/bench-boards"
mkdir -p "$boards"
for size in "${sizes[@]}"; do
  board="$boards/b$size"
  [[ -f "$board/board.net" && -f "$board/top.qsf" ]] || python3 "$perf/make_board.py" "$size" "$board"
  ours=("$cli" swaps --netlist "$board/board.net" --designator U1 --constraints "$board/top.qsf" --format csv)
  theirs=(python3 "$perf/peer_swaps.py" "$board/board.net" "$board/top.qsf" U1)
  json="$boards/b$size.json"
  echo "== $size nets: $(du -h "$board/board.net" | cut -f1) netlist, $(du -h "$board/top.qsf" | cut -f1) QSF"
  hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$json" \
    -n pinsync-cli "${ours[*]}" -n script "${theirs[*]}" --style basic
  python3 - "$json" <<'EOF'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
ours, theirs = results["pinsync-cli"]["median"], results["script"]["median"]
print(f"median: pinsync-cli {ours:.3f} s, script {theirs:.3f} s: pinsync-cli is {theirs / ours:.1f} times faster")
EOF
  echo "peak memory: pinsync-cli $(peak "${ours[@]}") MB, script $(peak "${theirs[@]}") MB"
done
