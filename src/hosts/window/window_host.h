// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>

#include "hosts/common/script_typing.h"
#include "hosts/native/command_line.h"
#include "hosts/window/key_buffer.h"
#include "hosts/window/window_shortcuts.h"
#include "hosts/window/window_video.h"
#include "platform/host.h"

// The program's screen and keyboard in a desktop window. Waits sleep in SDL's event wait; while the
// program draws and polls, events are read and the frame shown about once a frame time.
// Closing the window stops the program in whichever call is running.
class WindowHost final : public Host {
 public:
  explicit WindowHost(const WindowOptions& options);

  void present(const Screen& screen) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;
  bool stopped() override;

 private:
  using Clock = std::chrono::steady_clock;

  void keepUp();
  void catchUp();
  void waitForEvents(int timeoutMilliseconds);
  int waitLimit(int timeoutMilliseconds) const;
  void endTitleNoteWhenDue();
  void readEvents();
  void handle(const SDL_Event& event);
  void pressKey(const SDL_KeyboardEvent& event);
  void run(WindowShortcut shortcut);
  void paste();
  void showNote(const std::string& note);
  void click(const SDL_MouseButtonEvent& event);
  void pressClickedKey();

  WindowVideo video_;
  KeyBuffer keys_;
  // What a click on Z's view has still to type.
  std::optional<TypedScript> clicked_;
  const Screen* screen_ = nullptr;
  Clock::time_point nextUpdate_{};
  // When the note in the title, after a screenshot or a paste that failed, is to go.
  std::optional<Clock::time_point> titleNoteEnd_;
  bool closed_ = false;
};
