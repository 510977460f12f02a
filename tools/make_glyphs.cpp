// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the 8 x 16 shapes of the 256 code page 437 characters as the C++ source file that the
// repository keeps (src/core/screen/glyph_bitmaps.cpp; make glyphs).
// Usage: make_glyphs FONT.psf[.gz] unifont.hex OUT.cpp
// Shapes come from the console font through its Unicode table; GNU Unifont fills any it lacks.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "screen/cp437.h"

namespace {

using Glyph = std::array<std::uint8_t, 16>;
using GlyphsByCodePoint = std::map<char32_t, Glyph>;

// A console font glyph with the code point its Unicode entry list begins with.
struct FontGlyph {
  Glyph shape;
  char32_t primary = 0;
};
using FontGlyphs = std::map<char32_t, FontGlyph>;

enum ExitStatus { unreadable = 1, notPsf = 2, glyphMissing = 3, unwritable = 4 };

[[noreturn]] void fail(ExitStatus status, const std::string& message) {
  std::fprintf(stderr, "make_glyphs: %s\n", message.c_str());
  std::exit(status);
}

// Debian keeps its console fonts gzipped; zlib reads a file that is not gzipped as it is.
std::vector<std::uint8_t> readUnzipped(const char* path) {
  const gzFile file = gzopen(path, "rb");
  if (file == nullptr) fail(unreadable, std::string(path) + ": cannot open it; check the path.");
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 65536> chunk;
  int read = 0;
  while ((read = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + read);
  }
  if (gzclose(file) != Z_OK || read < 0) fail(unreadable, std::string(path) + ": cannot read it; the file is damaged.");
  return bytes;
}

std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

struct PsfLayout {
  std::size_t glyphStart = 0;
  std::size_t glyphCount = 0;
  std::size_t glyphSize = 0;
  std::size_t height = 0;
  std::size_t width = 0;
  bool utf8Table = false;
};

std::optional<PsfLayout> psfLayout(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    if ((bytes[2] & 0x02) == 0) return std::nullopt;
    return PsfLayout{4, (bytes[2] & 0x01) != 0 ? 512u : 256u, bytes[3], bytes[3], 8, false};
  }
  if (bytes.size() >= 32 && littleEndian(bytes, 0, 4) == 0x864AB572 && (littleEndian(bytes, 12, 4) & 1) != 0) {
    return PsfLayout{littleEndian(bytes, 8, 4), littleEndian(bytes, 16, 4), littleEndian(bytes, 20, 4),
                     littleEndian(bytes, 24, 4), littleEndian(bytes, 28, 4), true};
  }
  return std::nullopt;
}

// One entry of the Unicode table: a code point, 0xFFFE (a sequence follows) or 0xFFFF (next glyph).
char32_t nextTableEntry(const std::vector<std::uint8_t>& bytes, std::size_t& at, bool utf8) {
  if (!utf8) {
    const char32_t entry = littleEndian(bytes, at, 2);
    at += 2;
    return entry;
  }
  if (bytes[at] == 0xFE || bytes[at] == 0xFF) return 0xFF00 | bytes[at++];
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto codePoint = decodeUtf8(text, at);
  if (codePoint) return *codePoint;
  ++at;
  return 0xFFFE;
}

FontGlyphs readPsf(const char* path) {
  const std::vector<std::uint8_t> bytes = readUnzipped(path);
  const auto layout = psfLayout(bytes);
  const std::string name(path);
  if (!layout) fail(notPsf, name + ": not a PSF font with a Unicode table; give a console font.");
  if (layout->width != 8 || layout->height != 16) fail(notPsf, name + ": glyphs are not 8 x 16; give an 8 x 16 font.");
  const std::size_t tableStart = layout->glyphStart + layout->glyphCount * layout->glyphSize;
  if (tableStart > bytes.size()) fail(notPsf, name + ": the font is cut short; the file is damaged.");
  FontGlyphs glyphs;
  const std::size_t entryWidth = layout->utf8Table ? 1 : 2;
  std::size_t at = tableStart;
  for (std::size_t glyph = 0; glyph < layout->glyphCount && at + entryWidth <= bytes.size(); ++glyph) {
    FontGlyph fontGlyph;
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(layout->glyphStart + glyph * layout->glyphSize);
    std::copy(first, first + 16, fontGlyph.shape.begin());
    bool inSequence = false;
    for (char32_t entry = 0;
         at + entryWidth <= bytes.size() && (entry = nextTableEntry(bytes, at, layout->utf8Table)) != 0xFFFF;) {
      inSequence = inSequence || entry == 0xFFFE;
      if (inSequence) continue;
      if (fontGlyph.primary == 0) fontGlyph.primary = entry;
      glyphs.emplace(entry, fontGlyph);
    }
  }
  return glyphs;
}

template <typename Number>
bool parseHex(std::string_view digits, Number& value) {
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return error == std::errc{} && end == digits.data() + digits.size();
}

// Unifont's 8-wide glyphs are 32 hex digits, two for each of the 16 rows; wider ones are skipped.
std::optional<Glyph> hexGlyph(std::string_view digits) {
  if (digits.size() != 32) return std::nullopt;
  Glyph shape;
  for (std::size_t row = 0; row < 16; ++row) {
    if (!parseHex(digits.substr(row * 2, 2), shape[row])) return std::nullopt;
  }
  return shape;
}

GlyphsByCodePoint readUnifont(const char* path) {
  std::ifstream file(path);
  if (!file) fail(unreadable, std::string(path) + ": cannot open it; check the path.");
  GlyphsByCodePoint glyphs;
  for (std::string line; std::getline(file, line);) {
    const std::string_view entry(line);
    const auto colon = entry.find(':');
    std::uint32_t codePoint = 0;
    if (colon == std::string_view::npos || !parseHex(entry.substr(0, colon), codePoint)) continue;
    if (const auto shape = hexGlyph(entry.substr(colon + 1))) glyphs.emplace(codePoint, *shape);
  }
  return glyphs;
}

// Small fonts draw some characters with the glyph of a look-alike, such as double box lines with
// single ones. Where that look-alike is itself in code page 437, the character needs a shape of its own.
std::optional<Glyph> ownFontGlyph(const FontGlyphs& font, char32_t codePoint) {
  const auto found = font.find(codePoint);
  if (found == font.end()) return std::nullopt;
  const char32_t primary = found->second.primary;
  if (primary != codePoint && unicodeToCp437(primary)) return std::nullopt;
  return found->second.shape;
}

// A glyph with the font it comes from, which the source file names.
struct SourcedGlyph {
  Glyph shape{};
  bool fromUnifont = false;
};

std::array<SourcedGlyph, 256> cp437Glyphs(const char* fontPath, const char* unifontPath) {
  const FontGlyphs font = readPsf(fontPath);
  std::optional<GlyphsByCodePoint> unifont;
  std::array<SourcedGlyph, 256> glyphs{};
  for (std::size_t code = 1; code < glyphs.size(); ++code) {
    const char32_t codePoint = cp437Unicode[code];
    if (const auto shape = ownFontGlyph(font, codePoint)) {
      glyphs[code] = {*shape, false};
      continue;
    }
    if (!unifont) unifont = readUnifont(unifontPath);
    const auto found = unifont->find(codePoint);
    if (found == unifont->end()) {
      fail(glyphMissing, codePointName(codePoint) + " (code " + std::to_string(code) + ") is in neither " +
                             fontPath + " nor " + unifontPath + "; give fonts that cover code page 437.");
    }
    glyphs[code] = {found->second, true};
  }
  return glyphs;
}

// The file's name without its folder and its extensions, as the source file names the font.
std::string fontName(const char* path) {
  std::string name = std::filesystem::path(path).filename().string();
  return name.substr(0, name.find('.'));
}

// The header names the fonts and their licences; the glyphs that Unifont gave bring its authors and
// its licence. The REUSE tool would take the header's lines in this file for this file's own.
// REUSE-IgnoreStart
void writeHeader(std::FILE* out, const std::string& font, bool anyFromUnifont) {
  std::fprintf(out, "// SPDX-FileCopyrightText: 2026 The quolvane developers\n");
  if (anyFromUnifont) {
    std::fprintf(out,
                 "// SPDX-FileCopyrightText: 1998-2019 Roman Czyborra, Paul Hardy and the other authors of "
                 "GNU Unifont\n"
                 "// SPDX-License-Identifier: GPL-3.0-or-later AND GPL-2.0-or-later\n");
  } else {
    std::fprintf(out, "// SPDX-License-Identifier: GPL-3.0-or-later\n");
  }
  std::fprintf(out,
               "\n"
               "// The 8 x 16 shapes of the 256 code page 437 characters, written by tools/make_glyphs.cpp\n"
               "// (make glyphs) from two fonts; each glyph names its code, its character and its font. make test\n"
               "// checks that the tool still writes this file.\n"
               "// - %s, Debian's console font (console-setup: \"All console fonts are public domain by\n"
               "//   nature\");\n",
               font.c_str());
  if (anyFromUnifont) {
    std::fprintf(out, "// - GNU Unifont (GPL-2.0-or-later), for the characters that font lacks or draws as a\n"
                      "//   look-alike.\n");
  }
}
// REUSE-IgnoreEnd

void writeSource(const char* path, const std::string& font, const std::array<SourcedGlyph, 256>& glyphs) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) fail(unwritable, std::string(path) + ": cannot write it; check the folder.");
  const bool anyFromUnifont =
      std::any_of(glyphs.begin(), glyphs.end(), [](const SourcedGlyph& glyph) { return glyph.fromUnifont; });
  writeHeader(out, font, anyFromUnifont);
  std::fprintf(out, "\n#include \"screen/glyph_bitmaps.h\"\n\nconst std::uint8_t glyphBitmaps[256][16] = {\n");
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    std::fprintf(out, "    {");
    for (std::uint8_t row : glyphs[code].shape) std::fprintf(out, "0x%02X,", row);
    std::fprintf(out, "},  // 0x%02X %s %s\n", static_cast<unsigned>(code), codePointName(cp437Unicode[code]).c_str(),
                 code == 0 ? "blank" : glyphs[code].fromUnifont ? "Unifont" : font.c_str());
  }
  std::fprintf(out, "};\n");
  if (std::fclose(out) != 0) fail(unwritable, std::string(path) + ": cannot write it; check the free space.");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_glyphs FONT.psf[.gz] unifont.hex OUT.cpp\n");
    return 64;
  }
  writeSource(argv[3], fontName(argv[1]), cp437Glyphs(argv[1], argv[2]));
  return 0;
}
