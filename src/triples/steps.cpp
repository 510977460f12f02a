/*
 * Moves from a Pythagorean triple to a child or back to the parent: x and y come from the old
 * values, the new c from them, and both legs from that c. For 3, 4, 5 stepA has x = 8 and y = 1,
 * so c = 9 + 4 = 13 and the legs are 5 and 12.
 */
#include "triples/steps.h"

#include <cmath>
#include <utility>

namespace {

void orderLegs(double& a, double& b) {
  if (b < a) std::swap(a, b);
}

}  // namespace

void stepA(double& a, double& b, double& c) {
  const double x = a + c;
  const double y = c - b;
  c = y + x + std::sqrt(2 * x * y);
  a = c - x;
  b = c - y;
  orderLegs(a, b);
}

void stepS(double& a, double& b, double& c) {
  const double x = a + c;
  const double y = b + c;
  c = y + x + std::sqrt(2 * x * y);
  a = c - x;
  b = c - y;
  orderLegs(a, b);
}

void stepD(double& a, double& b, double& c) {
  const double x = c - a;
  const double y = b + c;
  c = y + x + std::sqrt(2 * x * y);
  a = c - y;
  b = c - x;
  orderLegs(a, b);
}

void stepBack(double& a, double& b, double& c) {
  const double x = c - a;
  const double y = c - b;
  c = y + x - std::sqrt(2 * x * y);
  // The new c can be less than x: 5, 12, 13 gives x = 8 and c = 5, and the leg is 3.
  a = std::fabs(c - x);
  b = std::fabs(c - y);
  orderLegs(a, b);
}
