#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_generated.sh NAME bytes|pixels COMMITTED MADE COMMAND...: runs COMMAND, which makes MADE (a file
# or a folder) again as make NAME makes COMMITTED, and compares the two: byte for byte, or pixel for
# pixel for PNG files, whose bytes may differ between libpng versions where their pixels don't.
set -euo pipefail
name=$1
how=$2
committed=$3
made=$4
shift 4
rm -rf "$made"
mkdir -p "$(dirname "$made")"
"$@"

differ() {
  echo "generated: $1 differs from what make $name makes now; run make $name and commit the result" >&2
  exit 1
}

if [[ $how == bytes ]]; then
  cmp -s "$committed" "$made" || { diff -u "$committed" "$made" | head -20 >&2; differ "$committed"; }
  echo "generated: $committed matches"
  exit 0
fi
files() { (cd "$1" && find . -type f -printf '%P\n' | sort); }
[[ "$(files "$committed")" == "$(files "$made")" ]] || differ "the list of files in $committed"
while read -r file; do
  # compare prints the number of differing pixels and exits with 1 for a difference, 2 for a failure.
  compare -metric AE "$committed/$file" "$made/$file" null: 2>/dev/null || differ "$committed/$file"
done < <(files "$made")
echo "generated: the $(files "$made" | wc -l) files in $committed match"
