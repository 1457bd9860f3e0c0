#!/usr/bin/env bash
# Checks the Windows program's packages as a Windows user meets them. Without Wine: the zip's
# program is the tested one (TESTED.exe, the Windows tests' build), byte for byte; the zip holds
# the program, the help page and the licence (CRLF); the program's icon has every size Windows
# asks for in full colour and its description says what it is; the installer asks for no
# administrator rights. Under Wine, in a prefix and on a virtual display of their own: the MSI
# installs for the user alone (msiexec /i /qn), its Start-menu shortcut starts the program in
# the list's folder, where a saved list lands; a newer build installed over it leaves one
# install, the newer, and an older version is refused; the uninstall (msiexec /x /qn) removes
# the program and keeps the list. The setup program installs silently (/S) in the same places, its
# program the tested one too, its installed-apps entry naming the folder, the help page and the
# size; run again it leaves one install; its uninstaller (/S) removes it and keeps the list.
# Usage: check-windows-packages.sh Tablespin-<version>-x64.msi Tablespin-<version>-windows-x64.zip TESTED.exe
#          Tablespin-<version>-setup.exe
# Exits 77 (skipped) when Wine cannot make a prefix on this machine.
set -euo pipefail
msi=$(realpath "$1")
zip=$(realpath "$2")
tested=$(realpath "$3")
setup=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
xvfb=""
cleanup() {
  [[ -d $WINEPREFIX ]] && timeout 30 wineserver -k >/dev/null 2>&1 || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
check() {  # check DESCRIPTION COMMAND...: runs the command, prints ok or FAIL with the description
  if "${@:2}" >"$work/why" 2>&1; then echo "ok   $1"; else echo "FAIL $1"; sed 's/^/     /' "$work/why"; failed=1; fi
}
same() { [[ $1 == "$2" ]] || { echo "expected: $2"; echo "found:    $1"; return 1; }; }
# eventually TENTHS COMMAND...: true once the command succeeds, trying every tenth of a second.
eventually() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# --- The files, without Wine.
mkdir "$work/zip"
unzip -q "$zip" -d "$work/zip"
check "the zip holds Tablespin.exe, help.html and LICENSE.txt, nothing else" \
  same "$(cd "$work/zip" && find . -type f | sort | tr '\n' ' ')" "./LICENSE.txt ./Tablespin.exe ./help.html "
check "LICENSE.txt is the licence with Windows' line ends" \
  bash -c "cmp <(tr -d '\r' <'$work/zip/LICENSE.txt') '$source_root/LICENSE' && ! grep -qv \$'\r\$' '$work/zip/LICENSE.txt'"
exe=$work/zip/Tablespin.exe
check "the zip's Tablespin.exe is the tested build's, byte for byte" cmp "$exe" "$tested"
echo "     sha256 $(sha256sum <"$exe" | cut -d' ' -f1), shipped and tested"
echo "     $("$source_root/bench/size/exe-size.sh" "$exe")"
wrestool -x -t 14 "$exe" >"$work/exe.ico"
icon_pictures() {  # each picture of the .ico: SIZE BITS, and png for one stored as PNG
  python3 - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
for i in range(struct.unpack_from("<H", data, 4)[0]):
    width, _, _, _, _, bits, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
    print(width or 256, bits, "png" if data[offset:offset + 4] == b"\x89PNG" else "bitmap", end="; ")
EOF
}
check "the program's icon: 16 to 64 pixels in 32 bits, 256 as PNG" same "$(icon_pictures "$work/exe.ico")" \
  "16 32 bitmap; 20 32 bitmap; 24 32 bitmap; 32 32 bitmap; 40 32 bitmap; 48 32 bitmap; 64 32 bitmap; 256 32 png; "
version_string() {  # the value of KEY in the program's version block
  wrestool -x -t 16 --raw "$exe" | python3 -c '
import re, sys
text = sys.stdin.buffer.read().decode("utf-16-le", "replace")
found = re.search(sys.argv[1] + "\0+([^\0]*)\0", text)
print(found.group(1) if found else "")' "$1"
}
check "the version block describes the program" same "$(version_string FileDescription)" "Tablespin MFC Application"
version=$(msiinfo export "$msi" Property | awk -F'\t' '$1 == "ProductVersion" { print $2 }' | tr -d '\r')
check "the installer's version is the program's: $version" same "$(version_string FileVersion)" "${version//./, }"
check "the installer sets no ALLUSERS (a per-user install)" \
  bash -c "! msiinfo export '$msi' Property | grep -q '^ALLUSERS'"
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
check "the installer needs no administrator rights (word count $word_count)" test $((word_count & 8)) -eq 8

# --- Under Wine.
wine=/usr/lib/wine/wine64
[[ -x $wine ]] || wine=wine
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
eventually 100 test -s "$work/display" || { echo "FAIL Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
if ! timeout 180 "$wine" wineboot --init >/dev/null 2>&1 || ! timeout 120 wineserver -w; then
  echo "skip Wine cannot make a prefix here: the installer is not tried"
  exit 77
fi
windows_folder() { timeout 60 "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { timeout 60 "$wine" winepath -u "$1" | tr -d '\r'; }
msiexec() { (cd "$work" && timeout 180 "$wine" msiexec "$@" >/dev/null 2>&1); }
# refused ARGS...: msiexec finds the newer install and ends with "Fatal error during
# installation" (1603), as a failed launch condition ends it.
refused() {
  local status=0
  msiexec "$@" /l*v refusal.log || status=$?
  # Wine hands on the exit code's low byte, as Linux keeps it.
  [[ $status -eq $((1603 % 256)) ]] || { echo "msiexec ended with $status"; return 1; }
  grep -a "TABLESPIN_NEWER_FOUND = {" "$work/refusal.log"
}
appdata=$(windows_folder APPDATA)
program_folder=$(unix_path "$(windows_folder LOCALAPPDATA)\\Programs\\Tablespin")
list_folder=$(unix_path "$appdata\\Tablespin")
shortcut="$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Tablespin.lnk"
shortcut_file=$(unix_path "$shortcut")
# The value NAME of the product's installed-apps entry (whichever installer made it), empty when
# it has none.
entry() {
  local root
  for root in HKCU HKLM; do
    timeout 60 "$wine" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null | tr -d '\r' |
      awk -v want="$1" '/^HKEY_/ { if (name == "Tablespin" && value != "") print value; name = value = "" }
           $1 == "DisplayName" { name = $3 } $1 == want { sub(/^ *[^ ]+ +[^ ]+ +/, ""); value = $0 }
           END { if (name == "Tablespin" && value != "") print value }'
  done
}
# Every install of the product Windows knows of, as "NAME VERSION" a line: per user (HKCU) or
# for the machine (HKLM, where Wine keeps per-user installs too).
installed() {
  local root
  for root in HKCU HKLM; do
    timeout 60 "$wine" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null | tr -d '\r' |
      awk '/^HKEY_/ { if (name == "Tablespin") print name, version; name = version = "" }
           $1 == "DisplayName" { name = $3 } $1 == "DisplayVersion" { version = $3 }
           END { if (name == "Tablespin") print name, version }'
  done
}

check "msiexec /i $(basename "$msi") /qn installs" msiexec /i "$msi" /qn
for file in Tablespin.exe help.html LICENSE.txt; do
  check "installs $file in LOCALAPPDATA\\Programs\\Tablespin" test -s "$program_folder/$file"
done
check "the MSI's installed program is the tested build's, byte for byte" cmp "$program_folder/Tablespin.exe" "$tested"
check "makes the list's folder APPDATA\\Tablespin" test -d "$list_folder"
check "one install, version $version" same "$(installed)" "Tablespin $version"
program_folder_windows=$(timeout 60 "$wine" winepath -w "$program_folder" | tr -d '\r')
check "the MSI's installed-apps entry's InstallLocation is the program's folder" \
  same "$(entry InstallLocation)" "$program_folder_windows\\"
check "its HelpLink is the installed help page" same "$(entry HelpLink)" "$program_folder_windows\\help.html"
mapfile -t link < <("$here/read-shortcut.py" "$shortcut_file" 2>&1 || true)
check "the Start-menu shortcut starts Tablespin.exe: ${link[0]:-}" \
  same "${link[0],,}" "$(timeout 60 "$wine" winepath -w "$program_folder/Tablespin.exe" | tr -d '\r' | tr '[:upper:]' '[:lower:]')"
check "the shortcut's working folder is the list's: ${link[1]:-}" same "${link[1]%\\}" "$appdata\\Tablespin"

# Started from the shortcut as the Start menu does (ShellExecute), the program runs in the
# list's folder and saves its list there: a name added, Esc, and Yes to the question.
our_program() {  # the process id of the installed program started in this prefix
  local pid
  for pid in $(pgrep -f 'Programs.Tablespin.Tablespin\.exe' || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && { echo "$pid"; return 0; }
  done
  return 1
}
window_named() {  # the id of the visible window titled $1; false while there is none
  local window
  window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [[ -n $window ]] && echo "$window"
}
saved_list() { tr -d '\r' <"$list_folder/Tablespin.ini" | grep -qx 'Items=Noodle Bar'; }
timeout 60 "$wine" start "$shortcut" >/dev/null 2>&1 || true
if eventually 300 window_named Tablespin && pid=$(our_program); then
  check "the program started from the shortcut runs in the list's folder" same "$(readlink "/proc/$pid/cwd")" "$(realpath "$list_folder")"
  timeout 20 xdotool windowfocus --sync "$(window_named Tablespin)" key alt+n type "Noodle Bar" || true
  timeout 20 xdotool key alt+a Escape || true
  if eventually 100 window_named 'Decision Time'; then
    timeout 20 xdotool windowfocus --sync "$(window_named 'Decision Time')" key Return || true
  fi
  check "its list is saved in the list's folder as Tablespin.ini" eventually 100 saved_list
  eventually 100 bash -c "! kill -0 $pid" || kill "$pid" 2>/dev/null || true
else
  check "the program started from the shortcut opens its window" false
fi

# A newer build of the same version (the build number counted up) replaces it in place; an
# installer older than the installed version by its first three numbers is refused.
IFS=. read -r major minor patch build <<<"$version"
newer=$major.$minor.$patch.$((build + 1))
patched=$major.$minor.$((patch + 1)).0
mkdir "$work/files"
cp "$work/zip/"* "$source_root/res/tablespin.ico" "$work/files/"
for made in "$newer" "$patched"; do
  "$source_root/packaging/windows/make-msi.sh" "$made" "$work/files" "$work/Tablespin-$made-x64.msi"
done
check "msiexec /i Tablespin-$newer-x64.msi /qn upgrades" msiexec /i "$work/Tablespin-$newer-x64.msi" /qn
check "one install left, version $newer" same "$(installed)" "Tablespin $newer"
check "the program is still installed" test -s "$program_folder/Tablespin.exe"
check "the upgrade keeps the list" saved_list
check "msiexec /i Tablespin-$patched-x64.msi /qn upgrades" msiexec /i "$work/Tablespin-$patched-x64.msi" /qn
check "Tablespin-$newer-x64.msi after $patched is refused" refused /i "$work/Tablespin-$newer-x64.msi" /qn
check "one install left, version $patched" same "$(installed)" "Tablespin $patched"

check "msiexec /x Tablespin-$patched-x64.msi /qn uninstalls" msiexec /x "$work/Tablespin-$patched-x64.msi" /qn
check "no install left" same "$(installed)" ""
check "the program's folder is gone" test ! -e "$program_folder"
check "the Start-menu shortcut is gone" test ! -e "$shortcut_file"
check "the list stays in its folder" saved_list

# --- The setup program, as a deployment runs it: /S, no page shown.
setup_run() { (cd "$work" && timeout 180 "$wine" "$@" >/dev/null 2>&1); }
for round in first again; do
  check "$(basename "$setup") /S installs ($round)" setup_run "$setup" /S
done
check "one install, version $version" same "$(installed)" "Tablespin $version"
check "the setup program's Tablespin.exe is the tested build's, byte for byte" cmp "$program_folder/Tablespin.exe" "$tested"
for file in help.html LICENSE.txt Uninstall.exe; do
  check "installs $file in LOCALAPPDATA\\Programs\\Tablespin" test -s "$program_folder/$file"
done
check "makes the list's folder APPDATA\\Tablespin" test -d "$list_folder"
mapfile -t link < <("$here/read-shortcut.py" "$shortcut_file" 2>&1 || true)
check "its Start-menu shortcut starts Tablespin.exe in the list's folder" \
  same "${link[0],,} ${link[1]%\\}" "${program_folder_windows,,}\\tablespin.exe $appdata\\Tablespin"
check "the installed-apps entry's InstallLocation is the program's folder" same "$(entry InstallLocation)" "$program_folder_windows"
check "its HelpLink is the installed help page" same "$(entry HelpLink)" "$program_folder_windows\\help.html"
size_kib=$(( $(cat "$program_folder"/* | wc -c) / 1024 ))
estimated=$(( $(entry EstimatedSize) ))
check "its EstimatedSize is what the folder holds: $estimated KiB (files: $size_kib KiB)" \
  test "$estimated" -ge "$size_kib" -a "$estimated" -le $((size_kib + 16))
check "its UninstallString is the uninstaller" same "$(entry UninstallString)" "\"$program_folder_windows\\Uninstall.exe\""
# The uninstaller copies itself away and goes on from there: its end is awaited by its work.
check "Uninstall.exe /S uninstalls" setup_run "$program_folder/Uninstall.exe" /S
check "the program's folder is gone" eventually 300 test ! -e "$program_folder"
check "no install left" same "$(installed)" ""
check "the Start-menu shortcut is gone" test ! -e "$shortcut_file"
check "the list stays in its folder" saved_list
exit $failed
