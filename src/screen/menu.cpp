#include "screen/menu.h"

#include <string>

#include "screen/font_items.h"
#include "screen/screen.h"

namespace {

// A shown word takes its hot letter and seven more columns, padded with blanks.
constexpr std::size_t restColumns = 7;

}  // namespace

void showMenu() {
  ItemReader words = menuWordItems();
  setTextCursor(1, 1);
  for (std::string_view word = readItem(words); word != "Ende"; word = readItem(words)) {
    setColour(11);
    printText(word.substr(0, 1));
    setColour(7);
    printText((std::string(word) + std::string(20, ' ')).substr(1, restColumns));
  }
  endLine();
}
