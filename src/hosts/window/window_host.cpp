#include "hosts/window/window_host.h"

#include <cmath>

#include "hosts/common/date_text.h"
#include "hosts/window/screenshot.h"
#include "hosts/window/window_stops.h"

namespace {

constexpr auto frameTime = std::chrono::milliseconds(16);

}  // namespace

WindowHost::WindowHost(const WindowOptions& options) : video_(options) {}

// The program calls this on every keyboard poll of a drawing, so the clock decides what it costs.
void WindowHost::present(const Frame& frame) {
  frame_ = &frame;
  keepUp();
}

bool WindowHost::keyWaiting() {
  keepUp();
  return !keys_.empty();
}

std::string WindowHost::readKey() { return keys_.take(); }

void WindowHost::waitForKey() {
  catchUp();
  while (keys_.empty()) waitForEvents(-1);
}

void WindowHost::pause(double ticks) {
  catchUp();
  const auto end = Clock::now() + std::chrono::duration<double>(ticks / ticksPerSecond);
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
    waitForEvents(static_cast<int>(left.count()));
  }
}

std::string WindowHost::dateText() { return todaysDateText(); }

void WindowHost::keepUp() {
  if (Clock::now() >= nextUpdate_) catchUp();
}

void WindowHost::catchUp() {
  readEvents();
  if (frame_) video_.show(*frame_);
  nextUpdate_ = Clock::now() + frameTime;
}

void WindowHost::waitForEvents(int timeoutMilliseconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeoutMilliseconds) == 0) return;
  handle(event);
  readEvents();
}

void WindowHost::readEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  keys_.settle();
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw WindowClosed{};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        video_.redraw();
      }
      break;
    case SDL_KEYDOWN:
      pressKey(event.key);
      break;
    case SDL_TEXTINPUT:
      keys_.type(event.text.text);
      break;
    default:
      break;
  }
}

// Alt+Enter and PrintScreen belong to the window; every other key goes to the program.
void WindowHost::pressKey(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  if (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT) != 0) {
    if (!event.repeat) video_.toggleFullscreen();
    return;
  }
  if (key.scancode == SDL_SCANCODE_PRINTSCREEN) {
    if (!event.repeat && frame_) saveScreenshot(*frame_);
    return;
  }
  keys_.press(key);
}
