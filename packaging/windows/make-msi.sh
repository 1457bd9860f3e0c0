#!/usr/bin/env bash
# Builds Tablespin's per-user Windows installer with wixl from Tablespin.wxs.
# Usage: make-msi.sh VERSION FOLDER OUTPUT.msi
#   VERSION  the product's version, four numbers (1.0.0.2)
#   FOLDER   holds Tablespin.exe, help.html, LICENSE.txt and tablespin.ico
# Windows Installer compares only the first three numbers of a version, so a release that
# counts up the fourth (the build number) must replace the one before it: everything below
# MAJOR.MINOR.(PATCH+1) is replaced, and from there on a version counts as newer.
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 VERSION FOLDER OUTPUT.msi" >&2; exit 2; }
version=$1
folder=$2
output=$(realpath -m "$3")
wxs=$(cd "$(dirname "$0")" && pwd)/Tablespin.wxs
if [[ ! $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)\.[0-9]+$ ]]; then
  echo "$0: the version has four numbers, not \"$version\"" >&2
  exit 2
fi
ceiling=${BASH_REMATCH[1]}.${BASH_REMATCH[2]}.$((BASH_REMATCH[3] + 1))
# wixl takes the files' names relative to the working directory.
cd "$folder"
wixl --arch x64 -D "Version=$version" -D "UpgradeCeiling=$ceiling" -o "$output" "$wxs"
