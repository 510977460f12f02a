// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/window_host.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "hosts/common/date_text.h"
#include "hosts/common/named_keys.h"
#include "hosts/common/report.h"
#include "hosts/window/copied_text.h"
#include "hosts/window/screenshot.h"
#include "pages/cell_keys.h"
#include "pages/menu_keys.h"
#include "screen/screen.h"

namespace {

constexpr auto frameTime = std::chrono::milliseconds(16);
constexpr auto titleNoteTime = std::chrono::seconds(3);
// SDL waits this long for the clipboard's owner to answer, and then gives "", as for an empty clipboard.
constexpr auto clipboardWait = std::chrono::seconds(1);

}  // namespace

WindowHost::WindowHost(const WindowOptions& options) : video_(options) {}

// The program calls this on every keyboard poll of a drawing, so the clock decides what it costs.
void WindowHost::present(const Screen& screen) {
  screen_ = &screen;
  keepUp();
}

bool WindowHost::keyWaiting() {
  keepUp();
  return !keys_.empty();
}

std::string WindowHost::readKey() { return keys_.take(); }

void WindowHost::waitForKey() {
  catchUp();
  pressClickedKey();
  while (keys_.empty() && !closed_) waitForEvents(-1);
}

void WindowHost::pause(double ticks) {
  catchUp();
  const auto end = Clock::now() + std::chrono::duration<double>(ticks / ticksPerSecond);
  for (auto now = Clock::now(); now < end && !closed_; now = Clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
    waitForEvents(static_cast<int>(left.count()));
  }
}

std::string WindowHost::dateText() { return todaysDateText(); }

bool WindowHost::stopped() { return closed_; }

void WindowHost::keepUp() {
  if (Clock::now() >= nextUpdate_) catchUp();
}

void WindowHost::catchUp() {
  readEvents();
  endTitleNoteWhenDue();
  if (screen_) video_.show(screen_->frame);
  nextUpdate_ = Clock::now() + frameTime;
}

// A timeout of -1 waits for the next event.
void WindowHost::waitForEvents(int timeoutMilliseconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, waitLimit(timeoutMilliseconds)) != 0) {
    handle(event);
    readEvents();
  }
  endTitleNoteWhenDue();
}

// A note in the title ends the wait when it is due to go, so it goes while the program waits too.
int WindowHost::waitLimit(int timeoutMilliseconds) const {
  if (!titleNoteEnd_) return timeoutMilliseconds;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*titleNoteEnd_ - Clock::now());
  const int untilEnd = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
  return timeoutMilliseconds < 0 ? untilEnd : std::min(timeoutMilliseconds, untilEnd);
}

void WindowHost::endTitleNoteWhenDue() {
  if (!titleNoteEnd_ || Clock::now() < *titleNoteEnd_) return;
  video_.endTitleNote();
  titleNoteEnd_.reset();
}

void WindowHost::readEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  keys_.settle();
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        video_.redraw();
      }
      break;
    case SDL_KEYDOWN: pressKey(event.key); break;
    case SDL_TEXTINPUT: keys_.type(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN: click(event.button); break;
    default: break;
  }
}

void WindowHost::pressKey(const SDL_KeyboardEvent& event) {
  const auto shortcut = windowShortcutOf(event.keysym);
  if (!shortcut) {
    keys_.press(event.keysym);
  } else if (!event.repeat) {
    run(*shortcut);
  }
}

void WindowHost::run(WindowShortcut shortcut) {
  switch (shortcut) {
    case WindowShortcut::toggleFullscreen: video_.toggleFullscreen(); break;
    case WindowShortcut::saveScreen:
      if (screen_) showNote(saveScreenshot(screen_->frame, video_.palette()));
      break;
    case WindowShortcut::copyText:
      if (screen_) SDL_SetClipboardText(copiedText(screen_->text).c_str());
      break;
    case WindowShortcut::pasteText: paste(); break;
  }
}

// The clipboard's owner may hang; SDL then gives up after a second, which only the time tells.
void WindowHost::paste() {
  const auto start = Clock::now();
  char* text = SDL_GetClipboardText();
  const bool empty = !text || *text == '\0';
  if (!empty) keys_.paste(text);
  SDL_free(text);
  if (empty && Clock::now() - start >= clipboardWait) {
    report(std::cerr,
           "the clipboard's owner did not answer within a second, so nothing was pasted; copy the text again");
    showNote("the clipboard did not answer within a second");
  }
}

void WindowHost::showNote(const std::string& note) {
  video_.showTitleNote(note);
  titleNoteEnd_ = Clock::now() + titleNoteTime;
}

// A click on a word of the menu bar types its hot key, and one on a child or grandchild in Z's view or on
// a row of a number's list the keys that lead there, the first at once.
void WindowHost::click(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const auto point = video_.framePointAt(event.x, event.y);
  if (!screen_ || !point) return;
  const int row = point->y / cellHeight + 1;
  const int column = point->x / cellWidth + 1;
  if (row == 1) {
    if (const auto key = menuKeyAt(screen_->text, column)) keys_.add(std::string(1, *key));
  } else if (const auto keys = cellKeysAt(screen_->text, row, column)) {
    clicked_.emplace(keyScriptOf(*keys));
    pressClickedKey();
  }
}

// A clicked key goes when none waits, so that it lands at a key wait rather than in a walk.
void WindowHost::pressClickedKey() {
  if (!clicked_ || !keys_.empty()) return;
  std::string key = clicked_->typing.pressNextGroup() ? clicked_->typing.readKey() : std::string();
  if (key.empty()) {
    clicked_.reset();
  } else {
    keys_.add(std::move(key));
  }
}
