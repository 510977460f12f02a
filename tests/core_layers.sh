#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the core ($1 is src/core) includes a folder above its own layer, a host, or, on
# the floors below the arithmetic, a Boost header. The canvas draws for every page and knows no triple.
set -euo pipefail
core=$1
# layer: the folders its files may include.
declare -A reaches=(
  [platform]="platform"
  [screen]="platform screen"
  [triples]="triples"
  [notation]="platform screen triples notation"
  [practice]="screen triples notation practice"
  [pages]="platform screen triples notation practice pages"
  [drawings]="platform screen triples notation practice pages drawings"
  [program]="platform screen triples notation practice pages drawings program"
)
boost_free="platform screen"
failures=0
for folder in "$core"/*/; do
  folder=$(basename "$folder")
  if [[ -z ${reaches[$folder]:-} ]]; then
    echo "$core/$folder: a folder with no place among the layers; give it one in $0" >&2
    failures=$((failures + 1))
  fi
done
for layer in "${!reaches[@]}"; do
  allowed=" ${reaches[$layer]} "
  # Each include as file:line:mark:name, the mark being " or <.
  while IFS=: read -r file line mark included; do
    folder=${included%%/*}
    if [[ $mark == '"' ]]; then
      [[ $allowed == *" $folder "* ]] && continue
      echo "$file:$line: $layer/ includes $included, from a layer that is not below it" >&2
    elif [[ $folder == boost && " $boost_free " == *" $layer "* ]]; then
      echo "$file:$line: $layer/ includes $included; Boost stays above the canvas" >&2
    else
      continue
    fi
    failures=$((failures + 1))
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*' "$core/$layer" |
    sed -E 's/[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])/\1:/')
done
((failures == 0))
