// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the whole program on the headless host with the input bytes as the keys typed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "hosts/common/exit_status.h"
#include "hosts/headless/headless_session.h"
#include "screen/cp437.h"

namespace {

// What one input may cost. A run is the title and the first drawing (about a quarter of a millisecond
// under the sanitizers) and then a drawing for most keys, each of which walks back once per step of its
// path, so n steps cost about n * n / 2 passes. Twelve keys reach every command, mode and entry, and
// keep a worker above 1,500 runs a second; the walk limit ends the deep walks of an m,n entry.
constexpr int mostKeys = 12;
constexpr double walkLimit = 32;

void appendScanCodeKey(std::string& out, unsigned char scanCode) {
  char name[8];
  std::snprintf(name, sizeof name, "<#%02X>", scanCode);
  out += name;
}

// Each byte is the key of its code page 437 character. NUL makes the next byte the scan code of a key
// without a character, and [ opens or closes a group of keys typed ahead. Keys past mostKeys are left out.
std::string keyScript(std::string_view bytes) {
  std::string script;
  bool inGroup = false;
  int keys = 0;
  for (std::size_t i = 0; i < bytes.size() && keys < mostKeys; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '[') {
      script += inGroup ? ']' : '[';
      inGroup = !inGroup;
      continue;
    }
    ++keys;
    if (byte == 0) {
      if (++i < bytes.size()) appendScanCodeKey(script, static_cast<unsigned char>(bytes[i]));
    } else if (byte == ']' || byte == '<' || byte == '>') {
      script += byte == ']' ? "<rb>" : byte == '<' ? "<lt>" : "<gt>";
    } else {
      script += cp437ToUtf8(std::string(1, static_cast<char>(byte)));
    }
  }
  if (inGroup) script += ']';
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeadlessOptions options;
  options.keys = keyScript(std::string_view(reinterpret_cast<const char*>(data), size));
  options.date = "03-05-2024";
  options.walkLimit = walkLimit;
  std::ostringstream err;
  // The script made above is always well formed, so a usage error is a fault of the reader.
  if (runHeadless(options, err) == exitUsage) std::abort();
  return 0;
}
