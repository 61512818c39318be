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
    ./usr/share/doc/pinsync/copyright; do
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
echo "$(basename "$deb"): contents, dependencies, desktop entry, metainfo and --version checked"
