#!/usr/bin/env bash
# Compares two builds of the packages, made in different folders at different times, byte for
# byte: the Debian source and binary packages of each .changes (all but the .buildinfo, which
# records how each build was run), and the Windows zip. The Windows installer cannot be the same:
# wixl gives every MSI a new product code and package code and dates its summary with the time of
# the build; it must differ in those alone, its tables and streams (the cabinet with the files,
# the icon) the same.
# Prints "same FILE" or "DIFFERENT FILE" for each (with diffoscope's account of a difference,
# where diffoscope is installed); fails when anything differs beyond the installer's codes and dates.
# Usage: compare-builds.sh FIRST.changes SECOND.changes FIRST.zip SECOND.zip FIRST.msi SECOND.msi
set -euo pipefail
[[ $# -eq 6 ]] || { echo "usage: $0 FIRST.changes SECOND.changes FIRST.zip SECOND.zip FIRST.msi SECOND.msi" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# same FIRST SECOND: whether the two files have the same bytes, told as "same" or "DIFFERENT".
same() {
  if cmp -s "$1" "$2"; then
    echo "same      $(basename "$1") ($(sha256sum <"$1" | cut -c1-16))"
  else
    echo "DIFFERENT $(basename "$1"): $1 and $2"
    if command -v diffoscope >/dev/null; then diffoscope --text - "$1" "$2" 2>&1 | head -n 60 | sed 's/^/  /'; fi
    failed=1
  fi
}

# The files the .changes lists, each beside it.
listed() { sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$1"; }
first_dir=$(dirname "$1")
second_dir=$(dirname "$2")
for file in $(listed "$1"); do
  [[ $file == *.buildinfo ]] && continue
  same "$first_dir/$file" "$second_dir/$file"
done
same "$3" "$4"

# msi_parts MSI FOLDER: the installer's tables and streams as files in FOLDER, the product code
# and the summary's package code and dates left out. (An exported table's binary cells land in
# the working folder.)
msi_parts() (
  mkdir -p "$2"
  cd "$2"
  for table in $(msiinfo tables "$1"); do msiinfo export "$1" "$table" >"$table.idt"; done
  for stream in $(msiinfo streams "$1" | grep -v 'SummaryInformation$'); do  # the summary is the table's
    msiinfo extract "$1" "$stream" >"stream-$stream"
  done
  sed -i '/^ProductCode\t/d' Property.idt
  sed -i '/^\(9\|12\|13\)\t/d' _SummaryInformation.idt
)
msi_parts "$(realpath "$5")" "$work/first"
msi_parts "$(realpath "$6")" "$work/second"
if diff -r "$work/first" "$work/second" >"$work/msi.diff"; then
  echo "same      $(basename "$5") but for its product code, package code and dates (wixl makes them new)"
else
  echo "DIFFERENT $(basename "$5") beyond its codes and dates:"
  head -n 40 "$work/msi.diff" | sed 's/^/  /'
  failed=1
fi
exit $failed
