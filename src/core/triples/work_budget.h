// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

// `goOn` runs each time another `every` units are spent, so that a page can yield to the browser and a
// key can stop the work; it returns whether to go on.
struct WorkHook {
  std::uint64_t every = 0;
  std::function<bool()> goOn;
};

// Work counted in units, the same on every host, where a wall clock would make the page and the tests
// differ. A unit is one modular multiplication; a trial division and a gcd count as one each.
class WorkBudget {
 public:
  explicit WorkBudget(std::uint64_t limit, WorkHook hook = {});

  // Whether the work may go on after `units` more: not past the limit, nor when the hook says stop.
  bool spend(std::uint64_t units);
  // The same for work that is sure to end soon, which only the hook can stop.
  bool spendPastLimit(std::uint64_t units);

  std::uint64_t spent() const { return spent_; }
  bool interrupted() const { return interrupted_; }

 private:
  std::uint64_t limit_;
  WorkHook hook_;
  std::uint64_t spent_ = 0;
  std::uint64_t nextHook_;
  bool interrupted_ = false;
};

// About one second of the sieve's work in the page, the slowest host, and half that natively. A number
// below 10^40 takes an eighth of it or less.
inline constexpr std::uint64_t oneSecondOfWork = 5'000'000;
