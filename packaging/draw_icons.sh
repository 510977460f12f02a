#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# draw_icons.sh QUOLVANE MAKE_ICON OUT_DIR SIZE...: the icons, OUT_DIR/SIZExSIZE/quolvane.png for each
# SIZE, drawn from the title screen that a headless run renders. make icons draws the committed ones.
set -euo pipefail
quolvane=$1
makeIcon=$2
out=$3
shift 3
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
# A fixed date keeps the icons the same on every run. The title is the run's first frame, whatever the
# frames' names: they sort in their order.
"$quolvane" --headless --date 2000-01-01 --frames "$frames"
frameFiles=("$frames"/*.png)
for size; do
  mkdir -p "$out/${size}x$size"
  "$makeIcon" "${frameFiles[0]}" "$size" "$out/${size}x$size/quolvane.png"
done
