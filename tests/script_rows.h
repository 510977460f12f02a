// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tables of key scripts and the text rows the screen must show after them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/headless_session.h"

// One text row the screen must show after the script: row counts from 1, the text is the whole row.
struct Row {
  int row;
  std::string text;
};

// The keys `keys` typed `count` times over.
inline std::string repeated(std::string_view keys, int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += keys;
  return script;
}

struct ScriptCase {
  const char* name;
  std::string script;
  std::vector<Row> rows;
};

inline void expectRows(const ScriptCase& test) {
  const HeadlessResult result = runKeyScript(test.script);
  ASSERT_EQ(result.exitStatus, 0) << test.name << ": " << result.errors;
  for (const Row& row : test.rows) {
    EXPECT_EQ(result.textLines.at(static_cast<std::size_t>(row.row - 1)), row.text) << test.name << ", row " << row.row;
  }
}
