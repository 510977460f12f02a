# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared steps of the window tests: a private X display, the program in a window, its frames.
# Needs QUOLVANE (the program) and X_HELPERS (the folder of close_window).
set -euo pipefail
export LC_ALL=C.UTF-8

: "${QUOLVANE:?the path of the quolvane program}"
: "${X_HELPERS:?the folder of the X helpers}"

work=$(mktemp -d "${TMPDIR:-/tmp}/quolvane-window.XXXXXX")
started=()
program=""
window=""
shots=0
shot_key=Print  # the key that saves the screen
folder=$work    # where the program runs and saves

cleanup() {
  local status=$?
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  if ((status == 0)); then rm -rf "$work"; else echo "files of the failed run: $work" >&2; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  grep -v '^quolvane: saved the screen as ' "$work/stderr" 2>/dev/null | sed 's/^/  program stderr: /' >&2
  exit 1
}

# A display of its own, so that tests run side by side: Xvfb picks a free number and tells it.
# $1 is its size, 1920x1080 unless given. It keeps what its root window holds, such as a work area,
# when its last client goes.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  started+=($!)
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  display_server=${started[-1]}
  export DISPLAY=":$(cat "$work/display")"
  # The keys that the tests type and the US keymap lacks, on keycodes it leaves free. Without them
  # xdotool binds each to a spare keycode only while it presses it, and a busy program that reads the
  # press after that finds no key there: under load, ä was lost.
  xmodmap -e "keycode 93 = adiaeresis Adiaeresis" -e "keycode 97 = EuroSign" || fail "xmodmap could not add ä and €"
}

# Openbox without key bindings, or with its default ones ("default"), which take PrintScreen.
start_window_manager() {
  local config
  config=$(dirname "${BASH_SOURCE[0]}")/openbox-rc.xml
  [[ ${1:-} == default ]] && config=/etc/xdg/openbox/rc.xml
  # On a loaded machine openbox now and then fails to reach a display that has just come up: try again.
  local openbox
  for _ in 1 2 3; do
    openbox --sm-disable --config-file "$config" >"$work/openbox.log" 2>&1 &
    openbox=$!
    started+=($openbox)
    for _ in $(seq 100); do
      xdotool get_num_desktops >/dev/null 2>&1 && return 0
      kill -0 "$openbox" 2>/dev/null || break
      sleep 0.1
    done
  done
  fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Starts the program in $work and waits for its window, which then has the keyboard.
start_program() {
  shots=0
  (cd "$folder" && exec "$QUOLVANE" "$@" 2>"$work/stderr") &
  program=$!
  started+=("$program")
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^quolvane$' | head -1) || true
  [[ -n $window ]] || fail "no window titled quolvane appeared"
  if xdotool get_num_desktops >/dev/null 2>&1; then
    xdotool windowactivate --sync "$window"
  else
    xdotool windowfocus --sync "$window"
  fi
}

# "state cputicks" of the program.
program_load() {
  local stat
  read -r stat <"/proc/$program/stat" || return 1
  set -- ${stat##*) }
  echo "$1 $((${12} + ${13}))"
}

# Asleep and using no CPU for 200 ms: waiting for a key (or pausing).
wait_idle() {
  local last="" now calm=0
  for _ in $(seq 300); do
    now=$(program_load) || fail "the program ended while it should wait for a key"
    if [[ $now == S* && $now == "$last" ]]; then ((++calm >= 2)) && return 0; else calm=0; fi
    last=$now
    sleep 0.1
  done
  fail "the program never came to rest"
}

# Still drawing after a while, a long walk: 100 ms of CPU within 3 s, which a machine loaded by
# other builds still gives it.
wait_busy() {
  local before after
  sleep 0.3
  before=$(program_load) || fail "the program ended during a drawing"
  for _ in $(seq 10); do
    sleep 0.3
    after=$(program_load) || fail "the program ended during a drawing"
    ((${after#* } - ${before#* } >= 10)) && return
  done
  fail "the program does not draw ($before, then $after)"
}

# PrintScreen, or $shot_key; sets $shot to the file the program saved.
take_screenshot() {
  local saved
  xdotool key "$shot_key"
  for _ in $(seq 100); do
    saved=$(grep -c '^quolvane: saved the screen as ' "$work/stderr" || true)
    if ((saved > shots)); then
      shots=$saved
      shot=$(grep '^quolvane: saved the screen as ' "$work/stderr" | tail -1)
      shot=${shot#quolvane: saved the screen as }
      return 0
    fi
    sleep 0.05
  done
  fail "$shot_key saved nothing"
}

# The headless program on the key script $1, with the output options that follow.
headless_run() {
  "$QUOLVANE" --headless --keys "$@" 2>"$work/headless.err" ||
    fail "the headless program failed on '$1': $(cat "$work/headless.err")"
}

# The frame the headless program ends with for the key script $1, in $2; its text.
headless_frame() { headless_run "$1" --png "$2"; }
headless_text() { headless_run "$1" --text "$2"; }

# Waits until PrintScreen saves exactly the PNG $1.
wait_for_frame() {
  for _ in $(seq 100); do
    take_screenshot
    cmp -s "$1" "$shot" && return 0
    sleep 0.2
  done
  fail "the window never showed $1 (last screenshot $shot)"
}

# Closes the window as a window manager does and expects the program to end with status 0.
close_window() {
  "$X_HELPERS/close_window" "$window"
  expect_end
}

# Expects the program to end with status $1 (by default 0). It ends at once, but a sanitizer build
# gives back its memory as it goes, and with the suites side by side that has taken more than 5 s:
# only a program that goes on running should reach the minute.
expect_end() {
  local status=0
  for _ in $(seq 1200); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$program" 2>/dev/null && fail "the program is still running"
  wait "$program" || status=$?
  ((status == ${1:-0})) || fail "the program ended with status $status"
}

# The window's own pixels.
capture_window() {
  import -window "$window" "$1"
}

# Waits until the window's pixels are exactly the image $1, or each within $2 (such as 3%) of it.
wait_for_pixels() {
  local difference
  for _ in $(seq 50); do
    capture_window "$work/capture.png"
    difference=$(compare -metric AE ${2:+-fuzz "$2"} "$work/capture.png" "$1" null: 2>&1 || true)
    [[ $difference == 0 ]] && return 0
    sleep 0.2
  done
  fail "the window's pixels differ from $1 in $difference pixels (see $work/capture.png)"
}

# The frame $1 scaled by $2 and centred on black in a window of $3 x $4 pixels, in $5.
letterboxed() {
  local width=$((640 * $2)) height=$((480 * $2))
  convert -size "${3}x${4}" xc:black \( "$1" -sample "${width}x${height}" \) \
    -geometry "+$((($3 - width) / 2))+$((($4 - height) / 2))" -composite -type TrueColor "$5"
}

# The frame $1 drawn at the whole factor $2, then scaled smoothly to the geometry $3 (WxH+X+Y) on
# black in a window of $4 (WxH), in $5: a picture between two whole factors. Bilinear between the
# centres of pixels, as a graphics card scales.
sharp_bilinear() {
  convert -size "$4" xc:black \( "$1" -sample "$((640 * $2))x$((480 * $2))" -filter point -interpolate bilinear \
    -interpolative-resize "${3%%+*}!" \) -geometry "+${3#*+}" -composite -type TrueColor "$5"
}

# Waits until the window's picture lies at $1 (WxH+X+Y): all that is not the black around it.
wait_for_bounds() {
  local bounds
  for _ in $(seq 50); do
    capture_window "$work/capture.png"
    bounds=$(convert "$work/capture.png" -format '%@' info:)
    [[ $bounds == "$1" ]] && return 0
    sleep 0.2
  done
  fail "the picture lies at $bounds in the window, not at $1 (see $work/capture.png)"
}

# The window is $1 (WxH) and shows the frame $2 as the picture $3 (WxH+X+Y): drawn at the whole
# factor $4 and, unless that is its size, scaled down smoothly from there.
expect_filled() {
  expect_size "$1"
  wait_for_bounds "$3"
  if [[ ${3%%+*} == "$((640 * $4))x$((480 * $4))" ]]; then
    letterboxed "$2" "$4" "${1%x*}" "${1#*x}" "$work/expected.png"
    wait_for_pixels "$work/expected.png"
  else
    # Graphics cards round their blends in their own ways, a few levels apart.
    sharp_bilinear "$2" "$4" "$3" "$1" "$work/expected.png"
    wait_for_pixels "$work/expected.png" 3%
  fi
}

window_size() {
  xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'
}

expect_size() {
  for _ in $(seq 50); do
    [[ $(window_size) == "$1" ]] && return 0
    sleep 0.1
  done
  fail "the window is $(window_size), not $1"
}

# The window is $1 (WxH) and shows the frame $2 at the whole factor $3, centred on black.
expect_pixels() {
  expect_size "$1"
  letterboxed "$2" "$3" "${1%x*}" "${1#*x}" "$work/expected.png"
  wait_for_pixels "$work/expected.png"
}

window_title() {
  xdotool getwindowname "$window"
}

# Clicks the middle of the frame's pixel $1, $2, which may lie outside it on the black around it.
# The picture is the largest 4:3 area of the window, or the frame at the largest whole factor where
# that covers 90 % of the area's height.
click_frame() {
  local size width height area_width area_height whole picture_width picture_height
  size=$(window_size)
  width=${size%x*} height=${size#*x}
  if ((width * 3 >= height * 4)); then
    area_width=$((height * 4 / 3)) area_height=$height
  else
    area_width=$width area_height=$((width * 3 / 4))
  fi
  whole=$((width / 640 < height / 480 ? width / 640 : height / 480))
  if ((whole >= 1 && whole * 480 * 10 >= area_height * 9)); then
    picture_width=$((640 * whole)) picture_height=$((480 * whole))
  else
    picture_width=$area_width picture_height=$area_height
  fi
  xdotool mousemove --window "$window" $(((width - picture_width) / 2 + (2 * $1 + 1) * picture_width / 1280)) \
    $(((height - picture_height) / 2 + (2 * $2 + 1) * picture_height / 960)) click 1
}
