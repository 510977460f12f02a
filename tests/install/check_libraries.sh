#!/usr/bin/env bash
# check_libraries.sh QUOLVANE WINDOW-PROGRAM: a headless run loads none of the window's libraries;
# only the window program, which quolvane starts for a window, loads SDL.
set -euo pipefail
quolvane=$1
window=$2
status=0
if ! ldd "$window" | grep -q 'libSDL2'; then
  echo "libraries: $window loads no libSDL2, so this check cannot tell it apart" >&2
  status=1
fi
if ldd "$quolvane" | grep 'libSDL2'; then
  echo "libraries: $quolvane loads libSDL2 for every run, headless ones too" >&2
  status=1
fi
((status == 0)) && echo "libraries: $(basename "$quolvane") loads $(ldd "$quolvane" | awk '{ print $1 }' | xargs)"
exit $status
