// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "notation/whole_number_text.h"
#include "screen/screen.h"

namespace {

TEST(NumberTextTest, FormsOfNumbers) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int digits;
    std::string text;
  };
  // Many rows sit on either side of a limit. 999999999999999 has 15 digits and stays whole, while
  // 1e15 needs 16 and takes an exponent. 999999999999999.9 does so as well, because rounding to 15
  // digits carries it to 1E+15. 0.0001 is written out, 0.00001234 is not. 0.1 + 0.2 shows its
  // binary remainder at 18 digits but not at 15.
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

namespace {

// Every digit up to `whole` digits, else `significant` of them rounded half to even, done on the digit
// string: a method of its own next to the arithmetic of wholeNumberText.
std::string expectedWholeText(const Whole& value, std::size_t whole, std::size_t significant) {
  // str() gives the decimal digits without leading zeros, so the length of the string is the
  // number of digits.
  std::string digits = value.str();
  if (digits.size() <= whole) return " " + digits;
  // There must be digits left after the significant ones, or the size below would wrap around. The
  // callers see to it: whole is at least significant, or the value has at least 39 digits.
  const std::string rest = digits.substr(significant);
  std::string kept = digits.substr(0, significant);
  // As long as rest, so that comparing the two strings orders them as numbers.
  const std::string half = "5" + std::string(rest.size() - 1, '0');
  auto exponent = digits.size() - 1;
  // On a tie the last kept digit decides. At 18 digits 1234567890123456785000000 leaves exactly
  // half after an 8, which is even and stays, while ...6775000000 leaves half after a 7, which
  // goes up to 8.
  if (rest > half || (rest == half && (kept.back() - '0') % 2 == 1)) {
    // The carry turns trailing nines into zeros and stops behind the first digit that can take one
    // more.
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      // Only nines were kept: a 1 goes in front and one zero drops off, so the length stays and
      // the exponent grows. Thus 9999999999999999995000000 goes from exponent 24 to 1E+25.
      kept = "1" + kept.substr(0, kept.size() - 1);
      ++exponent;
    } else {
      ++kept[i - 1];
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  // With the trailing zeros gone, a single digit takes no point: 1E+25, but 1.5E+30.
  const std::string mantissa = kept.size() > 1 ? kept.substr(0, 1) + "." + kept.substr(1) : kept;
  char exponentText[16];
  // At least two exponent digits, as in E+06. The buffer has room for 13 digits besides the two
  // signs and the terminator.
  std::snprintf(exponentText, sizeof exponentText, "E+%02zu", exponent);
  return " " + mantissa + exponentText;
}

TEST(WholeNumberTextTest, PassLineAndPreviewForms) {
  struct Case {
    const char* value;
    int whole;
    int significant;
    const char* text;
  };
  // 24 nines are the last value written out under the limit of 24, and one digit more shortens to
  // 18. At 15 digits 1000000000000005 is a tie after a 0 and falls to 1E+15, while
  // 1000000000000015 is a tie after a 1 and rises.
  const Case cases[] = {
      {"0", 24, 18, " 0"},
      {"3", 24, 18, " 3"},
      {"10181446324101389", 24, 18, " 10181446324101389"},
      {"999999999999999999999999", 24, 18, " 999999999999999999999999"},
      {"2684568892382786771291329", 24, 18, " 2.68456889238278677E+24"},
      {"1234567890123456785000000", 24, 18, " 1.23456789012345678E+24"},
      {"1234567890123456775000000", 24, 18, " 1.23456789012345678E+24"},
      {"1234567890123456785000001", 24, 18, " 1.23456789012345679E+24"},
      {"9999999999999999995000000", 24, 18, " 1E+25"},
      {"1500000000000000000000000000000", 24, 18, " 1.5E+30"},
      {"999999999999999", 15, 15, " 999999999999999"},
      {"1000000000000000", 15, 15, " 1E+15"},
      {"1000000000000005", 15, 15, " 1E+15"},
      {"1000000000000015", 15, 15, " 1.00000000000002E+15"},
      {"10181446324101389", 15, 15, " 1.01814463241014E+16"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wholeNumberText(Whole(c.value), c.whole, c.significant).view(), c.text) << c.value;
  }
}

// Within 2^53 the preview form must be printNumber's text of the double, and every size must round as
// the digit string does, across the powers of ten where the number of digits changes.
TEST(WholeNumberTextTest, AgreesWithPrintfAndWithTheDigitString) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    // Shifting out at least 11 of 64 bits leaves at most 53, which a double holds exactly. The
    // further 0 to 52 places spread the numbers over all sizes down to one bit.
    const std::uint64_t small = random() >> (11 + random() % 53);
    EXPECT_EQ(wholeNumberText(Whole(small), 15, 15).view(), formatNumber(static_cast<double>(small), 15).view())
        << small;
  }
  Whole value = 1;
  for (int i = 0; i < 3000; ++i) {
    // Tripling brings the value past 1400 digits by the end, and a random number every seventh
    // round stirs its low digits.
    value = value * 3 + (i % 7 == 0 ? Whole(random()) : Whole(0));
    const Whole power = pow(Whole(10), static_cast<unsigned>(i % 800));
    // 25 * 10^k is a tie at one digit, and a small power of 2 more is past it.
    const Whole tie = power * 25;
    for (const Whole& probe :
         {value, Whole(value - 1), Whole(power - i % 3), tie, Whole(tie + (Whole(1) << (i % 64)))}) {
      // The power less i % 3 is not positive in two rounds: 1 - 2 at i = 800 and 1 - 1 at i =
      // 1600. Neither has a highest bit for msb to find.
      if (probe <= 0) continue;
      EXPECT_EQ(wholeNumberText(probe, 24, 18).view(), expectedWholeText(probe, 24, 18)) << probe;
      EXPECT_EQ(wholeNumberText(probe, 15, 15).view(), expectedWholeText(probe, 15, 15)) << probe;
      // Past 128 bits one division finds the leading digits for every length.
      if (msb(probe) < 128) continue;
      // One object serves all four lengths, so asking for one must not disturb the next. The 0
      // below makes expectedWholeText shorten whatever the size.
      const LeadingDigits leading(probe);
      for (const int significant : {1, 2, 9, 17}) {
        EXPECT_EQ(leading.text(0, significant).view(), expectedWholeText(probe, 0, significant)) << probe;
      }
    }
  }
}

}  // namespace
