#!/bin/sh
# The Wine session the Windows test programs run in: a virtual X display and a Wine prefix of
# their own under the build tree, so that tests never touch the user's display or ~/.wine.
#   win32-session.sh start STATE   starts Xvfb, creates the prefix when missing
#   win32-session.sh run STATE EXE [ARGS]   runs one program in the session
#   win32-session.sh stop STATE    ends the prefix's wineserver and the display
set -eu
action=$1
state=$2
shift 2
export WINEPREFIX="$state/prefix"
export WINEDEBUG=-all
# A Western Windows whatever the machine's locale: Wine takes the ANSI code page (1252) and the
# user locale (en-US) from the Unix locale's name, and the Unix side's file names from its
# character set (UTF-8, so that "Café" is the folder Linux calls so). The locale is built here
# from Debian's sources (the locales package) when the machine has none of that name.
export LOCPATH="$state/locale"
export LC_ALL=en_US.UTF-8
unset LANGUAGE
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine

case $action in
start)
  mkdir -p "$state"
  if [ ! -d "$LOCPATH/$LC_ALL" ]; then
    mkdir -p "$LOCPATH"
    localedef -i en_US -f UTF-8 "$LOCPATH/$LC_ALL.partial" >/dev/null 2>&1 ||
      { echo "localedef could not build $LC_ALL (is the locales package installed?)" >&2; exit 1; }
    mv "$LOCPATH/$LC_ALL.partial" "$LOCPATH/$LC_ALL"
  fi
  if [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
  fi
  # Xvfb picks a free display itself and writes its number to fd 3.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display.num" >/dev/null 2>&1 &
  echo $! >"$state/xvfb.pid"
  for _ in $(seq 100); do
    [ -s "$state/display.num" ] && break
    sleep 0.1
  done
  [ -s "$state/display.num" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$state/display.num")"
  # One wineserver (and Wine's desktop process) for the whole session, so that no test program
  # races with their start-up for the keyboard focus.
  mkdir -p "$WINEPREFIX"
  wineserver -k >/dev/null 2>&1 || true
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1
    # A Wine desktop of its own: Wine draws the frames and keeps the focus inside it.
    "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Tablespin /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Tablespin /d 1280x1024 /f >/dev/null 2>&1
    # A new prefix goes on setting itself up in processes of its own after wineboot returns, on
    # Wine's default desktop (Wine 8.0); the first test programs then raced them for their
    # windows (made none, now and then). The session starts as it does on a prefix made earlier:
    # after them.
    wineserver -w
  fi
  wineserver -p >/dev/null 2>&1
  "$wine" cmd /c exit >/dev/null 2>&1
  # The pointer rests in a corner, away from every control (buttons report where it hovers).
  if command -v xdotool >/dev/null 2>&1; then xdotool mousemove 0 0 >/dev/null 2>&1 || true; fi
  ;;
run)
  export DISPLAY=":$(cat "$state/display.num")"
  exec "$wine" "$@"
  ;;
stop)
  wineserver -k >/dev/null 2>&1 || true
  [ -f "$state/xvfb.pid" ] && kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
  rm -f "$state/xvfb.pid" "$state/display.num"
  ;;
esac
