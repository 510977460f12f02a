#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_libraries.sh QUOLVANE WINDOW-PROGRAM: a headless run loads none of the window's libraries;
# only the window program, which quolvane starts for a window, loads SDL. The programs' own lists of
# the libraries they need are read, not run: ldd runs a program, which a sanitizer build may refuse.
set -euo pipefail
quolvane=$1
window=$2
status=0
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
if ! needed "$window" | grep -q '^libSDL2'; then
  echo "libraries: $window needs no libSDL2, so this check cannot tell it apart" >&2
  status=1
fi
if needed "$quolvane" | grep '^libSDL2'; then
  echo "libraries: $quolvane needs libSDL2 for every run, headless ones too" >&2
  status=1
fi
((status == 0)) && echo "libraries: $(basename "$quolvane") needs $(needed "$quolvane" | xargs)"
exit $status
