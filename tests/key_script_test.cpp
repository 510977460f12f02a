// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/common/key_script.h"

namespace {

// Checks that the key script reader yields the same keys, group numbers and errors whether the
// script comes from memory or from a file. Both sources end in one loop that takes keys until none
// is left and only then copies the error message and the group flag, so an empty error means the
// script was read to its end. The later tests build scripts long enough to need many bytes from
// the file and compare the outcome with the text or with exact positions.
struct ReadScript {
  std::vector<ScriptKey> keys;
  std::string error;
  bool startsWithGroup = false;
};

ReadScript readAll(ScriptBytes& bytes) {
  KeyScriptReader reader(bytes);
  ReadScript result;
  while (auto key = reader.next()) result.keys.push_back(std::move(*key));
  if (reader.error()) result.error = reader.error()->message;
  result.startsWithGroup = reader.startsWithGroup();
  return result;
}

ReadScript readText(const std::string& script) {
  ScriptBytes bytes(script);
  return readAll(bytes);
}

// The same script through a file, which is read a chunk at a time.
ReadScript readFile(const std::string& script) {
  // mkstemp needs the six X at the end and overwrites them in place, so the path must be a
  // writable string of its own.
  std::string path = testing::TempDir() + "quolvane_key_script_XXXXXX";
  close(mkstemp(path.data()));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened for reading.
  std::ofstream(path, std::ios::binary) << script;
  ScriptBytes bytes(open(path.c_str(), O_RDONLY));
  // On POSIX the open descriptor keeps the contents readable after the name is gone, so no file
  // stays behind.
  std::remove(path.c_str());
  return readAll(bytes);
}

std::vector<std::string> textsOf(const ReadScript& read) {
  std::vector<std::string> texts;
  for (const ScriptKey& key : read.keys) texts.push_back(key.text);
  return texts;
}

TEST(KeyScriptReader, GroupsNumberTheKeysPressedTogether) {
  const ReadScript read = readText("[SX]A\n<Up>[]B");
  // The newline and the empty group give no key, and <Up> gives one key of two bytes, whose
  // leading NUL needs the explicit length. The size must be right before the keys are indexed
  // below.
  ASSERT_EQ(textsOf(read), (std::vector<std::string>{"S", "X", "A", std::string("\0H", 2), "B"}));
  EXPECT_EQ(read.keys[0].group, read.keys[1].group);
  EXPECT_LT(read.keys[1].group, read.keys[2].group);
  EXPECT_LT(read.keys[2].group, read.keys[3].group);
  EXPECT_LT(read.keys[3].group, read.keys[4].group);
  EXPECT_TRUE(read.startsWithGroup);
  EXPECT_FALSE(readText("A[SX]").startsWithGroup);
}

// Characters of two, three and four bytes, named keys and groups fall across every place where one
// chunk of the file ends and the next begins; the file must give what the text gives.
TEST(KeyScriptReader, AFileReadInChunksGivesWhatTheTextGives) {
  const std::string pieces[] = {"ä", "░", "<PgDn>", "[SX]", "\n", "A"};
  std::string script;
  // Whole pieces are appended, so the script never ends inside a name or a group.
  for (std::size_t i = 0; script.size() < 300000; ++i) script += pieces[i % std::size(pieces)];
  for (std::size_t shift = 0; shift < 6; ++shift) {
    const std::string shifted = std::string(shift, 'S') + script;
    const ReadScript fromText = readText(shifted);
    const ReadScript fromFile = readFile(shifted);
    EXPECT_EQ(fromText.error, "") << shift;
    EXPECT_EQ(textsOf(fromFile), textsOf(fromText)) << shift;
    // The texts carry no group numbers; comparing the last one shows whether the count drifted
    // anywhere before it.
    EXPECT_EQ(fromFile.keys.back().group, fromText.keys.back().group) << shift;
  }
}

TEST(KeyScriptReader, ErrorsFarIntoAFileNameTheirPlace) {
  const std::string start(200000, 'S');
  struct ErrorCase {
    std::string tail;
    std::string error;
  };
  // Invalid UTF-8 is placed by byte, counted from 0: after 200000 S and the two bytes of ä, \xFF
  // is at 200002. The other faults count characters from 1, so there ä is 200001 and the < after
  // it 200002.
  const ErrorCase cases[] = {
      {"ä\xFF", "invalid UTF-8 at byte offset 200002 of the script"},
      {"ä<Bogus>", "unknown key name <Bogus> at script character 200002"},
      {"ä€", "U+20AC is outside code page 437 at script character 200002"},
      {"[A", "unclosed [ at script character 200001"},
      {"\xE2\x96", "invalid UTF-8 at byte offset 200000 of the script"},
  };
  for (const ErrorCase& test : cases) {
    const ReadScript read = readFile(start + test.tail);
    EXPECT_EQ(read.error, test.error) << test.tail;
    EXPECT_EQ(read.keys.size(), readText(start + test.tail).keys.size()) << test.tail;
  }
}

// What the page words in its own language: the fault, the character or name at fault, and where.
TEST(KeyScriptReader, AnErrorNamesItsFaultAndPlace) {
  const struct {
    std::string script;
    ScriptFault fault;
    std::string subject;
    std::uint64_t at;
  } cases[] = {
      {"AB<Foo>", ScriptFault::unknownName, "Foo", 3},
      {"1N65<Enter", ScriptFault::nameNotClosed, "Enter", 5},
      {std::string("B\0S", 3), ScriptFault::outsideCodePage, "U+0000", 2},
      {"[A[", ScriptFault::groupInGroup, "", 3},
      {"A]", ScriptFault::groupNotOpened, "", 2},
      {"A[B", ScriptFault::groupNotClosed, "", 2},
      {"A\xFF", ScriptFault::invalidUtf8, "", 1},
  };
  for (const auto& test : cases) {
    ScriptBytes bytes(test.script);
    KeyScriptReader reader(bytes);
    // The error is looked at only once next() has run out of keys.
    while (reader.next()) {
    }
    ASSERT_TRUE(reader.error()) << test.script;
    EXPECT_EQ(reader.error()->fault, test.fault) << test.script;
    EXPECT_EQ(reader.error()->subject, test.subject) << test.script;
    EXPECT_EQ(reader.error()->at, test.at) << test.script;
  }
}

}  // namespace
