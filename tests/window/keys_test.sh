#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types keys into the window and checks that PrintScreen saves, after every step, the frame the
# headless program shows for the same keys.
#
# Each argument is a step:
#   SCRIPT            keys in the headless script syntax, typed once the window shows the frame of
#                     the steps before; SCRIPT=KEYSYM... types these X keys instead, where
#                     paste:TEXT puts TEXT (\n for a line break) on the clipboard and presses Ctrl+V.
#   click:KEY         a click on the menu word of the hot key KEY, which types KEY.
#   click:KEYS@X,Y    a click on the frame's pixel X,Y, or outside the frame, which types KEYS (in the
#                     headless script syntax; none for a click that types nothing).
#   size:WxH          resize the window.
#   copied            Ctrl+C must put the headless text of the steps so far on the clipboard.
#   [SCRIPT]          as the first step: typed at once, during the title.
#   busy              the program must still be drawing (a long walk); the next keys land in it.
#   close             close the window now; the program must end with status 0.
#   ends              the program must end by itself with status 0.
#   sleep:SECONDS     wait.
# Without close or ends, the window is closed after the last step.
source "$(dirname "$0")/window_lib.sh"

script=""   # the headless script of the steps so far
after_busy=false
comparable=true  # false while the frame depends on when a key landed in a drawing

# The X keysym that types one key of a headless script.
keysym_of() {
  case $1 in
    '<Enter>') echo Return ;;
    '<Esc>') echo Escape ;;
    '<Backspace>') echo BackSpace ;;
    '<Space>') echo space ;;
    '<PgUp>') echo Prior ;;
    '<PgDn>') echo Next ;;
    '<Ins>') echo Insert ;;
    '<Del>') echo Delete ;;
    '<'*'>') local name=${1#<} && echo "${name%>}" ;;
    ',') echo comma ;;
    *) echo "$1" ;;
  esac
}

# The X keysyms of a headless script fragment, one a line.
keysyms_of() {
  local text=$1 key
  while [[ -n $text ]]; do
    if [[ $text == '<'* ]]; then
      key=${text%%>*}'>'
    else
      key=${text:0:1}
    fi
    text=${text:${#key}}
    [[ $key == '[' || $key == ']' ]] || keysym_of "$key"
  done
}

press() {
  local keysym
  for keysym in "$@"; do
    if [[ $keysym == paste:* ]]; then
      set_clipboard "${keysym#paste:}"
      xdotool key ctrl+v
    else
      xdotool key "$keysym"
    fi
  done
}

# Backslash escapes such as \n in $1 stand for their characters.
set_clipboard() {
  printf %b "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  for _ in $(seq 50); do
    [[ $(xclip -selection clipboard -o 2>/dev/null) == "$(printf %b "$1")" ]] && return 0
    sleep 0.1
  done
  fail "xclip did not take the clipboard"
}

# Waits until the window shows the frame of the steps so far, then adds the keys $1 to the script.
next_step() {
  local fragment=$1
  if $after_busy; then
    # The keys land in the drawing of the last key (one character): the headless script presses
    # them together. How far the drawing got shows only in this step's frame.
    script="${script%?}[${script: -1}$fragment]"
    comparable=false
  else
    if $comparable; then
      headless_frame "$script" "$work/expected.png"
      wait_for_frame "$work/expected.png"
    fi
    wait_idle
    script+=$fragment
    comparable=true
  fi
  after_busy=false
}

key_step() {
  local fragment=${1%%=*} keysyms
  if [[ $1 == *=* ]]; then keysyms=${1#*=}; else keysyms=$(keysyms_of "$fragment"); fi
  next_step "$fragment"
  echo "typing $keysyms" >&2
  press $keysyms
}

# The menu bar's words by their hot keys, 64 pixels each. Words are clicked near their left and
# right ends in turn, so that a click one column off lands on the neighbour.
menu_words=MEASDRBTQ
click_step() {
  local target=${1#click:} point before
  if [[ $target == *@* ]]; then
    point=${target#*@}
    next_step "${target%%@*}"
    click_frame "${point%,*}" "${point#*,}"
  else
    before=${menu_words%%"$target"*}
    next_step "$target"
    click_frame $((${#before} * 64 + (${#before} % 2 == 0 ? 1 : 62))) 8
  fi
}

copied_step() {
  next_step ""
  headless_text "$script" "$work/text.txt"
  grep -v '^$' "$work/text.txt" >"$work/expected.txt" || true
  xdotool key ctrl+c
  for _ in $(seq 50); do
    xclip -selection clipboard -o >"$work/clipboard.txt" 2>/dev/null &&
      cmp -s "$work/clipboard.txt" "$work/expected.txt" && return 0
    sleep 0.1
  done
  fail "Ctrl+C left $(cat "$work/clipboard.txt") on the clipboard, not $(cat "$work/expected.txt")"
}

start_display
start_program
first=true
for step in "$@"; do
  case $step in
    close) close_window && exit 0 ;;
    ends) expect_end && exit 0 ;;
    busy) wait_busy && after_busy=true ;;
    sleep:*) sleep "${step#sleep:}" ;;
    click:*) click_step "$step" ;;
    size:*) size=${step#size:} && xdotool windowsize "$window" "${size%x*}" "${size#*x}" ;;
    copied) copied_step ;;
    '['*']') $first || fail "a [group] is only typed during the title"
      script+=$step
      press $(keysyms_of "$step") ;;
    *) key_step "$step" ;;
  esac
  first=false
done
headless_frame "$script" "$work/expected.png"
wait_for_frame "$work/expected.png"
close_window
