// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pages/key_stops_work.h"
#include "screen/cp437.h"
#include "screen/screen.h"
#include "test_helpers.h"

namespace {

// The work goes on in steps of one key check each, as factoring spends it.
TEST(KeyStopsWork, PastHalfASecondALineSaysTheWorkGoesOnAndAKeyStillStopsIt) {
  Screen screen;
  TestHost host;
  printAt(screen, workingLineRow, 1, 15, "N 1000000000000000005490000000000000001989");
  // The cursor is parked on row 30 so that the check below can tell that writing the line does not
  // move it to another row.
  setTextCursor(screen, 30, 5);
  WorkBudget budget(oneSecondOfWork, keyStopsWork(screen, host));
  const std::uint64_t checksBeforeLine = workBeforeWorkingLine / workBetweenKeyChecks;
  // This spends one check fewer than the line needs, so the row must still hold the number; the
  // single spend after it is the one that brings the line.
  for (std::uint64_t check = 1; check < checksBeforeLine; ++check) ASSERT_TRUE(budget.spend(workBetweenKeyChecks));
  EXPECT_EQ(writtenRow(screen.text, workingLineRow), "N 1000000000000000005490000000000000001989");
  ASSERT_TRUE(budget.spend(workBetweenKeyChecks));
  std::string line("Zerlegen läuft noch; eine Taste bricht es ab"_cp437);
  // In code page 437 each character is one byte, so resizing to textColumns pads to the full row
  // and the comparison also catches leftovers of the number.
  line.resize(textColumns, ' ');
  EXPECT_EQ(rowText(screen.text, workingLineRow), line);
  EXPECT_EQ(cellAt(screen.text, workingLineRow, 1).colour, 12);
  EXPECT_EQ(textRow(screen), 30);
  // One frame was shown per key check.
  EXPECT_EQ(host.frames.size(), checksBeforeLine);
  host.keys = {"X"};
  EXPECT_FALSE(budget.spend(workBetweenKeyChecks));
  EXPECT_TRUE(budget.interrupted());
  EXPECT_EQ(host.keys.size(), 1u) << "the key is left for the caller";
}

}  // namespace
