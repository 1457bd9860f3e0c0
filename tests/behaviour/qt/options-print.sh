#!/usr/bin/env bash
# The real program's --version and --help print and exit at once, with no display to open a window
# on; another option is refused on standard error with status 1 and the window does not open.
# Usage: options-print.sh path/to/tablespin
set -uo pipefail
exe=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# run ARG...: the program with no display at all, stdout in $out, stderr in $err, status in $status.
run() {
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$exe" "$@" 2>/tmp/options-err.$$)
  status=$?
  err=$(cat /tmp/options-err.$$)
  rm -f /tmp/options-err.$$
}
run --version
[[ $status -eq 0 && $out =~ ^Tablespin\ [0-9.]+$'\n' && -z $err ]] || fail "--version: status $status, '$out', '$err'"
run --help
[[ $status -eq 0 && $out == "Usage: tablespin [OPTION]"$'\n'* && -z $err ]] || fail "--help: status $status, '$out', '$err'"
run --list=lunch.ini
[[ $status -eq 1 && -z $out && $err == "tablespin: unrecognized option '--list=lunch.ini'"$'\n'* ]] ||
  fail "an unknown option: status $status, '$out', '$err'"
[[ $failed -eq 0 ]] && echo PASS
exit $failed
