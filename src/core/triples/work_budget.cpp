// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "triples/work_budget.h"

#include <utility>

WorkBudget::WorkBudget(std::uint64_t limit, WorkHook hook)
    : limit_(limit), hook_(std::move(hook)), nextHook_(hook_.every) {}

// The units are counted and the hook may run even when the limit is passed.
bool WorkBudget::spend(std::uint64_t units) { return spendPastLimit(units) && spent_ <= limit_; }

bool WorkBudget::spendPastLimit(std::uint64_t units) {
  spent_ += units;
  if (hook_.goOn && !interrupted_ && spent_ >= nextHook_) {
    // Counted from the units spent now, so one large spend runs the hook once.
    nextHook_ = spent_ + hook_.every;
    interrupted_ = !hook_.goOn();
  }
  return !interrupted_;
}
