#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_session.h"
#include "hosts/native/command_line.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The command line as the program runs it, short of opening a window.
Outcome run(const std::vector<std::string>& arguments) {
  const CommandLine commandLine = parseCommandLine(arguments);
  if (const auto* exit = std::get_if<CommandLineExit>(&commandLine)) return {exit->status, exit->out, exit->err};
  if (!std::holds_alternative<HeadlessOptions>(commandLine)) return {-1, "", "the window would open"};
  std::ostringstream err;
  const int status = runHeadless(std::get<HeadlessOptions>(commandLine), err);
  return {status, "", err.str()};
}

// A folder of its own for each test, so that a path below it that names nothing surely does not exist.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quolvane-cli-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~Scratch() { std::filesystem::remove_all(folder_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

struct CliCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitStatus;
  // Part of the one line on stderr; empty: nothing on stderr.
  std::string errorPart;
  // All of stdout.
  std::string out = "";
};

void expectOutcome(const CliCase& test) {
  const Outcome outcome = run(test.arguments);
  EXPECT_EQ(outcome.status, test.exitStatus) << test.name << ": " << outcome.err;
  EXPECT_EQ(outcome.out, test.out) << test.name;
  if (test.errorPart.empty()) {
    EXPECT_EQ(outcome.err, "") << test.name;
    return;
  }
  EXPECT_NE(outcome.err.find(test.errorPart), std::string::npos) << test.name << ": " << outcome.err;
  EXPECT_EQ(outcome.err.rfind("quolvane: ", 0), 0u) << test.name << ": " << outcome.err;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << test.name << ": " << outcome.err;
}

TEST(CommandLine, OneGrammarForBothModes) {
  const CliCase cases[] = {
      {"help", {"--help"}, 0, "", usageText},
      {"-h", {"-h"}, 0, "", usageText},
      {"help, headless", {"--headless", "--help"}, 0, "", usageText},
      {"version", {"--version"}, 0, "", "quolvane 1.0\n"},
      {"version, headless", {"--headless", "--version"}, 0, "", "quolvane 1.0\n"},
      {"a value after =", {"--headless", "--keys=<F7><Del><#1F>Q", "--walk-limit=5"}, 0, ""},
      {"a script of two - keys", {"--headless", "--keys", "--"}, 0, ""},
      {"a script that looks like an option", {"--headless", "--keys", "-h"}, 0, ""},
      {"unknown option", {"--headless", "--bogus"}, 2, "unknown option '--bogus'"},
      {"unknown short option", {"-s", "2"}, 2, "unknown option '-s'"},
      {"a stray argument", {"--headless", "B"}, 2, "unexpected argument 'B'"},
      {"value missing at the end", {"--headless", "--keys"}, 2, "--keys needs a value"},
      {"value missing before an option", {"--headless", "--png", "--text", "x"}, 2, "--png needs a value"},
      {"value missing before an option, no --headless", {"--png", "--text", "x"}, 2, "--png needs a value"},
      {"number missing before an option", {"--headless", "--walk-limit", "--keys=S"}, 2, "--walk-limit needs a value"},
      {"empty value after =", {"--headless", "--png="}, 2, "--png needs a value"},
      {"empty file name", {"--headless", "--text", ""}, 2, "--text needs a value"},
      {"an option given twice", {"--headless", "--keys", "A", "--keys", "B"}, 2, "--keys is given more than once"},
      {"a flag given twice", {"--fullscreen", "--fullscreen"}, 2, "--fullscreen is given more than once"},
      {"a flag with a value", {"--headless=yes"}, 2, "--headless takes no value"},
      {"headless option without --headless", {"--png", "x.png"}, 2, "--png needs --headless"},
      {"window option with --headless", {"--headless", "--scale", "2"}, 2, "--scale is for the window"},
      {"scale out of range", {"--scale", "9"}, 2, "--scale takes a whole number from 1 to 8, not 9"},
      {"scale not a number", {"--scale=2x"}, 2, "--scale takes a whole number from 1 to 8, not 2x"},
      {"bad date", {"--headless", "--date", "2024-13-01"}, 2, "--date takes a date"},
      {"date in the wrong form", {"--headless", "--date=05.03.2024"}, 2, "--date takes a date"},
      {"walk limit zero", {"--headless", "--walk-limit", "0"}, 2, "--walk-limit takes a whole number"},
      {"walk limit not a number", {"--headless", "--walk-limit", "many"}, 2, "--walk-limit takes a whole number"},
      {"both key sources", {"--headless", "--keys", "A", "--keys-file", "k"}, 2, "either --keys or --keys-file"},
  };
  for (const CliCase& test : cases) expectOutcome(test);
}

TEST(CommandLine, BadScriptsAndFilesAreOneLineWithTheirStatus) {
  const Scratch scratch;
  const std::string missing = scratch.path("missing");
  std::ofstream(scratch.path("plain")) << "a file, not a folder";
  const CliCase cases[] = {
      {"unknown key name", {"--headless", "--keys", "AB<Foo>"}, 2, "unknown key name <Foo> at script character 3"},
      {"unclosed named key", {"--headless", "--keys", "A<Up"}, 2, "unclosed < at script character 2"},
      {"unclosed group", {"--headless", "--keys", "[AB"}, 2, "unclosed [ at script character 1"},
      {"group inside a group", {"--headless", "--keys", "[A[B]]"}, 2, "[ inside a group at script character 3"},
      {"stray closing bracket", {"--headless", "--keys", "A]"}, 2, "] without [ at script character 2"},
      {"character outside code page 437", {"--headless", "--keys", "A€"}, 2, "U+20AC is outside code page 437 at script character 2"},
      {"invalid UTF-8", {"--headless", "--keys", std::string("AB\xC3(", 4)}, 2, "invalid UTF-8 at byte offset 2"},
      {"unreadable keys file", {"--headless", "--keys-file", missing + "/keys"}, 1, "cannot read the keys file " + missing + "/keys"},
      {"unwritable png", {"--headless", "--png", missing + "/x.png"}, 1, "cannot write " + missing + "/x.png"},
      {"unwritable text", {"--headless", "--text", missing + "/x.txt"}, 1, "cannot write " + missing + "/x.txt"},
      {"frames below a file", {"--headless", "--frames", scratch.path("plain/frames")}, 1, "cannot create the frames folder"},
  };
  for (const CliCase& test : cases) expectOutcome(test);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CommandLine, WritesThePictureTextAndFramesItIsAskedFor) {
  const Scratch scratch;
  const std::string frames = scratch.path("new/frames");
  expectOutcome({"outputs",
                 {"--headless", "--keys=B", "--png=" + scratch.path("b.png"), "--text", scratch.path("b.txt"),
                  "--frames=" + frames},
                 0,
                 ""});
  std::ifstream png(scratch.path("b.png"), std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
  std::ifstream text(scratch.path("b.txt"));
  std::string menu;
  std::string firstPass;
  std::getline(text, menu);
  std::getline(text, firstPass);
  EXPECT_EQ(firstPass, "D 2769 1760 3281 =>");
  EXPECT_TRUE(std::filesystem::exists(frames + "/0001.png"));
  EXPECT_TRUE(std::filesystem::exists(frames + "/0001.txt"));
}

}  // namespace
