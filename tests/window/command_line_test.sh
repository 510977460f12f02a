#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own command line, as a shell runs it: help and version on stdout, and the runs that
# cannot open a window, each one line on stderr with its status.
set -uo pipefail
: "${QUOLVANE:?the path of the quolvane program}"
failures=0
work=$(mktemp -d "${TMPDIR:-/tmp}/quolvane-command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT

# expect STATUS STDERR-PATTERN ENV-AND-ARGUMENTS...
expect() {
  local status=$1 pattern=$2 code
  shift 2
  env "$@" >"$work/out" 2>"$work/err"
  code=$?
  if ((code != status)) || [[ $(wc -l <"$work/err") -ne 1 ]] || ! grep -q -- "$pattern" "$work/err" || [[ -s $work/out ]]; then
    echo "FAIL: $* gave status $code, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'" >&2
    ((++failures))
  fi
}

# expect_out STDOUT-PATTERN ARGUMENTS...: status 0, the pattern on stdout, nothing on stderr.
expect_out() {
  local pattern=$1 code
  shift
  "$QUOLVANE" "$@" >"$work/out" 2>"$work/err"
  code=$?
  if ((code != 0)) || [[ -s $work/err ]] || ! grep -q -- "$pattern" "$work/out"; then
    echo "FAIL: $* gave status $code, stdout '$(head -3 "$work/out")', stderr '$(cat "$work/err")'" >&2
    ((++failures))
  fi
}

for bad in "--scale 0" "--scale 9" "--scale 2x" "--scale" "--scale --fullscreen" "--fullscreen --bogus" "-s 2" \
  "--png x.png" "--palette grey" "--palette" "--paper"; do
  expect 2 "see quolvane --help" "$QUOLVANE" $bad
done
expect 2 "no display.*--headless" -u DISPLAY -u WAYLAND_DISPLAY "$QUOLVANE"
expect 2 "no usable display.*--headless" -u WAYLAND_DISPLAY DISPLAY=:65000 XDG_RUNTIME_DIR="$work/missing" "$QUOLVANE"
# Copied away from the window program, which it finds beside itself.
cp "$QUOLVANE" "$work/quolvane"
expect 4 "cannot start the window program.*reinstall quolvane, or run quolvane --headless" "$work/quolvane"

for help in --help -h; do
  expect_out "^usage: quolvane \[--scale N\] \[--palette screen|contrast|paper\] \[--fullscreen\]" $help
  expect_out "^Exit status" $help
done
expect_out "^quolvane [0-9]" --version
exit $((failures > 0))
