#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server goes away under the window: one line says so, with the status of its own.
#   display_gone_test.sh waiting   while the program waits for a key
#   display_gone_test.sh walk      during a long walk, which polls the keyboard
source "$(dirname "$0")/window_lib.sh"

start_display
start_program
wait_idle
if [[ $1 == walk ]]; then
  # In mode 5 the entry draws no walk; the key 1 then starts a walk of a million passes.
  xdotool type --delay 20 '5N2000001,2000002000000,2000002000001'
  xdotool key Return && wait_idle && xdotool key Return 1
  wait_busy
fi
kill "$display_server"
expect_end 5
[[ $(wc -l <"$work/stderr") == 1 ]] || fail "not one line on stderr"
grep -qx 'quolvane: the display went away under the window; .*--headless' "$work/stderr" ||
  fail "no line that the display went away"
