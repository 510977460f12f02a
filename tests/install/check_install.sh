#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX: installs BUILD_DIR below PREFIX and checks the installed files.
set -euo pipefail
build=$1
prefix=$2
failures=0

fail() {
  echo "install: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

if ! "$prefix/bin/quolvane" --headless --keys B --png "$prefix/b.png"; then
  fail "the installed bin/quolvane did not run a headless session"
elif [[ "$(od -An -c -j1 -N3 "$prefix/b.png" | tr -d ' ')" != PNG ]]; then
  fail "the installed bin/quolvane wrote no PNG"
fi

page="$prefix/share/man/man1/quolvane.1"
if [[ ! -f "$page" ]]; then
  fail "no man page at share/man/man1/quolvane.1"
else
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "the man page renders with warnings: $warnings"
  version=$("$prefix/bin/quolvane" --version)
  grep -qF ".TH QUOLVANE 1 2024 \"$version\"" "$page" || fail "the man page's footer does not name $version"
fi

entry="$prefix/share/applications/quolvane.desktop"
if [[ ! -f "$entry" ]]; then
  fail "no desktop entry at share/applications/quolvane.desktop"
elif ! desktop-file-validate "$entry"; then
  fail "the desktop entry does not validate"
fi

# The width and height of a PNG are the big-endian words at bytes 16 and 20.
for size in 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quolvane.png"
  dimensions=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [[ "$dimensions" == "${size}x${size}" ]] || fail "the icon $icon is missing or not ${size}x${size} pixels"
done

[[ $failures -eq 0 ]] && echo "install: program, man page, desktop entry and icons installed and checked"
exit $((failures > 0))
