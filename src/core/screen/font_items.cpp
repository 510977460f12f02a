// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/font_items.h"

#include <algorithm>

namespace {

// A search that finds nothing gives the text's size instead of npos, so the position never passes
// the end and the substr calls stay valid.
std::size_t findFrom(const ItemReader& reader, std::string_view characters) {
  return std::min(reader.text.find_first_of(characters, reader.position), reader.text.size());
}

// Drops whatever stands before the comma or line end that ends the item, and that end itself.
void skipToNextItem(ItemReader& reader) { reader.position = std::min(findFrom(reader, ",\n") + 1, reader.text.size()); }

// Steps over the opening quote first. A line end also closes the item, so a missing closing quote
// cannot swallow the next line.
std::string_view readQuoted(ItemReader& reader) {
  const std::size_t start = ++reader.position;
  reader.position = findFrom(reader, "\"\n");
  const std::string_view item = reader.text.substr(start, reader.position - start);
  skipToNextItem(reader);
  return item;
}

std::string_view readPlain(ItemReader& reader) {
  const std::size_t start = reader.position;
  reader.position = findFrom(reader, ",\n");
  std::string_view item = reader.text.substr(start, reader.position - start);
  while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
  // The position still stands on the comma or line end here, and this moves past it.
  skipToNextItem(reader);
  return item;
}

}  // namespace

std::string_view readItem(ItemReader& reader) {
  // Line ends are not skipped, as they end items: ",,,;" reads as three empty items and then ";".
  reader.position = std::min(reader.text.find_first_not_of(" \t", reader.position), reader.text.size());
  if (reader.position < reader.text.size() && reader.text[reader.position] == '"') return readQuoted(reader);
  return readPlain(reader);
}
