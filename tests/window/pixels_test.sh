#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's own pixels, as a screen grab sees them: the frame filling the largest 4:3 area, at a
# whole factor where one nearly fills it, centred on black; in fullscreen on 1920 x 1080, 1440 x 1080
# from factor 3.
#   pixels_test.sh windowed     the default size, then the window resized to five sizes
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
    # Each size as the picture it shows and the factor it is drawn at.
    for fit in 1500x1000:1280x960+110+20:2 1366x740:986x740+190+0:2 1000x700:933x700+33+0:2 \
      800x600:800x600+0+0:2 700x500:640x480+30+10:1; do
      IFS=: read -r size picture factor <<<"$fit"
      xdotool windowsize "$window" "${size%x*}" "${size#*x}"
      expect_filled "$size" "$work/frame.png" "$picture" "$factor"
    done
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
    grep -qx 'quolvane: --scale 8 does not fit the desktop; the window opens at 1280 x 960' "$work/stderr" ||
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
    for fit in 1500x1000:1280x960+110+20:2 1000x800:1000x750+0+25:2 700x500:640x480+30+10:1; do
      IFS=: read -r size picture factor <<<"$fit"
      xdotool windowsize "$window" "${size%x*}" "${size#*x}"
      expect_filled "$size" "$work/frame.png" "$picture" "$factor"
      xdotool key alt+Return
      expect_filled 1920x1080 "$work/frame.png" 1440x1080+240+0 3
      xdotool key alt+Return
      expect_filled "$size" "$work/frame.png" "$picture" "$factor"
    done
    ;;
  *) fail "unknown case $1" ;;
esac
close_window
