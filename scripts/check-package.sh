#!/usr/bin/env bash
# Builds the Debian package in a build folder and inspects it: the files a desktop program
# installs, its computed dependencies, a valid desktop entry and AppStream metainfo, and
# the command-line tool answering --version from the unpacked package.
# Usage: scripts/check-package.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
shopt -s nullglob
debs=("$scratch"/out/pinsync_*_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "expected one pinsync_<version>_<arch>.deb, found ${#debs[@]}"; exit 1; }
deb="${debs[0]}"
version=$(dpkg-deb -f "$deb" Version)
[[ "$(basename "$deb")" == "pinsync_${version}_$(dpkg --print-architecture).deb" ]] \
  || { echo "unexpected package name $(basename "$deb")"; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
id=io.github.pinsync.PinSync
for file in ./usr/bin/pinsync ./usr/bin/pinsync-cli \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png \
    ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man1/pinsync-cli.1.gz \
    ./usr/share/doc/pinsync/copyright ./usr/share/pinsync/examples/board.net \
    ./usr/share/pinsync/examples/blink_uart.qsf ./usr/share/pinsync/examples/blink_uart.pin; do
  grep -qxF "$file" <<<"$contents" || { echo "missing in the package: $file"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6widgets6 libc6; do
  grep -q "$library" <<<"$depends" || { echo "dependency $library not computed: $depends"; exit 1; }
done

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
out=$("$scratch/root/usr/bin/pinsync-cli" --version)
[[ "$out" == *"$version"* ]] || { echo "pinsync-cli --version says '$out', not $version"; exit 1; }
out=$("$scratch/root/usr/bin/pinsync" --version)
[[ "$out" == "pinsync $version" ]] || { echo "pinsync --version says '$out'"; exit 1; }
zcat "$scratch/root/usr/share/man/man1/pinsync-cli.1.gz" | grep -q "^.TH PINSYNC-CLI 1" \
  || { echo "the man page has no title line"; exit 1; }
# Started by a user who cannot write beside the installed executable, the window keeps its
# files in that user's home and writes nothing into the installed tree.
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1 && command -v Xvfb >/dev/null; then
  chmod 755 "$scratch"
  home="$scratch/home"
  mkdir -p "$home"
  chown nobody "$home"
  before=$(find "$scratch/root" -printf '%p %s %T@\n' | sort)
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -ac -screen 0 800x600x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  status=0
  runuser -u nobody -- env -i HOME="$home" DISPLAY="$display" PATH=/usr/bin:/bin \
    timeout 3 "$scratch/root/usr/bin/pinsync" >/dev/null 2>&1 || status=$?
  kill "$xvfb" 2>/dev/null || true
  [[ $status -eq 124 ]] || { echo "pinsync did not keep running as a user (exit $status)"; exit 1; }
  after=$(find "$scratch/root" -printf '%p %s %T@\n' | sort)
  [[ "$before" == "$after" ]] || { echo "pinsync wrote into the installed tree"; exit 1; }
  [[ -d "$home/.config/PinSync" && -d "$home/.local/share/PinSync" ]] \
    || { echo "pinsync made no folders of its own in the user's home"; exit 1; }
fi
echo "$(basename "$deb"): contents, dependencies, desktop entry, metainfo and --version checked"
