#pragma once

#include <cstdint>

// What the page's script (page_imports.js) offers the host.
enum class PageState { running = 0, pausing = 1, waiting = 2, ended = 3 };

extern "C" {
// Sleeps (Asyncify) until a key is typed.
void quolvane_waitForKey();
// Hands the page 640 x 480 RGBA pixels to paint at its next animation frame, and what the program does now.
void quolvane_showFrame(const std::uint8_t* rgba, int state);
}
