#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and exits with the command's status.
# Usage: on-virtual-display.sh COMMAND [ARGUMENT...]
# Xvfb picks a free display number itself (-displayfd), so tests that start at the same moment
# never race for one, as `xvfb-run -a` does.
set -uo pipefail
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $numberFile ]] && break
  sleep 0.1
done
if [[ ! -s $numberFile ]]; then
  echo "FAIL: Xvfb did not start"
  kill "$xvfb" 2>/dev/null
  rm -f "$numberFile"
  exit 1
fi
DISPLAY=:$(cat "$numberFile") "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -f "$numberFile"
exit "$status"
