#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's title tells for about 3 s, while the program waits for a key too, what became of a
# screenshot or a paste; stderr says the same.
#   title_note_test.sh ctrl_s          Ctrl+S saves the screen as PrintScreen does, under openbox with
#                                      its default key bindings, which take PrintScreen
#   title_note_test.sh failing         a screenshot into a folder that has gone: the title gives the reason
#   title_note_test.sh planted_link    a symbolic link planted under the screenshot's name is passed by
#   title_note_test.sh hung_clipboard  Ctrl+V while the clipboard's owner never answers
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
      grep -q '^quolvane: cannot write in .* (No such file or directory); check that' "$work/stderr" && break
      sleep 0.05
    done
    grep -q '^quolvane: cannot write' "$work/stderr" || fail "no line on stderr that the screen was not saved"
    expect_title_note 'quolvane: cannot save quolvane-*.png: No such file or directory'
    ;;
  planted_link)
    folder=$work/shots
    mkdir "$folder"
    # Links under the names of the next 30 s, to a file that must never appear.
    now=$(date +%s)
    for second in $(seq -1 30); do
      ln -s "$work/victim" "$folder/quolvane-$(date -d "@$((now + second))" +%Y%m%d-%H%M%S).png"
    done
    headless_frame "" "$work/frame.png"
    start_program
    wait_for_frame "$work/frame.png"
    [[ $(basename "$shot") =~ ^quolvane-[0-9]{8}-[0-9]{6}-[0-9]+\.png$ && -f $shot && ! -L $shot ]] ||
      fail "saved as $shot"
    [[ ! -e $work/victim ]] || fail "a screenshot followed a planted link"
    (($(find "$folder" -type l | wc -l) == 32)) || fail "a planted link is gone"
    expect_title_note "quolvane: saved $(basename "$shot")"
    ;;
  hung_clipboard)
    start_program
    wait_idle
    "$X_HELPERS/hung_clipboard" >"$work/owner" &
    started+=($!)
    for _ in $(seq 100); do
      [[ -s $work/owner ]] && break
      sleep 0.05
    done
    [[ -s $work/owner ]] || fail "the hung owner did not take the clipboard"
    xdotool key ctrl+v
    for _ in $(seq 60); do
      [[ $(window_title) != quolvane ]] && break
      sleep 0.05
    done
    expect_title_note 'quolvane: the clipboard did not answer within a second'
    grep -qx "quolvane: the clipboard's owner did not answer within a second, .*" "$work/stderr" ||
      fail "no line on stderr that the clipboard did not answer"
    # The window goes on taking keys.
    headless_frame S "$work/frame.png"
    xdotool key S
    wait_for_frame "$work/frame.png"
    ;;
  *) fail "unknown case $1" ;;
esac
close_window
