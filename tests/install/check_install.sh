#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_install.sh BUILD_DIR WORK_DIR APP_ID: makes the Debian package of BUILD_DIR, shows what it
# holds, unpacks it into a root of its own and checks what a user gets: programs that run, a man
# page that renders, a valid desktop entry, AppStream data and icons, a changelog and a copyright
# file, and dependencies that apt resolves.
set -euo pipefail
build=$1
work=$2
id=$3
failures=0

fail() {
  echo "install: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack made no package"
  exit 1
fi
deb=$(echo "$work"/package/*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr

if ! "$usr/bin/quolvane" --headless --keys B --png "$work/b.png"; then
  fail "the unpacked usr/bin/quolvane did not run a headless session"
elif [[ "$(od -An -c -j1 -N3 "$work/b.png" | tr -d ' ')" != PNG ]]; then
  fail "the unpacked usr/bin/quolvane wrote no PNG"
fi
# Only the window program says this, so quolvane found it beside itself.
if env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quolvane" 2>"$work/window.err"; then
  fail "the unpacked usr/bin/quolvane opened a window without a display"
elif ! grep -q '^quolvane: no display' "$work/window.err"; then
  fail "the unpacked usr/bin/quolvane did not start its window program: $(cat "$work/window.err")"
fi

# The first line of --version is the name and the version, which the man page and the changelog name.
version=$("$usr/bin/quolvane" --version | head -1)
page="$usr/share/man/man1/quolvane.1.gz"
if [[ ! -f "$page" ]]; then
  fail "no man page at usr/share/man/man1/quolvane.1.gz"
else
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "the man page renders with warnings: $warnings"
  zgrep -qF ".TH QUOLVANE 1 2024 \"$version\"" "$page" || fail "the man page's footer does not name $version"
fi

entry="$usr/share/applications/$id.desktop"
if [[ ! -f "$entry" ]]; then
  fail "no desktop entry at usr/share/applications/$id.desktop"
elif ! desktop-file-validate "$entry"; then
  fail "the desktop entry does not validate"
fi

metainfo="$usr/share/metainfo/$id.metainfo.xml"
if [[ ! -f "$metainfo" ]]; then
  fail "no AppStream data at usr/share/metainfo/$id.metainfo.xml"
else
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli does not validate $metainfo"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream data does not launch $id.desktop"
fi

# The width and height of a PNG are the big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/quolvane.png"
  dimensions=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [[ "$dimensions" == "${size}x${size}" ]] || fail "the icon $icon is missing or not ${size}x${size} pixels"
done

grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$usr/share/doc/quolvane/copyright" 2>/dev/null || fail "no Debian copyright file at usr/share/doc/quolvane/copyright"
changelog="$usr/share/doc/quolvane/changelog.gz"
[[ "$(zcat "$changelog" 2>/dev/null | head -1)" == "quolvane (${version#quolvane }) unstable; urgency=medium" ]] ||
  fail "the changelog $changelog is missing or does not begin with the entry of $version"

if ! apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || ! grep -q '^Inst quolvane ' "$work/apt.log"; then
  fail "apt-get install --simulate does not resolve the package: $(tail -5 "$work/apt.log")"
fi

[[ $failures -eq 0 ]] && echo "install: $(basename "$deb") unpacked and checked; apt resolves its dependencies"
exit $((failures > 0))
