#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "screen/screen.h"

namespace {

TEST(NumberTextTest, FormsOfNumbers) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int digits;
    std::string text;
  };
  const Case cases[] = {
      {3, 15, " 3"},
      {0, 15, " 0"},
      {-0.0, 15, " 0"},
      {-7, 15, "-7"},
      {999999999999999, 15, " 999999999999999"},
      {1e15, 15, " 1E+15"},
      {10181446324101388, 18, " 10181446324101388"},
      {10181446324101388, 15, " 1.01814463241014E+16"},
      {1e20, 18, " 1E+20"},
      {0.5, 15, " .5"},
      {-0.25, 15, "-.25"},
      {2.5, 15, " 2.5"},
      {1234567.5, 15, " 1234567.5"},
      {1.0 / 3, 15, " .333333333333333"},
      {-2.0 / 3, 15, "-.666666666666667"},
      {0.1 + 0.2, 15, " .3"},
      {0.1 + 0.2, 18, " .300000000000000044"},
      {123456789012345.6, 15, " 123456789012346"},
      {999999999999999.9, 15, " 1E+15"},
      {0.0001, 15, " .0001"},
      {0.00001234, 15, " 1.234E-05"},
      {2.5e-7, 15, " 2.5E-07"},
      {-1e300, 15, "-1E+300"},
      {5e-324, 15, " 4.94065645841247E-324"},
      {inf, 15, " \xEC"},
      {-inf, 18, "-\xEC"},
      {std::numeric_limits<double>::quiet_NaN(), 15, " NaN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.digits).view(), c.text) << c.value << " with " << c.digits << " digits";
  }
}

}  // namespace
