#!/usr/bin/env bash
# Checks the Debian package as a user installs it: its name, version and architecture; library
# dependencies computed from the binary, Qt's Wayland plugin and xdg-open recommended; the
# program, the launcher, the icons at every size, the AppStream metadata, the help page, the manual
# page, the copyright file and the changelogs (Debian's and NEWS) in it, the launcher and the
# metadata valid; then unpacks it into a temporary root and starts the packaged program there under Xvfb (its window
# appears and Esc closes it; F1 opens the packaged help page).
# Usage: check-package.sh path/to/tablespin_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
check() {  # check DESCRIPTION COMMAND...: runs the command, prints ok or FAIL with the description
  if "${@:2}" >"$root/why" 2>&1; then echo "ok   $1"; else echo "FAIL $1"; sed 's/^/     /' "$root/why"; failed=1; fi
}
field() { dpkg-deb -f "$deb" "$1"; }
upstream=$(field Version | sed 's/-[^-]*$//')

name=$(basename "$deb")
check "named tablespin_<version>_<arch>.deb: $name" \
  test "$name" = "tablespin_$(field Version)_$(dpkg --print-architecture).deb"
check "package tablespin for $(field Architecture)" test "$(field Package)" = tablespin -a "$(field Architecture)" = "$(dpkg --print-architecture)"
for library in libqt6widgets6 libc6; do
  check "depends on $library: $(field Depends)" grep -Eq "(^|, )$library( |,|$)" <<<"$(field Depends)"
done
for recommended in qt6-wayland xdg-utils; do
  check "recommends $recommended: $(field Recommends)" grep -Eq "(^|, )$recommended( |,|$)" <<<"$(field Recommends)"
done

dpkg-deb -x "$deb" "$root/fs"
wanted=(usr/bin/tablespin usr/share/applications/tablespin.desktop usr/share/tablespin/help.html
  usr/share/man/man1/tablespin.1.gz usr/share/doc/tablespin/copyright usr/share/doc/tablespin/changelog.gz
  usr/share/doc/tablespin/changelog.Debian.gz)
for size in 16 32 48 64 128 256; do wanted+=("usr/share/icons/hicolor/${size}x${size}/apps/tablespin.png"); done
for file in "${wanted[@]}"; do check "holds /$file" test -s "$root/fs/$file"; done
metainfo=$(find "$root/fs/usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null | head -n 1)
check "holds AppStream metadata in /usr/share/metainfo" test -n "$metainfo"
check "/usr/share/doc/tablespin/help.html links to the help page" \
  test "$(readlink -f "$root/fs/usr/share/doc/tablespin/help.html")" = "$(readlink -f "$root/fs/usr/share/tablespin/help.html")"
check "the copyright file gives the licence's text" grep -q "^ Permission is hereby granted, free of charge" "$root/fs/usr/share/doc/tablespin/copyright"
check "the Debian changelog's latest entry is the package's version" \
  bash -c "zcat '$root/fs/usr/share/doc/tablespin/changelog.Debian.gz' | head -n 1 | grep -qF 'tablespin ($(field Version))'"
check "the changelog (NEWS) begins with the upstream version $upstream" \
  bash -c "zcat '$root/fs/usr/share/doc/tablespin/changelog.gz' | head -n 1 | grep -qF 'Tablespin $upstream, '"
check "the launcher is valid (desktop-file-validate)" desktop-file-validate "$root/fs/usr/share/applications/tablespin.desktop"
if [[ -n $metainfo ]]; then
  check "the metadata is valid (appstreamcli validate)" appstreamcli validate --no-net "$metainfo"
  check "the metadata launches tablespin.desktop" grep -q '<launchable type="desktop-id">tablespin.desktop</launchable>' "$metainfo"
  check "the metadata's release is the upstream version" grep -q "<release version=\"$upstream\" date=\"" "$metainfo"
fi
check "the program looks for no library in the build tree" \
  bash -c "! readelf -d '$root/fs/usr/bin/tablespin' | grep -E 'RPATH|RUNPATH'"
check "the packaged program starts and closes" "$here/../behaviour/qt/window-appears.sh" "$root/fs/usr/bin/tablespin"
check "F1 in the packaged program opens the packaged help page" \
  "$here/../behaviour/qt/help-opens.sh" "$root/fs/usr/bin/tablespin" "$root/fs/usr/share/tablespin/help.html"
exit $failed
