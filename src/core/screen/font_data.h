// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen/font_items.h"

// The font data: per glyph its string and a label, in the order of the codes loaded.
ItemReader fontItems();
// The menu words, which follow the font data.
ItemReader menuWordItems();
