#!/usr/bin/env bash
# The window's command line and the runs that cannot open a window: one line on stderr, status 2.
set -uo pipefail
: "${QUOLVANE:?the path of the quolvane program}"
failures=0

# expect STATUS STDERR-PATTERN ENV-AND-ARGUMENTS...
expect() {
  local status=$1 pattern=$2 out err code
  shift 2
  out=$(mktemp) err=$(mktemp)
  env "$@" >"$out" 2>"$err"
  code=$?
  if ((code != status)) || [[ $(wc -l <"$err") -ne 1 ]] || ! grep -q -- "$pattern" "$err" || [[ -s $out ]]; then
    echo "FAIL: $* gave status $code, stdout '$(cat "$out")', stderr '$(cat "$err")'" >&2
    ((++failures))
  fi
  rm -f "$out" "$err"
}

for bad in "--scale 0" "--scale 9" "--scale 2x" "--scale" "--fullscreen --bogus" "-s 2"; do
  expect 2 "see quolvane --help" "$QUOLVANE" $bad
done
expect 2 "no display.*--headless" -u DISPLAY -u WAYLAND_DISPLAY "$QUOLVANE"
expect 2 "no usable display.*--headless" -u WAYLAND_DISPLAY DISPLAY=:65000 XDG_RUNTIME_DIR=/nonexistent "$QUOLVANE"

help=$("$QUOLVANE" --help 2>&1)
code=$?
if ((code != 0)) || [[ $help != "usage: quolvane [--scale N] [--fullscreen]"* ]] || [[ $help != *"Exit status"* ]]; then
  echo "FAIL: --help gave status $code and: $help" >&2
  ((++failures))
fi
exit $((failures > 0))
