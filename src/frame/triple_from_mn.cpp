#include "frame/triple_from_mn.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "drawings/draw_triple.h"
#include "drawings/program_state.h"
#include "screen/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"

namespace {

constexpr double entryRow = 29;

void blankRow(double row, int width) {
  setTextCursor(row, 1);
  printText(std::string(static_cast<std::size_t>(width), ' '));
  setTextCursor(row, 1);
}

// All the entry wrote: its echo reaches column 79, and the numbers after a long line run on into
// row 30. The last cell of row 30 stays, since writing it would scroll the screen.
void clearEntry() {
  const bool spilled = textRow() > entryRow;
  if (spilled) blankRow(entryRow + 1, textColumns - 1);
  blankRow(entryRow, textColumns);
}

void refuseEntry() {
  clearEntry();
  setColour(12);
  printText("Ungültige Werte m,n: ganze Zahlen mit m > n > 0, teilerfremd"_cp437);
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits with at most one point after an optional sign; no exponent, no inf or nan.
bool isDecimal(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const auto digits = std::count_if(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  const auto points = std::count(text.begin(), text.end(), '.');
  return digits > 0 && points <= 1 && digits + points == static_cast<std::ptrdiff_t>(text.size());
}

std::optional<double> decimalNumber(std::string_view text) {
  text = trimmed(text);
  if (!isDecimal(text)) return std::nullopt;
  if (text[0] == '+') text.remove_prefix(1);
  // strtod, as the browser build's standard library has no floating-point from_chars. The form is
  // checked above, and no locale is ever set, so the point is '.'.
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::optional<MN> parseEntry(std::string_view line) {
  const auto comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto m = decimalNumber(line.substr(0, comma));
  const auto n = decimalNumber(line.substr(comma + 1));
  if (!m || !n) return std::nullopt;
  return MN{*m, *n};
}

// m held within 2 to 100, an n above m brought down to m - 1, and n given the other parity than m.
MN clampedWithParity(MN entry) {
  const double m = std::max(std::min(entry.m, 100.0), 2.0);
  const double n = m < entry.n ? m - 1 : entry.n;
  const double half = std::trunc(std::round(n) / 2);
  return {m, std::fmod(m, 2) == 0 ? 2 * half + 1 : 2 * half};
}

// Anything else gives negative, zero or non-primitive legs, or fractions.
bool makesPrimitiveTriple(MN entry) {
  return entry.m == std::trunc(entry.m) && entry.n == std::trunc(entry.n) && entry.n >= 1 && entry.n < entry.m &&
         std::gcd(static_cast<long long>(entry.m), static_cast<long long>(entry.n)) == 1;
}

Triple tripleOf(MN entry) {
  Triple triple{entry.m * entry.m - entry.n * entry.n, 2 * entry.m * entry.n, entry.m * entry.m + entry.n * entry.n};
  if (triple.a > triple.b) std::swap(triple.a, triple.b);
  return triple;
}

}  // namespace

std::optional<MN> acceptedEntry(std::string_view line) {
  const auto typed = parseEntry(line);
  if (!typed) return std::nullopt;
  const MN entry = clampedWithParity(*typed);
  if (!makesPrimitiveTriple(entry)) return std::nullopt;
  return entry;
}

void tripleFromMN() {
  blankRow(entryRow, 78);
  const auto line = inputLine("Werte bis etwa 100, 19 .... m,n "_cp437);
  if (!line) return clearEntry();
  const auto entry = acceptedEntry(*line);
  if (!entry) return refuseEntry();
  const Triple triple = tripleOf(*entry);
  printNumber(entry->m);
  printNumber(entry->n);
  nextZone();
  printNumber(triple.a);
  printNumber(triple.b);
  printNumber(triple.c);
  // The number asked for here is not used; Enter goes on, Esc cancels.
  if (!inputLine("? "_cp437)) return clearEntry();
  programState().triple = triple;
  drawTriple(triple.a, triple.b, triple.c);
  programState().currentCommand.clear();
}
