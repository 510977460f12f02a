/*
 * Holds the usage text and turns the arguments into WindowOptions or the first UsageError. The
 * loop in parseWindowOptions walks the arguments by index and shares that index with readScale,
 * which takes the value after --scale. Parsing goes on after --help, so a bad option behind it is
 * still an error.
 */
#include "hosts/window/window_options.h"

#include <charconv>

const char* const windowUsage =
    "usage: quolvane [--scale N] [--fullscreen]\n"
    "       quolvane --headless ...   (without a window; see quolvane --headless --help)\n"
    "\n"
    "Opens a window titled quolvane that shows the 640 x 480 screen, scaled by a whole factor.\n"
    "\n"
    "  --scale N      scale by N, 1 to 8; by default the largest factor that fits 90 % of the desktop\n"
    "  --fullscreen   start in fullscreen\n"
    "  --help         show this text\n"
    "\n"
    "Alt+Enter toggles fullscreen. PrintScreen saves the screen as quolvane-YYYYMMDD-HHMMSS.png in the\n"
    "current folder. Q ends the program, and so does closing the window.\n"
    "\n"
    "Exit status: 0 after Q or when the window is closed; 2 for a bad option or when no display is\n"
    "usable; 3 when the display refuses the window.\n";

namespace {

// The whole text must be a number: "2x" stops at the x and is refused, as are an empty text and
// one too large for int.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<UsageError> readScale(const std::vector<std::string>& arguments, std::size_t& index,
                                    WindowOptions& options) {
  // Steps onto the value, so the caller's loop goes on behind it; when --scale comes last, index
  // reaches the size and nothing is read.
  if (++index == arguments.size()) return UsageError{"--scale needs a whole number from 1 to 8"};
  const auto scale = wholeNumber(arguments[index]);
  if (!scale || *scale < 1 || *scale > largestScale) {
    return UsageError{"--scale takes a whole number from 1 to 8, not " + arguments[index]};
  }
  options.scale = *scale;
  return std::nullopt;
}

}  // namespace

std::variant<WindowOptions, UsageError> parseWindowOptions(const std::vector<std::string>& arguments) {
  WindowOptions options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == "--help") {
      options.help = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--scale") {
      // A repeated --scale overwrites the earlier factor.
      if (auto error = readScale(arguments, index, options)) return *error;
    } else {
      return UsageError{"unknown option " + argument};
    }
  }
  return options;
}
