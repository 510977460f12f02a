// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/native/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/common/date_text.h"
#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"
#include "hosts/native/help_text.h"
#include "practice/practice_set.h"

namespace {

// Turns the arguments after the program name into one of three results: options for the window,
// options for the headless run, or an exit with its status and texts. Grammar registers the
// options with their checks and setters; while CLI11 parses, the setters fill the option structs,
// and chosenRun then applies the rules that span several options and picks the result. A refusal
// becomes one line of error text with the usage status, whether CLI11 threw it or chosenRun made
// it. The help is laid out by HelpFormat from the same registrations.
constexpr int largestScale = 8;

// std::from_chars skips no blanks and takes no plus sign, so " 8" and "+8" give nothing, as does a
// number too large for Number. A minus sign is read, so the callers test the lower bound
// themselves.
template <typename Number>
std::optional<Number> wholeNumber(const std::string& text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits followed by something else are no error to from_chars, which stops there: for "8x"
  // `end` points at the x, and only this comparison refuses it.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// CLI11 says a validator's refusal as "NAME: what"; these read on from the option's name.
std::string scaleProblem(const std::string& text) {
  const auto scale = wholeNumber<int>(text);
  // The empty string tells CLI11 that the value is good, here and in the checks below.
  if (scale && *scale >= 1 && *scale <= largestScale) return {};
  return "takes a whole number from 1 to " + std::to_string(largestScale) + ", not " + text;
}

// Read as long long, so that a limit above the range of int is accepted too.
std::string walkLimitProblem(const std::string& text) {
  const auto limit = wholeNumber<long long>(text);
  return limit && *limit >= 1 ? "" : "takes a whole number of at least 1, not '" + text + "'";
}

// The bounds come from practice_set.h, but the description of --set spells them out as text: when
// they change, that text changes by hand, as does that of --scale with largestScale.
std::string setProblem(const std::string& text) {
  const auto number = wholeNumber<int>(text);
  return number && *number >= firstSetNumber && *number <= lastSetNumber
             ? ""
             : "takes a set's number from " + std::to_string(firstSetNumber) + " to " + std::to_string(lastSetNumber) +
                   ", not '" + text + "'";
}

// For the file options "-" stands for a standard stream; here it would otherwise pass as the name
// of a folder.
std::string framesProblem(const std::string& text) {
  return text == standardStreamPath ? "takes a folder, not -, since frames are files" : "";
}

// Only whether there is a result counts here; the setter of --date calls dateTextOf again and
// keeps what it returns.
std::string dateProblem(const std::string& text) {
  return dateTextOf(text) ? "" : "takes a date that exists, as YYYY-MM-DD, not '" + text + "'";
}

// A palette added here also has to be named in paletteProblem's message and in the description of
// --palette.
constexpr std::pair<std::string_view, PaletteName> paletteNames[] = {
    {"screen", PaletteName::screen}, {"contrast", PaletteName::contrast}, {"paper", PaletteName::paper}};

// The comparison is exact, so "Paper" finds nothing.
std::optional<PaletteName> paletteNamed(const std::string& text) {
  for (const auto& [name, palette] : paletteNames) {
    if (name == text) return palette;
  }
  return std::nullopt;
}

std::string paletteProblem(const std::string& text) {
  return paletteNamed(text) ? "" : "takes screen, contrast or paper, not '" + text + "'";
}

// A bare flag reaches its check as "true". So --fullscreen=yes is refused, while --fullscreen=true
// counts as the flag alone.
std::string flagProblem(const std::string& text) { return text == "true" ? "" : "takes no value"; }

// CLI11's refusal as one line of ours.
std::string refusal(const CLI::App& app, const CLI::Error& error) {
  std::string what = error.what();
  // With no ": " in the text, find gives npos and the whole text becomes the name.
  const std::string name = what.substr(0, what.find(": "));
  // The kind of the error decides the wording. Kinds without a branch, such as that of two options
  // that exclude each other, keep CLI11's own text.
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    // Only the first leftover is named. One that starts with a dash is called an option, anything
    // else an argument.
    const std::string extra = app.remaining().front();
    what = (extra.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + extra + "'";
  } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    // An option given twice, or one whose value is missing at the end.
    const CLI::Option* option = app.get_option_no_throw(name);
    // Both cases arrive as the same error type, and the count tells them apart: two or more values
    // mean a repeated option.
    what = name + (option && option->count() > 1 ? " is given more than once" : " needs a value");
  } else if (dynamic_cast<const CLI::ValidationError*>(&error)) {
    // The 2 skips the colon and the blank: "--scale: takes ..." has a name of 7 characters, so the
    // reason starts at 9. The min keeps the start within the text, since substr throws beyond its
    // end.
    what = name + " " + what.substr(std::min(what.size(), name.size() + 2));
  } else if (dynamic_cast<const CLI::RequiresError*>(&error)) {
    // As the other lines say it: "--png needs --headless".
    what.replace(what.find(" requires "), 10, " needs ");
  }
  std::ostringstream line;
  report(line, what + "; see quolvane --help");
  return line.str();
}

// For conflicts found after CLI11 has finished; the line has the same form as one from refusal().
CommandLineExit usageError(const std::string& message) {
  std::ostringstream err;
  report(err, message + "; see quolvane --help");
  return {exitUsage, {}, err.str()};
}

// The usage lines and the description before CLI11's list of options, which is in groups of the
// window's and the headless run's options, and the keys and exit statuses after it.
class HelpFormat final : public CLI::Formatter {
 public:
  HelpFormat() { column_width(21); }
  // helpIntroduction holds the usage lines and the description together, so make_description
  // returns nothing and the text appears once.
  std::string make_usage(const CLI::App*, std::string) const override { return helpIntroduction; }
  std::string make_description(const CLI::App*) const override { return {}; }
  // The value's name alone, without CLI11's notes of what an option needs and excludes: the groups'
  // titles say that.
  std::string make_option_opts(const CLI::Option* option) const override {
    return option->get_option_text().empty() ? "" : " " + option->get_option_text();
  }
  // CLI11 joins the names with bare commas; "-h,--help" becomes "-h, --help". After the comma at 2
  // a blank goes in at 3, and the search resumes at 4, behind that blank.
  std::string make_option_name(const CLI::Option* option, bool) const override {
    std::string names = option->get_name(false, true);
    for (auto comma = names.find(','); comma != std::string::npos; comma = names.find(',', comma + 2)) {
      names.insert(comma + 1, " ");
    }
    return names;
  }
  // CLI11's make_option builds each entry and calls the two overrides above for the name and the
  // value. The false says that the option is not positional; the grammar has no positional ones.
  std::string make_group(std::string group, bool, std::vector<const CLI::Option*> options) const override {
    std::string text = group + ":\n";
    for (const CLI::Option* option : options) text += make_option(option, false);
    return text;
  }
};

// The setters capture `this` and write into the members, so the object must stay in place while it
// parses. What they store is not reset, so one Grammar serves one command line.
class Grammar {
 public:
  Grammar() {
    app_.formatter(std::make_shared<HelpFormat>());
    app_.footer(helpFooter);
    app_.failure_message([](const CLI::App* app, const CLI::Error& error) { return refusal(*app, error); });
    // The order matters: addHeadlessOptions uses fullscreen_, which the first call sets, and
    // addWorksheetOptions uses headlessFlag_, which the second sets. It is also the order of the
    // options in the help.
    addWindowOptions();
    addHeadlessOptions();
    addWorksheetOptions();
    // Last, so that they are listed last.
    app_.set_help_flag("-h,--help", "show this text")->group(helpOtherGroup);
    app_.set_version_flag("--version", QUOLVANE_VERSION_TEXT "\nLicence: GPL-3.0-or-later, without warranty",
                          "show the program's name, version and licence")
        ->group(helpOtherGroup);
  }

  CommandLine parse(const std::vector<std::string>& arguments) {
    try {
      // CLI11 takes the arguments last first.
      std::vector<std::string> reversed = withEmptyValuesApart(arguments);
      std::reverse(reversed.begin(), reversed.end());
      app_.parse(reversed);
    } catch (const CLI::ParseError& error) {
      std::ostringstream out;
      std::ostringstream err;
      // --help and --version arrive as exceptions too; for them exit writes to `out` and returns
      // 0. CLI11's various other codes all become exitUsage.
      const int status = app_.exit(error, out, err) == 0 ? exitDone : exitUsage;
      return CommandLineExit{status, out.str(), err.str()};
    }
    return chosenRun();
  }

 private:
  void addWindowOptions() {
    // One option serves both runs, so its setter fills both structs before it is known which of
    // them is returned.
    CLI::Option* scale = value(
        "--scale", "N",
        "open the window at 640N x 480N, N from 1 to 8, at most what fills 90 % of the\n"
        "desktop, as it opens by default. Headless: the pictures N times larger, each pixel an\n"
        "N x N block",
        scaleProblem, [this](const std::string& text) { window_.scale = headless_.scale = *wholeNumber<int>(text); });
    // Kept in palette_ and not written to the structs at once, so that chosenRun can tell a
    // palette that was asked for from the default when --paper is given too.
    CLI::Option* palette = value("--palette", "NAME",
                                 "the colours: screen (the default), contrast (a dark background with every line\n"
                                 "and text at least 3 : 1 against it, apart for colour-blind eyes too: for a\n"
                                 "projector or weak eyes) or paper (white, as printed: for a bright room).\n"
                                 "The pictures and screenshots keep the screen's colour indices in these colours",
                                 paletteProblem, [this](const std::string& text) { palette_ = *paletteNamed(text); });
    // Before --headless, so that CLI11 names it first when both are given.
    fullscreen_ = flag("--fullscreen", "start in fullscreen, which shows the screen as large as the display holds");
    fullscreen_->group(helpWindowGroup);
    scale->group(helpWindowGroup);
    palette->group(helpWindowGroup);
  }

  void addHeadlessOptions() {
    headlessFlag_ = flag("--headless", "run without a window; the options below need it");
    headlessFlag_->group(helpHeadlessGroup);
    fullscreen_->excludes(headlessFlag_);
    // A key script may be any text, "--" or "-h" too.
    keys_ = app_.add_option("--keys",
                            "keys to type, UTF-8: each character one key; <Name> a named key\n"
                            "(Enter Esc Tab Backspace Space Up Down Left Right Home End PgUp PgDn\n"
                            "Ins Del F1..F12 Shift+F1..Shift+F10, <#XX> the scan code XX, <lt> <gt>\n"
                            "<lb> <rb> for < > [ ]); [..] keys pressed together. Newlines and tabs\n"
                            "are skipped")
                ->option_text("SCRIPT")
                ->each([this](const std::string& text) { headless_.keys = text; });
    keysFile_ = value("--keys-file", "FILE", "read the script from FILE; - for standard input", nullptr,
                      [this](const std::string& text) { headless_.keysFile = text; });
    keys_->excludes(keysFile_);
    // The loop below gives each option in this list its need of --headless and its group. The
    // braces are evaluated from left to right, so the options created inside them are added, and
    // listed in the help, in this order.
    CLI::Option* const headlessOnly[] = {
        keys_,
        keysFile_,
        value("--png", "FILE", "write the last frame as an indexed PNG; - for standard output, not a terminal", nullptr,
              [this](const std::string& text) { headless_.pngFile = text; }),
        value("--text", "FILE", "write the last frame's text as 30 UTF-8 lines; - for standard output", nullptr,
              [this](const std::string& text) { headless_.textFile = text; }),
        value("--describe", "FILE",
              "write what the last frame shows as a sentence, in German, then in English;\n"
              "- for standard output",
              nullptr, [this](const std::string& text) { headless_.describeFile = text; }),
        value("--frames", "DIR",
              "write DIR/000001.png and DIR/000001.txt ... at every pause and key request,\n"
              "into a new or empty folder; a run stops before frame 1000000",
              framesProblem, [this](const std::string& text) { headless_.framesDirectory = text; }),
        paper_ = flag("--paper",
                      "the same as --palette paper: colours for print, on white paper;\n"
                      "with --scale 8, a wall poster"),
        value("--date", "YYYY-MM-DD", "the date the title shows (default: today)", dateProblem,
              [this](const std::string& text) { headless_.date = dateTextOf(text); }),
        value("--walk-limit", "N", "end a drawing that polled the keyboard N times without a key (100000)",
              walkLimitProblem,
              [this](const std::string& text) {
                // walkLimit is a double, which holds whole numbers exactly up to 2^53; larger ones
                // are rounded.
                headless_.walkLimit = static_cast<double>(*wholeNumber<long long>(text));
              }),
    };
    for (CLI::Option* option : headlessOnly) option->needs(headlessFlag_)->group(helpHeadlessGroup);
  }

  // The worksheet is written besides the run's outputs, whatever the keys.
  void addWorksheetOptions() {
    CLI::Option* worksheet = value("--worksheet", "FILE",
                                   "write practice set --set's worksheet, its questions and on a second page\n"
                                   "the answers, as one HTML page to print; - for standard output",
                                   nullptr, [this](const std::string& text) { headless_.worksheetFile = text; });
    CLI::Option* set = value("--set", "N", "the practice set of --worksheet, 1 to 9999, as U asks for it", setProblem,
                             [this](const std::string& text) { headless_.setNumber = *wholeNumber<int>(text); });
    CLI::Option* link = value("--link", "URL",
                              "the page the worksheet's link opens, as https://example.org/quolvane/;\n"
                              "without it the worksheet names the keys that start the set",
                              nullptr, [this](const std::string& text) { headless_.link = text; });
    // The two need each other, so the default setNumber of 0 never accompanies a worksheet file.
    // --link needs --worksheet and through it --set.
    worksheet->needs(set);
    set->needs(worksheet);
    link->needs(worksheet);
    for (CLI::Option* option : {worksheet, set, link}) option->needs(headlessFlag_)->group(helpHeadlessGroup);
  }

  // An option without a value, such as --fullscreen=yes, is refused like a value left out elsewhere.
  CLI::Option* flag(const std::string& name, const std::string& description) {
    // With Throw a second --paper is an error, where CLI11 would otherwise accept a repeated flag.
    return app_.add_flag(name, description)->multi_option_policy(CLI::MultiOptionPolicy::Throw)->check(flagProblem);
  }

  // An option that takes a file, a folder, a date or a number. A value that is empty or names an
  // option was left out; one that `problem` refuses is wrong. CLI11 checks both in this order, then sets it.
  CLI::Option* value(const std::string& name, const std::string& valueName, const std::string& description,
                     std::string (*problem)(const std::string&), const std::function<void(const std::string&)>& set) {
    // The lambda looks at app_ when a value is parsed, not now, so options added after this one
    // are recognised as well. In "--png --text a.txt", --png is told that it needs a value.
    const auto valueGiven = [this](const std::string& text) {
      return text.empty() || namesAnOption(text) ? std::string("needs a value") : std::string();
    };
    CLI::Option* option = app_.add_option(name, description)->option_text(valueName)->check(valueGiven);
    // The options that take a file or a link pass nullptr: any text is accepted that is not empty
    // and names no option.
    if (problem) option->check(problem);
    // The setter comes after both checks because those of --scale, --palette, --set and
    // --walk-limit dereference a result that is there only for accepted text.
    return option->each(set);
  }

  bool namesAnOption(const std::string& text) const {
    // Cut at the equals sign, so that "--text=a.txt" is recognised as --text.
    const std::string name = text.substr(0, text.find('='));
    const auto options = app_.get_options();
    return std::any_of(options.begin(), options.end(),
                       [&name](const CLI::Option* option) { return option->check_name(name); });
  }

  // "--keys=" is the empty value, as "--keys ''" is: CLI11 would take the next argument instead.
  std::vector<std::string> withEmptyValuesApart(const std::vector<std::string>& arguments) const {
    std::vector<std::string> apart;
    for (const std::string& argument : arguments) {
      const bool emptyValue = argument.size() > 3 && argument.rfind("--", 0) == 0 && argument.back() == '=';
      // Used only when emptyValue holds. For an empty argument size() - 1 wraps round to the
      // largest value, and substr still returns the empty string.
      const std::string name = argument.substr(0, argument.size() - 1);
      const CLI::Option* option = emptyValue ? app_.get_option_no_throw(name) : nullptr;
      // "--keys=" becomes "--keys" and "". A flag expects no value and an unknown name finds no
      // option; both go on unchanged, for CLI11 to judge.
      if (option && option->get_expected_min() > 0) {
        apart.insert(apart.end(), {name, ""});
      } else {
        apart.push_back(argument);
      }
    }
    return apart;
  }

  // What CLI11 has no rule for.
  CommandLine chosenRun() {
    // --frames is not in the table, since its check has refused "-" already.
    const std::pair<std::string_view, const std::optional<std::string>*> outputs[] = {
        {"--png", &headless_.pngFile},
        {"--text", &headless_.textFile},
        {"--describe", &headless_.describeFile},
        {"--worksheet", &headless_.worksheetFile}};
    std::vector<std::string_view> toStandardOutput;
    for (const auto& [name, file] : outputs) {
      // An option that was not given holds no string and so never equals the path.
      if (*file == standardStreamPath) toStandardOutput.push_back(name);
    }
    if (toStandardOutput.size() > 1) {
      // The names follow the table, not the command line: "--describe - --text -" is reported as
      // --text and --describe.
      return usageError(std::string(toStandardOutput[0]) + " - and " + std::string(toStandardOutput[1]) +
                        " - would both write to standard output; give one of them a file");
    }
    // This has to come before the default is filled in below, or --paper alone would seem to clash
    // with the screen palette. --paper beside --palette paper is accepted.
    if (paper_->count() > 0) {
      if (palette_ && *palette_ != PaletteName::paper) {
        return usageError("--paper is --palette paper and cannot go with another --palette; give one of them");
      }
      palette_ = PaletteName::paper;
    }
    window_.palette = headless_.palette = palette_.value_or(PaletteName::screen);
    if (headlessFlag_->count() > 0) return headless_;
    window_.fullscreen = fullscreen_->count() > 0;
    return window_;
  }

  CLI::App app_;
  // app_ owns the options these pointers name; the constructor sets them all.
  CLI::Option* headlessFlag_ = nullptr;
  CLI::Option* fullscreen_ = nullptr;
  CLI::Option* keys_ = nullptr;
  CLI::Option* keysFile_ = nullptr;
  CLI::Option* paper_ = nullptr;
  // Empty until --palette or, in chosenRun, --paper sets it.
  std::optional<PaletteName> palette_;
  WindowOptions window_;
  HeadlessOptions headless_;
};

}  // namespace

// A new Grammar for each call, so nothing is left over from an earlier command line.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) { return Grammar().parse(arguments); }
