#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct HeadlessOptions {
  std::optional<std::string> keys;
  std::optional<std::string> keysFile;
  std::optional<std::string> pngFile;
  std::optional<std::string> textFile;
  std::optional<std::string> framesDirectory;
  std::optional<std::string> date;  // mm-dd-yyyy
  double walkLimit = 100000;
  bool help = false;
};

struct UsageError {
  std::string message;
};

// The arguments after the program name; "--headless" itself is accepted and skipped.
std::variant<HeadlessOptions, UsageError> parseHeadlessOptions(const std::vector<std::string>& arguments);

extern const char* const headlessUsage;
