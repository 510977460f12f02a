// Runs the whole program on the headless host with the input bytes as the keys typed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hosts/common/exit_status.h"
#include "hosts/headless/headless_session.h"
#include "hosts/common/key_script.h"
#include "screen/cp437.h"

namespace {

// Small, so that endless walks end quickly and the fuzzer gets on to the next keys.
constexpr double walkLimit = 64;

void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | codePoint >> 6);
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | codePoint >> 12);
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void appendScanCodeKey(std::string& out, unsigned char scanCode) {
  char name[8];
  std::snprintf(name, sizeof name, "<#%02X>", scanCode);
  out += name;
}

// Each byte is the key of its code page 437 character. NUL makes the next byte the scan code of a key
// without a character, and [ opens or closes a group of keys typed ahead.
std::string keyScript(std::string_view bytes) {
  std::string script;
  bool inGroup = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0) {
      if (++i < bytes.size()) appendScanCodeKey(script, static_cast<unsigned char>(bytes[i]));
    } else if (byte == '[') {
      script += inGroup ? ']' : '[';
      inGroup = !inGroup;
    } else if (byte == ']' || byte == '<' || byte == '>') {
      script += byte == ']' ? "<rb>" : byte == '<' ? "<lt>" : "<gt>";
    } else {
      appendUtf8(script, cp437Unicode[byte]);
    }
  }
  if (inGroup) script += ']';
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A keys file may hold any bytes: the script reader must answer with keys or an error.
  parseKeyScript(bytes);
  const HeadlessResult result = runKeyScript(keyScript(bytes), "2024-03-05", walkLimit);
  // The script made above is always well formed, so a usage error is a fault of the reader.
  if (result.exitStatus == exitUsage) std::abort();
  return 0;
}
