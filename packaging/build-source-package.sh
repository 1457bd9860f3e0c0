#!/usr/bin/env bash
# Builds the Debian source package and the packages from it as a distribution does: the orig
# tarball of the working tree (the files git tracks or would track, debian/ left out), unpacked
# in FOLDER with debian/ added, and `dpkg-buildpackage -us -uc` there. Everything it makes lands
# in FOLDER, where it first removes what an earlier build left. DEB_BUILD_OPTIONS passes through
# (nocheck, parallel=N), with parallel= the machine's cores unless it is given.
# The tarball's bytes depend only on the files' names, contents and executable bits: sorted
# names, owner root, every file dated at the changelog's latest entry (SOURCE_DATE_EPOCH).
# Prints the path of the .changes file.
# Usage: build-source-package.sh FOLDER
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 FOLDER" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
field() { dpkg-parsechangelog -l "$root/debian/changelog" -S "$1"; }
source=$(field Source)
version=$(field Version)
upstream=${version%-*}
epoch=$(field Timestamp)
# The latest entry is the release NEWS names first (CMake checks NEWS against the project's
# version): its version and its day.
release="Tablespin $upstream, $(date -u -d "@$epoch" +%F)"
if [[ $(grep -m 1 -E '^Tablespin [^ ]+, [0-9-]+$' "$root/NEWS") != "$release" ]]; then
  echo "$0: debian/changelog's latest entry is not NEWS's first (\"$release\"): give the release its entry" >&2
  exit 1
fi

tree=$out/$source-$upstream
orig=$out/${source}_$upstream.orig.tar.xz
mkdir -p "$out"
rm -rf "$tree" "$out/${source}_"* "$out/${source}-dbgsym_"*
(cd "$root" && git ls-files -z --cached --others --exclude-standard -- . ':!:debian' |
  while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
  tar --create --null --files-from=- --format=gnu --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$epoch" --mode='u+rw,go+r,go-w' --transform="s,^,$source-$upstream/," |
  xz -6 -T1 >"$orig")
tar -xf "$orig" -C "$out"
cp -R "$root/debian" "$tree/"

options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options="$options parallel=$(nproc)"
(cd "$tree" && DEB_BUILD_OPTIONS=${options# } dpkg-buildpackage -us -uc) >&2
echo "$out/${source}_${version}_$(dpkg --print-architecture).changes"
