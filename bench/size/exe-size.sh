#!/bin/sh
# The size of the shipped Windows program beside its target: one static Tablespin.exe under
# 300 KB (307,200 bytes). Usage: exe-size.sh [Tablespin.exe]. Measures; never fails on the size.
exe=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build/windows/app/fw/win32/Tablespin.exe}
[ -f "$exe" ] || { echo "no $exe"; exit 1; }
bytes=$(stat -c %s "$exe")
echo "Tablespin.exe: $bytes bytes (target: under 300 KB, 307200 bytes)"
