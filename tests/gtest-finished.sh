#!/usr/bin/env bash
# gtest-finished.sh COMMAND [ARGS]: runs a GoogleTest program (directly, or through whatever
# runs it, such as the Wine session) and passes only a run that exited with 0 after printing
# GoogleTest's closing summary with nothing failed. The exit status alone is not enough: under
# Wine a program whose stack was overrun can end mid-run with 0, and the tests it never reached
# would count as passed. Output is passed on as it comes, so a run that times out still shows
# how far it got; the program dies with this script when the test's timeout kills it.
set -u
finished=no
failed=no
while IFS= read -r line || [ -n "$line" ]; do
  printf '%s\n' "$line"
  case $line in
  '[  PASSED  ] '*) finished=yes ;;
  '[  FAILED  ] '*) failed=yes ;;
  esac
done < <(setpriv --pdeathsig KILL -- "$@" 2>&1)
wait $!
status=$?
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
if [ "$finished" != yes ] || [ "$failed" != no ]; then
  echo "gtest-finished.sh: $(basename "${!#}") ended with 0 but without GoogleTest's summary of a run with nothing failed" >&2
  exit 1
fi
