#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fullscreen under a window manager on a display of a given size: --fullscreen, then Alt+Enter out
# to the window and in again. Screenshots stay the frame itself.
#   fullscreen_test.sh DISPLAY PICTURE FACTOR WINDOW WINDOW_PICTURE WINDOW_FACTOR
#     DISPLAY (WxH) shows the frame as PICTURE (WxH+X+Y), drawn at the whole FACTOR and, unless that
#     is its size, scaled down from there; out of fullscreen the window is WINDOW (WxH) and shows
#     WINDOW_PICTURE from WINDOW_FACTOR.
source "$(dirname "$0")/window_lib.sh"

display=$1 picture=$2 factor=$3 windowed=$4 windowed_picture=$5 windowed_factor=$6

start_display "$display"
start_window_manager
headless_frame "" "$work/frame.png"
start_program --fullscreen
wait_for_frame "$work/frame.png"
expect_filled "$display" "$work/frame.png" "$picture" "$factor"
xdotool key alt+Return
expect_filled "$windowed" "$work/frame.png" "$windowed_picture" "$windowed_factor"
xdotool key alt+Return
expect_filled "$display" "$work/frame.png" "$picture" "$factor"
wait_for_frame "$work/frame.png"
close_window
