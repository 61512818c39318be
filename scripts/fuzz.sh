#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan) and runs each for a bounded time
# over its seed corpus in fuzz/corpus/<target>/. New inputs go to a scratch folder, so the
# seeds in the repository stay as they are. A crash, leak or hang fails the run and leaves
# its input in build/fuzz/artifacts/.
# Usage: scripts/fuzz.sh [seconds per target]   (30 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/deps.sh
cmake --preset fuzz -DPINSYNC_WERROR="${PINSYNC_WERROR:-OFF}" >/dev/null
cmake --build --preset fuzz

artifacts="build/fuzz/artifacts"
scratch="build/fuzz/scratch"
mkdir -p "$artifacts"
status=0
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=$(basename "$target")
  seeds="fuzz/corpus/$name"
  rm -rf "${scratch:?}/$name"
  mkdir -p "$scratch/$name" "$seeds"
  echo "== $name: ${seconds}s over $(find "$seeds" -type f | wc -l) seeds"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
      -artifact_prefix="$artifacts/$name-" "$scratch/$name" "$seeds" >"$scratch/$name.log" 2>&1; then
    echo "$name failed:"
    tail -n 40 "$scratch/$name.log"
    status=1
  fi
done
exit $status
