#pragma once

// A Pythagorean triple held in doubles; after every step a <= b.
struct Triple {
  double a = 0;
  double b = 0;
  double c = 0;
};

inline constexpr Triple baseTriple{3, 4, 5};
inline constexpr Triple exampleTriple{1760, 2769, 3281};
