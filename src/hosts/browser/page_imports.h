// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the page's script (page_imports.js) offers the host.
enum class PageState { running = 0, pausing = 1, waiting = 2, ended = 3 };

extern "C" {
// Sleeps (Asyncify) until a key is typed.
void quolvane_waitForKey();
// Hands the page 640 x 480 RGBA pixels to paint at its next animation frame, and what the program does now.
void quolvane_showFrame(const std::uint8_t* rgba, int state);
// The text rows of the screen, in UTF-8, one per line, without trailing blanks.
void quolvane_showText(const char* rows);
// What the screen shows now in one sentence, in UTF-8, in German and in English, for the canvas's name.
void quolvane_showDescription(const char* german, const char* english);
// The key script that rebuilds the page shown, for the page's address.
void quolvane_showAddress(const char* script);
// The length in UTF-8 bytes of the script that the page's address holds now (#keys=SCRIPT), decoded;
// -1 when it holds none.
int quolvane_addressScriptSize();
// Copies that script, and a NUL after it, to `to`, which has room for `size` bytes.
void quolvane_copyAddressScript(char* to, int size);
// Says on the page that its address's script is bad: the fault (ScriptFault), the character or key
// name at fault, and at which character of the script.
void quolvane_showBadAddress(int fault, const char* subject, double at);
// The palette that the page's switch chose, as a PaletteName.
int quolvane_palette();
// Tells the page that practice shows set `number`, whose worksheet it may now print.
void quolvane_showPracticeSet(int number);
// Copies the page's address without its fragment, and a NUL after it, to `to`, which has room for
// `size` bytes; returns its length in UTF-8 bytes.
int quolvane_pageLink(char* to, int size);
// Tells on the page that keys past the first `count` were left out.
void quolvane_showLeftOut(double count);
}
