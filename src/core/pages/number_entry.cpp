// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/number_entry.h"

#include "notation/colour_roles.h"
#include "screen/cp437.h"
#include "screen/row_note.h"
#include "screen/screen.h"

namespace {

// Reads a number key by key and hands it back as text, without converting it. askNumber owns the
// note and restores its row after typeDigits returns, so Enter and Esc both pass through the same
// clean-up.
constexpr int noteRow = 28;
constexpr std::string_view refusal = "Nummer: nur Ziffern, Rücktaste, Enter und Esc (Enter allein blättert)"_cp437;

bool isDigit(char character) { return character >= '0' && character <= '9'; }

// The digits until Enter, or nothing after Esc; the note is left to the caller.
std::optional<std::string> typeDigits(Screen& screen, Host& host, RowNote& note) {
  printText(screen, numberPrompt);
  const TextCursor start = screen.textCursor;
  // Measured once from the start of the echo; digits beyond this room are dropped without a note.
  const auto room = static_cast<std::size_t>(cellsBeforeLastCell(start));
  std::string digits;
  for (;;) {
    const std::string key = waitKey(screen, host);
    // A key whose text is not a single character becomes '\0', which matches no case below and is
    // refused.
    const char character = key.size() == 1 ? key[0] : '\0';
    // Enter at once gives an empty string, which callers can tell from the nothing of Esc.
    if (character == '\r') return digits;
    if (character == '\x1b') return std::nullopt;
    const std::string shown = digits;
    if (character == '\b') {
      if (!digits.empty()) digits.pop_back();
    } else if (isDigit(character)) {
      if (digits.size() < room) digits += character;
    } else {
      note.show(screen, messageColour, refusal);
    }
    repaintEcho(screen, start, shown, digits);
  }
}

}  // namespace

std::optional<std::string> askNumber(Screen& screen, Host& host) {
  RowNote note(noteRow);
  auto digits = typeDigits(screen, host, note);
  note.restore(screen);
  return digits;
}
