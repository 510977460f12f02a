// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "hosts/common/report.h"

namespace {

// Keeps each piece that the stream hands on: on an unbuffered stderr, each is one write.
class Pieces final : public std::streambuf {
 public:
  std::vector<std::string> pieces;

 protected:
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    pieces.emplace_back(text, static_cast<std::size_t>(size));
    return size;
  }
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    pieces.emplace_back(1, traits_type::to_char_type(character));
    return character;
  }
};

// Two runs that share stderr must not interleave as "quolvane: quolvane: the frames folder ...".
TEST(Report, ALineGoesOutInOnePiece) {
  Pieces pieces;
  std::ostream err(&pieces);
  report(err, "the frames folder run\x1b[2J is being written");
  EXPECT_EQ(pieces.pieces, (std::vector<std::string>{"quolvane: the frames folder run?[2J is being written\n"}));
}

}  // namespace
