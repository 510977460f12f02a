// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/native/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

#include "hosts/common/date_text.h"
#include "hosts/common/exit_status.h"
#include "hosts/common/report.h"

namespace {

constexpr int largestScale = 8;

// A value that the checks below refuse, thrown out of CLI11's parse with a message of our own.
struct Refused {
  std::string message;
};

// The refusal as one line: an argument quoted in it may hold a newline or another control character.
CommandLineExit usageError(std::string message) {
  const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  std::replace_if(message.begin(), message.end(), isControl, '?');
  std::ostringstream err;
  report(err, message + "; see quolvane --help");
  return {exitUsage, {}, err.str()};
}

template <typename Number>
std::optional<Number> wholeNumber(const std::string& text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int scaleOf(const std::string& text) {
  const auto scale = wholeNumber<int>(text);
  if (!scale || *scale < 1 || *scale > largestScale) {
    throw Refused{"--scale takes a whole number from 1 to " + std::to_string(largestScale) + ", not " + text};
  }
  return *scale;
}

std::string dateOf(const std::string& text) {
  auto date = dateTextOf(text);
  if (!date) throw Refused{"--date takes a date that exists, as YYYY-MM-DD, not '" + text + "'"};
  return *date;
}

double walkLimitOf(const std::string& text) {
  const auto limit = wholeNumber<long long>(text);
  if (!limit || *limit < 1) throw Refused{"--walk-limit takes a whole number of at least 1, not '" + text + "'"};
  return static_cast<double>(*limit);
}

class Grammar {
 public:
  Grammar() {
    app_.set_help_flag("-h,--help");
    app_.set_version_flag("--version", QUOLVANE_VERSION_TEXT "\nLicence: GPL-3.0-or-later, without warranty");
    headlessFlag_ = flag("--headless");
    addWindowOptions();
    addHeadlessOptions();
  }

  CommandLine parse(const std::vector<std::string>& arguments) {
    try {
      // CLI11 takes the arguments last first.
      std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
      app_.parse(reversed);
    } catch (const Refused& refused) {
      return usageError(refused.message);
    } catch (const CLI::CallForHelp&) {
      return CommandLineExit{exitDone, usageText, {}};
    } catch (const CLI::CallForVersion& version) {
      return CommandLineExit{exitDone, version.what() + std::string("\n"), {}};
    } catch (const CLI::ParseError& error) {
      return usageError(problem(error, arguments));
    }
    return chosenRun();
  }

 private:
  void addWindowOptions() {
    fullscreen_ = flag("--fullscreen");
    windowOnly_ = {fullscreen_};
    // The window's factor; headless, how much larger the pictures are written.
    value("--scale", [this](const std::string& text) { window_.scale = headless_.scale = scaleOf(text); });
  }

  void addHeadlessOptions() {
    // A key script may be any text, "--" or "-h" too.
    keys_ = app_.add_option("--keys")->each([this](const std::string& text) { headless_.keys = text; });
    keysFile_ = value("--keys-file", [this](const std::string& text) { headless_.keysFile = text; });
    headlessOnly_ = {
        keys_,
        keysFile_,
        value("--png", [this](const std::string& text) { headless_.pngFile = text; }),
        value("--text", [this](const std::string& text) { headless_.textFile = text; }),
        value("--frames", [this](const std::string& text) { headless_.framesDirectory = text; }),
        value("--date", [this](const std::string& text) { headless_.date = dateOf(text); }),
        value("--walk-limit", [this](const std::string& text) { headless_.walkLimit = walkLimitOf(text); }),
    };
  }

  // An option without a value, such as --fullscreen=yes, is refused like a value left out elsewhere.
  CLI::Option* flag(const std::string& name) {
    const auto refuseValue = [name](const std::string& text) {
      if (text != "true") throw Refused{name + " takes no value"};
    };
    return app_.add_flag(name)->multi_option_policy(CLI::MultiOptionPolicy::Throw)->each(refuseValue);
  }

  // An option that takes a file, a folder, a date or a number: a value that is empty or names an
  // option was left out.
  CLI::Option* value(const std::string& name, std::function<void(const std::string&)> set) {
    return app_.add_option(name)->each([this, name, set](const std::string& text) {
      if (text.empty() || namesAnOption(text)) throw Refused{name + " needs a value"};
      set(text);
    });
  }

  bool namesAnOption(const std::string& text) const {
    const std::string name = text.substr(0, text.find('='));
    const auto options = app_.get_options();
    return std::any_of(options.begin(), options.end(),
                       [&name](const CLI::Option* option) { return option->check_name(name); });
  }

  // CLI11's own refusals, said as the other usage errors are.
  std::string problem(const CLI::ParseError& error, const std::vector<std::string>& arguments) const {
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
      const std::string extra = app_.remaining().front();
      return (extra.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + extra + "'";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
      for (const CLI::Option* option : app_.get_options()) {
        if (option->count() > 1) return option->get_name() + " is given more than once";
      }
      // Otherwise the last argument is an option whose value is missing.
      return arguments.back().substr(0, arguments.back().find('=')) + " needs a value";
    }
    return error.what();
  }

  CommandLine chosenRun() {
    const bool headless = headlessFlag_->count() > 0;
    for (const CLI::Option* option : headlessOnly_) {
      if (!headless && option->count() > 0) return usageError(option->get_name() + " needs --headless");
    }
    for (const CLI::Option* option : windowOnly_) {
      if (headless && option->count() > 0) {
        return usageError(option->get_name() + " is for the window, not --headless");
      }
    }
    if (keys_->count() > 0 && keysFile_->count() > 0) {
      return usageError("give either --keys or --keys-file, not both");
    }
    if (headless_.pngFile == "-" && headless_.textFile == "-") {
      return usageError("--png - and --text - would both write to standard output; give one of them a file");
    }
    if (headless) return headless_;
    window_.fullscreen = fullscreen_->count() > 0;
    return window_;
  }

  CLI::App app_;
  CLI::Option* headlessFlag_ = nullptr;
  CLI::Option* fullscreen_ = nullptr;
  CLI::Option* keys_ = nullptr;
  CLI::Option* keysFile_ = nullptr;
  std::vector<CLI::Option*> windowOnly_;
  std::vector<CLI::Option*> headlessOnly_;
  WindowOptions window_;
  HeadlessOptions headless_;
};

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) { return Grammar().parse(arguments); }
