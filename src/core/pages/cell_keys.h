// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "screen/frame.h"

// The keys a click on text cell (`row`, `column`) below the menu bar types, one character each, '\b'
// for Backspace and '\r' for Enter: in Z's view those that lead to the child or grandchild there, on
// the list of a number's triples those that pick its row, while the list asks for a number: Backspaces
// for the digits typed so far, the row's number and Enter. Nothing where a click types no key.
std::optional<std::string> cellKeysAt(const TextShadow& text, int row, int column);
