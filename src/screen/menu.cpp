#include "screen/menu.h"

#include <algorithm>

#include "screen/font_items.h"
#include "screen/screen.h"

namespace {

// A shown word takes its hot letter and seven more columns, padded with blanks.
constexpr std::string_view restBlanks = "       ";

}  // namespace

void showMenu() {
  ItemReader words = menuWordItems();
  setTextCursor(1, 1);
  for (std::string_view word = readItem(words); word != "Ende"; word = readItem(words)) {
    setColour(11);
    printText(word.substr(0, 1));
    setColour(7);
    const std::string_view rest = word.substr(std::min<std::size_t>(word.size(), 1)).substr(0, restBlanks.size());
    printText(rest);
    printText(restBlanks.substr(rest.size()));
  }
  endLine();
}
