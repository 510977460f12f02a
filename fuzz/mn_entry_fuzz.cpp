// The guard of the N key's entry on any typed line: what it lets through makes a primitive triple.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "frame/triple_from_mn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto entry = acceptedEntry(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!entry) return 0;
  const double m = entry->m;
  const double n = entry->n;
  if (m != std::trunc(m) || n != std::trunc(n) || n < 1 || n >= m || m > 100) std::abort();
  const auto whole = [](double value) { return static_cast<long long>(value); };
  if (std::gcd(whole(m), whole(n)) != 1 || (whole(m) + whole(n)) % 2 == 0) std::abort();
  return 0;
}
