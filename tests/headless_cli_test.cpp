#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"

namespace {

struct CliCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitStatus;
  const char* errorPart;
};

TEST(HeadlessCommandLine, BadUsageAndFilesAreOneLineWithTheirStatus) {
  const CliCase cases[] = {
      {"unknown option", {"--headless", "--bogus"}, 2, "unknown option '--bogus'"},
      {"missing value", {"--headless", "--keys"}, 2, "--keys needs a value"},
      {"bad date", {"--headless", "--date", "2024-13-01"}, 2, "--date takes a date"},
      {"date in the wrong form", {"--headless", "--date=05.03.2024"}, 2, "--date takes a date"},
      {"walk limit zero", {"--headless", "--walk-limit", "0"}, 2, "--walk-limit takes a whole number"},
      {"walk limit not a number", {"--headless", "--walk-limit", "many"}, 2, "--walk-limit takes a whole number"},
      {"both key sources", {"--headless", "--keys", "A", "--keys-file", "k"}, 2, "either --keys or --keys-file"},
      {"unknown key name", {"--headless", "--keys", "AB<Foo>"}, 2, "unknown key name <Foo> at script character 3"},
      {"unclosed named key", {"--headless", "--keys", "A<Up"}, 2, "unclosed < at script character 2"},
      {"unclosed group", {"--headless", "--keys", "[AB"}, 2, "unclosed [ at script character 1"},
      {"group inside a group", {"--headless", "--keys", "[A[B]]"}, 2, "[ inside a group at script character 3"},
      {"stray closing bracket", {"--headless", "--keys", "A]"}, 2, "] without [ at script character 2"},
      {"character outside code page 437", {"--headless", "--keys", "A€"}, 2, "U+20AC is outside code page 437 at script character 2"},
      {"unreadable keys file", {"--headless", "--keys-file", "/nonexistent/keys"}, 1, "cannot read the keys file /nonexistent/keys"},
      {"unwritable png", {"--headless", "--png", "/nonexistent/x.png"}, 1, "cannot write /nonexistent/x.png"},
      {"unwritable text", {"--headless", "--text", "/nonexistent/x.txt"}, 1, "cannot write /nonexistent/x.txt"},
      {"help", {"--headless", "--help"}, 0, ""},
      {"a plain run", {"--headless", "--keys", "<F7><Del><#1F>Q"}, 0, ""},
  };
  for (const CliCase& test : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runHeadless(test.arguments, out, err), test.exitStatus) << test.name;
    const std::string errors = err.str();
    EXPECT_NE(errors.find(test.errorPart), std::string::npos) << test.name << ": " << errors;
    EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), 1) << test.name << ": " << errors;
  }
}

TEST(HeadlessCommandLine, InvalidUtf8NamesTheByteOffset) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runHeadless({"--headless", "--keys", std::string("AB\xC3(", 4)}, out, err), 2);
  EXPECT_NE(err.str().find("invalid UTF-8 at byte offset 2"), std::string::npos) << err.str();
}

}  // namespace
