#include "screen/screen.h"
#include "screen/surface_state.h"

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;

void eraseLastCharacter(std::string& line) {
  line.pop_back();
  const double row = textRow();
  const double column = surface().textColumn - 1;
  setTextCursor(row, column);
  printText(" ");
  setTextCursor(row, column);
}

}  // namespace

// The echo stops short of the last column, so the cursor never wraps and the screen never scrolls.
std::optional<std::string> inputLine(std::string_view prompt) {
  printText(prompt);
  std::string line;
  for (;;) {
    const std::string key = waitKey();
    if (key.size() != 1) continue;
    const char character = key[0];
    if (character == enter) return line;
    if (character == escape) return std::nullopt;
    if (character == backspace && !line.empty()) eraseLastCharacter(line);
    if (static_cast<unsigned char>(character) >= ' ' && surface().textColumn < textColumns) {
      line += character;
      printText(key);
    }
  }
}
