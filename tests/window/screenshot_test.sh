#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+S saves the screen as PrintScreen does, and the title tells what became of it for about 3 s,
# while the program waits for a key too.
#   screenshot_test.sh ctrl_s     under openbox with its default key bindings, which take PrintScreen
#   screenshot_test.sh failing    into a folder that has gone: the title gives the reason
source "$(dirname "$0")/window_lib.sh"

# The title shows $1 and, 2 to 6 s later, the program's name alone.
expect_title_note() {
  local start=$SECONDS
  [[ $(window_title) == $1 ]] || fail "the title is '$(window_title)', not '$1'"
  for _ in $(seq 120); do
    if [[ $(window_title) == quolvane ]]; then
      ((SECONDS - start >= 2)) || fail "the title's note went within 2 s"
      return 0
    fi
    sleep 0.05
  done
  fail "the title still shows '$(window_title)'"
}

start_display
case $1 in
  ctrl_s)
    start_window_manager default
    shot_key=ctrl+s
    headless_frame "" "$work/frame.png"
    start_program
    wait_for_frame "$work/frame.png"
    expect_title_note "quolvane: saved $(basename "$shot")"
    ;;
  failing)
    folder=$work/gone
    mkdir "$folder"
    start_program
    wait_idle
    rmdir "$folder"
    xdotool key ctrl+s
    for _ in $(seq 100); do
      grep -q '^quolvane: cannot write quolvane-.*\.png (No such file or directory); check that' "$work/stderr" && break
      sleep 0.05
    done
    grep -q '^quolvane: cannot write' "$work/stderr" || fail "no line on stderr that the screen was not saved"
    expect_title_note 'quolvane: cannot save quolvane-*.png: No such file or directory'
    ;;
  *) fail "unknown case $1" ;;
esac
close_window
