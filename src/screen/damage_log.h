#pragma once

#include <array>
#include <cstdint>

// Pixels from left to right and top to bottom, both ends included.
struct PixelRect {
  int left;
  int top;
  int right;
  int bottom;
};

// The colour noted for a write that leaves more than one colour, such as text.
inline constexpr int mixedColours = -1;

struct Damage {
  PixelRect rect;
  int colour;
};

// Where the latest writes to the frame went, and the colour each left. A stroke drawn again can then
// repaint only where something of another colour was drawn since, instead of its whole length.
// Every routine that writes frame pixels notes what it covered; a larger rectangle is always safe.
struct DamageLog {
  static constexpr std::uint64_t capacity = 256;
  std::array<Damage, capacity> entries{};
  // Writes noted so far. Forgetting jumps it past the capacity, so no earlier count reaches back.
  std::uint64_t count = 0;
};

inline void noteDamage(DamageLog& log, PixelRect rect, int colour) {
  log.entries[log.count % DamageLog::capacity] = {rect, colour};
  ++log.count;
}

// For writes too wide to note, such as a clear or a scroll: no earlier drawing may be trusted.
inline void forgetDamage(DamageLog& log) { log.count += DamageLog::capacity + 1; }

// False when writes since `since` were forgotten or have left the log.
inline bool damageReachesBack(const DamageLog& log, std::uint64_t since) {
  return log.count - since <= DamageLog::capacity;
}

inline const Damage& damageAt(const DamageLog& log, std::uint64_t index) {
  return log.entries[index % DamageLog::capacity];
}
