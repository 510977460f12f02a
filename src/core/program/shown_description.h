// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "pages/shown_page.h"

enum class Language { german, english };

// One sentence in UTF-8 that says what the screen shows, for a screen reader: the page, the mode's
// picture with its triple and way from 3, 4, 5, an entry waiting over it, and the end after Q.
std::string shownDescription(const ShownPage& shown, Language language);
