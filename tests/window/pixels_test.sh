#!/usr/bin/env bash
# The window's own pixels, as a screen grab sees them: the frame scaled by a whole factor,
# centred on black.
#   pixels_test.sh windowed     the default factor, then the window resized twice
#   pixels_test.sh scale        --scale 1
#   pixels_test.sh fullscreen   under a window manager: --fullscreen, then Alt+Enter twice
source "$(dirname "$0")/window_lib.sh"

expect_size() {
  for _ in $(seq 50); do
    [[ $(window_size) == "$1" ]] && return 0
    sleep 0.1
  done
  fail "the window is $(window_size), not $1"
}

# The window at $1 x $2 shows the frame at factor $3.
expect_pixels() {
  expect_size "${1}x${2}"
  letterboxed "$work/frame.png" "$3" "$1" "$2" "$work/expected.png"
  wait_for_pixels "$work/expected.png"
}

start_display
headless_frame "" "$work/frame.png"
case $1 in
  windowed)
    start_program
    wait_for_frame "$work/frame.png"
    # 90 % of a 1920 x 1080 desktop holds the frame twice.
    expect_pixels 1280 960 2
    xdotool windowsize "$window" 1500 1000
    expect_pixels 1500 1000 2
    xdotool windowsize "$window" 1000 800
    expect_pixels 1000 800 1
    ;;
  scale)
    start_program --scale 1
    wait_for_frame "$work/frame.png"
    expect_pixels 640 480 1
    ;;
  fullscreen)
    start_window_manager
    start_program --fullscreen
    wait_for_frame "$work/frame.png"
    expect_pixels 1920 1080 2
    xdotool key alt+Return
    expect_pixels 1280 960 2
    xdotool key alt+Return
    expect_pixels 1920 1080 2
    ;;
  *) fail "unknown case $1" ;;
esac
close_window
