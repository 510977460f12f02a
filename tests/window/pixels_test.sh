#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's own pixels, as a screen grab sees them: the frame scaled by a whole factor,
# centred on black; in fullscreen on 1920 x 1080, 1440 x 1080 from factor 3.
#   pixels_test.sh windowed     the default factor, then the window resized twice
#   pixels_test.sh scale        --scale 1
#   pixels_test.sh fullscreen   under a window manager: --fullscreen, then Alt+Enter twice
#   pixels_test.sh scale_8      --scale 8, which a 1920 x 1080 desktop holds only twice
#   pixels_test.sh palette      --palette contrast: the window and its screenshot in those colours
#   pixels_test.sh icon         the window's _NET_WM_ICON is the icon $QUOLVANE_ICON
#   pixels_test.sh resizes [managed]
#                               resizes and Alt+Enter in turn, without a window manager or with one
source "$(dirname "$0")/window_lib.sh"

start_display
headless_frame "" "$work/frame.png"
case $1 in
  windowed)
    start_program
    wait_for_frame "$work/frame.png"
    # 90 % of a 1920 x 1080 desktop holds the frame twice.
    expect_pixels 1280x960 "$work/frame.png" 2
    xdotool windowsize "$window" 1500 1000
    expect_pixels 1500x1000 "$work/frame.png" 2
    xdotool windowsize "$window" 1000 800
    expect_pixels 1000x800 "$work/frame.png" 1
    ;;
  scale)
    start_program --scale 1
    wait_for_frame "$work/frame.png"
    expect_pixels 640x480 "$work/frame.png" 1
    ;;
  fullscreen)
    start_window_manager
    start_program --fullscreen
    wait_for_frame "$work/frame.png"
    expect_filled 1920x1080 "$work/frame.png" 1440x1080+240+0 3
    xdotool key alt+Return
    expect_pixels 1280x960 "$work/frame.png" 2
    xdotool key alt+Return
    expect_filled 1920x1080 "$work/frame.png" 1440x1080+240+0 3
    ;;
  scale_8)
    start_program --scale 8
    wait_for_frame "$work/frame.png"
    expect_pixels 1280x960 "$work/frame.png" 2
    grep -qx 'quolvane: --scale 8 does not fit the desktop; the window opens at scale 2' "$work/stderr" ||
      fail "no note that --scale 8 was lowered to 2: $(cat "$work/stderr")"
    ;;
  palette)
    # The screenshot keeps the frame's indices, with the palette's colours, as the headless PNG does.
    headless_run "" --palette contrast --png "$work/frame.png"
    start_program --palette contrast
    wait_for_frame "$work/frame.png"
    expect_pixels 1280x960 "$work/frame.png" 2
    ;;
  icon)
    start_program
    # _NET_WM_ICON holds the width, the height, then each pixel as one ARGB number.
    expected=$(convert "${QUOLVANE_ICON:?the icon the window must show}" -depth 8 rgba:- | od -An -v -tu1 -w4 |
      awk 'BEGIN { printf "_NET_WM_ICON = 64, 64" } { printf ", %.0f", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }')
    [[ $(xprop -id "$window" -notype 32c _NET_WM_ICON) == "$expected" ]] ||
      fail "the window's _NET_WM_ICON is not $QUOLVANE_ICON: $(xprop -id "$window" -notype 32c _NET_WM_ICON |
        cut -c1-80)"
    ;;
  resizes)
    [[ ${2:-} == managed ]] && start_window_manager
    start_program
    wait_for_frame "$work/frame.png"
    expect_pixels 1280x960 "$work/frame.png" 2
    # Each size, then fullscreen and back; the window manager may keep a fullscreen window's size.
    for size in 1500x1000 1000x800 700x500; do
      xdotool windowsize "$window" "${size%x*}" "${size#*x}"
      expect_pixels "$size" "$work/frame.png" $((${size%x*} >= 1280 ? 2 : 1))
      xdotool key alt+Return
      expect_filled 1920x1080 "$work/frame.png" 1440x1080+240+0 3
      xdotool key alt+Return
      expect_pixels "$size" "$work/frame.png" $((${size%x*} >= 1280 ? 2 : 1))
    done
    ;;
  *) fail "unknown case $1" ;;
esac
close_window
