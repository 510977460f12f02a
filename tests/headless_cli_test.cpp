// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"
#include "hosts/headless/frames_folder.h"
#include "hosts/headless/headless_host.h"
#include "hosts/native/command_line.h"
#include "practice/practice_set.h"
#include "practice/worksheet.h"

namespace {

// CLI11 lists the options in two groups, each with its description, between our texts.
TEST(CommandLine, HelpListsEveryOptionOfBothModes) {
  // The help goes to standard output with status 0 and leaves standard error empty, so it can be
  // piped like any other output.
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // rfind with position 0 can match at the very start and nowhere else, so this checks that the
  // text begins with the usage line without searching the rest.
  EXPECT_EQ(help.out.rfind("usage: quolvane [--scale N] [--palette screen|contrast|paper] [--fullscreen]\n", 0), 0u)
      << help.out;
  // The pieces begin with a newline, which ties an option to the start of its line; a mention
  // inside another option's description does not count. The order of the pieces is not checked.
  const char* lines[] = {
      "\nIn a window titled quolvane, which shows the 640 x 480 screen as large as it holds:\n  --scale N ",
      "\n  --palette NAME ",
      "\n  --fullscreen ",
      "\n  --headless ",
      "\n  --keys SCRIPT ",
      "\n  --keys-file FILE ",
      "\n  --png FILE ",
      "\n  --text FILE ",
      "\n  --describe FILE ",
      "\n  --frames DIR ",
      "\n  --worksheet FILE ",
      "\n  --set N ",
      "\n  --link URL ",
      "\n  --paper ",
      "\n  --date YYYY-MM-DD ",
      "\n  --walk-limit N ",
      "\n  --version ",
      "\nExit status: 0 done",
      "\n5 the display went away under the window.\n",
  };
  for (const char* line : lines) EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;
  // The short form gives the same text, and --headless beside --help changes nothing in it, so
  // there is one help for both modes.
  EXPECT_EQ(run({"-h"}).out, help.out);
  EXPECT_EQ(run({"--headless", "--help"}).out, help.out);
}

// The words of a text that name options: "--scale" of "  --scale N   scale the window".
std::set<std::string> optionNames(const std::string& text) {
  // Words are split at white space and kept when they begin with two dashes. The name ends at the
  // first character that is neither a dash nor a lower-case letter, so "--keys=<F7>" gives
  // "--keys", while "[--scale" is passed over for its bracket. An option with a digit or capital
  // in its name would be cut short here.
  std::istringstream words(text);
  std::set<std::string> names;
  for (std::string word; words >> word;) {
    if (word.rfind("--", 0) == 0) names.insert(word.substr(0, word.find_first_not_of("-abcdefghijklmnopqrstuvwxyz")));
  }
  return names;
}

// The options the man page describes: those the items of its OPTIONS name, as ".BI \-\-keys\-file " FILE"".
std::set<std::string> manPageOptions() {
  // A page that cannot be opened yields no lines and so an empty set; the test below then fails
  // for each listed option instead of passing.
  std::ifstream page(QUOLVANE_MAN_PAGE);
  std::set<std::string> options;
  std::string section;
  std::string previous;
  // The previous line is stored in the loop's step, which also runs after a continue; set in the
  // body, it would miss the skipped lines, and .TP is one of those.
  for (std::string line; std::getline(page, line); previous = line) {
    if (line.rfind(".SH ", 0) == 0) section = line;
    // An item's name is the line straight after .TP that starts with .B, which takes in .BI and
    // .BR as well. Bold text elsewhere in the section does not count as a description of the
    // option.
    if (section != ".SH OPTIONS" || previous != ".TP" || line.rfind(".B", 0) != 0) continue;
    // The page writes a dash as \-, so the backslashes go before names are looked for:
    // \-\-keys\-file becomes --keys-file. After each erase the search goes on from the same place,
    // which now holds the dash itself.
    for (auto dash = line.find("\\-"); dash != std::string::npos; dash = line.find("\\-", dash)) line.erase(dash, 1);
    options.merge(optionNames(line));
  }
  return options;
}

// The comparison runs one way: an option in the help must be on the page, but an item on the page
// that the help lacks passes unnoticed.
TEST(CommandLine, TheManPageDescribesEveryOptionOfTheHelp) {
  std::istringstream help(run({"--help"}).out);
  std::set<std::string> listed;
  for (std::string line; std::getline(help, line);) {
    // An option's line starts with two blanks and a dash. It is cut at the first run of three
    // blanks, so "  --scale N   scale the window" leaves "  --scale N", and options named in a
    // description are not taken for listed ones.
    if (line.rfind("  -", 0) == 0) listed.merge(optionNames(line.substr(0, line.find("   "))));
  }
  // Guards the loop below, which would pass with nothing to check if the help's layout changed and
  // no line were recognised. The three names come from different parts of the list.
  ASSERT_TRUE(listed.contains("--scale") && listed.contains("--paper") && listed.contains("--help")) << help.str();
  const std::set<std::string> described = manPageOptions();
  for (const std::string& name : listed) EXPECT_TRUE(described.contains(name)) << name << " in " QUOLVANE_MAN_PAGE;
}

TEST(CommandLine, OneGrammarForBothModes) {
  // Expected by the version cases with and without --headless, and by the one that puts --palette
  // and --headless before --version.
  const std::string version = "quolvane 1.0\nLicence: GPL-3.0-or-later, without warranty\n";
  // Each refusal here has status 2. A value follows "=" or is the next argument; an empty one
  // after "=" counts as missing and does not reach for the next argument, so "--png= x.png" is
  // refused. --keys differs: its value may be empty, "--" or "-h". --scale and --palette go with
  // both modes, --fullscreen with the window alone. Number and date cases sit on the edges: sets 0
  // and 10000 fail around 1 to 9999, and February 29 passes in 2024 but not in 2023.
  const CliCase cases[] = {
      {"version", {"--version"}, 0, "", version},
      {"version, headless", {"--headless", "--version"}, 0, "", version},
      {"a value after =", {"--headless", "--keys=<F7><Del><#1F>Q", "--walk-limit=5"}, 0, ""},
      {"a script of two - keys", {"--headless", "--keys", "--"}, 0, ""},
      {"a script that looks like an option", {"--headless", "--keys", "-h"}, 0, ""},
      {"unknown option", {"--headless", "--bogus"}, 2, "unknown option '--bogus'"},
      {"unknown short option", {"-s", "2"}, 2, "unknown option '-s'"},
      {"a stray argument", {"--headless", "B"}, 2, "unexpected argument 'B'"},
      {"a stray argument over two lines", {"--headless", "B\nC"}, 2, "unexpected argument 'B?C'"},
      {"a date over two lines", {"--headless", "--date", "2024\n03-05"}, 2, "not '2024?03-05'"},
      {"value missing at the end", {"--headless", "--keys"}, 2, "--keys needs a value"},
      {"value missing before an option", {"--headless", "--png", "--text", "x"}, 2, "--png needs a value"},
      {"value missing before an option, no --headless", {"--png", "--text", "x"}, 2, "--png needs a value"},
      {"number missing before an option", {"--headless", "--walk-limit", "--keys=S"}, 2, "--walk-limit needs a value"},
      {"empty value after =", {"--headless", "--png="}, 2, "--png needs a value"},
      {"empty value after = takes not the next argument", {"--headless", "--png=", "x.png"}, 2, "--png needs a value"},
      {"the empty script after =", {"--headless", "--keys=", "--walk-limit=5"}, 0, ""},
      {"the empty script", {"--headless", "--keys", ""}, 0, ""},
      {"frames are files", {"--headless", "--frames", "-"}, 2, "--frames takes a folder, not -"},
      {"empty file name", {"--headless", "--text", ""}, 2, "--text needs a value"},
      {"an option given twice", {"--headless", "--keys", "A", "--keys", "B"}, 2, "--keys is given more than once"},
      {"a flag given twice", {"--fullscreen", "--fullscreen"}, 2, "--fullscreen is given more than once"},
      {"a flag with a value", {"--headless=yes"}, 2, "--headless takes no value"},
      {"headless option without --headless", {"--png", "x.png"}, 2, "--png needs --headless"},
      {"headless flag without --headless", {"--paper", "--scale=8"}, 2, "--paper needs --headless"},
      {"a palette for the window", {"--palette", "contrast", "--headless", "--version"}, 0, "", version},
      {"a palette unknown", {"--palette=grey"}, 2, "--palette takes screen, contrast or paper, not 'grey'"},
      {"--paper with the paper palette", {"--headless", "--paper", "--palette=paper"}, 0, ""},
      {"--paper with another palette",
       {"--headless", "--paper", "--palette", "contrast"},
       2,
       "--paper is --palette paper and cannot go with another --palette"},
      {"window option with --headless", {"--headless", "--fullscreen"}, 2, "--fullscreen excludes --headless"},
      {"scale with --headless", {"--headless", "--scale", "2"}, 0, ""},
      {"scale out of range", {"--scale", "9"}, 2, "--scale takes a whole number from 1 to 8, not 9"},
      {"scale not a number", {"--scale=2x"}, 2, "--scale takes a whole number from 1 to 8, not 2x"},
      {"bad date", {"--headless", "--date", "2024-13-01"}, 2, "--date takes a date"},
      {"a day past the month's end", {"--headless", "--date", "2024-02-30"}, 2, "not '2024-02-30'"},
      {"February 29 of a common year", {"--headless", "--date", "2023-02-29"}, 2, "not '2023-02-29'"},
      {"February 29 of a leap year", {"--headless", "--date", "2024-02-29"}, 0, ""},
      {"the year 0", {"--headless", "--date", "0000-01-01"}, 2, "not '0000-01-01'"},
      {"the first day of the year 1", {"--headless", "--date", "0001-01-01"}, 0, ""},
      {"date in the wrong form", {"--headless", "--date=05.03.2024"}, 2, "--date takes a date"},
      {"walk limit zero", {"--headless", "--walk-limit", "0"}, 2, "--walk-limit takes a whole number"},
      {"walk limit not a number", {"--headless", "--walk-limit", "many"}, 2, "--walk-limit takes a whole number"},
      {"both key sources", {"--headless", "--keys", "A", "--keys-file", "k"}, 2, "--keys excludes --keys-file"},
      {"both outputs to standard output", {"--headless", "--png", "-", "--text=-"}, 2, "both write to standard output"},
      {"text and description to standard output",
       {"--headless", "--text", "-", "--describe=-"},
       2,
       "--text - and --describe - would both write to standard output"},
      {"the worksheet and the text to standard output",
       {"--headless", "--worksheet=-", "--set=1", "--text=-"},
       2,
       "both write to standard output"},
      {"a worksheet without its set", {"--headless", "--worksheet", "x.html"}, 2, "--worksheet needs --set"},
      {"a set without a worksheet", {"--headless", "--set", "4711"}, 2, "--set needs --worksheet"},
      {"a link without a worksheet", {"--headless", "--link", "https://example.org/"}, 2, "--link needs --worksheet"},
      {"a worksheet without --headless", {"--worksheet", "x.html", "--set", "1"}, 2, "needs --headless"},
      {"set 0",
       {"--headless", "--worksheet", "x.html", "--set", "0"},
       2,
       "--set takes a set's number from 1 to 9999, not '0'"},
      {"set 10000", {"--headless", "--worksheet", "x.html", "--set=10000"}, 2, "from 1 to 9999, not '10000'"},
      {"a set not a number", {"--headless", "--worksheet", "x.html", "--set=47a"}, 2, "from 1 to 9999, not '47a'"},
      {"an empty link", {"--headless", "--worksheet", "x.html", "--set=1", "--link="}, 2, "--link needs a value"},
  };
  for (const CliCase& test : cases) expectOutcome(test);
}

TEST(CommandLine, BadScriptsAndFilesAreOneLineWithTheirStatus) {
  const Scratch scratch;
  // This path is not created, and the check after the loop makes sure that a failed read of a keys
  // file below it did not create it either.
  const std::string missing = scratch.path("missing");
  // A plain file where a folder is needed: "plain/frames" cannot be made below it, which gives the
  // failure with status 1.
  std::ofstream(scratch.path("plain")) << "a file, not a folder";
  std::filesystem::create_directory(scratch.path("used"));
  // One file is enough for --frames to refuse the folder; the checks at the end make sure that it
  // is still there and still alone.
  std::ofstream(scratch.path("used/notes.txt")) << "the user's own file";
  const std::string longName(60, 'x');
  // Status 2 stands for a bad script or a folder in use, 1 for a failure the system reports, 3 for
  // the walk limit. Script positions count characters from 1, not bytes: in "AB<Foo>" the "<" is
  // character 3. Invalid UTF-8 has no characters to count, so it is placed by byte offset from 0:
  // the bad byte after "AB" is at 2. /proc/self/mem can be opened, but reading it from address 0
  // fails, which tests a read error after a good open.
  const CliCase cases[] = {
      {"unknown key name", {"--headless", "--keys", "AB<Foo>"}, 2, "unknown key name <Foo> at script character 3"},
      {"a long unknown key name shows its first 40 characters",
       {"--headless", "--keys", "A<" + longName + ">"},
       2,
       "unknown key name <" + longName.substr(0, 40) + "...> at script character 2"},
      {"a key name ends on its line", {"--headless", "--keys", "A<Up\nDown>"}, 2, "unclosed < at script character 2"},
      {"unclosed named key", {"--headless", "--keys", "A<Up"}, 2, "unclosed < at script character 2"},
      {"a script that goes wrong after some keys writes no picture",
       {"--headless", "--keys", "BSA<Foo>", "--png", scratch.path("bad.png")},
       2,
       "unknown key name <Foo>"},
      {"unclosed group", {"--headless", "--keys", "[AB"}, 2, "unclosed [ at script character 1"},
      {"group inside a group", {"--headless", "--keys", "[A[B]]"}, 2, "[ inside a group at script character 3"},
      {"stray closing bracket", {"--headless", "--keys", "A]"}, 2, "] without [ at script character 2"},
      {"character outside code page 437",
       {"--headless", "--keys", "A€"},
       2,
       "U+20AC is outside code page 437 at script character 2"},
      {"invalid UTF-8", {"--headless", "--keys", std::string("AB\xC3(", 4)}, 2, "invalid UTF-8 at byte offset 2"},
      {"missing keys file",
       {"--headless", "--keys-file", missing + "/keys"},
       1,
       "cannot read the keys file " + missing + "/keys: No such file or directory"},
      {"a folder as keys file",
       {"--headless", "--keys-file", scratch.path("used")},
       1,
       "cannot read the keys file " + scratch.path("used") + ": Is a directory"},
      {"a keys file that fails to read",
       {"--headless", "--keys-file", "/proc/self/mem"},
       1,
       "cannot read the keys file /proc/self/mem: Input/output error"},
      {"frames below a file",
       {"--headless", "--frames", scratch.path("plain/frames")},
       1,
       "cannot create the frames folder"},
      {"frames into a folder that holds files",
       {"--headless", "--frames", scratch.path("used")},
       2,
       "the frames folder " + scratch.path("used") + " already holds files"},
      {"the walk limit says what stops a drawing",
       {"--headless", "--keys", std::string(25, 'S') + "A", "--walk-limit=9"},
       3,
       "as in [SX], stops a drawing"},
  };
  for (const CliCase& test : cases) expectOutcome(test);
  EXPECT_FALSE(std::filesystem::exists(missing));
  // The keys before <Foo> are good ones, yet no picture of them is left behind when the script as
  // a whole is bad.
  EXPECT_FALSE(std::filesystem::exists(scratch.path("bad.png")));
  EXPECT_TRUE(std::filesystem::exists(scratch.path("used/notes.txt")));
  // The empty braces stand for the end iterator, so this counts entries. One means that the
  // refused run added neither a frame nor a lock file to the user's folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path("used")), {}), 1);
}

// A file name or a key script quoted in a line may hold a newline, a terminal's command (ESC, or the
// C1 CSI U+009B) or bytes that are no UTF-8: each shows as "?".
TEST(CommandLine, EveryLineShowsControlCharactersAsQuestionMarks) {
  const Scratch scratch;
  std::ofstream(scratch.path("plain")) << "a file, not a folder";
  // Used as a prefix, so that awkward bytes can be appended to it; the same prefix stands
  // unchanged in the expected lines.
  const std::string folder = scratch.path("");
  // A valid character becomes one mark however many bytes it has, so C2 9B gives a single "?",
  // while FF and a lone C3 are no characters and give one each. Just the control character is
  // replaced: ESC goes, and the "[31m" after it stays as plain text. The literal with \x9B is
  // split because the hex escape would otherwise swallow the "2" after it.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {"a picture's name with a newline",
       {"--headless", "--png", folder + "no\nfolder/b.png"},
       "cannot write in " + folder + "no?folder: No such file or directory"},
      {"a text's name with bytes that are no UTF-8",
       {"--headless", "--text", folder + "\xFF\xC3/b.txt"},
       "cannot write in " + folder + "??: No such file or directory"},
      {"a keys file's name with a carriage return",
       {"--headless", "--keys-file", folder + "keys\r"},
       "cannot read the keys file " + folder + "keys?: No such file or directory"},
      {"a frames folder with a colour command",
       {"--headless", "--frames", folder + "plain/\x1B[31mred"},
       "cannot create the frames folder " + folder + "plain/?[31mred: Not a directory"},
      {"a key name with a title command",
       {"--headless", "--keys", "A<\x1B]0;owned\x07>"},
       "bad key script: unknown key name <?]0;owned?> at script character 2"},
      {"a key name with the C1 CSI and a tab",
       {"--headless", "--keys",
        "<\xC2\x9B"
        "2J\t>"},
       "bad key script: unknown key name <?2J?> at script character 1"},
      {"an unknown option with DEL", {"--bogus\x7F"}, "unknown option '--bogus?'; see quolvane --help"},
  };
  for (const auto& test : cases) {
    const Outcome outcome = run(test.arguments);
    // The whole of standard error is compared, with its prefix and single newline, so a raw
    // control byte or a second line would show.
    EXPECT_EQ(outcome.err, "quolvane: " + test.line + "\n") << test.name;
  }
}

TEST(CommandLine, KeysFileDashReadsStandardInput) {
  const Scratch scratch;
  // The line break between the two keys must not count as a key: the result is compared below with
  // that of the plain script B4.
  std::ofstream(scratch.path("keys")) << "B\n4";
  // On POSIX this drops what the stream has buffered from a seekable input, so the run does not
  // get old bytes in place of the keys file.
  std::fflush(stdin);
  // The test swaps descriptor 0 of its own process, as the run takes place inside it. The copy
  // kept here brings the real standard input back afterwards.
  const int saved = dup(STDIN_FILENO);
  const int keys = open(scratch.path("keys").c_str(), O_RDONLY);
  dup2(keys, STDIN_FILENO);
  // Descriptor 0 now holds the file open by itself, so this second one is no longer needed.
  close(keys);
  const Outcome outcome = run({"--headless", "--keys-file", "-", "--text", scratch.path("b4.txt")});
  // Put back before the checks: a failed ASSERT leaves the test at once, and later tests would
  // then read from the keys file.
  dup2(saved, STDIN_FILENO);
  close(saved);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  ASSERT_EQ(run({"--headless", "--keys", "B4", "--text", scratch.path("expected.txt")}).status, 0);
  std::ifstream shown(scratch.path("b4.txt"));
  std::ifstream expected(scratch.path("expected.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shown), {}),
            std::string(std::istreambuf_iterator<char>(expected), {}));
}

TEST(CommandLine, WritesThePictureTextAndFramesItIsAskedFor) {
  const Scratch scratch;
  // Neither "new" nor "new/frames" exists, so the run has to make both levels.
  const std::string frames = scratch.path("new/frames");
  expectOutcome({"outputs",
                 {"--headless", "--keys=B", "--png=" + scratch.path("b.png"), "--text", scratch.path("b.txt"),
                  "--describe", scratch.path("b.description"), "--frames=" + frames},
                 0,
                 ""});
  std::ifstream png(scratch.path("b.png"), std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  // The eight bytes that every PNG file starts with; they hold a carriage return and a newline,
  // hence the binary mode.
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
  std::ifstream text(scratch.path("b.txt"));
  std::string menu;
  std::string firstPass;
  std::getline(text, menu);
  std::getline(text, firstPass);
  // The second row of the text, below the menu. The numbers are a right triangle's sides: 2769² +
  // 1760² = 10764961 = 3281².
  EXPECT_EQ(firstPass, "D 2769 1760 3281 =>");
  std::ifstream description(scratch.path("b.description"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(description), {}),
            "Modus 1: Rechtecke 2a × 2b von 1760, 2769, 3281 und seinen Vorfahren bis 3, 4, 5; Weg SADAD\n"
            "Mode 1: rectangles 2a × 2b of 1760, 2769, 3281 and its ancestors down to 3, 4, 5; path SADAD\n");
  // A picture and a text for each frame, numbered from 000001 without a gap.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(frames)) names.push_back(entry.path().filename());
  // A directory is listed in no fixed order. Sorted, the files pair up by frame, with ".png"
  // before ".txt".
  std::sort(names.begin(), names.end());
  ASSERT_GE(names.size(), 4u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Entries 0 and 1 belong to frame 1, entries 2 and 3 to frame 2, and so on. A gap in the
    // numbers, a missing half or a leftover such as the lock file would shift the pairs and fail
    // here.
    EXPECT_EQ(names[i], *frameStem(static_cast<int>(i / 2 + 1)) + (i % 2 == 0 ? ".png" : ".txt"));
  }
}

// The headless sheet is the core's for the set, its link to the page given or its keys; a folder that
// is not there fails as the other outputs do.
TEST(CommandLine, WritesTheWorksheetOfASet) {
  const Scratch scratch;
  // An empty pageLink is what the core takes when --link is absent. Both cases write the same
  // file, so the second also replaces the first one's sheet.
  const struct {
    const char* name;
    std::vector<std::string> linkArguments;
    std::string pageLink;
  } cases[] = {
      {"the keys", {}, ""},
      {"a link", {"--link", "https://example.org/quolvane/"}, "https://example.org/quolvane/"},
  };
  for (const auto& test : cases) {
    std::vector<std::string> arguments = {"--headless", "--worksheet", scratch.path("blatt.html"), "--set", "4711"};
    arguments.insert(arguments.end(), test.linkArguments.begin(), test.linkArguments.end());
    expectOutcome({test.name, arguments, 0, ""});
    std::ifstream sheet(scratch.path("blatt.html"));
    // The expected page comes straight from the core's functions, so this checks that the command
    // line passes on set and link and writes the page unaltered, not that the page itself is
    // right.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sheet), {}), worksheetHtml(practiceSet(4711), test.pageLink))
        << test.name;
  }
  expectOutcome({"a folder that is not there",
                 {"--headless", "--worksheet", scratch.path("missing/blatt.html"), "--set", "1"},
                 1,
                 "cannot write in " + scratch.path("missing") + ": No such file or directory"});
}

// Runs started together into one new folder: one of them writes it, and every other is refused, while
// that one writes or after it, so only its frames are there.
TEST(CommandLine, OneRunAtATimeWritesAFramesFolder) {
  const Scratch scratch;
  const std::string frames = scratch.path("shared");
  // Sized before a thread starts and not resized later, so each thread's reference stays valid and
  // it writes to an element of its own without a lock.
  std::vector<Outcome> outcomes(6);
  {
    // A jthread joins when it is destroyed, so the end of this block waits for all the runs.
    // Without the block, the checks below would read outcomes still being written.
    std::vector<std::jthread> runs;
    for (Outcome& outcome : outcomes) {
      runs.emplace_back([&frames, &outcome] { outcome = run({"--headless", "--keys=SAD", "--frames", frames}); });
    }
  }
  EXPECT_EQ(std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.status == 0; }), 1);
  for (const Outcome& outcome : outcomes) {
    if (outcome.status == 0) continue;
    EXPECT_EQ(outcome.status, 2);
    const std::string busy = "another run is writing frames into " + frames + "; give each run a folder of its own";
    const std::string used = "the frames folder " + frames + " already holds files; give a new or empty folder";
    // Which of the two lines a refused run gives depends on timing: the first while the winner
    // still writes, the second once it is done and its frames are there.
    EXPECT_TRUE(outcome.err == "quolvane: " + busy + "\n" || outcome.err == "quolvane: " + used + "\n") << outcome.err;
  }
  ASSERT_EQ(run({"--headless", "--keys=SAD", "--frames", scratch.path("alone")}).status, 0);
  // A run by itself gives the names to expect. Equal lists mean that the refused runs added
  // nothing and that no lock file remains.
  EXPECT_EQ(namesIn(frames), namesIn(scratch.path("alone")));
}

// The lock another run holds, whichever way that run ends.
TEST(CommandLine, AFramesFolderLockedByAnotherRunIsRefused) {
  const Scratch scratch;
  const std::string frames = scratch.path("busy");
  std::filesystem::create_directory(frames);
  // The test plays the other run itself. flock locks belong to the open file, not to the process,
  // so a second open of the same file conflicts even within one process.
  const int lock = open((frames + "/" + framesLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  expectOutcome({"a folder another run writes",
                 {"--headless", "--keys=S", "--frames", frames},
                 2,
                 "another run is writing frames into " + frames + "; give each run a folder of its own"});
  // Closing the one descriptor of this open file also gives up the lock.
  close(lock);
  // The refused run wrote no frame and left the lock file, which is not its own, where it was.
  EXPECT_EQ(namesIn(frames), std::vector<std::string>{framesLockName});
}

TEST(CommandLine, FrameNamesHaveSixDigitsUpToTheLastThatSorts) {
  EXPECT_EQ(frameStem(1), "000001");
  EXPECT_EQ(frameStem(100000), "100000");
  // Names are ordered as text, so all need the same length: a seventh digit would put 1000000
  // before 999999. Past the limit there is no name at all, and callers must check for that.
  EXPECT_EQ(frameStem(mostFrames), "999999");
  EXPECT_EQ(frameStem(mostFrames + 1), std::nullopt);
}

}  // namespace
