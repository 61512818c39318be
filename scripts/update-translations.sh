#!/usr/bin/env bash
# Collects the program's texts from src/ into translations/pinsync_en.ts: new texts are
# added unfinished (fill their English in Qt Linguist or in the file), texts no longer in
# the sources are dropped, finished translations are kept.
# Usage: scripts/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || true)
[[ -x /usr/lib/qt6/bin/lupdate ]] && lupdate=/usr/lib/qt6/bin/lupdate
[[ -n "$lupdate" ]] || { echo "lupdate not found: run scripts/deps.sh (qt6-l10n-tools)" >&2; exit 1; }
"$lupdate" -locations relative -no-obsolete -source-language ru_RU -target-language en_US \
  -extensions cpp,h src -ts translations/pinsync_en.ts
