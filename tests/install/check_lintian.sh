#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_lintian.sh PACKAGE_DIR: lintian on the Debian package that the install test made there. Any
# error or warning fails, and so do the hardening tags, which lintian shows only as information.
set -euo pipefail
deb=$(echo "$1"/*.deb)
# lintian says on stderr that it runs as root, where the tests do; anything else there is shown.
report=$(lintian --display-info --fail-on none "$deb" 2> >(grep -v 'running with root privileges' >&2))
[[ -z "$report" ]] || echo "$report"
hardening='hardening-no-(relro|bindnow|fortify-functions|pie)'
if grep -Eq "^[EW]: |: $hardening" <<<"$report"; then
  echo "lintian: $(basename "$deb") has errors, warnings or hardening tags (above); see lintian-explain-tags" >&2
  exit 1
fi
echo "lintian: $(basename "$deb") has no errors, no warnings and all of Debian's hardening"
