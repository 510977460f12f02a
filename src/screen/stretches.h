#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

struct Range {
  long long low;
  long long high;
  bool operator==(const Range&) const = default;
};

// Stretches of whole numbers, kept in order and merged where they touch: the parts of a line to paint
// again, so that each pixel is painted once and each stretch pays for its first step once.
class Stretches {
 public:
  // False when there are too many to keep: then the line is painted whole.
  bool add(Range stretch) {
    std::size_t at = 0;
    while (at < count_ && stretches_[at].high + 1 < stretch.low) ++at;
    std::size_t end = at;
    while (end < count_ && stretches_[end].low <= stretch.high + 1) ++end;
    if (end == at) return insert(at, stretch);
    stretches_[at] = {std::min(stretch.low, stretches_[at].low), std::max(stretch.high, stretches_[end - 1].high)};
    std::copy(stretches_.begin() + offset(end), stretches_.begin() + offset(count_), stretches_.begin() + offset(at + 1));
    count_ -= end - at - 1;
    return true;
  }
  const Range* begin() const { return stretches_.data(); }
  const Range* end() const { return stretches_.data() + count_; }

 private:
  static std::ptrdiff_t offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

  bool insert(std::size_t at, Range stretch) {
    if (count_ == stretches_.size()) return false;
    std::copy_backward(stretches_.begin() + offset(at), stretches_.begin() + offset(count_),
                       stretches_.begin() + offset(count_ + 1));
    stretches_[at] = stretch;
    ++count_;
    return true;
  }

  // Only the first count_ are ever read, so the rest is left unset rather than cleared at every repair.
  std::array<Range, 16> stretches_;
  std::size_t count_ = 0;
};
