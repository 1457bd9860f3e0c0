#!/usr/bin/env bash
# Starts the real program, as a user would, on each hostile list file (noise, NUL bytes, one
# 1 MB line, no line end at all, a directory, an 8 GB sparse file, a list deep in a file) and on
# a normal one. For each it checks that the main window appears, that the list holds what the file allows (read back through the spin's
# refusal, whose caption tells 0, 1 or 2 names), that Esc ends the process with status 0, and
# that the list file is as it was.
# Usage: hostile-files.sh path/to/tablespin
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  exe=$(realpath "$1")
  exec "$(dirname "$0")/../support/on-virtual-display.sh" "$0" --inside "$exe"
fi
exe=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
"$here/make-hostile-files.sh" "$work/files"

# Each case: its directory, the caption of the box a spin shows for the names loaded, and the
# caption of a box that comes as the window opens, if one does.
cases=(
  "normal|Heads or Tails"               # the two names
  "noise|Empty Restaurant List"
  "nul|Empty Restaurant List"
  # Only a fragment of the first name arrives, which is not shown; the window says the list was cut.
  "one-mb-line|Empty Restaurant List|Really Big Restaurant List"
  "no-newline|Empty Restaurant List"
  # A list file that cannot be read: the window says so, rather than show an empty list unsaid.
  "directory|Empty Restaurant List|List Not Read"
  "sparse|Empty Restaurant List"
  "late-section|Heads or Tails"         # the two names, however deep in the file
)
# Hang guards, not measurements: generous enough for a sanitizer build on a loaded machine.
window_wait=60
close_wait=20

# Waits up to $2 seconds for a visible window whose title matches the regular expression $1.
wait_for_window() {
  local found="" tries=$(($2 * 10))
  for ((i = 0; i < tries; i++)); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n $found ]] && break
    sleep 0.1
  done
  echo "$found"
}

# What must not change: a directory's listing, or a file's inode, size and change times (any
# write or replacement changes them) and, below 64 MiB, its checksum. Checksumming the sparse
# file would read 8 GB of zeros twice a run.
fingerprint() {
  if [[ -d $1 ]]; then echo "directory: $(ls -A "$1")"; return; fi
  stat -c '%i %s %y %z' "$1"
  (( $(stat -c %s "$1") < 64 * 1024 * 1024 )) && sha1sum < "$1"
  return 0
}

# Runs one case in the current directory; prints why it fails, if it does.
run_case() {
  local caption=$1 opening=$2 before win box
  before=$(fingerprint tablespin.ini)
  XDG_RUNTIME_DIR=$work/runtime "$exe" > program.log 2>&1 &
  pid=$!
  if [[ -n $opening ]]; then
    box=$(wait_for_window "^$opening" "$window_wait")
    [[ -n $box ]] || { echo "no box captioned \"$opening\" as the window opened"; return 1; }
    xdotool windowfocus --sync "$box"
    xdotool key Return
  fi
  win=$(wait_for_window '^Tablespin$' "$window_wait")
  [[ -n $win ]] || { echo "no window titled Tablespin appeared"; return 1; }
  xwininfo -id "$win" | grep -q "Map State: IsViewable" || { echo "window not viewable"; return 1; }

  # No window manager runs here: the window takes the focus by hand. The Spin button has it
  # within the dialog, so Enter spins, and a list of fewer than three names is refused.
  xdotool windowfocus --sync "$win"
  xdotool key Return
  box=$(wait_for_window "^$caption" "$close_wait")
  [[ -n $box ]] || { echo "no box captioned \"$caption\"; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"; return 1; }
  xdotool windowfocus --sync "$box"
  xdotool key Return

  xdotool windowfocus --sync "$win"
  xdotool key Escape
  for ((i = 0; i < close_wait * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { echo "Esc did not close the program"; return 1; }
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || { echo "exit status $status"; return 1; }
  [[ $(fingerprint tablespin.ini) == "$before" ]] || { echo "the list file changed"; return 1; }
}

failed=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  cd "$work/files/$name"
  IFS='|' read -r _ caption opening <<< "$entry"
  if run_case "$caption" "${opening:-}" > why.txt; then
    echo "PASS $name"
  else
    echo "FAIL $name: $(cat why.txt)"
    sed 's/^/  program: /' program.log
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    pid=""
    failed=1
  fi
done
exit $failed
