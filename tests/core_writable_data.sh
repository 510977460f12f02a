#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an object of the core library's archive ($1) sits in writable data (.data or .bss) and is
# none of these: the two start triples, which need a constructor; a function's own cache, made once
# (its name holds "(...)::"); or what the compiler, the sanitizers, the standard library and Boost's
# numeric_limits keep (guards, and the init object that builds without full optimisation keep).
# Constant tables under PIE sit in .data.rel.ro, which is fine.
set -euo pipefail
listed=$(objdump -t -C "$1")
found=$(awk -F'\t' '
  $1 ~ / O \.(data|bss)/ && $1 !~ /\.data\.rel\.ro/ {
    name = $2
    sub(/^[0-9a-f]+ +(\.hidden +)?/, "", name)
    bare = name
    gsub(/\(anonymous namespace\)::/, "", bare)
    allowed = "^(guard variable for )?(baseTriple|exampleTriple)$|\\)( const)?::|^std::__ioinit$" \
      "|^DW\\.ref\\.__gxx_personality_v0$|^__odr_asan\\.|^guard variable for std::numeric_limits<boost::multiprecision::" \
      "|^std::numeric_limits<boost::multiprecision::.*::init$"
    if (bare !~ allowed) print name
  }' <<<"$listed" | sort -u)
if [[ -n $found ]]; then
  echo "writable globals in the core; pass the state by hand (Screen, Program) or make the object a constant:" >&2
  echo "$found" >&2
  exit 1
fi
