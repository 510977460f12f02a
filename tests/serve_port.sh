#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make serve in the source folder ($1) takes PORT from the environment as from make's arguments, and
# HOST from make's arguments alone. make -n shows the server's command without building or serving.
set -euo pipefail
source_dir=$1
failures=0

# what; the environment's assignments; make's arguments; the port and host served on.
expect_served() {
  local what=$1 environment=$2 arguments=$3 expected=$4 command
  # Nothing of the make that runs the tests, nor a PORT or HOST of this shell, may leak in.
  # shellcheck disable=SC2086
  command=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u PORT -u HOST $environment \
    make -s -n -o web -C "$source_dir" serve $arguments | grep 'serve\.mjs')
  if [[ $command != "node web/serve.mjs build/web $expected" ]]; then
    echo "$what: make serve runs '$command', not on $expected" >&2
    failures=$((failures + 1))
  fi
}

expect_served "by default" "" "" "8000 127.0.0.1"
expect_served "PORT from the environment" "PORT=8123" "" "8123 127.0.0.1"
expect_served "PORT as make's argument" "" "PORT=8124" "8124 127.0.0.1"
expect_served "make's argument before the environment" "PORT=8123" "PORT=8124" "8124 127.0.0.1"
expect_served "HOST from the environment is left alone" "HOST=0.0.0.0" "" "8000 127.0.0.1"
expect_served "HOST as make's argument" "PORT=8123" "HOST=0.0.0.0" "8123 0.0.0.0"
exit $((failures > 0))
