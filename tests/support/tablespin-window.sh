# Sourced by the tests that start the real program on an X display.
# tablespin_window TENTHS: prints the id of the visible window titled Tablespin once it appears,
# looking every tenth of a second for at most TENTHS tenths; false when none appeared.
tablespin_window() {
  local window
  for _ in $(seq "$1"); do
    window=$(xdotool search --onlyvisible --name '^Tablespin$' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}
