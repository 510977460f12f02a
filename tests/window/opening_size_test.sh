#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The size the window opens at on a display, and the picture it shows there, filling the window.
#   opening_size_test.sh DISPLAY WINDOW PICTURE [WORKAREA]
#     on a display of DISPLAY (WxH) the window opens at WINDOW (WxH) and shows the picture PICTURE
#     (WxH+X+Y) from factor 2; WORKAREA (X,Y,W,H) is the root's _NET_WORKAREA, the room a panel
#     leaves, which SDL reads as the usable area.
source "$(dirname "$0")/window_lib.sh"

display=$1 windowed=$2 picture=$3

start_display "$display"
[[ -n ${4:-} ]] && xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$4"
headless_frame "" "$work/frame.png"
start_program
wait_for_frame "$work/frame.png"
expect_filled "$windowed" "$work/frame.png" "$picture" 2
close_window
